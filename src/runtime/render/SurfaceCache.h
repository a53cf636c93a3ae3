#pragma once
#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/display/ColorTransform.h"

namespace rt {

class DisplayObject;
struct TileMap;

// A leaf's drawing rasterised at device resolution, placed relative to the leaf's
// device-space origin (its translation, rounded to whole pixels).
struct Raster {
    cairo_surface_t* surface = nullptr;
    int x = 0, y = 0;
    bool opaque = false;
    // Where it has ink and where it hides what lies beneath, in its own pixels; owned by
    // the cache with the surface (null: not known, take the whole raster as inked).
    cairo_region_t* ink = nullptr;
    cairo_region_t* solid = nullptr;
    const TileMap* tiles = nullptr;  // owned likewise; null: every square mixed
};

// Everything a leaf's pixels depend on, apart from where they are blitted.
struct RasterKey {
    std::uint64_t version = 0;
    std::uint64_t content = 0;  // extra identity (text style, bitmap data version)
    double a = 1, b = 0, c = 0, d = 1;  // device-space linear part
    ColorTransform ct;
    bool operator==(const RasterKey&) const = default;
};

// How far apart two rasters' linear parts are: the largest stretch or shrink, as a
// factor above 1, of the transform from `from` to `to` (infinite when not invertible).
double rasterDrift(const RasterKey& from, const RasterKey& to);

// Rasters of leaves, found by object and key. Entries unused for a few frames are
// dropped, and the oldest go first when the byte budget is exceeded.
class SurfaceCache {
public:
    SurfaceCache() = default;
    ~SurfaceCache();
    SurfaceCache(const SurfaceCache&) = delete;
    SurfaceCache& operator=(const SurfaceCache&) = delete;

    const Raster* find(DisplayObject& o, const RasterKey& key);
    // The raster of o with the same drawing and colour as key nearest to key's transform
    // (the least drift); its key goes to `found`.
    const Raster* findLook(DisplayObject& o, const RasterKey& key, RasterKey& found);
    // Keeps o's latest rasters (all of them: `all`, while o animates between them) as used
    // this frame although o was not drawn (it did not change).
    void touch(const DisplayObject& o, bool all = false);
    // Drops o's rasters now (o left the display for good).
    void forget(const DisplayObject& o);
    // Takes ownership of r.surface and its regions. At most `keep` rasters of o stay (at
    // least this one).
    const Raster* insert(DisplayObject& o, const RasterKey& key, Raster r, std::size_t keep);
    // Ends a frame: drops entries idle for more than maxIdleFrames, then trims to budget.
    void endFrame();
    void clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t entries() const;
    std::size_t count(const DisplayObject& o) const;
    std::uint64_t frame() const { return frame_; }

    int maxIdleFrames = 8;
    // 0: kBudgetFrames frames' worth of the frame size last set (at least kMinBudget).
    std::size_t budgetBytes = 0;
    static constexpr std::size_t kBudgetFrames = 4;
    static constexpr std::size_t kMinBudget = std::size_t(8) << 20;
    void setFrameSize(int width, int height) { frameBytes_ = std::size_t(width) * std::size_t(height) * 4; }
    std::size_t budget() const {
        return budgetBytes ? budgetBytes : std::max(kMinBudget, kBudgetFrames * frameBytes_);
    }
    // The `keep` for most objects (one drawn at two scales, in a bitmap and on screen); the
    // renderer keeps more for a leaf that loops through its drawings.
    std::size_t maxPerObject = 4;

private:
    struct Entry {
        WeakRef<DisplayObject> object;
        RasterKey key;
        Raster raster;
        std::uint64_t lastUsed = 0;
    };
    void drop(Entry& e);
    void trimToBudget();

    std::unordered_map<const DisplayObject*, std::vector<Entry>> map_;
    std::size_t bytes_ = 0;
    std::size_t frameBytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace rt
