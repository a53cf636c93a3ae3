#pragma once
#include <cstdint>
#include <vector>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/DisplayObject.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

// Pixels as premultiplied ARGB32 (Cairo's image format).
class BitmapData : public RefCounted {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0x00000000);
    int width() const { return w_; }
    int height() const { return h_; }
    bool transparent() const { return transparent_; }

    // Draws source in its own coordinates (its position and scale are not applied),
    // then `m`, over what the bitmap already holds.
    void draw(DisplayObject& source, const Matrix& m = {}, const ColorTransform* ct = nullptr);
    void fillRect(const Rect& r, std::uint32_t argb);
    // Unpremultiplied ARGB of one pixel; 0 outside.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    Ref<BitmapData> clone() const;
    void copyFrom(const BitmapData& src);

    cairo_surface_t* surface() const { return surface_; }
    // Renewed by every change, for the renderer's caches: unique in the process, so data
    // made at a freed one's address never passes for it.
    std::uint64_t version() const { return version_; }
    void touched() { version_ = nextVersion(); }

protected:
    ~BitmapData() override;

private:
    int w_, h_;
    bool transparent_;
    static std::uint64_t nextVersion();
    cairo_surface_t* surface_;
    std::uint64_t version_ = nextVersion();
};

class Bitmap : public DisplayObject {
public:
    static constexpr std::uint8_t kKind = KindBitmap;
    explicit Bitmap(Ref<BitmapData> data = nullptr) : bitmapData(std::move(data)) {
        mouseEnabled = false;
        kinds_ |= kKind;
    }
    Ref<BitmapData> bitmapData;
    bool smoothing = true;
    Rect contentBounds() const override {
        return bitmapData ? Rect{0, 0, double(bitmapData->width()), double(bitmapData->height())} : Rect::empty();
    }
    bool hitContent(Point local) const override { return contentBounds().contains(local.x, local.y); }
};

}  // namespace rt
