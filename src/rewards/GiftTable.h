#pragma once
#include <array>
#include <string>

// The gift of each letter (A = gift 1 .. Z = gift 26): what it opens in the showcase and
// the picture of the toy it shows.
namespace gifts {

constexpr int kCount = 26;

enum class Opens { MiniGame, Toy, Boat };

struct GiftRow {
    Opens opens;
    int level;            // 11..19 for a mini-game, else 0
    bool changeMusic;     // the press switches the tune to MUSIC_INGAME66
    const char* toy;      // the toy scene's title
    const char* picture;  // art::picture key of the toy
};

constexpr std::array<GiftRow, kCount> kGifts = {{
    {Opens::MiniGame, 11, false, "Piano", "giftPiano"},          // A
    {Opens::Toy, 0, true, "Candy", "candy"},                      // B
    {Opens::Boat, 0, true, "Boat ride", "yatcht"},                // C
    {Opens::MiniGame, 18, false, "Elephant puzzle", "elephant"},  // D
    {Opens::Toy, 0, true, "Phone call", "giftPhone"},             // E
    {Opens::Toy, 0, true, "Rocking horse", "horse"},              // F
    {Opens::Toy, 0, true, "Alien game", "giftAlien"},             // G
    {Opens::Toy, 0, true, "Toy phone", "mobile"},                 // H
    {Opens::Toy, 0, true, "Cupcake", "giftCupcake"},              // I
    {Opens::MiniGame, 15, true, "Rabbits", "rabbit"},             // J
    {Opens::Toy, 0, true, "Rattle", "giftRattle"},                // K
    {Opens::Toy, 0, true, "Ring", "ring"},                        // L
    {Opens::MiniGame, 17, false, "Piano songs", "giftPiano"},     // M
    {Opens::Toy, 0, true, "Cotton candy", "giftCottonCandy"},     // N
    {Opens::Toy, 0, false, "Shakers", "giftShakers"},             // O
    {Opens::MiniGame, 12, true, "Train", "engine"},               // P
    {Opens::Toy, 0, true, "Ribbon", "giftRibbon"},                // Q
    {Opens::Toy, 0, true, "Teddy", "toy"},                        // R
    {Opens::MiniGame, 14, false, "Xylophone sorting", "xylophone"},  // S
    {Opens::Toy, 0, true, "Juice", "juice"},                      // T
    {Opens::MiniGame, 13, false, "Xylophone", "xylophone"},       // U
    {Opens::MiniGame, 19, true, "Helicopter", "helicopter"},      // V
    {Opens::Toy, 0, true, "Football", "ball"},                    // W
    {Opens::Toy, 0, false, "Toy car", "car"},                     // X
    {Opens::Toy, 0, false, "Drum", "drum"},                       // Y
    {Opens::MiniGame, 16, false, "Drum kit", "giftDrumKit"},      // Z
}};

// The gift clip's label of gift n (1-based): "gift1" .. "gift26".
inline std::string label(int n) { return "gift" + std::to_string(n); }

}  // namespace gifts
