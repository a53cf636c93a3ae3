/*
 * Builds the tiles and logos that lead from the parents' area to outside pages, and answers their
 * taps. App tiles and the rating tile pass a title from the links configuration to URLHandler,
 * while a social logo looks up an address by its class name and opens it in the browser. Each of
 * these keeps its tap subscription as a member and registers from a frame script only while that
 * subscription is not active. The maker's logo reuses the badge drawing but registers no handler.
 */
#include "parents/LinkClips.h"

#include <cmath>
#include <numbers>

#include "art/Buttons.h"
#include "art/Labels.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Shapes.h"
#include "links/LinkConfig.h"
#include "links/URLHandler.h"
#include "runtime/core/Context.h"
#include "runtime/display/Shape.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/system/Services.h"

namespace pal = art::palette;

namespace {

constexpr double kTileW = 180, kTileH = 150;

rt::Ref<rt::Shape> card(art::Rgb colour, double w, double h) {
    auto s = rt::make<rt::Shape>();
    art::drawCard(s->graphics, colour, w, h, 18, 4);
    return s;
}

// The listener is put on the clip with the clip as its owner. The handler is copied into it and
// called without the event, so it must bring along whatever it needs.
template <class F>
rt::Subscription onTap(rt::Clip* clip, F handler) {
    return clip->addEventListener(rt::PointerEvent::CLICK, [handler](rt::Event&) { handler(); }, {.owner = clip});
}

// With an empty address, or while there is no current context, the tap does nothing.
void openPage(const std::string& address) {
    if (address.empty()) return;
    if (auto* c = rt::Context::currentOrNull()) c->browser().open(address);
}

// A generic logo for each kind of social page, drawn in a round badge.
void drawLogo(rt::Graphics& g, int kind) {
    // The index is the numeric value of SocialLogo::Kind, so these colours and the cases below
    // must keep the order of that enum, and kind must lie in 0 to 4.
    constexpr art::Rgb colours[] = {pal::red, pal::sky, pal::blue, pal::violet, pal::magenta};
    const art::Rgb c = colours[kind];
    art::outlineFor(g, c, 4);
    art::puffyFill(g, c, {-38, -38, 76, 76});
    g.drawCircle(0, 0, 38);
    g.endFill();
    g.noLine();
    g.beginFill(pal::white);
    switch (kind) {
        case 0:  // a screen with a play mark
            g.drawRoundRect(-24, -17, 48, 34, 14);
            g.endFill();
            // The white screen is closed first, so the mark on it can be filled in the badge's own
            // colour.
            g.beginFill(c);
            g.drawPolygon({{-7, -10}, {-7, 10}, {11, 0}});
            break;
        case 1:  // a speech bubble
            g.drawEllipse(-24, -19, 48, 32);
            g.endFill();
            g.beginFill(pal::white);
            g.drawPolygon({{-10, 8}, {-18, 22}, {2, 11}});
            break;
        case 2:  // two friends
            g.drawCircle(-10, -10, 9);
            g.drawCircle(12, -8, 8);
            g.drawRoundRect(-24, 2, 26, 20, 12);
            g.drawRoundRect(1, 3, 22, 18, 10);
            break;
        case 3:  // a heart
            g.drawCircle(-9, -7, 11);
            g.drawCircle(9, -7, 11);
            g.drawPolygon({{-19, -2}, {19, -2}, {0, 21}});
            break;
        default:  // a pin
            g.drawCircle(0, -8, 14);
            g.endFill();
            g.lineStyle(5, pal::white);
            g.moveTo(0, 4);
            g.lineTo(0, 24);
            g.noLine();
            // The head's fill is already closed and the stem is a line, so this case leaves before
            // the shared endFill below.
            return;
    }
    g.endFill();
}

}  // namespace

// ---------------------------------------------------------------------------------------------

RelatedAppLink::RelatedAppLink(const RelatedAppTile& tile) : rt::Clip(1), app_(tile.app) {
    name = tile.className;
    auto button = rt::make<rt::Container>();
    button->name = "btnGame1";
    button->mouseChildren = false;
    auto plate = card(tile.colour, kTileW, kTileH);
    plate->name = "plate";
    button->addChild(plate);
    auto pic = art::picture(tile.picture, 84);
    pic->y = -18;
    button->addChild(pic);
    // One line under the picture: a long title is set smaller until it fits the tile.
    rt::Ref<rt::Text> t;
    // Tries 18, 17 and so on down to 12 and keeps the first label no wider than 156, which is 180
    // less 24. If none fits, the one at size 12 stays, even though it is wider.
    for (double size = 18; size >= 12; size -= 1) {
        t = art::label(std::string(tile.title), size, pal::ink);
        if (t->getBounds(nullptr).width <= kTileW - 24) break;
    }
    t->y = 24;
    button->addChild(t);
    addChild(button);
    stop();
    addFrameScript(1, [this] {
        // The check keeps a single handler on the tile if the script runs more than once.
        if (!tap_.active()) tap_ = onTap(this, [this] { onIMGClick(); });
    });
}

void RelatedAppLink::onIMGClick() {
    const std::string& title = links::config().relatedApp(app_);
    // App 0 stands for a tile without an app; that, or an empty title in the configuration, leaves
    // the tap without effect.
    if (app_ > 0 && !title.empty()) URLHandler::getGameLink(title);
}

// ---------------------------------------------------------------------------------------------

RateUsTile::RateUsTile() : rt::Clip(kFrames) {
    name = kClassName;
    for (int i = 0; i < 5; ++i) {
        auto s = art::star(26, true, pal::gold);
        s->name = "star" + std::to_string(i + 1);
        // Gives -124, -62, 0, 62 and 124, so the row is centred on the third star.
        s->x = (i - 2) * 62;
        s->y = -70;
        addChild(s);
    }
    auto b = art::labelButton("rateUsBtn", "Rate us", pal::green, 240, 84);
    b->y = 26;
    addChild(b);
    // Each pass through frame 2 registers the same handler again, which changes nothing.
    addFrameScript(2, [this] {
        if (!tap_.active()) tap_ = onTap(this, [this] { onIMGClick(); });
    });
}

void RateUsTile::onIMGClick() { URLHandler::getGameLink(links::config().thisApp); }

void RateUsTile::poseFrame(int frame) {
    // The stars pulse one after another.
    for (int i = 0; i < 5; ++i) {
        rt::DisplayObject* s = getChildByName("star" + std::to_string(i + 1));
        // Each star runs four frames behind the one before. The first peaks on frame 10, where the
        // phase is a quarter turn and the scale 1.18, the second on frame 14. The max with 0 holds
        // a star at its plain size through the negative half of the sine.
        const double phase = 2 * std::numbers::pi * (frame - 1 - i * 4) / kFrames;
        s->scaleX = s->scaleY = 1 + 0.18 * std::max(0.0, std::sin(phase));
    }
}

// ---------------------------------------------------------------------------------------------

SocialLogo::SocialLogo(const Row& row) : rt::Clip(2), className_(row.className) {
    name = className_;
    auto logo = rt::make<rt::Shape>();
    drawLogo(logo->graphics, static_cast<int>(row.kind));
    addChild(logo);
    addFrameScript(2, [this] {
        stop();
        if (!tap_.active()) tap_ = onTap(this, [this] { onIMGClick(); });
    });
}

// The class name is the lookup key, so renaming a logo also cuts it off from its configured page.
void SocialLogo::onIMGClick() { openPage(links::config().socialPage(className_)); }

// ---------------------------------------------------------------------------------------------

MakerLogo::MakerLogo() : rt::Clip(1) {
    name = kClassName;
    addChild(card(pal::white, 300, 110));
    auto heart = rt::make<rt::Shape>();
    // 3 picks the heart, the same drawing as SocialLogo::Kind::Friends.
    drawLogo(heart->graphics, 3);
    heart->x = -100;
    heart->scaleX = heart->scaleY = 0.8;
    addChild(heart);
    auto t = art::label("Quendo Entertainment", 22, pal::ink, 180);
    t->x = 36;
    t->y = -28;
    addChild(t);
    stop();
    addFrameScript(1, [this] {
        buttonMode = true;
        mouseChildren = false;
    });
}
