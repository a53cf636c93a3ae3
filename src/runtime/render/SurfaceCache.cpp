/*
 * Keeps finished leaf rasters in one list per object address, so that a leaf drawn again under an
 * equal key needs no new raster. A lookup stamps the entry it returns with the current frame
 * number, and those stamps decide what is evicted. Inserting makes room only within the object's
 * own list; the byte budget is enforced in endFrame(), so the total may exceed it during a frame.
 * Returned pointers point into the lists and last only until that object's list changes.
 */
#include "runtime/render/SurfaceCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/PixelOps.h"

namespace rt {

namespace {
// Counts whole rows including stride padding; regions and tiles are left out of the budget.
std::size_t sizeOf(const Raster& r) {
    if (!r.surface) return 0;
    return std::size_t(cairo_image_surface_get_stride(r.surface)) * std::size_t(cairo_image_surface_get_height(r.surface));
}
}  // namespace

SurfaceCache::~SurfaceCache() { clear(); }

// Entries have no destructor that frees the raster, so this must run before one is erased. The
// size is taken first because it is read from the surface. The entry itself stays in its list for
// the caller to remove.
void SurfaceCache::drop(Entry& e) {
    bytes_ -= sizeOf(e.raster);
    if (e.raster.surface) cairo_surface_destroy(e.raster.surface);
    if (e.raster.ink) cairo_region_destroy(e.raster.ink);
    if (e.raster.solid) cairo_region_destroy(e.raster.solid);
    delete e.raster.tiles;
    e.raster.surface = nullptr;
    e.raster.ink = e.raster.solid = nullptr;
    e.raster.tiles = nullptr;
}

const Raster* SurfaceCache::find(DisplayObject& o, const RasterKey& key) {
    auto it = map_.find(&o);
    if (it == map_.end()) return nullptr;
    for (auto& e : it->second) {
        // A dead object's address can be reused by a new one: its entries never match.
        if (e.object.get() != &o || !(e.key == key)) continue;
        e.lastUsed = frame_;
        return &e.raster;
    }
    return nullptr;
}

double rasterDrift(const RasterKey& from, const RasterKey& to) {
    const double det = from.a * from.d - from.b * from.c;
    if (det == 0) return std::numeric_limits<double>::infinity();
    // to * from^-1
    const double ia = from.d / det, ib = -from.b / det, ic = -from.c / det, id = from.a / det;
    const double a = to.a * ia + to.c * ib, b = to.b * ia + to.d * ib;
    const double c = to.a * ic + to.c * id, d = to.b * ic + to.d * id;
    // Its singular values.
    const double e = (a + d) / 2, f = (a - d) / 2, g = (b + c) / 2, h = (b - c) / 2;
    const double q = std::hypot(e, h), r = std::hypot(f, g);
    const double most = q + r, least = std::abs(q - r);
    if (least <= 0) return std::numeric_limits<double>::infinity();
    return std::max(most, 1 / least);
}

const Raster* SurfaceCache::findLook(DisplayObject& o, const RasterKey& key, RasterKey& found) {
    auto it = map_.find(&o);
    if (it == map_.end()) return nullptr;
    Entry* best = nullptr;
    double bestDrift = 0;
    for (auto& e : it->second) {
        if (e.object.get() != &o || e.key.version != key.version || e.key.content != key.content ||
            !(e.key.ct == key.ct) || !e.raster.surface)
            continue;
        const double drift = rasterDrift(e.key, key);
        // The first match is taken even at infinite drift, so a result may still be too far off to
        // use: the caller has to judge by `found`.
        if (!best || drift < bestDrift) best = &e, bestDrift = drift;
    }
    if (!best) return nullptr;
    best->lastUsed = frame_;
    found = best->key;
    return &best->raster;
}

void SurfaceCache::touch(const DisplayObject& o, bool all) {
    auto it = map_.find(&o);
    if (it == map_.end()) return;
    if (all) {
        for (auto& e : it->second)
            if (e.object.get() == &o) e.lastUsed = frame_;
        return;
    }
    // Only the rasters of its last drawing: those of earlier scales may still age out.
    std::uint64_t newest = 0;
    // With stamps 5, 9 and 9, the two nines move to this frame and the 5 keeps ageing.
    for (auto& e : it->second)
        if (e.object.get() == &o) newest = std::max(newest, e.lastUsed);
    for (auto& e : it->second)
        if (e.object.get() == &o && e.lastUsed == newest) e.lastUsed = frame_;
}

void SurfaceCache::forget(const DisplayObject& o) {
    auto it = map_.find(&o);
    if (it == map_.end()) return;
    for (auto& e : it->second) drop(e);
    map_.erase(it);
}

// Doesn't look for an equal key, so call find() first or the raster is held twice.
const Raster* SurfaceCache::insert(DisplayObject& o, const RasterKey& key, Raster r, std::size_t keep) {
    keep = std::max<std::size_t>(keep, 1);
    auto& list = map_[&o];
    // Older drawings of this object (or of a dead one at this address) never match again.
    std::erase_if(list, [&](Entry& e) {
        bool stale = e.object.get() != &o || e.key.version != key.version || e.key.content != key.content;
        if (stale) drop(e);
        return stale;
    });
    // Stops one short of `keep` to leave room for the new raster: with keep = 4 and five entries,
    // two go.
    while (list.size() >= keep) {
        auto oldest = std::min_element(list.begin(), list.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
        drop(*oldest);
        list.erase(oldest);
    }
    bytes_ += sizeOf(r);
    list.push_back(Entry{WeakRef<DisplayObject>(&o), key, r, frame_});
    const Raster* result = &list.back().raster;
    return result;
}

void SurfaceCache::endFrame() {
    for (auto it = map_.begin(); it != map_.end();) {
        std::erase_if(it->second, [&](Entry& e) {
            // With maxIdleFrames at 8, a raster last used in frame 10 goes at the end of frame 18.
            bool idle = !e.object || frame_ - e.lastUsed >= std::uint64_t(maxIdleFrames);
            if (idle) drop(e);
            return idle;
        });
        it = it->second.empty() ? map_.erase(it) : std::next(it);
    }
    trimToBudget();
    // Advances last, so that rasters used in this frame have age 0 above.
    ++frame_;
}

// May evict even rasters used this frame if the budget demands it. A list emptied here stays in
// the map until the next endFrame().
void SurfaceCache::trimToBudget() {
    while (bytes_ > budget()) {
        Entry* oldest = nullptr;
        std::vector<Entry>* owner = nullptr;
        for (auto& [key, list] : map_)
            for (auto& e : list)
                if (!oldest || e.lastUsed < oldest->lastUsed) {
                    oldest = &e;
                    owner = &list;
                }
        if (!oldest) return;
        drop(*oldest);
        // Turns the pointer into an index, since the vector erases by iterator.
        owner->erase(owner->begin() + (oldest - owner->data()));
    }
}

void SurfaceCache::clear() {
    for (auto& [key, list] : map_)
        for (auto& e : list) drop(e);
    map_.clear();
    bytes_ = 0;
}

std::size_t SurfaceCache::entries() const {
    std::size_t n = 0;
    for (auto& [key, list] : map_) n += list.size();
    return n;
}

std::size_t SurfaceCache::count(const DisplayObject& o) const {
    auto it = map_.find(&o);
    return it == map_.end() ? 0 : it->second.size();
}

}  // namespace rt
