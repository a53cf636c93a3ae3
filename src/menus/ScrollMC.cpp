/*
 * Builds the instructions page once, in the constructor, by laying its parts out from top to
 * bottom. A running y marks where the next part starts; each block places its parts, measures with
 * bottomOf and moves y past them, so longer wording pushes down what follows. The wording sits in
 * tables: the sections before the steps, the step names and the sections after them. The paper is
 * drawn last, when the final y gives the page height, and goes in at child index 0 to lie behind
 * the rest.
 */
#include "menus/ScrollMC.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/Buttons.h"
#include "art/Character.h"
#include "art/Icons.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"

namespace {

namespace pal = art::palette;

constexpr double kMargin = 28;
constexpr double kIconSize = 66;
// Text starts right of the icon column at 28 + 66 + 22 = 116, which leaves a wrap width of 670 -
// 116 - 28 = 526.
constexpr double kTextX = kMargin + kIconSize + 22;
constexpr double kTextWidth = ScrollMC::kWidth - kTextX - kMargin;
constexpr double kHeadingSize = 25;
constexpr double kBodySize = 19;
constexpr double kSectionGap = 26;
constexpr art::Rgb kPaper = 0xFFF8E8;
constexpr art::Rgb kBodyColour = pal::ink;

struct Section {
    art::Icon icon;
    art::Rgb colour;
    const char* heading;
    const char* body;
};

// Shown above the ten steps, in this order. The "four to a page" wording has to agree with
// SelectionPage, whose pages hold four letters, the last one two.
constexpr Section kBeforeSteps[] = {
    {art::Icon::Play, pal::green, "Start with Play",
     "Tap the big green Play button. The very first time, the game asks how old your child is, so that "
     "it can choose the steps that suit them."},
    {art::Icon::LetterGrid, pal::sky, "Choose a letter",
     "The letters stand four to a page. Swipe left or right, or tap the arrows, to see more, then tap a "
     "letter card to begin."},
};

constexpr Section kAfterSteps[] = {
    {art::Icon::Star, pal::gold, "Stars",
     "Each step finished for the first time gives the letter a star, up to ten. The stars shine on the "
     "letter's card."},
    {art::Icon::Gift, pal::pink, "Gifts",
     "When a letter's steps are done, your child wins its gift: a toy scene, a boat trip or a little game "
     "such as drums, piano or a jigsaw. Won gifts wait in the gift box."},
    {art::Icon::Menu, pal::yellow, "The corner button",
     "While playing, the button in the top corner opens a small panel: back home, back to the letters, or "
     "on to the gifts."},
    {art::Icon::Padlock, pal::violet, "For grown-ups",
     "On the first screen, tap the padlock button, then tap as many times as you are asked. There you can "
     "choose the age group, switch single steps on or off, or start every letter afresh."},
    {art::Icon::MusicNote, pal::orange, "Music",
     "The note button on the first screen turns the music off and on again."},
    {art::Icon::Back, pal::red, "Going back",
     "Tap the back arrow, or your device's back key, to return to the first screen."},
};

// The ten steps of a letter, in the order they are played.
constexpr std::array<const char*, 10> kSteps = {
    "Meet the letter", "Build it",       "Trace the capital", "Find the capital", "Trace the small one",
    "Match shadows",   "Find the small one", "Match the cards", "Dot to dot",   "Pop balloons"};

// restyle comes after the fields are set; callers that change the outline or the alignment
// afterwards call it again before they measure the text.
rt::Ref<rt::Text> text(std::string s, double size, art::Rgb colour, bool bold, double wrap) {
    auto t = rt::make<rt::Text>(std::move(s), size, colour);
    t->bold = bold;
    t->wrapWidth = wrap;
    t->restyle();
    return t;
}

// Gives the lower edge in the parent's coordinates, with the object's own position and scale
// applied, so y has to be set before this is called.
double bottomOf(const rt::DisplayObject& o) {
    const rt::Rect b = o.matrix().apply(o.localBounds());
    return b.bottom();
}

rt::Ref<rt::Container> iconButton(art::Icon icon, art::Rgb colour, double size) {
    // The same look as the button it stands for, so that it is recognised on screen.
    return art::roundButton("", icon, {.colour = colour, .size = size});
}

rt::Ref<rt::Shape> numberBubble(art::Rgb colour, double radius) {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    art::outlineFor(g, colour, 3);
    art::puffyFill(g, colour, {-radius, -radius, 2 * radius, 2 * radius});
    g.drawCircle(0, 0, radius);
    g.endFill();
    g.noLine();
    return s;
}

rt::Ref<rt::Shape> divider(double width) {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    // Dots stand 18 apart from x = 0; across the 614 wide column the last one is at 34 * 18 = 612.
    for (double x = 0; x < width; x += 18) {
        g.beginFill(art::darker(kPaper, 0.12));
        g.drawCircle(x, 0, 2.5);
        g.endFill();
    }
    return s;
}

}  // namespace

ScrollMC::ScrollMC() : rt::Clip(1) {
    stop();
    build();
}

void ScrollMC::build() {
    // ---- Greeting, with Pimmi waving beside it
    double y = 26;
    auto pimmi = art::pimmi(art::Pose::Wave);
    pimmi->scaleX = pimmi->scaleY = 0.62;
    pimmi->x = kWidth - 92;
    pimmi->y = 186;
    addChild(pimmi);

    auto title = text("Hello, grown-ups!", 34, pal::blue, true, 0);
    title->outlineWidth = 3;
    title->outlineColor = pal::white;
    title->restyle();
    title->x = kMargin;
    title->y = y;
    addChild(title);
    y = bottomOf(*title) + 10;

    // The wrap width is 670 - 56 - 170 = 444, so lines end by x = 472, left of Pimmi's x of 578.
    auto intro = text(
        "Letter Friends helps children from two to five meet all 26 letters, with baby Pimmi as their guide. "
        "Here is how the game works. Drag this page up and down to read on.",
        kBodySize + 1, kBodyColour, false, kWidth - 2 * kMargin - 170);
    intro->x = kMargin;
    intro->y = y;
    addChild(intro);
    // However short the intro is, the header ends no higher than 196 + 12 = 208, below Pimmi's y
    // of 186. The value is kept apart from y because the coloured band drawn at the end needs it
    // again.
    const double headerBottom = std::max(bottomOf(*intro), 196.0) + 12;
    y = headerBottom + kSectionGap;

    // Captures y by reference, so each call starts where the last one ended and leaves y at the
    // start of the next section. The dotted line goes half a gap, 13, above that start.
    auto addSection = [this, &y](const Section& s) {
        auto d = divider(kWidth - 2 * kMargin);
        d->x = kMargin;
        d->y = y - kSectionGap / 2;
        addChild(d);
        auto icon = iconButton(s.icon, s.colour, kIconSize);
        icon->x = kMargin + kIconSize / 2;
        icon->y = y + kIconSize / 2;
        addChild(icon);
        auto heading = text(s.heading, kHeadingSize, art::darker(s.colour, 0.35), true, kTextWidth);
        heading->x = kTextX;
        heading->y = y - 2;
        addChild(heading);
        auto body = text(s.body, kBodySize, kBodyColour, false, kTextWidth);
        body->x = kTextX;
        body->y = bottomOf(*heading) + 4;
        addChild(body);
        // The icon or the text sets the height, whichever reaches lower. With y = 234, a short
        // body gives 234 + 66 + 8 = 308 and the next section starts at 334; a body that ends at
        // 330 moves that start to 356.
        y = std::max(bottomOf(*body), y + kIconSize + 8) + kSectionGap;
    };

    for (const Section& s : kBeforeSteps) addSection(s);

    // ---- The ten steps, as numbered bubbles in two rows
    {
        auto d = divider(kWidth - 2 * kMargin);
        d->x = kMargin;
        d->y = y - kSectionGap / 2;
        addChild(d);
        auto heading = text("Ten steps for every letter", kHeadingSize, art::darker(pal::green, 0.35), true, 0);
        heading->x = kMargin;
        heading->y = y - 2;
        addChild(heading);
        y = bottomOf(*heading) + 14;
        constexpr int kPerRow = 5;
        constexpr double kCell = (kWidth - 2 * kMargin) / kPerRow;
        constexpr double kRadius = 24;
        double rowTop = y, rowBottom = y;
        for (std::size_t i = 0; i < kSteps.size(); ++i) {
            // Step 6 (i = 5) opens the second row, 14 below the lowest label of the first. This is
            // the only row change, so the layout has room for ten steps at most.
            if (i == kPerRow) rowTop = rowBottom + 14;
            // The middle of the step's cell: cells are 614 / 5 = 122.8 wide, so the first centre
            // is at 28 + 61.4 = 89.4 and the fifth at 580.6.
            const double cx = kMargin + kCell * (static_cast<double>(i % kPerRow) + 0.5);
            // The modulo starts the colours over if there are fewer of them than steps.
            const art::Rgb colour = art::kRainbow[i % art::kRainbow.size()];
            auto bubble = numberBubble(colour, kRadius);
            bubble->x = cx;
            bubble->y = rowTop + kRadius;
            addChild(bubble);
            auto number = text(std::to_string(i + 1), 24, pal::white, true, 0);
            number->align = rt::TextAlign::Center;
            number->outlineWidth = 3;
            number->outlineColor = art::darker(colour, 0.45);
            number->restyle();
            number->x = cx;
            // Text is placed by its top, so half its measured height is taken off to centre it in
            // the bubble.
            number->y = rowTop + kRadius - number->height() / 2;
            addChild(number);
            auto label = text(kSteps[i], 16, kBodyColour, true, kCell - 8);
            label->align = rt::TextAlign::Center;
            label->restyle();
            label->x = cx;
            label->y = rowTop + 2 * kRadius + 6;
            addChild(label);
            // Labels wrap within 114.8 and may differ in height, so the row ends at the lowest of
            // them.
            rowBottom = std::max(rowBottom, bottomOf(*label));
        }
        y = rowBottom + 18;
        auto note = text(
            "For two- and three-year-olds, the tracing, the search for small letters, dot to dot and the "
            "balloons are left out at first; the grown-ups' area can change that.",
            kBodySize - 1, art::darker(pal::grey, 0.45), false, kWidth - 2 * kMargin);
        note->x = kMargin;
        note->y = y;
        addChild(note);
        y = bottomOf(*note) + kSectionGap;
    }

    for (const Section& s : kAfterSteps) addSection(s);

    // ---- A friendly send-off
    auto d = divider(kWidth - 2 * kMargin);
    d->x = kMargin;
    d->y = y - kSectionGap / 2;
    addChild(d);
    auto bye = text("Have fun learning letters together!", 26, art::darker(pal::orange, 0.3), true, 0);
    bye->align = rt::TextAlign::Center;
    bye->restyle();
    bye->x = kWidth / 2;
    bye->y = y + 4;
    addChild(bye);
    for (int side : {-1, 1}) {
        auto s = art::star(16);
        // Half the measured width plus 30 to either side of the page centre at 335, so the stars
        // move outwards if the wording grows.
        s->x = kWidth / 2 + side * (bye->width() / 2 + 30);
        s->y = y + 4 + bye->height() / 2;
        addChild(s);
    }
    y = bottomOf(*bye) + 30;

    // ---- The paper behind it all, as tall as the content
    auto paper = rt::make<rt::Shape>();
    rt::Graphics& g = paper->graphics;
    g.lineStyle(4, art::darker(kPaper, 0.25));
    art::verticalFill(g, 0xFFFDF6, kPaper, 0, y);
    // The inset of 2 is half the line's width of 4, which keeps the border inside 0..670 and 0..y.
    g.drawRoundRect(2, 2, kWidth - 4, y - 4, 36);
    g.endFill();
    // Ends the paper's border here, or the band below would be outlined too.
    g.noLine();
    // A soft band of colour behind the greeting.
    art::verticalFill(g, art::lighter(pal::sky, 0.6), kPaper, 6, headerBottom);
    // Starts at 6 and is headerBottom - 6 tall, so it ends exactly at headerBottom, 13 above the
    // first dotted line.
    g.drawRoundRect(6, 6, kWidth - 12, headerBottom - 6, 30);
    g.endFill();
    addChildAt(paper, 0);
}
