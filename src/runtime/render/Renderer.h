#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Geometry.h"
#include "runtime/render/ClipPolygon.h"
#include "runtime/render/Damage.h"
#include "runtime/render/SurfaceCache.h"

namespace rt {

class DisplayObject;
class Shape;
class Stage;

// Draws display trees with Cairo. Leaves (shapes, texts, bitmaps) are rasterised once
// per look and device scale and blitted at their position, skipping what later opaque
// rasters cover; containers with alpha are composed in a group, masks and filters
// through temporary surfaces, and a one-fill mask clips only what crosses its edge.
class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One whole frame on an ARGB32 image surface: the background colour, then the stage's
    // layout stretched to the surface (x and y scaled independently), clipped to the layout.
    void render(Stage& stage, cairo_surface_t* target);
    // The same frame drawn over the last one this renderer drew into `target` (which must
    // still hold it): only what changed since is redrawn. Returns the device rectangles
    // redrawn, empty when nothing changed. A new target size, forgetFrame() or a change
    // over most of the frame redraws all of it.
    std::vector<Rect> renderChanges(Stage& stage, cairo_surface_t* target);
    // The last frame's pixels are lost: the next renderChanges() draws everything.
    void forgetFrame() { drawnW_ = drawnH_ = -1; }
    // Draws o's drawing and descendants over what cr holds. `base` maps o's coordinates to
    // cr's device space; o's own transform, alpha, colour, filters, mask and visibility are
    // not applied (ct, if given, stands for its colour).
    void renderObject(cairo_t* cr, DisplayObject& o, const Matrix& base, const ColorTransform* ct = nullptr);

    // The layout-to-target transform of render(): exact fit.
    static Matrix stretch(const Stage& stage, int width, int height);

    // Off: every leaf is drawn from scratch each time (and the cache is emptied).
    void setCaching(bool on);
    bool caching() const { return caching_; }
    SurfaceCache& cache() { return cache_; }

    // ARGB painted behind the stage.
    std::uint32_t background = 0xFF000000;
    // While a leaf's scale or rotation is changing, the cached raster of it made at the
    // nearest transform is composited transformed (at most kMaxDrift away in scale); it is
    // rasterised afresh, and its area redrawn, once it has held still for kSettleFrames
    // frames (a one-tick hold at a pulse's turning point is still motion).
    bool reuseWhileAnimating = false;
    static constexpr double kMaxDrift = 0.15;
    static constexpr std::uint32_t kSettleFrames = 2;
    // A transform that comes round again while the leaf animates (a looping pulse) gets a
    // raster of its own, while the cache has room: up to kLoopRasters per leaf, for
    // transforms met again within kLoopMemory frames.
    static constexpr std::size_t kLoopRasters = 12;
    static constexpr std::size_t kLoopMemory = 36;

    struct Stats {
        std::uint64_t rasterised = 0;  // leaf rasters made for the cache
        std::uint64_t reused = 0;      // leaf rasters found in the cache
        std::uint64_t blitPixels = 0;  // pixels of cached rasters put on the target
        std::uint64_t transformed = 0; // cached rasters composited at another transform
        std::uint64_t drawnPixels = 0; // device pixels of the areas redrawn
    };
    const Stats& stats() const { return stats_; }

private:
    struct Backdrop;
    // One traversal: the surface drawn on and what is known of its clip, in device pixels.
    struct Pass {
        cairo_t* cr;
        Rect clip;
        const DisplayObject* root;
        Matrix base;
        double filterScaleX, filterScaleY;
        double maxRasterArea;
        // A mask's outline that the drawing still has to be clipped to (not yet set on cr),
        // and the device area it was made for.
        const ClipPolygon* clipShape = nullptr;
        Rect clipShapeArea = Rect::empty();
        // cr's clip is exactly `clip` (as far as anything not yet covered is concerned), so
        // rasters may be composited past Cairo, straight into the target's pixels.
        bool exactClip = true;
        // The frame's background, not painted yet: the first list drawn paints it where
        // nothing opaque of its own will cover it.
        Backdrop* backdrop = nullptr;
        // The whole frame's clip, whatever part of it this pass redraws.
        Rect frame = Rect::empty();
    };
    enum Step { WithFilters, WithMask, WithAlpha, ContentOnly };

    // A container's content is flattened into a list of paints in drawing order, so that
    // what opaque rasters hide further down is not drawn at all.
    struct Item {
        // Scaled: a cached raster drawn through `place` (its pixels to device space).
        enum Kind { Blit, Leaf, Node, Scaled } kind;
        DisplayObject* object;
        Matrix m;
        ColorTransform ct;
        double alpha;
        Rect rect;          // whole device pixels it may touch
        Raster raster{};    // Blit: the cached raster, its top-left at (x, y)
        int x = 0, y = 0;
        Matrix place{};
    };
    using Items = std::vector<Item>;

    // Per leaf: its device linear part and for how many frames it has held still.
    struct Motion {
        Matrix linear;
        std::uint32_t still;
        bool recurs = false;  // moving, at a transform it had before the last frame
    };
    // Walks what a frame shows, as drawing does, into shown items (leaves, and nodes with
    // their own mask or filters) for comparing frames.
    struct Tracking {
        explicit Tracking(const Pass& p) : pass(p) {}
        Pass pass;
        std::vector<ShownItem> items;
        std::vector<WeakRef<DisplayObject>> refs;
        std::vector<const FilterList*> spread;  // filters of the enclosing nodes
        std::unordered_map<const DisplayObject*, Motion> motion;
        std::vector<Rect> settled;  // leaves that stopped moving after a transformed composite
    };
    void track(Tracking& t, DisplayObject& o, const Matrix& parentM, const ColorTransform& parentCt,
               double parentAlpha);
    void trackContent(Tracking& t, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha);
    void trackLeaf(Tracking& t, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha);
    std::uint64_t subtreeState(DisplayObject& o, const Matrix& m) const;
    // Takes a new frame's items as the shown ones; returns where they differ.
    std::vector<Rect> adopt(Tracking& t);
    void drawArea(Stage& stage, cairo_surface_t* target, const Matrix& base, const Rect& layout, const Rect& area);
    void finishFrame();
    bool moving(const DisplayObject& o) const;
    bool loopRasterFits(const DisplayObject& o, const Matrix& m) const;
    const Raster* nearbyRaster(DisplayObject& o, const RasterKey& key, Matrix& transform);

    void drawFrom(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha, Step step);
    void drawContent(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha);
    void collect(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha, Items& items);
    void collectChild(Pass& p, DisplayObject& o, const Matrix& parentM, const ColorTransform& parentCt,
                      double parentAlpha, Items& items);
    void collectLeaf(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha, Items& items);
    void paintItems(Pass& p, Items& items);
    void paintItem(Pass& p, const Item& it, const cairo_region_t* visible);
    void paintLeafDirectly(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha);
    void drawGroup(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha);
    void drawMasked(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha);
    void drawFiltered(Pass& p, DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha);

    // Device-space bounds of what o can paint under m (own filters and mask if asked).
    Rect visualBounds(const Pass& p, DisplayObject& o, const Matrix& m, bool withOwnEffects) const;
    Matrix maskMatrix(const Pass& p, const DisplayObject& mask) const;
    Raster rasterise(DisplayObject& o, const Matrix& linear, const ColorTransform& ct, bool checkOpaque) const;
    void blit(cairo_t* cr, const Raster& r, int x, int y, double alpha, const cairo_region_t* visible);
    bool blitDirect(const Pass& p, const Raster& r, int x, int y, double alpha, const cairo_region_t* visible,
                    bool crossing);
    // A Scaled item composited by pixman straight into the target (false: not possible).
    bool scaledDirect(const Pass& p, const Item& it, const cairo_region_t* visible);

    // The outline of a one-fill mask as last drawn, kept while it is drawn unchanged.
    struct MaskOutline {
        WeakRef<DisplayObject> mask;
        std::uint64_t version;
        Matrix matrix;
        Rect area;
        std::unique_ptr<ClipPolygon> polygon;
        std::uint64_t lastFrame;
    };
    const ClipPolygon& maskOutline(cairo_t* cr, Shape& mask, const Matrix& mm, const Rect& area);

    SurfaceCache cache_;
    bool caching_ = true;
    Stats stats_;
    std::vector<MaskOutline> outlines_;
    std::uint64_t frame_ = 0;

    // The last frame drawn: its size, background and items.
    int drawnW_ = -1, drawnH_ = -1;
    std::uint32_t drawnBackground_ = 0;
    std::vector<ShownItem> shown_;
    std::vector<WeakRef<DisplayObject>> shownRefs_;
    std::unordered_map<const DisplayObject*, Motion> motion_;
    // The transforms of moving leaves over their last kLoopMemory frames, oldest first.
    std::unordered_map<const DisplayObject*, std::vector<Matrix>> seen_;
    // Leaves last drawn from a transformed raster (their areas are redrawn when they settle).
    std::unordered_set<const DisplayObject*> approximated_;
};

}  // namespace rt
