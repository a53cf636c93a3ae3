/*
 * Keeps a bitmap's pixels in a Cairo image surface that can be drawn on, filled, copied and read
 * pixel by pixel. Callers pass and get unpremultiplied colours while the surface stores
 * premultiplied ones, so the single-pixel calls convert on the way in and out. Calls that change
 * pixels end in touched(), which gives the bitmap a new version for the renderer's caches.
 */
#include "runtime/display/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "runtime/core/Log.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

// Adding 127 rounds to the nearest value: 0x80FF0000 has alpha 128, so red becomes (255 * 128 +
// 127) / 255 = 128 and the result is 0x80800000.
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    auto ch = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (ch((argb >> 16) & 0xFF) << 16) | (ch((argb >> 8) & 0xFF) << 8) | ch(argb & 0xFF);
}

// Low alpha loses colour for good: red 100 at alpha 1 is stored as 0 and reads back as 0. The cap
// at 255 matters when a stored channel is larger than its alpha.
std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 0xFF) return p;
    auto ch = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
}

}  // namespace

std::uint64_t BitmapData::nextVersion() {
    // Atomic, so two threads cannot draw the same number; the first one handed out is 1.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb)
    : w_(std::max(0, width)), h_(std::max(0, height)), transparent_(transparent) {
    if (width < 0 || height < 0) Log::warn("BitmapData: negative size, made empty");
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        Log::error("BitmapData: cannot make a surface of that size");
        cairo_surface_destroy(surface_);
        // With zero size the range checks turn pixel calls away, and surface_ still points to a
        // surface that the destructor can release.
        w_ = h_ = 0;
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    }
    // A new image surface is all zeros: fully transparent black.
    if (fillArgb != 0 || !transparent_) fillRect({0, 0, double(w_), double(h_)}, fillArgb);
}

BitmapData::~BitmapData() { cairo_surface_destroy(surface_); }

void BitmapData::draw(DisplayObject& source, const Matrix& m, const ColorTransform* ct) {
    cairo_t* cr = cairo_create(surface_);
    // Snapshots are rare: no cache worth keeping between them.
    Renderer renderer;
    renderer.setCaching(false);
    renderer.renderObject(cr, source, m, ct);
    cairo_destroy(cr);
    touched();
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
    if (r.isEmpty()) return;
    // This is why an opaque bitmap made with the default fill of 0 starts out black.
    if (!transparent_) argb |= 0xFF000000u;
    // Edges snap to whole pixels, so no half-covered border is blended: edges at 1.4 and 3.6
    // become 1 and 4 and fill columns 1 to 3.
    double x0 = std::clamp(std::round(r.x), 0.0, double(w_)), y0 = std::clamp(std::round(r.y), 0.0, double(h_));
    double x1 = std::clamp(std::round(r.right()), 0.0, double(w_)), y1 = std::clamp(std::round(r.bottom()), 0.0, double(h_));
    if (x1 <= x0 || y1 <= y0) return;
    cairo_t* cr = cairo_create(surface_);
    // SOURCE replaces pixels instead of blending over them, so a fill with alpha 0 erases.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          (argb >> 24) / 255.0);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr);
    cairo_destroy(cr);
    touched();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    // Cairo may hold back drawing; the flush brings it into memory before the bytes are read
    // directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::uint32_t p;
    std::memcpy(&p, data + y * stride + x * 4, 4);
    return unpremultiply(p);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    if (!transparent_) argb |= 0xFF000000u;
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::uint32_t p = premultiply(argb);
    std::memcpy(data + y * stride + x * 4, &p, 4);
    // Tells Cairo that the pixel changed behind its back, so it does not go on using an older
    // copy.
    cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
    touched();
}

Ref<BitmapData> BitmapData::clone() const {
    auto copy = make<BitmapData>(w_, h_, transparent_);
    copy->copyFrom(*this);
    return copy;
}

void BitmapData::copyFrom(const BitmapData& src) {
    if (&src == this) return;
    // Only the overlap, measured from the top left corner, is copied; pixels beyond it stay as
    // they were.
    int w = std::min(w_, src.w_), h = std::min(h_, src.h_);
    if (w <= 0 || h <= 0) return;
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, src.surface_, 0, 0);
    cairo_rectangle(cr, 0, 0, w, h);
    // The path is preserved because an opaque bitmap fills the same rectangle again below.
    cairo_fill_preserve(cr);
    if (!transparent_) {
        // An opaque bitmap stays opaque: transparent source pixels come out black.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill_preserve(cr);
    }
    cairo_new_path(cr);
    cairo_destroy(cr);
    touched();
}

}  // namespace rt
