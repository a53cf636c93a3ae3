// Writes the dot layouts of the 34 dot-to-dot drawings as C++ table rows: each drawing's
// dots stand on the outline of its object's picture, concave parts included, chosen so that
// the closed line through them follows that outline as closely as the dots allow; the first
// near the top, going clockwise. The rows are checked in (src/steps/step9/DotLayouts.cpp);
// run this again only when a picture changes, and look at the contact sheet.
//   dot_layouts [folder for the .inc files] [contact sheet PNG]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "art/Labels.h"
#include "art/Letters.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/backend/headless/Frame.h"
#include "runtime/core/Context.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "steps/step9/DotLayout.h"
#include "steps/step9/DotPictures.h"
#include "steps/step9/DotTables.h"

// Each drawing passes through one chain: layOut renders its picture into a bitmap, pictureMask and
// trace turn that into an outline, resample and Fitter choose the dots on it, and labelSides picks
// the label sides. Picture size, growth and finally the outline's scale are varied until a fit
// succeeds. A failed attempt travels back as a Fit or Layout with no dots, which main reports and
// counts. Points stay relative to the picture's position until main writes them relative to
// kOriginX and kOriginY; the optional sheet redraws the same Layout.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

struct P {
    double x, y;
};

double dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

double segDist(P p, P a, P b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Side in pixels of the square bitmap each picture is drawn into. layOut puts the picture's origin
// at its middle and trace subtracts the same half, so the two must use the same value.
constexpr int kBox = 640;

// Where dots may stand and labels go, about the picture's centre.
struct Board {
    // The middle is the board's, measured from the picture's position, so it is zero only when the
    // two coincide. The half sizes are already reduced by kDotHitRadius, so a circle of that
    // radius about an allowed dot stays on the board.
    double midX, midY, halfW, halfH;  // dots: within half sizes of the middle
    double left, top, right, bottom;  // labels: whole inside
};

Board board() {
    Board b;
    b.midX = (step9::kBoardRight + step9::kBoardLeft) / 2 - step9::kPictureX;
    b.midY = (step9::kBoardBottom + step9::kBoardTop) / 2 - step9::kPictureY;
    b.halfW = (step9::kBoardRight - step9::kBoardLeft) / 2 - step9::kDotHitRadius;
    b.halfH = (step9::kBoardBottom - step9::kBoardTop) / 2 - step9::kDotHitRadius;
    b.left = step9::kBoardLeft - step9::kPictureX;
    b.right = step9::kBoardRight - step9::kPictureX;
    b.top = step9::kBoardTop - step9::kPictureY;
    b.bottom = step9::kBoardBottom - step9::kPictureY;
    return b;
}

bool dotInside(const Board& b, P d) { return std::abs(d.x - b.midX) <= b.halfW && std::abs(d.y - b.midY) <= b.halfH; }

// The picture's opaque pixels with its holes filled, grown by `grow` pixels.
using Mask = std::vector<unsigned char>;

// Works in three passes whose order matters: threshold the alpha, grow, then fill. Filling comes
// last so that gaps closed by growing also count as holes and leave no inner edge.
Mask pictureMask(const rt::BitmapData& bmp, int grow) {
    const int w = bmp.width(), h = bmp.height();
    Mask m(static_cast<std::size_t>(w * h));
    // The shift leaves the alpha byte, 0 to 255; the faintest edge pixels, up to 60, stay out of
    // the shape.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m[static_cast<std::size_t>(y * w + x)] = (bmp.getPixel32(x, y) >> 24) > 60;
    if (grow > 0) {
        Mask g(m.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!m[static_cast<std::size_t>(y * w + x)]) continue;
                // Stamps a disc of radius grow on each set pixel, clipped at the bitmap's edge.
                // Results go into a second mask, because stamping into the one being read would
                // make new pixels grow again. Parts less than about twice grow apart merge.
                for (int dy = -grow; dy <= grow; ++dy)
                    for (int dx = -grow; dx <= grow; ++dx) {
                        const int u = x + dx, v = y + dy;
                        if (dx * dx + dy * dy <= grow * grow && u >= 0 && v >= 0 && u < w && v < h)
                            g[static_cast<std::size_t>(v * w + u)] = 1;
                    }
            }
        m.swap(g);
    }
    // Fill holes: what the outside cannot reach is inside.
    Mask outside(m.size());
    // The flood starts from all four edges and spreads only in four directions, so it cannot slip
    // through a diagonal line of pixels. That matches trace, which treats diagonal neighbours as
    // joined.
    std::vector<int> stack;
    for (int x = 0; x < w; ++x) stack.insert(stack.end(), {x, (h - 1) * w + x});
    for (int y = 0; y < h; ++y) stack.insert(stack.end(), {y * w, y * w + w - 1});
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        // A pixel can be pushed several times before it is popped, by up to four neighbours, so
        // the visited test belongs here.
        if (m[static_cast<std::size_t>(i)] || outside[static_cast<std::size_t>(i)]) continue;
        outside[static_cast<std::size_t>(i)] = 1;
        const int x = i % w, y = i / w;
        if (x > 0) stack.push_back(i - 1);
        if (x < w - 1) stack.push_back(i + 1);
        if (y > 0) stack.push_back(i - w);
        if (y < h - 1) stack.push_back(i + w);
    }
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = !outside[i];
    return m;
}

// The outer boundary of the mask's largest part, traced clockwise on screen (Moore
// neighbours) from its topmost pixel, in coordinates about the box's centre.
std::vector<P> trace(const Mask& m, int w, int h) {
    // Keep the largest 8-connected part.
    std::vector<int> label(m.size(), 0);
    // Labels count from 1, leaving 0 for pixels that belong to no part. Between parts of equal
    // size the first one met in row order wins.
    int best = 0, bestSize = 0, next = 0;
    for (int i = 0; i < w * h; ++i) {
        if (!m[static_cast<std::size_t>(i)] || label[static_cast<std::size_t>(i)]) continue;
        ++next;
        int size = 0;
        std::vector<int> stack{i};
        // Marked when pushed, not when popped, so each pixel enters the stack once and size counts
        // it once.
        label[static_cast<std::size_t>(i)] = next;
        while (!stack.empty()) {
            const int j = stack.back();
            stack.pop_back();
            ++size;
            const int x = j % w, y = j / w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u < 0 || v < 0 || u >= w || v >= h) continue;
                    const auto k = static_cast<std::size_t>(v * w + u);
                    if (m[k] && !label[k]) {
                        label[k] = next;
                        stack.push_back(v * w + u);
                    }
                }
        }
        if (size > bestSize) bestSize = size, best = next;
    }
    const auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && label[static_cast<std::size_t>(y * w + x)] == best;
    };
    // Row order makes this the leftmost pixel of the part's top row. Its west, north-west, north
    // and north-east neighbours are therefore outside, which the walk below relies on.
    int start = -1;
    for (int i = 0; i < w * h && start < 0; ++i)
        if (label[static_cast<std::size_t>(i)] == best) start = i;
    if (start < 0) return {};
    // Clockwise on screen (y down), starting west.
    static constexpr int kDx[8] = {-1, -1, 0, 1, 1, 1, 0, -1}, kDy[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    const int sx = start % w, sy = start / w;
    std::vector<P> out;
    int x = sx, y = sy, back = 0;  // the west neighbour of the first pixel is outside
    int firstMove = -1;
    // The bound only guarantees an end; the walk normally stops by the test at the start pixel.
    for (int steps = 0; steps < 4 * w * h; ++steps) {
        int found = -1;
        for (int k = 1; k <= 8; ++k) {
            // The search begins one step clockwise after the known outside neighbour and takes the
            // first pixel of the part, which keeps the walk on the outer edge. With k at 8 it
            // comes back to that neighbour itself.
            const int d = (back + k) % 8;
            if (in(x + kDx[d], y + kDy[d])) {
                found = d;
                break;
            }
        }
        if (found < 0) break;  // a lone pixel
        // Returning to the start is not enough to stop, because a thin part can pass through that
        // pixel more than once. The walk ends when it is about to leave the start by the same move
        // as the first time.
        if (x == sx && y == sy) {
            if (firstMove == found) break;
            if (firstMove < 0) firstMove = found;
        }
        out.push_back({x - kBox / 2.0, y - kBox / 2.0});
        // The neighbour checked just before the found one is outside; seen from the new pixel.
        const int prev = (found + 7) % 8;
        const int px = x + kDx[prev], py = y + kDy[prev];
        x += kDx[found];
        y += kDy[found];
        for (int d = 0; d < 8; ++d)
            if (x + kDx[d] == px && y + kDy[d] == py) back = d;
    }
    return out;
}

// n points evenly spaced along the closed polyline, the first at its start.
std::vector<P> resample(const std::vector<P>& poly, int n) {
    std::vector<double> acc{0};
    for (std::size_t i = 1; i <= poly.size(); ++i) acc.push_back(acc.back() + dist(poly[i - 1], poly[i % poly.size()]));
    std::vector<P> out;
    std::size_t i = 1;
    for (int k = 0; k < n; ++k) {
        // s only rises with k, so i never has to go back and one pass over the edges serves all
        // points.
        const double s = acc.back() * k / n;
        while (i < acc.size() - 1 && acc[i] < s) ++i;
        const P& a = poly[i - 1];
        const P& b = poly[i % poly.size()];
        // The floor on the divisor keeps an edge of zero length from dividing by zero.
        const double t = (s - acc[i - 1]) / std::max(1e-9, acc[i] - acc[i - 1]);
        out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    return out;
}

// The distance from each outline point to the closed polyline through `dots`.
std::vector<double> deviations(const std::vector<P>& outline, const std::vector<P>& dots) {
    std::vector<double> out;
    for (const P& p : outline) {
        double d = 1e9;
        for (std::size_t i = 0; i < dots.size(); ++i) d = std::min(d, segDist(p, dots[i], dots[(i + 1) % dots.size()]));
        out.push_back(d);
    }
    return out;
}

// Chooses n of the M outline samples as dots: the closed polygon that keeps the outline
// nearest (sum of squared distances of the samples to their chord), every dot on the board
// and kMinGap from every other.
struct Fit {
    std::vector<int> at;  // sample indices, in outline order
    double cost = std::numeric_limits<double>::infinity();
};

class Fitter {
public:
    // Fills a table of m by m chord costs once, so the searches only look values up. Entry i, j
    // covers the samples strictly between them going forward from i, wrapping past the end; j to i
    // is the other way round and has its own cost. Neighbouring samples cost 0. The samples are
    // kept by reference and must outlive the Fitter.
    Fitter(const std::vector<P>& samples, const Board& b) : s_(samples), m_(static_cast<int>(samples.size())), b_(b) {
        chord_.assign(static_cast<std::size_t>(m_ * m_), 0);
        for (int i = 0; i < m_; ++i)
            for (int len = 1; len < m_; ++len) {
                const int j = (i + len) % m_;
                double c = 0;
                for (int k = 1; k < len; ++k) {
                    const double d = segDist(s_[static_cast<std::size_t>((i + k) % m_)], at(i), at(j));
                    c += d * d;
                }
                chord_[static_cast<std::size_t>(i * m_ + j)] = c;
            }
    }

    // Fixing the first dot opens the ring into a line that fromStart can solve exactly; every
    // second sample is tried as that start, and polish can still shift dots onto the samples
    // between. fromStart only separates consecutive dots, so the result is checked by valid before
    // it competes. Nothing valid gives an empty Fit with infinite cost.
    Fit best(int n) const {
        Fit bestFit;
        for (int start = 0; start < m_; start += 2) {
            Fit f = fromStart(start, n);
            if (f.at.empty()) continue;
            polish(f);
            if (valid(f) && f.cost < bestFit.cost) bestFit = f;
        }
        return bestFit;
    }

    P at(int i) const { return s_[static_cast<std::size_t>((i % m_ + m_) % m_)]; }

private:
    double chord(int i, int j) const { return chord_[static_cast<std::size_t>(((i % m_ + m_) % m_) * m_ + (j % m_ + m_) % m_)]; }
    bool usable(int i) const { return dotInside(b_, at(i)); }

    // The best polygon with its first dot on sample `start` (consecutive dots apart).
    Fit fromStart(int start, int n) const {
        if (!usable(start)) return {};
        constexpr double kInf = std::numeric_limits<double>::infinity();
        // cost[k][o]: k dots placed, the last at offset o from start.
        std::vector<std::vector<double>> cost(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(m_), kInf));
        std::vector<std::vector<int>> from(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(m_), -1));
        cost[0][0] = 0;
        for (int k = 1; k < n; ++k)
            for (int o = 1; o < m_; ++o) {
                if (!usable(start + o)) continue;
                for (int q = 0; q < o; ++q) {
                    const double c = cost[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(q)];
                    // The 2 above kMinGap covers the rounding to whole numbers in main: each dot
                    // can shift by at most about 0.71, so a pair loses at most about 1.42 of its
                    // distance.
                    if (c == kInf || dist(at(start + q), at(start + o)) < step9::kMinGap + 2) continue;
                    const double v = c + chord(start + q, start + o);
                    if (v < cost[static_cast<std::size_t>(k)][static_cast<std::size_t>(o)]) {
                        cost[static_cast<std::size_t>(k)][static_cast<std::size_t>(o)] = v;
                        from[static_cast<std::size_t>(k)][static_cast<std::size_t>(o)] = q;
                    }
                }
            }
        Fit f;
        int last = -1;
        for (int o = 1; o < m_; ++o) {
            const double c = cost[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(o)];
            // The ring closes here: the last dot must also keep its distance from the first, and
            // the chord back to it is added. start + m_ wraps round to start.
            if (c == kInf || dist(at(start + o), at(start)) < step9::kMinGap + 2) continue;
            const double v = c + chord(start + o, start + m_);
            if (v < f.cost) f.cost = v, last = o;
        }
        if (last < 0) return {};
        std::vector<int> offs;
        // Walks the stored predecessors from the last dot to the first. In the step, o is read
        // with the old k before k drops, and that order is essential.
        for (int k = n - 1, o = last; k >= 0; o = from[static_cast<std::size_t>(k)][static_cast<std::size_t>(o)], --k)
            offs.push_back(o);
        std::reverse(offs.begin(), offs.end());
        for (int o : offs) f.at.push_back((start + o) % m_);
        return f;
    }

    double total(const Fit& f) const {
        double c = 0;
        for (std::size_t i = 0; i < f.at.size(); ++i) c += chord(f.at[i], f.at[(i + 1) % f.at.size()]);
        return c;
    }
    // Counts every pair, not just neighbours, since an outline that folds back can bring distant
    // dots close together.
    int clashes(const Fit& f) const {
        int n = 0;
        for (std::size_t i = 0; i < f.at.size(); ++i)
            for (std::size_t j = i + 1; j < f.at.size(); ++j) n += dist(at(f.at[i]), at(f.at[j])) < step9::kMinGap + 2;
        return n;
    }
    bool valid(const Fit& f) const {
        if (clashes(f)) return false;
        for (int i : f.at)
            if (!usable(i)) return false;
        return true;
    }
    // Moves single dots along the outline between their neighbours while that lowers the
    // clashes between dots that are not neighbours, then the cost.
    void polish(Fit& f) const {
        const int n = static_cast<int>(f.at.size());
        for (int round = 0; round < 20; ++round) {
            bool moved = false;
            for (int k = 0; k < n; ++k) {
                const int prev = f.at[static_cast<std::size_t>((k + n - 1) % n)], next = f.at[static_cast<std::size_t>((k + 1) % n)];
                const int span = (next - prev + m_) % m_;
                const int keep = f.at[static_cast<std::size_t>(k)];
                // The factor makes one clash outweigh any chord cost: even 180 samples each 1000
                // px off add up to only 1.8e8. A move that removes a clash is thus taken however
                // much worse the line gets.
                double bestScore = 1e12 * clashes(f) + total(f);
                int bestAt = keep;
                for (int o = 1; o < span; ++o) {
                    const int c = (prev + o) % m_;
                    if (!usable(c) || dist(at(c), at(prev)) < step9::kMinGap + 2 || dist(at(c), at(next)) < step9::kMinGap + 2)
                        continue;
                    f.at[static_cast<std::size_t>(k)] = c;
                    const double score = 1e12 * clashes(f) + total(f);
                    // The small margin stops rounding noise from counting as a gain and keeping
                    // the rounds going.
                    if (score < bestScore - 1e-6) bestScore = score, bestAt = c;
                }
                f.at[static_cast<std::size_t>(k)] = bestAt;
                moved = moved || bestAt != keep;
            }
            if (!moved) break;
        }
        // The cost from fromStart is stale after the moves, and best compares by this field.
        f.cost = total(f);
    }

    const std::vector<P>& s_;
    int m_;
    Board b_;
    std::vector<double> chord_;
};

// Where each dot's label stands: the side (of four) whose label is whole on the board and
// keeps furthest from the line, the dots and the labels placed before; outside the outline
// when it can.
std::string labelSides(const std::vector<P>& dots, const Board& b, const std::vector<P>& outline) {
    // kGap must equal the 44 used in sheetCell, or the sheet shows labels elsewhere than where
    // they were tested. The half sizes make a box of 36 by 48.
    constexpr double kGap = 44, kHalfW = 18, kHalfH = 24;  // room for a small j or q
    // Even-odd test: counts the outline edges crossed by a ray to the right. An edge counts only
    // if its ends lie on different sides of p.y, so level edges are skipped and the division never
    // meets zero.
    const auto insidePolygon = [&](P p) {
        bool in = false;
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const P& a = outline[i];
            const P& c = outline[j];
            if ((a.y > p.y) != (c.y > p.y) && p.x < (c.x - a.x) * (p.y - a.y) / (c.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    std::string sides;
    std::vector<P> labels;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        double best = -1e9;
        char pick = 'T';
        P pickAt{};
        for (char side : {'T', 'R', 'B', 'L'}) {
            P q = dots[i];
            if (side == 'L') q.x -= kGap;
            if (side == 'R') q.x += kGap;
            if (side == 'T') q.y -= kGap;
            if (side == 'B') q.y += kGap;
            if (q.x - kHalfW < b.left || q.x + kHalfW > b.right || q.y - kHalfH < b.top || q.y + kHalfH > b.bottom) continue;
            double room = 1e9;
            // The label's own dot is included; at 44 away less 17 for the dot's radius, it holds
            // room to 27 at most.
            for (std::size_t j = 0; j < dots.size(); ++j) {
                room = std::min(room, segDist(q, dots[j], dots[(j + 1) % dots.size()]));
                room = std::min(room, dist(q, dots[j]) - 17);
            }
            for (const P& l : labels) room = std::min(room, dist(q, l) - 20);
            // A place inside the outline thus scores at most 27, and one outside with more than 12
            // of room beats it. On equal scores the earlier side in the order T, R, B, L stays.
            const double score = std::min(room, 40.0) + (insidePolygon(q) ? 0 : 15);
            if (score > best) best = score, pick = side, pickAt = q;
        }
        sides.push_back(pick);
        labels.push_back(pickAt);
    }
    return sides;
}

struct Layout {
    // Passed to dotPicture as is; the same value goes into the sizes file, so the dots match a
    // picture drawn at that size.
    double size = 0;
    int grow = 0;
    // Empty means that no layout was found.
    std::vector<P> dots;
    std::string sides;
    std::vector<P> outline;  // of the picture itself, for the sheet and the report
};

// Tries one outline. `outline` is what the dots follow, perhaps grown or enlarged, while `own` is
// the picture's true edge and is only carried along for measuring.
Layout fitted(const step9::DrawingRow& row, const Board& b, double size, int grow, const std::vector<P>& outline,
              const std::vector<P>& own) {
    const std::vector<P> samples = resample(outline, 180);
    const Fitter fitter(samples, b);
    const Fit fit = fitter.best(row.dots);
    if (fit.at.empty()) return {};
    Layout l{size, grow, {}, {}, own};
    for (int i : fit.at) l.dots.push_back(fitter.at(i));
    // The first dot is the topmost; the order stays clockwise.
    const auto top = std::min_element(l.dots.begin(), l.dots.end(), [](P p, P q) { return p.y < q.y; });
    // Rotating keeps the ring's order. It must come before labelSides, whose letters are matched
    // to the dots by index.
    std::rotate(l.dots.begin(), top, l.dots.end());
    l.sides = labelSides(l.dots, b, outline);
    return l;
}

bool fits(const Board& b, const std::vector<P>& outline) {
    for (const P& p : outline)
        if (!dotInside(b, p)) return false;
    return true;
}

// Prefers a large picture first and little growth second: sizes fall from 480 in steps of 10, and
// the first fit wins. Growing lengthens the outline, by about 63 px for a convex shape grown by
// 10, which gives the dots more room.
Layout layOut(const step9::DrawingRow& row, const Board& b) {
    std::vector<P> largest;
    double largestSize = 0;
    rt::Ref<rt::BitmapData> largestBmp;
    for (double size = 480; size >= 200; size -= 10) {
        auto pic = step9::dotPicture(row.word, size);
        auto bmp = rt::make<rt::BitmapData>(kBox, kBox);
        bmp->draw(*pic, rt::Matrix::translation(kBox / 2.0, kBox / 2.0));
        const std::vector<P> own = trace(pictureMask(*bmp, 0), kBox, kBox);
        // Remembers the largest picture that fits the board ungrown, with its bitmap, for the
        // enlarging pass below.
        if (largest.empty() && fits(b, own)) largest = own, largestSize = size, largestBmp = bmp;
        for (int grow = 0; grow <= 20; grow += 5) {
            const std::vector<P> outline = grow ? trace(pictureMask(*bmp, grow), kBox, kBox) : own;
            if (!fits(b, outline)) break;  // a smaller picture, then
            if (Layout l = fitted(row, b, size, grow, outline, own); !l.dots.empty()) return l;
        }
        // Limits how much size is given up: if 420 is the largest that fits, sizes down to 360 are
        // tried before the outline is enlarged instead.
        if (!largest.empty() && size <= largestSize - 60) break;
    }
    if (largest.empty()) return {};
    // An outline too short for its dots: the dots follow it drawn larger about the board's
    // middle, as far as the board allows each way; the picture keeps its size.
    for (int grow = 0; grow <= 30; grow += 10)
    for (double f = 1.05; f <= 1.8; f += 0.05) {
        std::vector<P> outline;
        for (const P& p : grow ? trace(pictureMask(*largestBmp, grow), kBox, kBox) : largest) outline.push_back({b.midX + (p.x - b.midX) * f, b.midY + (p.y - b.midY) * f});
        // Each axis is squeezed on its own just enough to bring the farthest point back to the
        // limit, and never stretched, as both factors start at 1. With halfW 250 and a point 400
        // from the middle, fx is 0.625. The shape's proportions can therefore change.
        double fx = 1, fy = 1;
        for (const P& p : outline) {
            fx = std::min(fx, b.halfW / std::max(1e-9, std::abs(p.x - b.midX)));
            fy = std::min(fy, b.halfH / std::max(1e-9, std::abs(p.y - b.midY)));
        }
        for (P& p : outline) p = {b.midX + (p.x - b.midX) * fx, b.midY + (p.y - b.midY) * fy};
        // Growth is passed as 0 here, so the report does not show that the outline was grown or
        // enlarged.
        if (Layout l = fitted(row, b, largestSize, 0, outline, largest); !l.dots.empty()) return l;
    }
    return {};
}

// One cell of the contact sheet: the board, the faint picture, the joined dots and labels.
rt::Ref<rt::Container> sheetCell(const step9::DrawingRow& row, const Layout& l) {
    auto cell = rt::make<rt::Container>();
    auto back = rt::make<rt::Shape>();
    back->graphics.lineStyle(8, art::palette::wood);
    back->graphics.beginFill(art::palette::white);
    back->graphics.drawRoundRect(step9::kBoardLeft - 14, step9::kBoardTop - 10, step9::kBoardRight - step9::kBoardLeft + 28,
                                 step9::kBoardBottom - step9::kBoardTop + 20, 30);
    back->graphics.endFill();
    cell->addChild(back);
    auto pic = step9::dotPicture(row.word, l.size);
    pic->x = step9::kPictureX;
    pic->y = step9::kPictureY;
    pic->alpha = 0.3;
    cell->addChild(pic);
    auto line = rt::make<rt::Shape>();
    line->graphics.lineStyle(9, 0x2F3A56);
    // Runs one step past the last dot and wraps to the first, which closes the line.
    for (std::size_t i = 0; i <= l.dots.size(); ++i) {
        const P& d = l.dots[i % l.dots.size()];
        if (i == 0) line->graphics.moveTo(step9::kPictureX + d.x, step9::kPictureY + d.y);
        else line->graphics.lineTo(step9::kPictureX + d.x, step9::kPictureY + d.y);
    }
    line->graphics.noLine();
    for (std::size_t i = 0; i < l.dots.size(); ++i) {
        const P& d = l.dots[i];
        line->graphics.beginFill(art::kRainbow[i % art::kRainbow.size()]);
        line->graphics.drawCircle(step9::kPictureX + d.x, step9::kPictureY + d.y, 17);
        line->graphics.endFill();
    }
    cell->addChild(line);
    for (std::size_t i = 0; i < l.dots.size(); ++i) {
        const char glyph[2] = {static_cast<char>(row.firstDot + static_cast<int>(i)), 0};
        auto letter = art::letterShape(glyph, 30, {.colour = art::palette::blue});
        const char side = l.sides[i];
        letter->x = step9::kPictureX + l.dots[i].x + (side == 'L' ? -44 : side == 'R' ? 44 : 0);
        letter->y = step9::kPictureY + l.dots[i].y + (side == 'T' ? -44 : side == 'B' ? 44 : 0);
        cell->addChild(letter);
    }
    auto name = art::letterShape(std::string(row.word), 34, {.colour = art::palette::ink});
    name->x = 480;
    name->y = 465;
    cell->addChild(name);
    return cell;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    const std::string sheet = argc > 2 ? argv[2] : "";
    // The folder must already exist, as fopen does not create it. Both files are emptied here,
    // before any layout is known.
    std::FILE* rows = std::fopen((folder + "/DotLayoutRows.inc").c_str(), "w");
    std::FILE* sizes = std::fopen((folder + "/DotPictureSizes.inc").c_str(), "w");
    if (!rows || !sizes) return 1;
    rt::Context ctx(rt::Settings{.dataDir = "/tmp/dot-layouts", .seed = 1, .headless = true});
    const Board b = board();
    constexpr int kColumns = 6;
    int cellIndex = 0, failures = 0;
    for (const step9::DrawingRow& row : step9::kDrawings) {
        const Layout l = layOut(row, b);
        // A failed drawing gets no rows, no size and no sheet cell, and the others still go on;
        // the exit code at the end tells of it.
        if (l.dots.size() != static_cast<std::size_t>(row.dots)) {
            std::fprintf(stderr, "%.*s: no layout\n", static_cast<int>(row.word.size()), row.word.data());
            ++failures;
            continue;
        }
        std::vector<double> dev = deviations(l.outline, l.dots);
        // Sorting serves the three figures below: the share under 24 px by binary search, the
        // median from the middle and the worst from the end.
        std::sort(dev.begin(), dev.end());
        std::fprintf(stderr, "%-10.*s picture %3.0f, grown %2d, outline within 24 px: %3.0f %%, median %4.1f, worst %5.1f\n",
                     static_cast<int>(row.word.size()), row.word.data(), l.size, l.grow,
                     100.0 * static_cast<double>(std::lower_bound(dev.begin(), dev.end(), 24.0) - dev.begin()) /
                         static_cast<double>(dev.size()),
                     dev[dev.size() / 2], dev.back());
        std::fprintf(rows, "    // LineDrawing%d, %.*s\n", row.number, static_cast<int>(row.word.size()), row.word.data());
        std::fprintf(sizes, "    {%d, %.0f},\n", row.number, l.size);
        for (int k = 0; k < row.dots; ++k) {
            const P& d = l.dots[static_cast<std::size_t>(k)];
            // Moves the dot from the picture's position to the origin's frame and rounds to whole
            // numbers.
            std::fprintf(rows, "    {%d, '%c', %.0f, %.0f, '%c'},\n", row.number, row.firstDot + k,
                         step9::kPictureX - step9::kOriginX + d.x, step9::kPictureY - step9::kOriginY + d.y,
                         l.sides[static_cast<std::size_t>(k)]);
        }
        if (!sheet.empty()) {
            auto cell = sheetCell(row, l);
            // Six boards to a row at one sixth scale, 800 / 6 apart across and 80 down. Cell 13
            // goes to column 1, row 2, so its y is 158.
            cell->scaleX = cell->scaleY = 1.0 / kColumns;
            cell->x = (cellIndex % kColumns) * 800.0 / kColumns - step9::kBoardLeft / kColumns + 8;
            cell->y = (cellIndex / kColumns) * 80.0 - 2;
            ctx.stage().addChild(cell);
        }
        ++cellIndex;
    }
    std::fclose(rows);
    std::fclose(sizes);
    // 4800 by 2880 is six times 800 by 480, which makes up for the cells' one-sixth scale.
    if (!sheet.empty() && !rt::savePng(ctx.stage(), sheet, 4800, 2880)) return 1;
    return failures ? 1 : 0;
}
