/*
 * Builds a balloon from nested clips whose frames are its states. The outer colour clip picks one
 * of the colours, the body inside it is whole or burst, and the burst plays through and stops
 * empty. Beside it a letter clip picks the letter by label, and its inner form picks capital or
 * small. Balloon's accessors find the inner clips by name on each call, because what is inside
 * depends on the frame on show.
 */
#include "steps/step10/BalloonClips.h"

#include <cmath>
#include <numbers>

#include "art/Letters.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"

namespace pal = art::palette;

namespace {

constexpr double kBadgeRadius = 34;
constexpr double kLetterSize = 46;

rt::Ref<rt::Shape> shape(auto&& draw) {
    auto s = rt::make<rt::Shape>();
    draw(s->graphics);
    return s;
}

// The letter on a white badge, so it reads on every colour.
rt::Ref<rt::DisplayObject> letterBadge(char letter, bool capital) {
    auto holder = rt::make<rt::Container>();
    holder->addChild(shape([](rt::Graphics& g) {
        g.lineStyle(3, pal::ink, 0.25);
        g.beginFill(pal::white, 0.95);
        g.drawCircle(0, 0, kBadgeRadius);
        g.endFill();
    }));
    // For 'c' the capital is 'c' - 'a' + 'A' = 'C'; the 0 ends the string.
    const char glyph[2] = {capital ? static_cast<char>(letter - 'a' + 'A') : letter, 0};
    holder->addChild(art::letterShape(glyph, kLetterSize, {.colour = pal::blue}));
    return holder;
}

// The form "mc" of one letter: the capital on frame 1, the small letter on frame 2.
class BalloonForm : public rt::Clip {
public:
    explicit BalloonForm(char letter) : rt::Clip(2) {
        name = "mc";
        stop();
        place(1, 1, [letter] { return letterBadge(letter, true); });
        place(2, 2, [letter] { return letterBadge(letter, false); });
    }
};

}  // namespace

BalloonBlast::BalloonBlast(unsigned colour) : rt::Clip(kFrames) {
    name = "blast";
    pop_ = addChild(art::burst(70, colour));
    bits_ = addChild(shape([colour](rt::Graphics& g) {
        constexpr int kBits = 8;
        for (int i = 0; i < kBits; ++i) {
            // Eight dots, 45 degrees apart on a circle of radius 60, white and coloured in turn.
            const double a = 2 * std::numbers::pi * i / kBits;
            g.beginFill(i % 2 ? colour : pal::white);
            g.drawCircle(std::cos(a) * 60, std::sin(a) * 60, 8);
            g.endFill();
        }
    }));
    addLabel(kFrames, "blank");
    addFrameScript(kFrames, [this] { stop(); });
    // Without this call both shapes would keep their built size and full alpha until a frame is
    // posed.
    poseFrame(1);
}

void BalloonBlast::poseFrame(int frame) {
    // Runs from 0 to 1 over the frames. On frame 5 it is 0.5: the pop has scale 0.95 and alpha
    // 0.5, the bits 1.2 and 0.6.
    const double t = (frame - 1) / double(kFrames - 1);
    pop_->scaleX = pop_->scaleY = 0.6 + 0.7 * t;
    pop_->alpha = frame >= kFrames ? 0 : 1 - t;
    bits_->scaleX = bits_->scaleY = 0.5 + 1.4 * t;
    // The formula alone would leave 0.2 on the last frame, so zero is set there to make it truly
    // blank.
    bits_->alpha = frame >= kFrames ? 0 : 1 - 0.8 * t;
}

BalloonBody::BalloonBody(unsigned colour) : rt::Clip(2) {
    name = "balloon";
    stop();
    place(1, 1, [colour] {
        return rt::Ref<rt::DisplayObject>(art::balloon(colour, kWidth, true));
    });
    // The burst is made by this frame, so popping a balloon means sending its body to frame 2.
    place(2, 2, [colour] { return rt::Ref<rt::DisplayObject>(rt::make<BalloonBlast>(colour)); });
}

BalloonColours::BalloonColours() : rt::Clip(art::kBalloonColours.size()) {
    name = "balloon";
    mouseChildren = false;
    for (std::size_t i = 0; i < art::kBalloonColours.size(); ++i) {
        // Frames and labels count from 1, the colour table from 0.
        const int frame = static_cast<int>(i) + 1;
        addLabel(frame, "color" + std::to_string(frame));
        const unsigned colour = art::kBalloonColours[i];
        place(frame, frame, [colour] { return rt::Ref<rt::DisplayObject>(rt::make<BalloonBody>(colour)); });
    }
    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
    stop();
}

BalloonLetter::BalloonLetter() : rt::Clip(27) {
    name = "alphabet";
    mouseEnabled = false;
    mouseChildren = false;
    for (int i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('a' + i);
        addLabel(i + 1, std::string(1, letter));
        place(i + 1, i + 1, [letter] { return rt::Ref<rt::DisplayObject>(rt::make<BalloonForm>(letter)); });
    }
    // Has a label but no content, which is why form() gives null here.
    addLabel(27, "blank");
    stop();
}

Balloon::Balloon() : rt::Clip(1) {
    mouseChildren = false;
    addChild(rt::make<BalloonColours>());
    auto letter = rt::make<BalloonLetter>();
    letter->y = -6;
    // Added after the colours, so the letter is drawn over the body.
    addChild(letter);
    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
    stop();
}

// Both lookups are dereferenced unchecked: the two children must stay attached and keep the names
// their constructors set.
rt::Clip& Balloon::colourClip() const { return static_cast<rt::Clip&>(*getChildByName("balloon")); }
rt::Clip& Balloon::letterClip() const { return static_cast<rt::Clip&>(*getChildByName("alphabet")); }

// Colour clip and body are both named "balloon", one inside the other; this is the inner one.
rt::Clip* Balloon::body() const { return dynamic_cast<rt::Clip*>(colourClip().getChildByName("balloon")); }

rt::Clip* Balloon::blast() const {
    rt::Clip* b = body();
    return b ? dynamic_cast<rt::Clip*>(b->getChildByName("blast")) : nullptr;
}

rt::Clip* Balloon::form() const { return dynamic_cast<rt::Clip*>(letterClip().getChildByName("mc")); }
