/*
 * Compares the item lists of two frames and turns the differences into a few rectangles to redraw.
 * changedAreas reports raw rectangles that may repeat or overlap; mergeDamage snaps them to whole
 * pixels within the frame, joins them and limits their number. StateHash feeds the comparison: an
 * item counts as unchanged when its id, hash and rectangle all agree, so whatever affects its
 * pixels has to be hashed.
 */
#include "runtime/render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace rt {

// Negative zero equals zero but has other bits; folding it into 0.0 keeps an unchanged matrix from
// hashing as a new one.
void StateHash::add(double v) { add(std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v)); }

void StateHash::add(const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
}

namespace {

double area(const Rect& r) { return r.isEmpty() ? 0 : r.width * r.height; }

Rect clipped(const Rect& r, const Rect& frame) {
    if (r.isEmpty()) return r;
    const double l = std::max(std::floor(r.x), frame.x), t = std::max(std::floor(r.y), frame.y);
    const double rr = std::min(std::ceil(r.right()), frame.right()), b = std::min(std::ceil(r.bottom()), frame.bottom());
    if (rr <= l || b <= t) return Rect::empty();
    return {l, t, rr - l, b - t};
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

std::vector<Rect> changedAreas(const std::vector<ShownItem>& before, const std::vector<ShownItem>& now) {
    std::vector<Rect> out;
    // Most frames change nothing or a few things in place: match in step first.
    std::size_t same = 0;
    while (same < before.size() && same < now.size() && before[same].id && before[same].id == now[same].id &&
           before[same].state == now[same].state && before[same].rect == now[same].rect)
        ++same;
    if (same == before.size() && same == now.size()) return out;

    std::unordered_map<const void*, std::size_t> old;
    old.reserve(before.size() - same);
    // A repeated id keeps its first place, as emplace ignores later ones; the other old copies
    // stay unmatched and are reported as vanished.
    for (std::size_t i = same; i < before.size(); ++i)
        if (before[i].id) old.emplace(before[i].id, i);
    std::vector<bool> matched(before.size(), false);
    std::size_t highest = 0;  // the latest old place among the items seen so far
    bool any = false;
    for (std::size_t i = same; i < now.size(); ++i) {
        const ShownItem& n = now[i];
        const auto it = n.id ? old.find(n.id) : old.end();
        if (it == old.end()) {
            out.push_back(n.rect);
            continue;
        }
        const ShownItem& o = before[it->second];
        matched[it->second] = true;
        if (o.state != n.state || !(o.rect == n.rect)) {
            out.push_back(o.rect);
            out.push_back(n.rect);
        } else if (any && it->second < highest) {
            // Drawn before something it used to cover, or after something that covered it.
            out.push_back(n.rect);
        }
        // With the old order A B C and the new order C A B, C sets this to 2, so A (0) and B (1)
        // are reported. C needs no rectangle, since its overlap with them lies inside theirs.
        highest = any ? std::max(highest, it->second) : it->second;
        any = true;
    }
    for (std::size_t i = same; i < before.size(); ++i)
        if (!matched[i]) out.push_back(before[i].rect);
    std::erase_if(out, [](const Rect& r) { return r.isEmpty() || r.width <= 0 || r.height <= 0; });
    return out;
}

std::vector<Rect> mergeDamage(std::vector<Rect> rects, const Rect& frame, std::size_t maxRects, double fullShare) {
    for (Rect& r : rects) r = clipped(r, frame);
    std::erase_if(rects, [](const Rect& r) { return area(r) <= 0; });
    // Joins what overlaps, or what would cost little more as one rectangle than as two.
    for (bool joined = true; joined;) {
        // Each join starts the scan again, because the grown rectangle may now meet ones already
        // passed over. It also removes a rectangle, so the loop ends.
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const Rect u = rects[i].united(rects[j]);
                // Two 10 by 10 squares 5 pixels apart span 250 pixels, just the limit of 1.25 *
                // 200, and are joined; at 6 pixels apart they span 260 and stay separate.
                if (overlaps(rects[i], rects[j]) || area(u) <= 1.25 * (area(rects[i]) + area(rects[j]))) {
                    rects[i] = u;
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    joined = true;
                    break;
                }
            }
    }
    // A limit of 0 is treated as 1, so at least two rectangles are present whenever a pair is
    // picked here.
    while (rects.size() > std::max<std::size_t>(maxRects, 1)) {
        std::size_t bi = 0, bj = 1;
        double best = INFINITY;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const double growth = area(rects[i].united(rects[j])) - area(rects[i]) - area(rects[j]);
                if (growth < best) best = growth, bi = i, bj = j;
            }
        rects[bi] = rects[bi].united(rects[bj]);
        rects.erase(rects.begin() + std::ptrdiff_t(bj));
    }
    double total = 0;
    for (const Rect& r : rects) total += area(r);
    if (!rects.empty() && total > fullShare * area(frame)) return {frame};
    return rects;
}

}  // namespace rt
