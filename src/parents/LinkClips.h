#pragma once
#include <string>
#include <string_view>

#include "art/Palette.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"

// Tiles of the parents' area that open outside pages. None plays a sound or changes the
// game's state; each registers its tap handler on itself from a frame script, so a tap on
// any part of it opens its page, and the tap travels on to the area's own handler.

// A related learning app's tile: its registered class name (also its instance name), the app
// 1..5 it opens (0: none), its title, picture and colour.
struct RelatedAppTile {
    std::string_view className;
    int app;
    std::string_view title;
    std::string_view picture;
    art::Rgb colour;
};

// The six tiles of the "more games" page, in their order on it; the sixth opens nothing.
inline constexpr RelatedAppTile kRelatedAppTiles[] = {
    {.className = "link1_720", .app = 1, .title = "Number Friends", .picture = "zero", .colour = art::palette::yellow},
    {.className = "link4_730", .app = 2, .title = "Shapes and Colours", .picture = "rainbow",
     .colour = art::palette::sky},
    {.className = "link3copy_733", .app = 3, .title = "Animal Sounds", .picture = "cow", .colour = art::palette::lime},
    {.className = "link2copy_736", .app = 4, .title = "First Words", .picture = "apple", .colour = art::palette::pink},
    {.className = "link3copy2_739", .app = 5, .title = "Colouring Book", .picture = "pencil",
     .colour = art::palette::orange},
    {.className = "link2copy2_724", .app = 0, .title = "More soon!", .picture = "star", .colour = art::palette::grey},
};

// A related app's tile with its button "btnGame1".
class RelatedAppLink : public rt::Clip {
public:
    explicit RelatedAppLink(const RelatedAppTile& tile);
    void onIMGClick();

private:
    int app_;
    rt::Subscription tap_;
};

// This app's own store page (`RATEUS_755`), with the button "rateUsBtn" under pulsing stars.
// It plays on; it takes taps from the first time it shows frame 2.
class RateUsTile : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "RATEUS_755";
    static constexpr int kFrames = 36;
    RateUsTile();
    void onIMGClick();

protected:
    void poseFrame(int frame) override;

private:
    rt::Subscription tap_;
};

// A social page's logo: frame 1 for one frame, then frame 2, where it stops and takes taps.
// Its registered class name is its instance name and the key of its page in the links file.
class SocialLogo : public rt::Clip {
public:
    enum class Kind { Video, Microblog, Network, Friends, Pinboard };
    struct Row {
        std::string_view className;
        Kind kind;
    };
    explicit SocialLogo(const Row& row);
    void onIMGClick();

private:
    std::string className_;
    rt::Subscription tap_;
};

// The logos of the "rate us" page, in their order on it.
inline constexpr SocialLogo::Row kSocialLogos[] = {
    {.className = "Symbol68_745", .kind = SocialLogo::Kind::Video},
    {.className = "Symbol69_747", .kind = SocialLogo::Kind::Microblog},
    {.className = "Symbol71_749", .kind = SocialLogo::Kind::Network},
    // also the area's "btnFb"
    {.className = "Symbol72_751", .kind = SocialLogo::Kind::Friends},
    {.className = "Symbol73_753", .kind = SocialLogo::Kind::Pinboard},
};
// The social page the area's "btnFb" opens (the settings' page, below this folder, names the
// same key itself).
inline constexpr std::string_view kFriendsPage = kSocialLogos[3].className;

// The maker's logo (`QuendoEntertainment_660`): the clip itself is the target of every tap
// on it; it opens nothing.
class MakerLogo : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "QuendoEntertainment_660";
    MakerLogo();
};
