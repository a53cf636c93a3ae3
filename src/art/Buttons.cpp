/*
 * Builds push buttons as containers that carry vector drawings. Both builders start from the same
 * bare container, lay a raised plate in it first and then put an icon or a word on top, so later
 * children cover earlier ones. The plate is drawn around (0, 0), which keeps the container's own
 * origin at the middle of the face.
 */
#include "art/Buttons.h"

#include <algorithm>

#include "art/Paint.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"

namespace art {

namespace {

rt::Ref<rt::Container> buttonContainer(std::string name) {
    auto b = rt::make<rt::Container>();
    b->name = std::move(name);
    b->mouseChildren = false;
    b->buttonMode = true;
    return b;
}

}  // namespace

void drawButtonPlate(rt::Graphics& g, Rgb colour, double width, double height, double cornerRadius) {
    // The radius is capped at half the shorter side, so 50 asked for on a 200 by 72 plate becomes
    // 36. The round-rect calls take the corner's full width, hence 2 * r.
    const double x = -width / 2, y = -height / 2, r = std::min(cornerRadius, std::min(width, height) / 2);
    const double lip = height * 0.07, line = std::max(2.0, height * 0.04);
    // The lip shows below the face, so the button looks pressable.
    outlineFor(g, colour, line, 0.5);
    g.beginFill(darker(colour, 0.3));
    g.drawRoundRect(x, y + lip, width, height, 2 * r);
    g.endFill();
    puffyFill(g, colour, {x, y, width, height});
    g.drawRoundRect(x, y, width, height, 2 * r);
    g.endFill();
    g.noLine();
    // Gloss over the upper half.
    const double gx = x + width * 0.14, gw = width * 0.72, gy = y + height * 0.07, gh = height * 0.36;
    g.beginLinearGradient({{0.0, palette::white, 0.55}, {1.0, palette::white, 0.05}}, 0, gy, 0, gy + gh);
    g.drawRoundRect(gx, gy, gw, gh, std::min(2 * r * 0.8, gh));
    g.endFill();
}

rt::Ref<rt::Container> roundButton(std::string name, Icon icon, const ButtonLook& look) {
    auto b = buttonContainer(std::move(name));
    const double d = look.size;
    auto plate = rt::make<rt::Shape>();
    plate->name = "plate";
    drawButtonPlate(plate->graphics, look.colour, d, d, d / 2);
    b->addChild(plate);
    auto glyph = rt::make<rt::Shape>();
    glyph->name = "icon";
    drawIcon(glyph->graphics, icon, d * 0.56, palette::white, darker(look.colour, 0.45));
    b->addChild(glyph);
    if (look.crossed) {
        auto slash = rt::make<rt::Shape>();
        slash->name = "slash";
        const double s = d * 0.32;
        // One path is stroked twice, white at 0.13 d and then red at 0.08 d, which leaves a white
        // rim of 0.025 d on both sides: 2.1 px at size 84.
        slash->graphics.lineStyle(d * 0.13, palette::white);
        slash->graphics.moveTo(-s, -s);
        slash->graphics.lineTo(s, s);
        slash->graphics.lineStyle(d * 0.08, palette::red);
        slash->graphics.moveTo(-s, -s);
        slash->graphics.lineTo(s, s);
        slash->graphics.noLine();
        b->addChild(slash);
    }
    // This has to follow the last addChild, or a child added later would stay unshifted.
    for (int i = 0; i < b->numChildren(); ++i) {
        b->getChildAt(i)->x += look.offsetX;
        b->getChildAt(i)->y += look.offsetY;
    }
    return b;
}

rt::Ref<rt::Container> labelButton(std::string name, std::string label, Rgb colour, double width, double height) {
    auto b = buttonContainer(std::move(name));
    auto plate = rt::make<rt::Shape>();
    plate->name = "plate";
    drawButtonPlate(plate->graphics, colour, width, height, height / 2);
    b->addChild(plate);

    auto text = rt::make<rt::Text>(std::move(label), height * 0.42, palette::white);
    text->name = "label";
    text->bold = true;
    text->align = rt::TextAlign::Center;
    text->outlineWidth = std::max(2.0, height * 0.05);
    text->outlineColor = darker(colour, 0.45);
    text->restyle();
    const double maxWidth = width * 0.82;
    // One scaling step fits a long word: at width 200 the limit is 164, so a label measured at 205
    // gets 0.8 of its font size. The outline keeps its width.
    if (rt::Rect r = text->contentBounds(); r.width > maxWidth) {
        text->fontSize *= maxWidth / r.width;
        text->restyle();
    }
    // Measured again because the shrink changes the bounds. Bounds that start at 4 and are 32 high
    // have their middle at 20, so y = -20 centres the word.
    const rt::Rect r = text->contentBounds();
    text->y = -(r.y + r.height / 2);
    b->addChild(text);
    return b;
}

}  // namespace art
