/*
 * Draws the age question as one fixed card: shadow, panel, two lines of text and three answer
 * buttons built from kAnswers. The popup handles no taps itself; each button carries its answer's
 * instance name, by which a tap can be told apart. Positions are measured from the card's centre,
 * so whoever shows the popup places that centre.
 */
#include "menus/AgePopup.h"

#include <string>

#include "art/Buttons.h"
#include "art/Character.h"
#include "art/Icons.h"
#include "art/Paint.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"

namespace {

constexpr double kCardW = 570, kCardH = 400;
constexpr double kButtonW = 420, kButtonH = 80;

rt::Ref<rt::Text> text(std::string s, double size, art::Rgb colour, double y) {
    auto t = rt::make<rt::Text>(std::move(s), size, colour);
    t->bold = true;
    t->align = rt::TextAlign::Center;
    t->restyle();
    t->y = y;
    return t;
}

// The picture at the left end of an answer: a small child, a bigger child, a grown-up.
rt::Ref<rt::DisplayObject> answerPicture(int answer) {
    // Answers 0 and 1 show Pimmi at two sizes, and the y offsets move her down to sit in the disc.
    // Other values get the parent icon.
    if (answer < 2) {
        auto child = art::pimmi(answer == 0 ? art::Pose::Happy : art::Pose::ThumbsUp);
        child->scaleX = child->scaleY = answer == 0 ? 0.24 : 0.3;
        child->y = answer == 0 ? 29 : 36;
        return child;
    }
    auto icon = rt::make<rt::Shape>();
    art::drawIcon(icon->graphics, art::Icon::Parent, 54);
    return icon;
}

rt::Ref<rt::Container> answerButton(int answer, art::Rgb colour) {
    // The index is not checked, so answer must be 0, 1 or 2.
    const AgePopup::Answer& a = AgePopup::kAnswers[static_cast<std::size_t>(answer)];
    auto b = rt::make<rt::Container>();
    b->name = std::string(a.button);
    // The parts inside take no touches of their own, so a tap on the picture or label reports the
    // named button.
    b->mouseChildren = false;
    b->buttonMode = true;
    auto plate = rt::make<rt::Shape>();
    art::drawButtonPlate(plate->graphics, colour, kButtonW, kButtonH, kButtonH / 2);
    b->addChild(plate);
    // A white disc holds the picture.
    auto disc = rt::make<rt::Shape>();
    disc->graphics.lineStyle(3, art::darker(colour, 0.3));
    disc->graphics.beginFill(art::palette::white);
    disc->graphics.drawCircle(0, 0, 31);
    disc->graphics.endFill();
    // The disc's centre lies at -210 + 44 = -166. With a radius of 31 it keeps 13 units from the
    // plate's left end.
    disc->x = -kButtonW / 2 + 44;
    b->addChild(disc);
    auto pic = answerPicture(answer);
    // Just x is shifted, so the y offset chosen in answerPicture is kept.
    pic->x += disc->x;
    b->addChild(pic);
    auto label = text(std::string(a.label), 32, art::palette::white, 0);
    label->outlineWidth = 3;
    label->outlineColor = art::darker(colour, 0.45);
    label->restyle();
    label->x = 30;
    // Measured after restyle, so that the bounds include the final font settings. Bounds with y 4
    // and height 40 give -24, which puts the middle of the text on the button's centre line.
    const rt::Rect r = label->contentBounds();
    label->y = -(r.y + r.height / 2);
    b->addChild(label);
    return b;
}

}  // namespace

AgePopup::AgePopup() : rt::Clip(1) {
    name = "agePopup";
    stop();
    auto card = rt::make<rt::Shape>();
    rt::Graphics& g = card->graphics;
    // The shadow is drawn first, shifted right and down, so the card covers all but its edge.
    g.beginFill(art::palette::ink, 0.3);
    g.drawRoundRect(-kCardW / 2 + 6, -kCardH / 2 + 12, kCardW, kCardH, 60);
    g.endFill();
    art::outlineFor(g, art::palette::yellow, 6);
    art::verticalFill(g, 0xFFF8DC, 0xFFE9A0, -kCardH / 2, kCardH / 2);
    g.drawRoundRect(-kCardW / 2, -kCardH / 2, kCardW, kCardH, 60);
    g.endFill();
    g.noLine();
    addChild(card);

    addChild(text("How old is your child?", 36, art::palette::ink, -kCardH / 2 + 22));
    addChild(text("This picks the games to play. Grown-ups can change it later.", 18,
                  art::mix(art::palette::ink, art::palette::white, 0.25), -kCardH / 2 + 74));

    // The order matches kAnswers, as one index picks both the answer and its colour.
    const art::Rgb colours[3] = {art::palette::green, art::palette::blue, art::palette::violet};
    for (int i = 0; i < 3; ++i) {
        auto b = answerButton(i, colours[i]);
        // The centres come to -32, 64 and 160, which leaves 16 units between buttons 80 high.
        b->y = -32 + i * 96;
        addChild(b);
    }
}
