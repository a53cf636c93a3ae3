/*
 * Draws a display tree into a Cairo surface, repainting just the areas that changed since the last
 * frame. renderChanges walks the tree to list what would show, adopt compares that with the
 * previous list, and drawArea paints each damaged rectangle. Painting runs through drawFrom, which
 * takes off filters, mask and group alpha in turn before content is collected as items; paintItems
 * finds what is hidden from the top down, then paints from the bottom up. Tracking has to come
 * before painting, because it updates the motion records that decide whether a leaf reuses a
 * cached raster.
 */
#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <variant>

#include <pixman.h>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/render/GraphicsCairo.h"
#include "runtime/render/PixelOps.h"

namespace rt {

namespace {

Rect intersect(const Rect& a, const Rect& b) {
    if (a.isEmpty() || b.isEmpty()) return Rect::empty();
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    if (r <= l || btm <= t) return Rect::empty();
    return {l, t, r - l, btm - t};
}

// Smallest whole-pixel rectangle holding r; geometry never paints past its exact extent.
Rect pixelRect(const Rect& r) {
    if (r.isEmpty()) return r;
    // The slack absorbs rounding noise: a left edge of 9.9999999 gives 10 instead of taking in
    // column 9, and a right edge of 20.0000001 gives 20.
    double l = std::floor(r.x + 1e-6), t = std::floor(r.y + 1e-6);
    double rr = std::ceil(r.right() - 1e-6), b = std::ceil(r.bottom() - 1e-6);
    return {l, t, std::max(0.0, rr - l), std::max(0.0, b - t)};
}

// pixelRect can shrink a sliver to zero width without making it the empty rectangle, so the size
// is tested as well.
bool hasArea(const Rect& r) { return !r.isEmpty() && r.width > 0 && r.height > 0; }

// A mask isn't drawn at its own place in the tree. drawMasked reaches it directly and doesn't ask
// this, so a hidden mask still masks.
bool drawable(const DisplayObject& o) { return o.visible && o.alpha > 0 && !o.isMask(); }

// With both terms at or below zero, no source alpha can come out positive. A positive offset alone
// could still make pixels show.
bool invisibleByColor(const ColorTransform& ct) { return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0; }

// Cached rasters are made from this part alone, so a leaf that merely moves keeps its raster and
// is placed at whole pixels when drawn.
Matrix linearPart(const Matrix& m) { return {m.a, m.b, m.c, m.d, 0, 0}; }

void setDeviceMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// Local bounds of a leaf's drawing (empty for objects that draw nothing themselves).
Rect leafBounds(const DisplayObject& o) {
    if (auto* s = objectAs<Shape>(&o)) return s->graphics.bounds();
    // Text extents come from glyph metrics: one pixel of slack for antialiasing.
    if (auto* t = objectAs<Text>(&o)) return t->paintBounds().inflated(1);
    if (auto* b = objectAs<Bitmap>(&o)) return b->contentBounds();
    return Rect::empty();
}

bool isLeaf(const DisplayObject& o) {
    return objectAs<Shape>(&o) || objectAs<Text>(&o) || objectAs<Bitmap>(&o);
}

std::uint64_t contentKey(const DisplayObject& o) {
    if (auto* t = objectAs<Text>(&o)) return t->styleKey();
    if (auto* b = objectAs<Bitmap>(&o)) {
        if (!b->bitmapData) return 0;
        // Doubling leaves the lowest bit for smoothing: version 7 gives 14 unsmoothed and 15
        // smoothed, so the two never share a raster.
        return b->bitmapData->version() * 2 + (b->smoothing ? 1 : 0);
    }
    return 0;
}

// Draws a leaf in cr's current user space. Shapes take ct into their colours; for
// other leaves the caller transforms pixels.
void paintLeaf(cairo_t* cr, const DisplayObject& o, const ColorTransform* ct, double alpha) {
    if (auto* s = objectAs<Shape>(&o)) {
        paintGraphics(cr, s->graphics, ct, alpha);
    } else if (auto* t = objectAs<Text>(&o)) {
        t->paint(cr, alpha);
    } else if (auto* b = objectAs<Bitmap>(&o); b && b->bitmapData) {
        cairo_set_source_surface(cr, b->bitmapData->surface(), 0, 0);
        cairo_pattern_t* pat = cairo_get_source(cr);
        cairo_pattern_set_filter(pat, b->smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        // Padding keeps the edges crisp; the rectangle bounds the picture.
        cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
        cairo_rectangle(cr, 0, 0, b->bitmapData->width(), b->bitmapData->height());
        // cairo_fill takes no alpha, so a faded picture is clipped to its rectangle and painted
        // instead. The save and restore keep that clip from staying on cr.
        if (alpha >= 1) {
            cairo_fill(cr);
        } else {
            cairo_save(cr);
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, alpha);
            cairo_restore(cr);
        }
    }
}

// How a filter spreads the object's alpha, in device pixels.
struct BlurSpec {
    int rx, ry, passes;
    double dx, dy;
    // Each box pass carries ink one radius further. Two passes of radius 5 with a shift of 3 reach
    // 2 * 5 + 3, plus 1 to spare, which is 14 pixels. The shift is counted on both sides, whatever
    // its direction.
    double extentX() const { return passes * rx + std::abs(dx) + 1; }
    double extentY() const { return passes * ry + std::abs(dy) + 1; }
};

BlurSpec blurSpec(const Filter& f, double sx, double sy) {
    // The blur is a full width, so half of it is the radius: a blur of 10 at scale 2 gives 10
    // device pixels. A negative blur counts as none.
    auto radius = [](double blur, double scale) { return std::max(0, int(std::lround(blur * scale / 2))); };
    if (auto* g = std::get_if<GlowFilter>(&f)) return {radius(g->blurX, sx), radius(g->blurY, sy), 2, 0, 0};
    const auto& d = std::get<DropShadowFilter>(f);
    double rad = d.angle * M_PI / 180.0;
    return {radius(d.blurX, sx), radius(d.blurY, sy), std::clamp(d.quality, 1, 3), std::cos(rad) * d.distance * sx,
            std::sin(rad) * d.distance * sy};
}

Rect withFilterMargins(Rect r, const FilterList& filters, double sx, double sy) {
    // Margins add up from filter to filter, because each one works on the output of the one
    // before, with its spread included.
    for (const auto& f : filters) {
        BlurSpec b = blurSpec(f, sx, sy);
        if (r.isEmpty()) return r;
        r = Rect{r.x - b.extentX(), r.y - b.extentY(), r.width + 2 * b.extentX(), r.height + 2 * b.extentY()};
    }
    return r;
}

// A new ARGB32 surface covering `area` of device space (device offset set accordingly).
cairo_surface_t* deviceSurface(const Rect& area) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height));
    // With this offset callers draw in device coordinates, although pixel (0, 0) is the corner of
    // `area`. The area must already be whole pixels, since the size is cut to integers.
    cairo_surface_set_device_offset(s, -area.x, -area.y);
    return s;
}

// The object's pixels `src` with one filter applied, as a new surface of the same area.
cairo_surface_t* applyFilter(cairo_surface_t* src, const Rect& area, const Filter& f, double sx, double sy) {
    BlurSpec b = blurSpec(f, sx, sy);
    std::uint32_t color;
    double alpha, strength;
    bool knockout = false;
    if (auto* g = std::get_if<GlowFilter>(&f)) {
        color = g->color, alpha = g->alpha, strength = g->strength, knockout = g->knockout;
    } else {
        const auto& d = std::get<DropShadowFilter>(f);
        color = d.color, alpha = d.alpha, strength = d.strength;
    }
    cairo_surface_t* spread = blurredAlpha(src, b.rx, b.ry, b.passes, strength);
    // The blurred surface comes without a device offset. Giving it the one that src has lines the
    // two up, so that b.dx and b.dy below shift it by the filter's distance and nothing else.
    cairo_surface_set_device_offset(spread, -area.x, -area.y);
    cairo_surface_t* out = deviceSurface(area);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
    cairo_mask_surface(cr, spread, b.dx, b.dy);
    // The object sits on its glow or shadow; a knockout leaves only the glow around it.
    cairo_set_operator(cr, knockout ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(spread);
    return out;
}

// A container with alpha whose drawn children overlap must be composed first; a lone
// child takes the alpha itself.
bool needsGroup(const DisplayObject& o, double alpha) {
    if (alpha >= 1 || isLeaf(o)) return false;
    auto* c = objectAs<Container>(&o);
    if (!c) return false;
    // Two shown children are enough; whether they overlap isn't measured. Fading each by itself
    // would let the lower one show through the upper, where the group should fade as one picture.
    int shown = 0;
    for (auto& k : c->children()) shown += drawable(*k) ? 1 : 0;
    return shown > 1;
}

// A child's device transform, colour and alpha under its parent's; nothing when it
// shows nothing.
struct Placed {
    Matrix m;
    ColorTransform ct;
    double alpha;
};
std::optional<Placed> placeChild(const DisplayObject& o, const Matrix& parentM, const ColorTransform& parentCt,
                                 double parentAlpha) {
    if (!drawable(o)) return std::nullopt;
    const Matrix m = parentM * o.matrix();
    // A transform that squashes the object flat leaves nothing to see, and Cairo puts a context
    // into an error state when given such a matrix.
    if (!m.invertible()) return std::nullopt;
    const ColorTransform ct = o.colorTransform.isIdentity() ? parentCt : parentCt.concat(o.colorTransform);
    if (invisibleByColor(ct)) return std::nullopt;
    // Alpha is kept apart from the colour transform. The transform is part of a raster's key and
    // alpha isn't, so a fading object can go on using one raster. An alpha above 1 counts as 1.
    return Placed{m, ct, parentAlpha * std::min(1.0, o.alpha)};
}

cairo_rectangle_int_t intRect(const Rect& r) {
    return {int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.width)), int(std::lround(r.height))};
}

// Where a raster's solid region still hides everything once drawn through an upright
// scale and offset: the mapped rectangles, rounded inwards and worn down by the two
// pixels that filtering may blend with the raster's edge. Null for other transforms.
cairo_region_t* placedSolid(const cairo_region_t* solid, const Matrix& place) {
    if (place.b != 0 || place.c != 0 || place.a <= 0 || place.d <= 0) return nullptr;
    cairo_region_t* mapped = cairo_region_create();
    for (int i = 0, n = cairo_region_num_rectangles(solid); i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(solid, i, &r);
        // Starts round up and ends round down. At scale 1.5 and offset 0.2, columns 2 to 7 map to
        // 3.2 to 10.7 and keep the whole pixels 4 to 10.
        const int x0 = int(std::ceil(place.a * r.x + place.tx)), x1 = int(std::floor(place.a * (r.x + r.width) + place.tx));
        const int y0 = int(std::ceil(place.d * r.y + place.ty)), y1 = int(std::floor(place.d * (r.y + r.height) + place.ty));
        if (x1 <= x0 || y1 <= y0) continue;
        const cairo_rectangle_int_t m{x0, y0, x1 - x0, y1 - y0};
        cairo_region_union_rectangle(mapped, &m);
    }
    constexpr int kWear = 2;
    // Intersecting with copies shifted each way takes two pixels off every outer edge, so 0..100
    // becomes 2..98. The region is worn as a whole, so rectangles that still meet after mapping
    // lose nothing along their common edge. The caller owns the result.
    cairo_region_t* worn = cairo_region_copy(mapped);
    for (auto [dx, dy] : {std::pair{kWear, 0}, {-kWear, 0}, {0, kWear}, {0, -kWear}}) {
        cairo_region_t* shifted = cairo_region_copy(mapped);
        cairo_region_translate(shifted, dx, dy);
        cairo_region_intersect(worn, shifted);
        cairo_region_destroy(shifted);
    }
    cairo_region_destroy(mapped);
    return worn;
}

// Where a raster drawn through an upright scale and offset can leave any ink: its ink
// rectangles mapped, rounded outwards and widened by what bilinear filtering reaches.
// Null for other transforms.
cairo_region_t* placedInk(const cairo_region_t* ink, const Matrix& place) {
    if (place.b != 0 || place.c != 0 || place.a <= 0 || place.d <= 0) return nullptr;
    cairo_region_t* mapped = cairo_region_create();
    for (int i = 0, n = cairo_region_num_rectangles(ink); i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(ink, i, &r);
        // Grown by one raster pixel before mapping and one device pixel after. At scale 2 without
        // offset, ink from 10 to 14 maps exactly to 20..28 and is reported as 17..31.
        const int x0 = int(std::floor(place.a * (r.x - 1) + place.tx)) - 1;
        const int x1 = int(std::ceil(place.a * (r.x + r.width + 1) + place.tx)) + 1;
        const int y0 = int(std::floor(place.d * (r.y - 1) + place.ty)) - 1;
        const int y1 = int(std::ceil(place.d * (r.y + r.height + 1) + place.ty)) + 1;
        const cairo_rectangle_int_t m{x0, y0, x1 - x0, y1 - y0};
        cairo_region_union_rectangle(mapped, &m);
    }
    return mapped;
}

// Returns the region's area.
std::uint64_t addRegionPath(cairo_t* cr, const cairo_region_t* region) {
    // The region is in device pixels, so cr needs the identity matrix here. A region's rectangles
    // don't overlap, which makes the sum its exact area.
    std::uint64_t area = 0;
    for (int i = 0, n = cairo_region_num_rectangles(region); i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region, i, &r);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        area += std::uint64_t(r.width) * std::uint64_t(r.height);
    }
    return area;
}

// Device rectangles to composite for a raster placed at (x, y): the squares of it that
// have ink and meet `visible` (all of it when null), joined into runs along rows and
// across rows. A region cut by many covering rasters splits into slivers and each
// composite costs on its own; the pixels drawn beyond the region are covered later or
// transparent, so drawing them is harmless. `solid` runs are opaque all over.
struct Span {
    int x0, y0, x1, y1;
    bool solid;
};
std::vector<Span> rasterSpans(const Raster& r, int x, int y, const cairo_region_t* visible) {
    constexpr int T = TileMap::kTile;
    const int w = cairo_image_surface_get_width(r.surface), h = cairo_image_surface_get_height(r.surface);
    const int cols = (w + T - 1) / T, rows = (h + T - 1) / T;
    // Per square: 0 skip, 1 mixed, 2 solid.
    std::vector<std::uint8_t> use(std::size_t(cols) * std::size_t(rows), visible ? 0 : 1);
    if (visible) {
        for (int i = 0, n = cairo_region_num_rectangles(visible); i < n; ++i) {
            cairo_rectangle_int_t b;
            cairo_region_get_rectangle(visible, i, &b);
            // Any square that the region touches is taken whole. For a raster at x = 100, a
            // visible piece from 120 to 150 covers columns 1 to 3, so the span runs from 116 to
            // 164 if the raster is that wide.
            const int c0 = std::max(0, (b.x - x) / T), r0 = std::max(0, (b.y - y) / T);
            const int c1 = std::min(cols - 1, (b.x + b.width - 1 - x) / T);
            const int r1 = std::min(rows - 1, (b.y + b.height - 1 - y) / T);
            for (int row = r0; row <= r1; ++row)
                for (int col = c0; col <= c1; ++col) use[std::size_t(row) * std::size_t(cols) + std::size_t(col)] = 1;
        }
    }
    // The tile map is used only when its grid agrees with this one. Without it the squares in use
    // stay marked as mixed, which blends them and is right for any content.
    if (r.tiles && r.tiles->cols == cols && r.tiles->rows == rows)
        for (std::size_t i = 0; i < use.size(); ++i)
            if (use[i]) use[i] = r.tiles->kinds[i] == TileMap::Clear ? 0 : r.tiles->kinds[i] == TileMap::Solid ? 2 : 1;
    std::vector<Span> out;
    std::vector<std::size_t> above, here;  // the runs that reach down to the row before, and to this one
    for (int row = 0; row < rows; ++row) {
        const int y0 = y + row * T, y1 = y + std::min(h, (row + 1) * T);
        here.clear();
        for (int col = 0; col < cols;) {
            const std::uint8_t u = use[std::size_t(row) * std::size_t(cols) + std::size_t(col)];
            int end = col + 1;
            while (end < cols && use[std::size_t(row) * std::size_t(cols) + std::size_t(end)] == u) ++end;
            if (u) {
                const Span s{x + col * T, y0, x + std::min(w, end * T), y1, u == 2};
                // The same run in the row above grows down instead.
                auto same = std::find_if(above.begin(), above.end(), [&](std::size_t i) {
                    return out[i].x0 == s.x0 && out[i].x1 == s.x1 && out[i].solid == s.solid;
                });
                if (same != above.end()) {
                    out[*same].y1 = y1;
                    here.push_back(*same);
                } else {
                    here.push_back(out.size());
                    out.push_back(s);
                }
            }
            col = end;
        }
        // Only runs that reached this row may grow in the next one; after a row without them, a
        // new span begins.
        std::swap(above, here);
    }
    return out;
}

// True when cr's clip is a single rectangle of whole device pixels.
bool clipIsOneWholeRect(cairo_t* cr) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    // Direct compositing bypasses Cairo's clip and knows just its bounding box, so the answer must
    // be yes only when the two are the same. A clip that isn't made of rectangles gives an error
    // status, and an empty one has no rectangles; both answer no.
    bool whole = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1;
    if (whole) {
        const cairo_rectangle_t& r = list->rectangles[0];
        for (double v : {r.x, r.y, r.width, r.height}) whole = whole && v == std::round(v);
    }
    cairo_rectangle_list_destroy(list);
    return whole;
}

// Reads cr's clip as a device-space rectangle.
Rect deviceClip(cairo_t* cr) {
    // Extents come in user space, hence the identity matrix for the duration of the call. They are
    // just the bounding box of the clip, whatever its shape.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_restore(cr);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// The frame's background colour, painted once, as late as possible, around what the first
// drawn list will cover opaquely anyway.
struct Renderer::Backdrop {
    std::uint32_t argb;
    cairo_surface_t* target;
    cairo_rectangle_int_t area;  // the part of the target being redrawn
    bool done = false;

    // Paints it over the area but `keep` (device pixels; null: nowhere).
    void paint(const cairo_region_t* keep) {
        // The first call wins and later ones do nothing, so a method that is about to leave the
        // frame's surface may call this without asking whether it was done.
        if (done) return;
        done = true;
        cairo_region_t* region = cairo_region_create_rectangle(&area);
        // What is kept still holds the last frame's pixels until the items above are drawn, so it
        // must contain only pixels that they are sure to paint opaquely.
        if (keep) cairo_region_subtract(region, keep);
        const std::uint32_t a = argb >> 24;
        auto premultiplied = [&](int shift) { return (((argb >> shift) & 0xFF) * a + 127) / 255; };
        const std::uint32_t colour = a << 24 | premultiplied(16) << 16 | premultiplied(8) << 8 | premultiplied(0);
        // The fill writes straight to memory and replaces pixels without blending, past any clip
        // on the context. Cairo has to be flushed before and told afterwards.
        cairo_surface_flush(target);
        auto* bits = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target));
        // pixman_fill counts its stride in 32-bit words, Cairo in bytes.
        const int stride = cairo_image_surface_get_stride(target) / 4;
        for (int i = 0, n = cairo_region_num_rectangles(region); i < n; ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(region, i, &r);
            pixman_fill(bits, stride, 32, r.x, r.y, r.width, r.height, colour);
        }
        cairo_region_destroy(region);
        cairo_surface_mark_dirty(target);
    }
};

namespace {

// A mask that is one fill of a shape clips by its outline (no intermediate surfaces).
Shape* outlineMask(const DisplayObject& o) {
    auto* shape = objectAs<Shape>(o.mask());
    if (!shape) return nullptr;
    int fills = 0;
    for (const auto& cmd : shape->graphics.commands()) {
        if (std::holds_alternative<Graphics::BeginFill>(cmd)) ++fills;
        // A visible line would add coverage outside the filled outline, so such a mask has to be
        // drawn as a surface.
        if (auto* l = std::get_if<Graphics::SetLine>(&cmd); l && l->style.width > 0) return nullptr;
    }
    // One polygon is kept for each mask, so it can't stand for two fills; a shape without fills
    // has no outline to clip by.
    return fills == 1 ? shape : nullptr;
}

}  // namespace

// Width and height are scaled separately: a 550 by 400 stage on a surface of 1100 by 1000 gets 2
// and 2.5. A stage size of zero counts as 1 to avoid dividing by it.
Matrix Renderer::stretch(const Stage& stage, int width, int height) {
    double sw = stage.stageWidth() > 0 ? stage.stageWidth() : 1, sh = stage.stageHeight() > 0 ? stage.stageHeight() : 1;
    return Matrix::scaling(width / sw, height / sh);
}

void Renderer::setCaching(bool on) {
    caching_ = on;
    if (!on) cache_.clear();
}

void Renderer::render(Stage& stage, cairo_surface_t* target) {
    // No surface has this size, so renderChanges takes the whole target as damaged.
    drawnW_ = drawnH_ = -1;
    renderChanges(stage, target);
}

std::vector<Rect> Renderer::renderChanges(Stage& stage, cairo_surface_t* target) {
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    const Matrix base = stretch(stage, w, h);
    const Rect whole{0, 0, double(w), double(h)};
    const Rect layout = intersect(pixelRect(base.apply(Rect{0, 0, stage.stageWidth(), stage.stageHeight()})), whole);
    // This pass only measures: it has no context and a raster limit of 0, but supplies the root,
    // base and filter scales that bounds and mask placement need.
    Tracking t(Pass{nullptr, layout, &stage, base, base.a, base.d, 0});
    t.pass.frame = layout;
    // A frame mostly shows what the last one did: room for as many items, no regrowth.
    t.items.reserve(shown_.size());
    t.refs.reserve(shownRefs_.size());
    t.motion.reserve(motion_.size());
    if (hasArea(layout))
        for (auto& k : stage.children()) track(t, *k, base, ColorTransform{}, 1.0);
    const bool full = w != drawnW_ || h != drawnH_ || background != drawnBackground_;
    // Runs for a full redraw too, because it also stores the new lists that the next frame will be
    // compared with.
    std::vector<Rect> damage = adopt(t);
    if (full) damage = {whole};
    else damage = mergeDamage(std::move(damage), whole);
    drawnW_ = w, drawnH_ = h, drawnBackground_ = background;
    // Leaving here skips finishFrame, so neither the frame counter nor the stored outlines move on
    // while the picture stays the same.
    if (damage.empty()) return damage;
    cache_.setFrameSize(w, h);
    for (const Rect& area : damage) {
        drawArea(stage, target, base, layout, area);
        stats_.drawnPixels += std::uint64_t(area.width * area.height);
    }
    finishFrame();
    return damage;
}

void Renderer::drawArea(Stage& stage, cairo_surface_t* target, const Matrix& base, const Rect& layout,
                        const Rect& area) {
    cairo_t* cr = cairo_create(target);
    Backdrop backdrop{background, target, intRect(area)};
    const Rect clip = pixelRect(intersect(layout, area));
    // The direct fills and composites below assume 32-bit premultiplied pixels, so a target in
    // another format receives just the background.
    if (hasArea(clip) && cairo_image_surface_get_format(target) == CAIRO_FORMAT_ARGB32) {
        cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
        // A layout of 1920 by 1080 allows 4147200 pixels per raster; smaller ones fall back to the
        // fixed floor of four million.
        cairo_clip(cr);
        // Big enough for a full-window background twice over, small enough to bound a zoomed leaf.
        Pass p{cr, clip, &stage, base, base.a, base.d, std::max(4.0e6, 2.0 * layout.width * layout.height)};
        p.backdrop = &backdrop;
        p.frame = layout;
        drawFrom(p, stage, base, ColorTransform{}, 1.0, ContentOnly);
    }
    // Reached when the area misses the layout or the target isn't ARGB32. The SOURCE operator
    // replaces the old pixels, so a translucent background doesn't build up from frame to frame.
    if (!backdrop.done) {
        cairo_reset_clip(cr);
        cairo_rectangle(cr, area.x, area.y, area.width, area.height);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                              (background & 0xFF) / 255.0, (background >> 24) / 255.0);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

void Renderer::finishFrame() {
    cache_.endFrame();
    // Outlines not drawn this frame are let go (a moving iris makes a new one each frame).
    std::erase_if(outlines_, [&](const MaskOutline& e) { return e.lastFrame != frame_ || !e.mask; });
    // Advanced last: outlines used in this frame carry the current number and are compared with it
    // just above.
    ++frame_;
}

void Renderer::track(Tracking& t, DisplayObject& o, const Matrix& parentM, const ColorTransform& parentCt,
                     double parentAlpha) {
    const auto placed = placeChild(o, parentM, parentCt, parentAlpha);
    if (!placed) return;
    const auto& [m, ct, alpha] = *placed;
    // Group alpha needs no item of its own, as it is passed down and hashed into every leaf below.
    const bool effects = !o.filters.empty() || o.mask();
    if (effects) {
        // The node's own look: its filters, its mask's drawing and where that lies.
        StateHash h;
        h.add(std::uint64_t(o.filters.size()));
        for (const Filter& f : o.filters) {
            std::visit(
                [&](const auto& v) {
                    // The kind is hashed along with the values, so a glow and a shadow with equal
                    // settings still differ.
                    h.add(std::uint64_t(f.index()));
                    h.add(std::uint64_t(v.color));
                    h.add(v.alpha), h.add(v.blurX), h.add(v.blurY), h.add(v.strength);
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, GlowFilter>)
                        h.add(std::uint64_t(v.inner) * 2 + std::uint64_t(v.knockout));
                    else
                        h.add(v.distance), h.add(v.angle), h.add(std::uint64_t(v.quality));
                },
                f);
        }
        h.add(m);
        h.add(alpha);
        Rect maskArea = Rect::empty();
        if (DisplayObject* mk = o.mask()) {
            // The mask is placed by its own spot in the tree, so it can change while the masked
            // object stays put. Hashing its state here catches that.
            const Matrix mm = maskMatrix(t.pass, *mk);
            h.add(subtreeState(*mk, mm));
            maskArea = visualBounds(t.pass, *mk, mm, false);
        }
        // Tagged: the node's identity apart from a leaf's (a node is never a leaf). Its
        // area is what its items below cover (their filter margins include its own).
        const std::size_t at = t.items.size();
        t.items.push_back(ShownItem{reinterpret_cast<const char*>(&o) + 1, h.h, Rect::empty()});
        t.refs.emplace_back(&o);
        // Leaves tracked below widen their rectangles by each list on this stack, so a changed
        // leaf also damages the glow or shadow that it feeds.
        if (!o.filters.empty()) t.spread.push_back(&o.filters);
        trackContent(t, o, m, ct, alpha);
        if (!o.filters.empty()) t.spread.pop_back();
        Rect r = Rect::empty();
        // The items after `at` are exactly those added beneath this node. The slot is kept as an
        // index because the vector may move as it grows.
        for (std::size_t i = at + 1; i < t.items.size(); ++i) r = r.united(t.items[i].rect);
        // The node's own item is cut to the mask, with a pixel for its soft edge; the leaves
        // beneath keep their full rectangles.
        if (o.mask()) r = intersect(r, maskArea.inflated(1));
        t.items[at].rect = pixelRect(intersect(r, t.pass.frame));
        return;
    }
    trackContent(t, o, m, ct, alpha);
}

void Renderer::trackContent(Tracking& t, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha) {
    if (isLeaf(o)) trackLeaf(t, o, m, ct, alpha);
    if (auto* c = objectAs<Container>(&o))
        for (auto& k : c->children()) track(t, *k, m, ct, alpha);
}

void Renderer::trackLeaf(Tracking& t, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha) {
    Rect r = pixelRect(m.apply(leafBounds(o)));
    if (!hasArea(intersect(r, t.pass.frame))) return;
    // Rounding of the raster's place and a transformed composite reach a pixel or two further.
    r = r.inflated(3);
    // Margins just add up, so the order in which the nested filter lists are applied doesn't
    // matter.
    for (const FilterList* f : t.spread) r = withFilterMargins(r, *f, t.pass.filterScaleX, t.pass.filterScaleY);
    StateHash h;
    // Whatever alters the leaf's pixels has to go into this hash; a value left out would leave
    // stale pixels when it alone changes.
    h.add(o.version());
    h.add(contentKey(o));
    h.add(m);
    for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                     ct.greenOffset, ct.blueOffset, ct.alphaOffset})
        h.add(v);
    h.add(alpha);
    t.items.push_back(ShownItem{&o, h.h, pixelRect(intersect(r, t.pass.frame))});
    t.refs.emplace_back(&o);
    if (!reuseWhileAnimating) {
        // Leaves outside the damage aren't looked up while painting, so the cache is told here
        // that they are still shown.
        if (caching_) cache_.touch(o);
        return;
    }
    const Matrix linear = linearPart(m);
    const auto before = motion_.find(&o);
    // Only scale, rotation and skew count as motion here. A leaf that slides keeps its linear
    // part, and so its raster, and counts as still.
    const bool still = before != motion_.end() && before->second.linear == linear;
    // Counts frames with an unchanged linear part, up to kSettleFrames, and drops to 0 at any
    // change. A leaf that has just appeared starts at 0 and so is treated as moving.
    const std::uint32_t stillFor = still ? std::min(before->second.still + 1, kSettleFrames) : 0;
    bool recurs = false;
    if (stillFor < kSettleFrames) {
        // With A B C remembered, a new A means the animation came round, while a new C is just the
        // last pose held on. That is why the search leaves out the final entry. The oldest pose is
        // dropped once kLoopMemory are kept.
        std::vector<Matrix>& seen = seen_[&o];
        // Met before the last frame: a loop coming round, not a hold.
        recurs = seen.size() > 1 && std::find(seen.begin(), seen.end() - 1, linear) != seen.end() - 1;
        if (seen.size() >= kLoopMemory) seen.erase(seen.begin());
        seen.push_back(linear);
    } else {
        // A settled leaf starts with no remembered poses when it next animates.
        seen_.erase(&o);
    }
    t.motion.emplace(&o, Motion{linear, stillFor, recurs});
    // While it animates, every raster it may be drawn from stays.
    if (caching_) cache_.touch(o, stillFor < kSettleFrames);
    // Drawn from a transformed raster and holding still now: drawn afresh.
    if (stillFor == kSettleFrames && approximated_.count(&o)) {
        // Its hash doesn't change while it holds still, so comparing the lists would not report
        // it. This rectangle forces one repaint, and erasing the mark keeps that from repeating
        // each frame.
        t.settled.push_back(t.items.back().rect);
        approximated_.erase(&o);
    }
}

// Sums up a mask's drawing in one number, since its parts get no items of their own. Children are
// hashed in order, and hidden ones leave a mark, so showing, hiding or reordering them changes the
// result.
std::uint64_t Renderer::subtreeState(DisplayObject& o, const Matrix& m) const {
    StateHash h;
    h.add(m);
    h.add(o.version());
    h.add(contentKey(o));
    if (auto* c = objectAs<Container>(&o))
        for (auto& k : c->children()) {
            h.add(std::uint64_t(drawable(*k)));
            if (drawable(*k)) h.add(subtreeState(*k, m * k->matrix()));
        }
    return h.h;
}

std::vector<Rect> Renderer::adopt(Tracking& t) {
    // An object gone since the last frame may have left its address to a new one.
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (!shownRefs_[i]) shown_[i].id = nullptr;
    // An entry whose id was cleared above can't match, so its old rectangle is reported as
    // vanished even when a new object has the same address.
    std::vector<Rect> damage = changedAreas(shown_, t.items);
    if (!damage.empty() && caching_) {
        // What left the stage (a removed screen) takes its rasters with it; what is only
        // hidden keeps them for a few frames.
        std::unordered_set<const DisplayObject*> now;
        for (const auto& r : t.refs) now.insert(r.get());
        // An object is dropped from the cache only if it is alive, missing from the new list and
        // off the stage.
        for (const auto& r : shownRefs_)
            if (DisplayObject* o = r.get(); o && !now.count(o) && !o->stage()) cache_.forget(*o);
    }
    damage.insert(damage.end(), t.settled.begin(), t.settled.end());
    // Stored before the two clean-ups below, which test against the new motion records and would
    // otherwise keep leaves that are no longer shown.
    motion_ = std::move(t.motion);
    // Only leaves still shown can settle.
    std::erase_if(approximated_, [&](const DisplayObject* o) { return !motion_.count(o); });
    std::erase_if(seen_, [&](const auto& e) { return !motion_.count(e.first); });
    shown_ = std::move(t.items);
    shownRefs_ = std::move(t.refs);
    return damage;
}

// A leaf that was never tracked, as can happen through renderObject, counts as not moving and gets
// an exact raster.
bool Renderer::moving(const DisplayObject& o) const {
    auto it = motion_.find(&o);
    return it != motion_.end() && it->second.still < kSettleFrames;
}

// Decides whether a pose in a repeating animation deserves its own exact raster. The pose must
// have come round before, the leaf must hold fewer than kLoopRasters, and the new one, at four
// bytes a pixel (100 by 50 takes 20000), must fit the budget.
bool Renderer::loopRasterFits(const DisplayObject& o, const Matrix& m) const {
    auto it = motion_.find(&o);
    if (it == motion_.end() || !it->second.recurs || cache_.count(o) >= kLoopRasters) return false;
    const Rect area = pixelRect(linearPart(m).apply(leafBounds(o)));
    return cache_.bytes() + std::size_t(area.width * area.height * 4) <= cache_.budget();
}

void Renderer::renderObject(cairo_t* cr, DisplayObject& o, const Matrix& base, const ColorTransform* ct) {
    Rect clip = deviceClip(cr);
    if (!hasArea(clip)) return;
    // The lengths of the transformed axes give the filter scales, which holds for a rotated base
    // too.
    double sx = std::hypot(base.a, base.b), sy = std::hypot(base.c, base.d);
    // The object is its own root, so masks inside it are placed relative to it. No backdrop is
    // set: whatever cr already shows stays beneath.
    Pass p{cr, clip, &o, base, sx, sy, std::max(4.0e6, 2.0 * clip.width * clip.height)};
    p.exactClip = clipIsOneWholeRect(cr);
    p.frame = clip;
    cairo_save(cr);
    // Starting at the content step leaves out the object's own filters, mask and alpha.
    drawFrom(p, o, base, ct ? *ct : ColorTransform{}, 1.0, ContentOnly);
    cairo_restore(cr);
    // No frame ends here, so outlines stay for the next use and only those whose mask is gone are
    // removed.
    std::erase_if(outlines_, [](const MaskOutline& e) { return !e.mask; });
}

// Effects nest from the outside in. Each drawing method calls back with a later step (filters with
// WithMask, masks with WithAlpha, groups with ContentOnly), so none is applied twice. Filters come
// outermost and therefore work on the masked picture: a shadow follows the masked shape.
void Renderer::drawFrom(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha, Step step) {
    switch (step) {
        case WithFilters:
            if (!o.filters.empty()) return drawFiltered(p, o, m, ct, alpha);
            [[fallthrough]];
        case WithMask:
            if (o.mask()) return drawMasked(p, o, m, ct, alpha);
            [[fallthrough]];
        case WithAlpha:
            if (needsGroup(o, alpha)) return drawGroup(p, o, m, ct, alpha);
            [[fallthrough]];
        case ContentOnly:
            drawContent(p, o, m, ct, alpha);
    }
}

void Renderer::drawContent(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha) {
    Items items;
    // The whole list is gathered before anything is painted, since what an item may skip depends
    // on the items above it.
    collect(p, o, m, ct, alpha, items);
    paintItems(p, items);
}

// Plain containers add no item; their leaves join the caller's list, so leaves from different
// containers can hide one another.
void Renderer::collect(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha,
                       Items& items) {
    if (isLeaf(o)) collectLeaf(p, o, m, ct, alpha, items);
    // No script runs while drawing, so the child list is stable.
    if (auto* c = objectAs<Container>(&o))
        for (auto& k : c->children()) collectChild(p, *k, m, ct, alpha, items);
}

void Renderer::collectChild(Pass& p, DisplayObject& o, const Matrix& parentM, const ColorTransform& parentCt,
                            double parentAlpha, Items& items) {
    const auto placed = placeChild(o, parentM, parentCt, parentAlpha);
    if (!placed) return;
    const auto& [m, ct, alpha] = *placed;
    // These need clips or surfaces of their own, so they stay one item here and build a separate
    // list when painted.
    if (!o.filters.empty() || o.mask() || needsGroup(o, alpha)) {
        // Drawn through its own surfaces or clips when its turn comes.
        const Rect area = pixelRect(intersect(visualBounds(p, o, m, true), p.clip));
        if (hasArea(area)) items.push_back(Item{Item::Node, &o, m, ct, alpha, area});
        return;
    }
    collect(p, o, m, ct, alpha, items);
}

void Renderer::collectLeaf(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha,
                           Items& items) {
    const Rect device = pixelRect(m.apply(leafBounds(o)));
    const Rect shown = pixelRect(intersect(device, p.clip));
    if (!hasArea(shown)) return;
    // The whole leaf is measured, not its visible part, because a cached raster holds all of it. A
    // strongly zoomed leaf is therefore drawn directly.
    const bool small = device.width * device.height <= p.maxRasterArea;
    if (!caching_ || !small) {
        items.push_back(Item{Item::Leaf, &o, m, ct, alpha, shown});
        return;
    }
    // The key has neither position nor alpha: moving or fading a leaf finds the same raster again.
    RasterKey key{o.version(), contentKey(o), m.a, m.b, m.c, m.d, ct};
    const Raster* r = cache_.find(o, key);
    Matrix transform;
    bool loop = false;
    // Three choices in order: the exact raster, then for a moving leaf a close one drawn through a
    // transform, then a new raster. A loop pose that fits the budget skips the second choice, so
    // later rounds can find it exact.
    if (r) {
        ++stats_.reused;
    } else if (reuseWhileAnimating && moving(o) && !(loop = loopRasterFits(o, m)) &&
               (r = nearbyRaster(o, key, transform))) {
        // Raster pixels to device: about the leaf's origin, from where the raster was made.
        Item it{Item::Scaled, &o, m, ct, alpha, {}, *r};
        // Read from right to left: raster pixel to the pose it was made in, to the present pose,
        // to the device. With r->x = -10, a growth of 1.5 and m.tx = 100, pixel 0 goes to -10,
        // then -15, then 85.
        it.place = Matrix::translation(m.tx, m.ty) * transform * Matrix::translation(r->x, r->y);
        it.rect = pixelRect(intersect(it.place.apply(Rect{0, 0, double(cairo_image_surface_get_width(r->surface)),
                                                          double(cairo_image_surface_get_height(r->surface))}),
                                      p.clip));
        ++stats_.transformed;
        // Noted so that trackLeaf can ask for a sharp repaint once the leaf has settled.
        approximated_.insert(&o);
        if (hasArea(it.rect)) items.push_back(std::move(it));
        return;
    } else {
        Raster made = rasterise(o, linearPart(m), ct, true);
        // A leaf without area or a surface that couldn't be made adds no item.
        if (!made.surface) return;
        r = cache_.insert(o, key, made, loop ? kLoopRasters : cache_.maxPerObject);
        ++stats_.rasterised;
    }
    Item it{Item::Blit, &o, m, ct, alpha, {}, *r};
    // Position is rounded to whole pixels so the raster can be copied unfiltered: m.tx = 30.6 and
    // r->x = -5 put it at 26.
    it.x = int(std::lround(m.tx)) + r->x;
    it.y = int(std::lround(m.ty)) + r->y;
    it.rect = pixelRect(intersect(Rect{double(it.x), double(it.y), double(cairo_image_surface_get_width(r->surface)),
                                       double(cairo_image_surface_get_height(r->surface))},
                                  p.clip));
    if (hasArea(it.rect)) items.push_back(std::move(it));
}

const Raster* Renderer::nearbyRaster(DisplayObject& o, const RasterKey& key, Matrix& transform) {
    RasterKey made;
    const Raster* r = cache_.findLook(o, key, made);
    // A raster made in too different a pose counts as none, which limits how blurred or coarse a
    // moving leaf can get.
    if (!r || rasterDrift(made, key) > 1 + kMaxDrift) return nullptr;
    const Matrix from{made.a, made.b, made.c, made.d, 0, 0};
    // Undoes the pose in which the raster was made, then applies the present one: made at scale 2
    // and wanted at 3, it is drawn at 1.5.
    transform = Matrix{key.a, key.b, key.c, key.d, 0, 0} * from.inverted();
    return r;
}

void Renderer::paintItems(Pass& p, Items& items) {
    // Back to front: each item is drawn only where it has ink and no opaque raster above
    // it covers.
    std::vector<cairo_region_t*> visible(items.size(), nullptr);  // null: all of its rect
    std::vector<bool> hidden(items.size(), false);
    cairo_region_t* covered = nullptr;
    // Runs from the top item down, so `covered` holds the opaque parts of everything above when an
    // item is looked at. The item's own cover is added afterwards; otherwise it would hide itself.
    for (std::size_t i = items.size(); i-- > 0;) {
        const Item& it = items[i];
        const cairo_rectangle_int_t rect = intRect(it.rect);
        cairo_region_t*& vis = visible[i];
        // Only unscaled rasters start from their ink. A scaled one starts from its whole
        // rectangle, and scaledDirect narrows it to its ink later.
        if (it.kind == Item::Blit && it.raster.ink) {
            vis = cairo_region_copy(it.raster.ink);
            cairo_region_translate(vis, it.x, it.y);
            cairo_region_intersect_rectangle(vis, &rect);
        }
        if (covered) {
            // Without a region of its own an item is compared as a rectangle: wholly covered means
            // hidden, partly covered gets what is left, and untouched stays null, which stands for
            // all of it.
            if (vis) {
                cairo_region_subtract(vis, covered);
            } else if (const auto overlap = cairo_region_contains_rectangle(covered, &rect);
                       overlap == CAIRO_REGION_OVERLAP_IN) {
                hidden[i] = true;
            } else if (overlap == CAIRO_REGION_OVERLAP_PART) {
                vis = cairo_region_create_rectangle(&rect);
                cairo_region_subtract(vis, covered);
            }
        }
        if (vis && cairo_region_is_empty(vis)) hidden[i] = true;
        cairo_region_t* cover = nullptr;
        // Anything faded lets what lies below show through, so it covers nothing. Leaf and Node
        // items have no raster and so never count as cover either.
        if (it.alpha >= 1 && it.raster.solid && !cairo_region_is_empty(it.raster.solid)) {
            if (it.kind == Item::Blit) {
                cover = cairo_region_copy(it.raster.solid);
                cairo_region_translate(cover, it.x, it.y);
            } else if (it.kind == Item::Scaled) {
                cover = placedSolid(it.raster.solid, it.place);
            }
        }
        if (cover) {
            // Cover outside the clip would never be painted, so it must not count.
            cairo_region_intersect_rectangle(cover, &rect);
            if (covered) {
                cairo_region_union(covered, cover);
                cairo_region_destroy(cover);
            } else {
                covered = cover;
            }
        }
    }
    if (p.backdrop && !p.backdrop->done) {
        // A masked first item hands the backdrop on to its own list, which knows more of
        // what it covers; otherwise it goes down now, around what this list covers.
        const bool handOn = !items.empty() && !hidden[0] && !p.clipShape && items[0].kind == Item::Node &&
                            items[0].object->filters.empty() && outlineMask(*items[0].object) &&
                            !needsGroup(*items[0].object, items[0].alpha);
        if (!handOn) {
            // A copy, because a mask may narrow it below without changing `covered`.
            cairo_region_t* keep = covered ? cairo_region_copy(covered) : nullptr;
            // An outline clips these items as they are painted, so an opaque raster may be cut
            // away in places. If its interior isn't known, nothing is kept and the background is
            // filled everywhere.
            if (keep && p.clipShape) {
                // Only what lies wholly inside the mask's outline is sure to be painted.
                if (p.clipShape->coverage(p.clipShapeArea) && p.clipShape->interior())
                    cairo_region_intersect(keep, p.clipShape->interior());
                else
                    cairo_region_subtract(keep, keep);
            }
            p.backdrop->paint(keep);
            if (keep) cairo_region_destroy(keep);
        }
    }
    // Must follow the backdrop, which replaces pixels and would wipe out anything already drawn.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!hidden[i]) paintItem(p, items[i], visible[i]);
    for (cairo_region_t* r : visible)
        if (r) cairo_region_destroy(r);
    if (covered) cairo_region_destroy(covered);
}

void Renderer::paintItem(Pass& p, const Item& it, const cairo_region_t* visible) {
    Rect extent = it.rect;
    if (visible) {
        cairo_rectangle_int_t e;
        // The mask is tested against the visible part alone, so an item whose remaining piece lies
        // inside the outline avoids the cost of clipping.
        cairo_region_get_extents(visible, &e);
        extent = {double(e.x), double(e.y), double(e.width), double(e.height)};
    }
    // Only what crosses the mask's edge is clipped to it.
    const auto relation = p.clipShape ? p.clipShape->classify(extent) : ClipPolygon::Relation::Inside;
    if (relation == ClipPolygon::Relation::Outside) return;
    cairo_t* cr = p.cr;
    const bool crossing = relation == ClipPolygon::Relation::Crossing;
    if (it.kind == Item::Scaled) {
        // The direct way has no mask for the outline, hence the test for crossing. When it
        // declines, Cairo draws the same item below.
        if (p.exactClip && !crossing && scaledDirect(p, it, visible)) return;
        cairo_save(cr);
        if (crossing) p.clipShape->apply(cr);
        cairo_identity_matrix(cr);
        cairo_new_path(cr);
        if (visible) addRegionPath(cr, visible);
        else cairo_rectangle(cr, it.rect.x, it.rect.y, it.rect.width, it.rect.height);
        cairo_clip(cr);
        cairo_set_source_surface(cr, it.raster.surface, 0, 0);
        cairo_matrix_t pm{it.place.a, it.place.b, it.place.c, it.place.d, it.place.tx, it.place.ty};
        // Cairo wants the way from drawing space to the source, the reverse of `place`.
        cairo_matrix_invert(&pm);
        cairo_pattern_set_matrix(cairo_get_source(cr), &pm);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cr, it.alpha);
        cairo_restore(cr);
        stats_.blitPixels += std::uint64_t(it.rect.width * it.rect.height);
        return;
    }
    if (it.kind == Item::Blit) {
        if (p.exactClip && blitDirect(p, it.raster, it.x, it.y, it.alpha, visible, crossing)) return;
        if (crossing) {
            cairo_save(cr);
            p.clipShape->apply(cr);
        }
        blit(cr, it.raster, it.x, it.y, it.alpha, visible);
        if (crossing) cairo_restore(cr);
        return;
    }
    cairo_save(cr);
    // The copy shares the pointer to the backdrop, so painting it within this item marks it done
    // for the outer pass too.
    Pass inner = p;
    // The outline is either applied to cr just below or isn't needed, because the item lies inside
    // it; passing it on would clip twice.
    inner.clipShape = nullptr;
    // The outline makes cr's clip something other than a rectangle, and direct compositing would
    // draw past it.
    if (crossing) inner.exactClip = false;
    if (visible) {
        cairo_identity_matrix(cr);
        addRegionPath(cr, visible);
        cairo_clip(cr);
        // exactClip may stay set although the clip can now be several rectangles. Direct drawing
        // may fill the gaps between them within this box, but those gaps are where opaque items
        // above paint later.
        inner.clip = intersect(p.clip, extent);
    }
    if (crossing) p.clipShape->apply(cr);
    if (it.kind == Item::Leaf) {
        paintLeafDirectly(inner, *it.object, it.m, it.ct, it.alpha);
    } else {
        drawFrom(inner, *it.object, it.m, it.ct, it.alpha, WithFilters);
    }
    cairo_restore(cr);
}

Raster Renderer::rasterise(DisplayObject& o, const Matrix& linear, const ColorTransform& ct, bool checkOpaque) const {
    Raster r;
    Rect area = pixelRect(linear.apply(leafBounds(o)));
    if (!hasArea(area)) return r;
    r.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height));
    // Cairo returns a surface in an error state instead of null. It still has to be destroyed, and
    // the null left in the result tells callers to skip the leaf.
    if (cairo_surface_status(r.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(r.surface);
        r.surface = nullptr;
        return r;
    }
    // The raster's corner relative to the leaf's origin; callers add the rounded device position
    // to it.
    r.x = int(area.x);
    r.y = int(area.y);
    cairo_t* cr = cairo_create(r.surface);
    // Moves the corner of the leaf's area to pixel (0, 0) after the linear part has been applied.
    setDeviceMatrix(cr, Matrix::translation(-area.x, -area.y) * linear);
    const bool shape = objectAs<Shape>(&o) != nullptr;
    paintLeaf(cr, o, shape && !ct.isIdentity() ? &ct : nullptr, 1.0);
    cairo_destroy(cr);
    // Shapes already took the transform into their colours; text and bitmaps get it on their
    // finished pixels.
    if (!shape) applyColorTransform(r.surface, ct);
    // Without this the result holds nothing but its surface, so paintLeafDirectly can release it
    // by destroying that alone. Scanning would also be wasted on a raster that is drawn once.
    if (checkOpaque) {
        const InkRegions regions = inkRegions(r.surface);
        r.ink = regions.ink;
        r.solid = regions.solid;
        r.tiles = new TileMap(tileMap(r.surface));
        const cairo_rectangle_int_t whole{0, 0, int(area.width), int(area.height)};
        // Relies on the solid region, which leaves out runs narrower than 4 columns. An opaque
        // raster 3 pixels wide is therefore not marked opaque and is blended, with the same
        // result.
        r.opaque = cairo_region_contains_rectangle(r.solid, &whole) == CAIRO_REGION_OVERLAP_IN;
    }
    return r;
}

void Renderer::blit(cairo_t* cr, const Raster& r, int x, int y, double alpha, const cairo_region_t* visible) {
    const int w = cairo_image_surface_get_width(r.surface), h = cairo_image_surface_get_height(r.surface);
    // Positions and region are in device pixels. The identity matrix stays on cr afterwards unless
    // the caller saved it, so later drawing must set its own.
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    if (visible) {
        stats_.blitPixels += addRegionPath(cr, visible);
    } else {
        cairo_rectangle(cr, x, y, w, h);
        stats_.blitPixels += std::uint64_t(w) * std::uint64_t(h);
    }
    cairo_set_source_surface(cr, r.surface, x, y);
    if (alpha >= 1) {
        // Nothing shows through an opaque raster: copy instead of blending.
        if (r.opaque) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_fill(cr);
        // Callers don't always save cr around this, so the operator has to go back to normal here.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        return;
    }
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

namespace {

// Device pixels of the group target that a direct composite may touch: the pass's clip
// (rounded inwards) within the target, and the target's device offset.
struct DirectArea {
    // Bounds are in device coordinates, and adding dx and dy gives the target's own pixels. For a
    // group whose corner lies at device (100, 50), dx is -100 and dy is -50.
    int x0, y0, x1, y1;
    int dx, dy;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};
DirectArea directArea(const Rect& clip, cairo_surface_t* target) {
    double ox, oy;
    cairo_surface_get_device_offset(target, &ox, &oy);
    const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    const int dx = int(std::lround(ox)), dy = int(std::lround(oy));
    // -dx is the device column of the target's first pixel and tw - dx the one past its last, so
    // nothing inside these bounds lies outside the target's memory.
    return {std::max(int(std::ceil(clip.x - 1e-6)), -dx), std::max(int(std::ceil(clip.y - 1e-6)), -dy),
            std::min(int(std::floor(clip.right() + 1e-6)), tw - dx),
            std::min(int(std::floor(clip.bottom() + 1e-6)), th - dy), dx, dy};
}

pixman_image_t* wrapSurface(cairo_surface_t* s, pixman_format_code_t format) {
    // The image shares the surface's memory and copies nothing, so the surface must outlive it.
    // Here the stride is in bytes.
    return pixman_image_create_bits(format, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
                                    reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)),
                                    cairo_image_surface_get_stride(s));
}

pixman_image_t* fadeFor(double alpha) {
    // Null means no mask to pixman and avoids a multiplication for each pixel. Otherwise only the
    // mask's alpha counts, in 16 bits: 0.5 becomes 32768.
    if (alpha >= 1) return nullptr;
    const pixman_color_t faded{0, 0, 0, std::uint16_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 0xFFFF))};
    return pixman_image_create_solid_fill(&faded);
}

// Disjoint rectangles of the target's pixels that take one operation, composited in one
// call clipped to their region (each call has its own set-up).
using Boxes = std::vector<pixman_box32_t>;

// Adds the device rectangle's part within the area to `to`, in the target's pixels, and
// counts its pixels in `pixels`.
void addBox(Boxes& to, const DirectArea& c, int x0, int y0, int x1, int y1, std::uint64_t& pixels) {
    // Clipped in device coordinates first and shifted to the target's pixels last, so `pixels`
    // counts just what will be composited.
    x0 = std::max(x0, c.x0), y0 = std::max(y0, c.y0), x1 = std::min(x1, c.x1), y1 = std::min(y1, c.y1);
    if (x1 <= x0 || y1 <= y0) return;
    to.push_back({x0 + c.dx, y0 + c.dy, x1 + c.dx, y1 + c.dy});
    pixels += std::uint64_t(x1 - x0) * std::uint64_t(y1 - y0);
}

// dst's pixel (X, Y) takes the source at (X - sx, Y - sy) (before the source's transform)
// and the mask's pixel (X - mx, Y - my).
void compositeBoxes(pixman_op_t op, pixman_image_t* src, pixman_image_t* mask, pixman_image_t* dst,
                    const Boxes& boxes, int sx, int sy, int mx = 0, int my = 0) {
    if (boxes.empty()) return;
    auto composite = [&](const pixman_box32_t& b) {
        pixman_image_composite32(op, src, mask, dst, b.x1 - sx, b.y1 - sy, b.x1 - mx, b.y1 - my, b.x1, b.y1,
                                 b.x2 - b.x1, b.y2 - b.y1);
    };
    if (boxes.size() == 1) return composite(boxes[0]);
    pixman_region32_t region;
    // Setting the clip and compositing the bounding box once draws just these boxes, however many
    // there are. A single box needs no clip at all.
    pixman_region32_init_rects(&region, boxes.data(), int(boxes.size()));
    pixman_image_set_clip_region32(dst, &region);
    composite(*pixman_region32_extents(&region));
    // The same target image serves further calls, which must not inherit this clip.
    pixman_image_set_clip_region32(dst, nullptr);
    pixman_region32_fini(&region);
}

// Splits a device rectangle by the squares of a mask's coverage (its pixel (0, 0) at device
// (ax, ay)): what lies wholly inside goes to `inside`, what crosses the edge to `edge`.
template <class Inside, class Edge>
void splitByCoverage(int x0, int y0, int x1, int y1, const TileMap& cov, int ax, int ay, Inside inside, Edge edge) {
    constexpr int T = TileMap::kTile;
    // Parts outside the coverage grid are dropped, since the mask has nothing there; clear squares
    // are dropped in the loop below.
    x0 = std::max(x0, ax), y0 = std::max(y0, ay);
    x1 = std::min(x1, ax + cov.cols * T), y1 = std::min(y1, ay + cov.rows * T);
    for (int row = (y0 - ay) / T; y0 < y1 && row < cov.rows; ++row) {
        const int ry0 = std::max(y0, ay + row * T), ry1 = std::min(y1, ay + (row + 1) * T);
        for (int col = (x0 - ax) / T; col < cov.cols && ax + col * T < x1;) {
            const TileMap::Kind kind = cov.at(col, row);
            int end = col + 1;
            while (end < cov.cols && ax + end * T < x1 && cov.at(end, row) == kind) ++end;
            const int cx0 = std::max(x0, ax + col * T), cx1 = std::min(x1, ax + end * T);
            if (kind == TileMap::Solid) inside(cx0, ry0, cx1, ry1);
            else if (kind == TileMap::Mixed) edge(cx0, ry0, cx1, ry1);
            col = end;
        }
    }
}

}  // namespace

// Composites a raster straight into the target's memory. True means there is nothing left to do,
// even if no pixel was touched; false means nothing was drawn and the caller must go through
// Cairo.
bool Renderer::blitDirect(const Pass& p, const Raster& r, int x, int y, double alpha, const cairo_region_t* visible,
                          bool crossing) {
    cairo_surface_t* target = cairo_get_group_target(p.cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || (crossing && alpha < 1))
        return false;
    // The coverage is asked for only when the item crosses the outline; without it the direct way
    // can't soften the edge.
    cairo_surface_t* edge = crossing ? p.clipShape->coverage(p.clipShapeArea) : nullptr;
    if (crossing && !edge) return false;
    const DirectArea c = directArea(p.clip, target);
    if (c.empty()) return true;

    // Copied where the raster is opaque and not faded, blended elsewhere, blended through
    // the mask's coverage across its edge.
    Boxes copy, blend, edged;
    const int ax = int(p.clipShapeArea.x), ay = int(p.clipShapeArea.y);
    for (const Span& s : rasterSpans(r, x, y, visible)) {
        // Opaque squares at full alpha need no reading of the target, so they are copied. One soft
        // pixel in a square is enough to have it blended.
        Boxes& plain = s.solid && alpha >= 1 ? copy : blend;
        if (!edge) {
            addBox(plain, c, s.x0, s.y0, s.x1, s.y1, stats_.blitPixels);
            continue;
        }
        splitByCoverage(
            s.x0, s.y0, s.x1, s.y1, p.clipShape->coverageTiles(), ax, ay,
            [&](int x0, int y0, int x1, int y1) { addBox(plain, c, x0, y0, x1, y1, stats_.blitPixels); },
            [&](int x0, int y0, int x1, int y1) { addBox(edged, c, x0, y0, x1, y1, stats_.blitPixels); });
    }
    if (copy.empty() && blend.empty() && edged.empty()) return true;

    // Drawing that Cairo still holds back must land before memory is written, and it must be told
    // of the change at the end.
    cairo_surface_flush(target);
    pixman_image_t* dst = wrapSurface(target, PIXMAN_a8r8g8b8);
    pixman_image_t* src = wrapSurface(r.surface, PIXMAN_a8r8g8b8);
    pixman_image_t* fade = fadeFor(alpha);
    // The three sets share no pixel, so their order doesn't matter. x + c.dx and y + c.dy give the
    // raster's corner in the target's own pixels.
    compositeBoxes(PIXMAN_OP_SRC, src, nullptr, dst, copy, x + c.dx, y + c.dy);
    compositeBoxes(PIXMAN_OP_OVER, src, fade, dst, blend, x + c.dx, y + c.dy);
    if (!edged.empty()) {
        pixman_image_t* edgeMask = wrapSurface(edge, PIXMAN_a8);
        // The coverage has its own corner at (ax, ay), which is why source and mask are given
        // separate origins.
        compositeBoxes(PIXMAN_OP_OVER, src, edgeMask, dst, edged, x + c.dx, y + c.dy, ax + c.dx, ay + c.dy);
        pixman_image_unref(edgeMask);
    }
    if (fade) pixman_image_unref(fade);
    pixman_image_unref(src);
    pixman_image_unref(dst);
    cairo_surface_mark_dirty(target);
    return true;
}

// Keeps the contract of blitDirect, where false leaves the item to Cairo, but takes no outline, so
// it may be called only for items that don't cross one.
bool Renderer::scaledDirect(const Pass& p, const Item& it, const cairo_region_t* visible) {
    cairo_surface_t* target = cairo_get_group_target(p.cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
        return false;
    DirectArea c = directArea(p.clip, target);
    c.x0 = std::max(c.x0, int(it.rect.x)), c.y0 = std::max(c.y0, int(it.rect.y));
    c.x1 = std::min(c.x1, int(it.rect.right())), c.y1 = std::min(c.y1, int(it.rect.bottom()));
    if (c.empty()) return true;

    Boxes boxes;
    // Only where its ink can reach (the sampling does not depend on what is composited).
    cairo_region_t* inked = it.raster.ink ? placedInk(it.raster.ink, it.place) : nullptr;
    // Both limits apply: where the ink can reach and what isn't covered from above. If one is
    // missing, the other is used alone; with neither, the whole rectangle is drawn.
    if (inked && visible) cairo_region_intersect(inked, visible);
    if (const cairo_region_t* area = inked ? inked : visible) {
        for (int i = 0, n = cairo_region_num_rectangles(area); i < n; ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(area, i, &r);
            addBox(boxes, c, r.x, r.y, r.x + r.width, r.y + r.height, stats_.blitPixels);
        }
    } else {
        addBox(boxes, c, c.x0, c.y0, c.x1, c.y1, stats_.blitPixels);
    }
    if (inked) cairo_region_destroy(inked);
    if (boxes.empty()) return true;

    cairo_surface_flush(target);
    pixman_image_t* dst = wrapSurface(target, PIXMAN_a8r8g8b8);
    pixman_image_t* src = wrapSurface(it.raster.surface, PIXMAN_a8r8g8b8);
    // Device pixels to raster pixels (the source is sampled at device pixel centres).
    const Matrix toRaster = it.place.inverted();
    pixman_transform_t tr;
    // pixman wants rows of x, y and offset in 16.16 fixed point, so a and c share the first row
    // and b and d the second.
    const pixman_fixed_t row[2][3] = {
        {pixman_double_to_fixed(toRaster.a), pixman_double_to_fixed(toRaster.c), pixman_double_to_fixed(toRaster.tx)},
        {pixman_double_to_fixed(toRaster.b), pixman_double_to_fixed(toRaster.d), pixman_double_to_fixed(toRaster.ty)}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) tr.matrix[i][j] = row[i][j];
    tr.matrix[2][0] = tr.matrix[2][1] = 0;
    tr.matrix[2][2] = pixman_fixed_1;
    pixman_image_set_transform(src, &tr);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Samples beyond the raster are clear, so its border blends softly into what lies beneath.
    pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    pixman_image_t* fade = fadeFor(it.alpha);
    // With the target's offset as origin, the transform receives device coordinates, which is what
    // `toRaster` expects.
    compositeBoxes(PIXMAN_OP_OVER, src, fade, dst, boxes, c.dx, c.dy);
    if (fade) pixman_image_unref(fade);
    pixman_image_unref(src);
    pixman_image_unref(dst);
    cairo_surface_mark_dirty(target);
    return true;
}

void Renderer::paintLeafDirectly(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha) {
    const Rect device = pixelRect(m.apply(leafBounds(o)));
    const bool shape = objectAs<Shape>(&o) != nullptr;
    const bool small = device.width * device.height <= p.maxRasterArea;
    // Shapes handle colour and alpha themselves and bitmaps can fade as they are painted. Text
    // goes this way only when it needs neither, and a bitmap only when its colours stay as they
    // are.
    if (shape || (ct.isIdentity() && (alpha >= 1 || objectAs<Bitmap>(&o)))) {
        setDeviceMatrix(p.cr, m);
        paintLeaf(p.cr, o, shape && !ct.isIdentity() ? &ct : nullptr, alpha);
        return;
    }
    // Pixels must be transformed, or glyphs (colour emoji too) faded as a whole.
    if (!small) {
        // Too big to rasterise whole: only the visible part.
        Rect area = pixelRect(intersect(device, p.clip));
        if (!hasArea(area)) return;
        cairo_surface_t* s = deviceSurface(area);
        cairo_t* cr = cairo_create(s);
        setDeviceMatrix(cr, m);
        paintLeaf(cr, o, nullptr, 1.0);
        cairo_destroy(cr);
        applyColorTransform(s, ct);
        cairo_identity_matrix(p.cr);
        // The surface carries its device offset, so painting it at (0, 0) puts it back at `area`.
        cairo_set_source_surface(p.cr, s, 0, 0);
        cairo_paint_with_alpha(p.cr, alpha);
        cairo_surface_destroy(s);
        return;
    }
    Raster temp = rasterise(o, linearPart(m), ct, false);
    if (!temp.surface) return;
    blit(p.cr, temp, int(std::lround(m.tx)) + temp.x, int(std::lround(m.ty)) + temp.y, alpha, nullptr);
    cairo_surface_destroy(temp.surface);
}

// Device bounds of what an object shows, not limited to the clip. The effect methods pass false
// for the object whose effect they are drawing, as they account for that themselves; children
// always include theirs.
Rect Renderer::visualBounds(const Pass& p, DisplayObject& o, const Matrix& m, bool withOwnEffects) const {
    Rect r = Rect::empty();
    if (isLeaf(o)) r = pixelRect(m.apply(leafBounds(o)));
    if (auto* c = objectAs<Container>(&o)) {
        for (auto& k : c->children()) {
            // Skips the same hidden and flattened children as placeChild, so that they don't
            // enlarge the surfaces made from these bounds.
            if (!drawable(*k)) continue;
            Matrix km = m * k->matrix();
            if (!km.invertible()) continue;
            r = r.united(visualBounds(p, *k, km, true));
        }
    }
    if (!withOwnEffects || r.isEmpty()) return r;
    if (!o.filters.empty()) r = withFilterMargins(r, o.filters, p.filterScaleX, p.filterScaleY);
    if (DisplayObject* mk = o.mask()) {
        Matrix mm = maskMatrix(p, *mk);
        r = mm.invertible() ? intersect(r, visualBounds(p, *mk, mm, false)) : Rect::empty();
    }
    return r;
}

Matrix Renderer::maskMatrix(const Pass& p, const DisplayObject& mask) const {
    // Goes from the mask up to the pass's root, not through the masked object, because the mask
    // may sit elsewhere in the tree.
    return p.base * mask.transformTo(p.root);
}

void Renderer::drawGroup(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha) {
    // The backdrop writes to the frame's surface, while the group composites onto it afterwards.
    // It has to be there before the group comes back.
    if (p.backdrop) p.backdrop->paint(nullptr);
    Rect area = pixelRect(intersect(visualBounds(p, o, m, false), p.clip));
    if (!hasArea(area)) return;
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    // push_group sizes its surface by the clip, so this keeps the group no larger than what it
    // shows.
    cairo_clip(cr);
    cairo_push_group(cr);
    Pass inner = p;
    inner.clip = area;
    // Children are drawn at full alpha, and the group is faded once below. An outline in the pass
    // goes along and is applied to the items inside.
    drawFrom(inner, o, m, ct, 1.0, ContentOnly);
    cairo_pop_group_to_source(cr);
    cairo_identity_matrix(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void Renderer::drawMasked(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha) {
    DisplayObject& mk = *o.mask();
    Shape* shape = outlineMask(o);
    // Only the outline's own list can take the backdrop on.
    if (p.backdrop && !shape) p.backdrop->paint(nullptr);
    const Matrix mm = maskMatrix(p, mk);
    Rect area = pixelRect(intersect(visualBounds(p, mk, mm, false), p.clip));
    // Only pixels that both the mask and the content reach can show, so every surface below is
    // limited to those.
    area = pixelRect(intersect(area, visualBounds(p, o, m, false)));
    if (!mm.invertible() || !hasArea(area)) {
        // The list that handed the backdrop on doesn't paint it again. Left undone here, it would
        // be filled by drawArea at the end, over everything drawn above this item.
        if (p.backdrop) p.backdrop->paint(nullptr);
        return;
    }

    cairo_t* cr = p.cr;
    cairo_save(cr);
    // A pass carries a single outline. With nested masks the outer one goes into cr's clip and the
    // inner takes its place, which also rules out direct drawing.
    if (p.clipShape) p.clipShape->apply(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    Pass inner = p;
    inner.clip = area;
    inner.clipShape = nullptr;
    if (p.clipShape) inner.exactClip = false;

    if (shape) {
        // Applied by each paint that crosses the outline (a stage-sized iris covers most).
        // Over the whole frame, so that one outline serves every redrawn area.
        const Rect maskArea = pixelRect(intersect(visualBounds(p, mk, mm, false), p.frame.united(p.clip)));
        // Masks deeper down may add outlines while this one is in use. The polygon is held by its
        // own pointer, so the reference stays good when the list grows.
        inner.clipShape = &maskOutline(cr, *shape, mm, maskArea);
        inner.clipShapeArea = maskArea;
        drawFrom(inner, o, m, ct, alpha, WithAlpha);
    } else {
        // A mask that isn't a plain outline takes two surfaces: the content and the mask's
        // drawing.
        cairo_push_group(cr);
        drawFrom(inner, o, m, ct, alpha, WithAlpha);
        cairo_pattern_t* content = cairo_pop_group(cr);
        cairo_push_group(cr);
        // The mask's drawing counts, not its own visibility, alpha or colour.
        drawFrom(inner, mk, mm, ColorTransform{}, 1.0, ContentOnly);
        cairo_pattern_t* coverage = cairo_pop_group(cr);
        cairo_identity_matrix(cr);
        cairo_set_source(cr, content);
        // Multiplies the content by the alpha of the mask's drawing; its colours play no part.
        cairo_mask(cr, coverage);
        cairo_pattern_destroy(coverage);
        cairo_pattern_destroy(content);
    }
    cairo_restore(cr);
}

const ClipPolygon& Renderer::maskOutline(cairo_t* cr, Shape& mask, const Matrix& mm, const Rect& area) {
    // An outline is found again only for the same mask, version, matrix and area, so an edited or
    // moved mask builds a new one. Marking the frame keeps it through finishFrame.
    for (auto& e : outlines_)
        if (e.mask.get() == &mask && e.version == mask.version() && e.matrix == mm && e.area == area) {
            e.lastFrame = frame_;
            return *e.polygon;
        }
    auto polygon = std::make_unique<ClipPolygon>();
    cairo_save(cr);
    setDeviceMatrix(cr, mm);
    // The fill callback captures the path and paints nothing. outlineMask let through exactly one
    // fill and no line of positive width, so the stroke callback has nothing to add.
    visitGraphics(
        cr, mask.graphics, [&](const Graphics::BeginFill&) { *polygon = ClipPolygon::fromPath(cr, mm); },
        [&](const Graphics::LineStyle&) {});
    // The path isn't part of what cairo_save keeps, so it must be cleared by hand or it would join
    // the caller's next one.
    cairo_new_path(cr);
    cairo_restore(cr);
    outlines_.push_back(MaskOutline{WeakRef<DisplayObject>(&mask), mask.version(), mm, area, std::move(polygon), frame_});
    return *outlines_.back().polygon;
}

void Renderer::drawFiltered(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha) {
    // The filtered surface is composited over the frame at the end, so the background must already
    // be in place.
    if (p.backdrop) p.backdrop->paint(nullptr);
    const double sx = p.filterScaleX, sy = p.filterScaleY;
    Rect own = visualBounds(p, o, m, false);
    // Filters run on the masked picture, so what the mask cuts off can't spread and doesn't
    // enlarge the surface.
    if (DisplayObject* mk = o.mask()) {
        Matrix mm = maskMatrix(p, *mk);
        own = mm.invertible() ? intersect(own, visualBounds(p, *mk, mm, false)) : Rect::empty();
    }
    if (own.isEmpty()) return;
    // Pixels just outside the clip still spread into it.
    Rect reach = withFilterMargins(p.clip, o.filters, sx, sy);
    Rect area = pixelRect(intersect(withFilterMargins(own, o.filters, sx, sy), reach));
    if (!hasArea(area) || !hasArea(intersect(area, p.clip))) return;

    cairo_surface_t* s = deviceSurface(area);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return;
    }
    cairo_t* cr = cairo_create(s);
    Pass inner = p;
    inner.cr = cr;
    inner.clip = area;
    inner.clipShape = nullptr;  // the filters see the whole drawing; the result is clipped
    inner.exactClip = true;     // a fresh surface of just that area
    // Drawn at full alpha; the fade is applied to the finished result, so that object and glow dim
    // together.
    drawFrom(inner, o, m, ct, 1.0, WithMask);
    cairo_destroy(cr);
    for (const auto& f : o.filters) {
        // Each filter makes a new surface over the same area from the one before it, which is
        // released right after, so no more than two of these are held between steps.
        cairo_surface_t* next = applyFilter(s, area, f, sx, sy);
        cairo_surface_destroy(s);
        s = next;
    }
    cairo_save(p.cr);
    // The outline cuts the finished result, so glow beyond the mask is removed as well.
    if (p.clipShape) p.clipShape->apply(p.cr);
    cairo_identity_matrix(p.cr);
    cairo_set_source_surface(p.cr, s, 0, 0);
    cairo_paint_with_alpha(p.cr, alpha);
    cairo_restore(p.cr);
    cairo_surface_destroy(s);
}

}  // namespace rt
