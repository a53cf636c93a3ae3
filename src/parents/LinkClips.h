#pragma once
#include <string>
#include <string_view>

#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"

// Tiles of the parents' area that open outside pages. None plays a sound or changes the
// game's state; each registers its tap handler on itself from a frame script, so a tap on
// any part of it opens its page, and the tap travels on to the area's own handler.

// A related learning app's tile (app 1..5) with its button "btnGame1"; app 0 opens nothing.
class RelatedAppLink : public rt::Clip {
public:
    void onIMGClick();

protected:
    RelatedAppLink(int app, std::string title, std::string_view picture, unsigned colour);

private:
    int app_;
    rt::Subscription tap_;
};

class link1_720 : public RelatedAppLink {
public:
    link1_720();
};
class link4_730 : public RelatedAppLink {
public:
    link4_730();
};
class link3copy_733 : public RelatedAppLink {
public:
    link3copy_733();
};
class link2copy_736 : public RelatedAppLink {
public:
    link2copy_736();
};
class link3copy2_739 : public RelatedAppLink {
public:
    link3copy2_739();
};
// The sixth tile: opens nothing.
class link2copy2_724 : public RelatedAppLink {
public:
    link2copy2_724();
};

// This app's own store page, with the button "rateUsBtn" under pulsing stars. It plays on;
// it takes taps from the first time it shows frame 2.
class RATEUS_755 : public rt::Clip {
public:
    static constexpr int kFrames = 36;
    RATEUS_755();
    void onIMGClick();

protected:
    void poseFrame(int frame) override;

private:
    rt::Subscription tap_;
};

// A social page's logo: frame 1 for one frame, then frame 2, where it stops and takes taps.
class SocialLogo : public rt::Clip {
public:
    void onIMGClick();

protected:
    enum class Kind { Video, Microblog, Network, Friends, Pinboard };
    SocialLogo(std::string className, Kind kind);

private:
    std::string className_;
    rt::Subscription tap_;
};

class Symbol68_745 : public SocialLogo {  // video channel
public:
    Symbol68_745();
};
class Symbol69_747 : public SocialLogo {  // microblog
public:
    Symbol69_747();
};
class Symbol71_749 : public SocialLogo {  // social network
public:
    Symbol71_749();
};
class Symbol72_751 : public SocialLogo {  // second social network (also the area's "btnFb")
public:
    Symbol72_751();
};
class Symbol73_753 : public SocialLogo {  // pin board
public:
    Symbol73_753();
};

// The maker's logo: the clip itself is the target of every tap on it; it opens nothing.
class QuendoEntertainment_660 : public rt::Clip {
public:
    QuendoEntertainment_660();
};
