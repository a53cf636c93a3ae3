/*
 * Builds the letter card from two nested clips: a look with four coloured frames and a letter with
 * 26 frames. The card's own frame chooses capital or small, while the letter clip's frame chooses
 * the letter. Both poseFrame methods apply the form, so it holds whichever of the two clips
 * changes frame.
 */
#include "steps/step8/MatchCards.h"

#include <string>

#include "art/Letters.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"

namespace pal = art::palette;

namespace {

// Index 0 belongs to frame 1 of the look, so frame 3 is lime.
constexpr art::Rgb kLooks[4] = {pal::sky, pal::pink, pal::lime, pal::orange};

// The card's letter: each frame holds its letter in both forms; the card's frame picks one.
class CardLetter : public rt::Clip {
public:
    CardLetter() : rt::Clip(26) {
        name = "alphabet";
        mouseEnabled = false;
        mouseChildren = false;
        for (int i = 0; i < 26; ++i) {
            const char small = static_cast<char>('a' + i);
            addLabel(i + 1, std::string(1, small));
            for (int form = 1; form <= 2; ++form) {
                place(i + 1, i + 1, [small, form] {
                    const char glyph[2] = {form == 1 ? static_cast<char>(small - 'a' + 'A') : small, 0};
                    auto letter = art::letterShape(glyph, 120, {.colour = form == 1 ? pal::red : pal::blue});
                    letter->name = form == 1 ? "capital" : "small";
                    return rt::Ref<rt::DisplayObject>(letter);
                });
            }
        }
        stop();
    }
    void showForm(int form) {
        if (auto* c = getChildByName("capital")) c->visible = form == 1;
        if (auto* s = getChildByName("small")) s->visible = form == 2;
    }

protected:
    // Each letter frame has its own pair of shapes, so the form has to be taken from the card
    // again after a change of letter. Without a card as parent the cast gives null and both shapes
    // stay as they are.
    void poseFrame(int) override {
        if (auto* card = dynamic_cast<rt::Clip*>(parent())) showForm(card->currentFrame());
    }
};

}  // namespace

MatchCard::MatchCard() : rt::Clip(2) {
    mouseChildren = false;
    auto look = rt::make<rt::Clip>(4);
    look->name = "pc";
    look->mouseEnabled = false;
    for (int f = 1; f <= 4; ++f) {
        const art::Rgb colour = kLooks[f - 1];
        look->place(f, f, [colour] {
            auto s = rt::make<rt::Shape>();
            art::drawCard(s->graphics, colour, kWidth, kHeight, 30, 6);
            s->graphics.beginFill(pal::white, 0.92);
            // The inset of 16 leaves a coloured rim: the panel is 168 by 204 and starts at (-84,
            // -102).
            s->graphics.drawRoundRect(-kWidth / 2 + 16, -kHeight / 2 + 16, kWidth - 32, kHeight - 32, 36);
            s->graphics.endFill();
            return rt::Ref<rt::DisplayObject>(s);
        });
    }
    look->stop();
    addChild(look);
    add(rt::make<CardLetter>())->showForm(1);
    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
    stop();
}

rt::Clip& MatchCard::alphabet() const { return static_cast<rt::Clip&>(*getChildByName("alphabet")); }
rt::Clip& MatchCard::pc() const { return static_cast<rt::Clip&>(*getChildByName("pc")); }

void MatchCard::poseFrame(int frame) {
    if (auto* letter = dynamic_cast<CardLetter*>(getChildByName("alphabet"))) letter->showForm(frame);
}
