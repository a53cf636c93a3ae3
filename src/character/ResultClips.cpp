/*
 * Builds the picture clips and the cards they are dragged on. A result clip turns its letter index
 * and frame into a word, and asks makeObjectClip for that word's clip; a registered factory is
 * tried first and a plain hopping picture fills in when it gives none. The boxes draw their card
 * once, in the constructor, from a colour.
 */
#include "character/ResultClips.h"

#include <cmath>

#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Pictures.h"
#include "runtime/display/Shape.h"

namespace character {

// The row is the letter index and the column the frame minus 1. These strings are also what the
// factory and art::picture receive, so a new spelling changes what they are asked for.
const std::array<std::array<std::string_view, 3>, 26> kResultWords = {{
    {"apple", "aeroplane", "ant"},
    {"ball", "butterfly", "burger"},
    {"cow", "car", "camera"},
    {"dog", "drum", "donut"},
    {"elephant", "engine", "egg"},
    {"fish", "frog", "fruits"},
    {"grapes", "guava", "goat"},
    {"horse", "hen", "house"},
    {"icecream", "iron", "igloo"},
    {"jug", "juice", "jay"},
    {"kiwi", "kangaroo", "key"},
    {"ladybird", "lemon", "lion"},
    {"milk", "monkey", "mobile"},
    {"newspaper", "nest", "nuts"},
    {"owl", "orange", "octopus"},
    {"pumpkin", "pizza", "pencil"},
    {"queen", "question", "quill"},
    {"ring", "rose", "rabbit"},
    {"spoon", "sunflower", "scissor"},
    {"tomato", "tulip", "toy"},
    {"unicorn", "umbrella", "urn"},
    {"van", "vegetable", "violin"},
    {"watermelon", "wallclock", "wheel"},
    {"xylophone", "xray", "xmasTree"},
    {"yak", "yarn", "yoyo"},
    {"zebra", "zenia", "zip"},

}};

namespace {

// A static inside the function is made on first use, so a factory can be set even while other
// files' globals are still being initialised. It starts out empty.
ObjectClipFactory& factory() {
    static ObjectClipFactory f;
    return f;
}

// Stand-in object clip: the word's picture, parked on frame 1; started at frame 2 it hops
// and wiggles once and parks again.
class ObjectPicture : public rt::Clip {
public:
    static constexpr int kFrames = 24;
    explicit ObjectPicture(std::string_view word) : rt::Clip(kFrames) {
        picture_ = addChild(art::picture(word, ResultClip::kPictureSize));
        addFrameScript(1, [this] {
            stop();
            mouseChildren = false;
        });
        addFrameScript(kFrames, [this] { gotoAndStop(1); });
        mouseChildren = false;
        stop();
    }

protected:
    void poseFrame(int frame) override {
        // Frames 1 and 2 both give t = 0 and frame 24 gives t = 1, so the picture starts and ends
        // at rest.
        const double t = frame <= 1 ? 0 : double(frame - 2) / (kFrames - 2);
        const double hop = std::sin(t * M_PI * 2);
        // The absolute value turns one sine wave into two upward hops, with a landing at frame 13.
        picture_->y = -std::abs(hop) * 22;
        picture_->rotation = 8 * std::sin(t * M_PI * 4) * (1 - t);
        picture_->scaleX = 1 + 0.08 * std::sin(t * M_PI * 4);
        // Opposite sign to scaleX: the picture gets flatter as it gets wider.
        picture_->scaleY = 1 - 0.08 * std::sin(t * M_PI * 4);
    }

private:
    rt::DisplayObject* picture_ = nullptr;
};

}  // namespace

void setObjectClipFactory(ObjectClipFactory f) { factory() = std::move(f); }

rt::Ref<rt::Clip> makeObjectClip(std::string_view word) {
    // Tested before the call because calling an empty std::function throws. A null clip from the
    // factory also falls through to the picture.
    if (factory())
        if (auto clip = factory()(word)) return clip;
    return rt::make<ObjectPicture>(word);
}

}  // namespace character

ResultClip::ResultClip(int letterIndex) : rt::Clip(3), letter_(letterIndex) {
    name = "result";
    mouseChildren = false;
    addLabel(1, "one");
    addLabel(2, "two");
    addLabel(3, "three");
    for (int f = 1; f <= 3; ++f) {
        // The lambda holds its own copy of the word, as it may run after this loop turn has ended.
        const std::string w(word(f));
        place(f, f, [w] {
            auto clip = character::makeObjectClip(w);
            clip->name = "objMC";
            return rt::Ref<rt::DisplayObject>(clip);
        });
    }
    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
    stop();
}

// Both numbers are checked before they become unsigned indexes. Letter 4 on frame 2 gives
// "engine".
std::string_view ResultClip::word(int frame) const {
    if (letter_ < 0 || letter_ >= 26 || frame < 1 || frame > 3) return {};
    return character::kResultWords[static_cast<std::size_t>(letter_)][static_cast<std::size_t>(frame - 1)];
}

rt::Ref<ResultClip> makeResultClip(int letterIndex) {
    if (letterIndex < 0 || letterIndex >= 26) return nullptr;
    return rt::make<ResultClip>(letterIndex);
}

BoxContainer::BoxContainer(std::uint32_t colour) : rt::Clip(1) {
    mouseChildren = false;
    auto card = rt::make<rt::Shape>();
    card->name = "card";
    rt::Graphics& g = card->graphics;
    // Half the size, so the card is centred on the box's origin and reaches from -88 to 88.
    const double h = kSize / 2;
    g.noLine();
    g.beginFill(art::palette::shadow, 0.2);
    g.drawRoundRect(-h + 5, -h + 8, kSize, kSize, 40);
    g.endFill();
    art::outlineFor(g, colour, 6, 0.3);
    art::puffyFill(g, colour, {-h, -h, kSize, kSize});
    g.drawRoundRect(-h, -h, kSize, kSize, 40);
    g.endFill();
    art::outlineFor(g, colour, 3, 0.15);
    // Drawn last, over the coloured card. The white panel is 176 - 24 = 152 wide, just enough for
    // a picture of 150.
    g.beginFill(art::palette::white);
    g.drawRoundRect(-h + 12, -h + 12, kSize - 24, kSize - 24, 28);
    g.endFill();
    addChild(card);
    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
    stop();
}

Container11::Container11() : BoxContainer(art::palette::orange) { name = "container11"; }
Container22::Container22() : BoxContainer(art::palette::green) { name = "container22"; }
Container33::Container33() : BoxContainer(art::palette::violet) { name = "container33"; }
