#pragma once
#include <array>
#include <string>

// The gift of each letter (A = gift 1 .. Z = gift 26): what it opens in the showcase and
// the picture of the toy it shows.
namespace gifts {

constexpr int kCount = 26;

enum class Opens { MiniGame, Toy, Boat };

// What a press on the gift does to the sound effects before it opens the gift.
enum class Effects {
    StopAndSet80,  // stops every effect, then sets the effects level to 80
    Set80,         // sets the effects level to 80
    ByRoot,        // leaves the level to the toy scene's opening, which sets 80 itself
};

struct GiftRow {
    Opens opens;
    int level;            // 11..19 for a mini-game, else 0
    bool changeMusic;     // the press switches the tune to MUSIC_INGAME66
    const char* toy;      // the toy scene's title
    const char* picture;  // art::picture key of the toy
    Effects effects;
};

constexpr std::array<GiftRow, kCount> kGifts = {{
    {Opens::MiniGame, 11, false, "Piano", "giftPiano", Effects::StopAndSet80},       // A
    {Opens::Toy, 0, true, "Candy", "candy", Effects::StopAndSet80},                  // B
    {Opens::Boat, 0, true, "Boat ride", "yatcht", Effects::Set80},                   // C
    {Opens::MiniGame, 18, false, "Elephant puzzle", "elephant", Effects::Set80},     // D
    {Opens::Toy, 0, true, "Phone call", "giftPhone", Effects::Set80},                // E
    {Opens::Toy, 0, true, "Rocking horse", "horse", Effects::Set80},                 // F
    {Opens::Toy, 0, true, "Alien game", "giftAlien", Effects::Set80},                // G
    {Opens::Toy, 0, true, "Toy phone", "mobile", Effects::Set80},                    // H
    {Opens::Toy, 0, true, "Cupcake", "giftCupcake", Effects::Set80},                 // I
    {Opens::MiniGame, 15, true, "Rabbits", "rabbit", Effects::Set80},                // J
    {Opens::Toy, 0, true, "Rattle", "giftRattle", Effects::Set80},                   // K
    {Opens::Toy, 0, true, "Ring", "ring", Effects::ByRoot},                          // L
    {Opens::MiniGame, 17, false, "Piano songs", "giftPiano", Effects::Set80},        // M
    {Opens::Toy, 0, true, "Cotton candy", "giftCottonCandy", Effects::Set80},        // N
    {Opens::Toy, 0, false, "Shakers", "giftShakers", Effects::Set80},                // O
    {Opens::MiniGame, 12, true, "Train", "engine", Effects::Set80},                  // P
    {Opens::Toy, 0, true, "Ribbon", "giftRibbon", Effects::Set80},                   // Q
    {Opens::Toy, 0, true, "Teddy", "toy", Effects::ByRoot},                          // R
    {Opens::MiniGame, 14, false, "Xylophone sorting", "xylophone", Effects::Set80},  // S
    {Opens::Toy, 0, true, "Juice", "juice", Effects::Set80},                         // T
    {Opens::MiniGame, 13, false, "Xylophone", "xylophone", Effects::Set80},          // U
    {Opens::MiniGame, 19, true, "Helicopter", "helicopter", Effects::Set80},         // V
    {Opens::Toy, 0, true, "Football", "ball", Effects::Set80},                       // W
    {Opens::Toy, 0, false, "Toy car", "car", Effects::Set80},                        // X
    {Opens::Toy, 0, false, "Drum", "drum", Effects::ByRoot},                         // Y
    {Opens::MiniGame, 16, false, "Drum kit", "giftDrumKit", Effects::Set80},         // Z
}};

// The gift clip's label of gift n (1-based): "gift1" .. "gift26".
inline std::string label(int n) { return "gift" + std::to_string(n); }

}  // namespace gifts
