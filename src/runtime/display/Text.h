#pragma once
#include <cstdint>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

// A text line or paragraph laid out with Pango; the registration point is the
// top-left of the layout box (or its top-centre for centred text).
class Text : public DisplayObject {
public:
    Text();
    explicit Text(std::string text, double size = 24, std::uint32_t color = 0x000000);

    void setText(std::string t);
    const std::string& text() const { return text_; }
    std::string fontFamily = "Andika";
    double fontSize = 24;
    std::uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    double wrapWidth = 0;  // 0: one line
    // Outline drawn around each glyph (0: none).
    double outlineWidth = 0;
    std::uint32_t outlineColor = 0xFFFFFF;

    // Call after changing the public style fields.
    void restyle() { invalidate(); measured_ = false; }
    Rect contentBounds() const override;
    bool hitContent(Point local) const override { return contentBounds().contains(local.x, local.y); }
    // The family Pango actually used for the first glyph (for font tests).
    std::string resolvedFamily() const;

private:
    std::string text_;
    mutable bool measured_ = false;
    mutable Rect bounds_;
    mutable std::uint64_t measuredVersion_ = 0;
};

}  // namespace rt
