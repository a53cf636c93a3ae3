#pragma once
#include <cstdint>
#include <string>

#include "runtime/display/DisplayObject.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace rt {

enum class TextAlign { Left, Center, Right };

// A text line or paragraph laid out with Pango; the registration point is the
// top-left of the layout box (or its top-centre for centred text).
class Text : public DisplayObject {
public:
    static constexpr std::uint8_t kKind = KindText;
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
    void restyle() { invalidate(); measured_ = false; keysValid_ = false; }
    Rect contentBounds() const override;
    bool hitContent(Point local) const override { return contentBounds().contains(local.x, local.y); }
    // The family Pango actually used for the first glyph (for font tests).
    std::string resolvedFamily() const;

    // Draws the text (outline first, then the glyphs) in cr's current user space.
    void paint(cairo_t* cr, double alpha = 1.0) const;
    // Logical box and inked pixels together, outline included: what paint() can touch.
    Rect paintBounds() const;
    // Changes whenever the text, its layout or its look changes (renderer cache identity).
    std::uint64_t styleKey() const;

protected:
    ~Text() override;

private:
    // The Pango layout for the current text and style, rebuilt when either changed.
    PangoLayout* layout() const;
    std::uint64_t layoutKey() const;
    Point origin() const;
    // The public style fields as the keys were last computed from (they change without a call).
    struct Style {
        std::string family;
        double size, wrap, outline;
        std::uint32_t color, outlineColor;
        bool bold;
        TextAlign align;
        bool operator==(const Style&) const = default;
    };
    Style style() const {
        return {fontFamily, fontSize, wrapWidth, outlineWidth, color, outlineColor, bold, align};
    }
    void refreshKeys() const;

    std::string text_;
    mutable bool measured_ = false;
    mutable Rect bounds_;
    mutable Rect ink_;
    mutable PangoLayout* layout_ = nullptr;
    mutable std::uint64_t layoutKey_ = 0;
    mutable bool keysValid_ = false;
    mutable Style keyedStyle_{};
    mutable std::uint64_t layoutKeyNow_ = 0, styleKeyNow_ = 0;
};

}  // namespace rt
