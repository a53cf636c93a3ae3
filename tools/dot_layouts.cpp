// Writes the dot layouts of the 34 dot-to-dot drawings as C++ table rows: each
// drawing's dots lie evenly along the outline of its object's picture, the first at the
// top, going clockwise, so that joined in order they outline the picture that the reveal
// shows. The rows are checked in (src/steps/step9/DotLayouts.cpp); run this again only when
// a picture changes, and look at the result on the contact sheet.
//   dot_layouts > rows.inc
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Geometry.h"
#include "steps/step9/DotLayout.h"
#include "steps/step9/DotPictures.h"
#include "steps/step9/DotTables.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

struct P {
    double x, y;
};

constexpr int kBox = 600;

// The convex outline of the opaque part of `bmp` (its convex hull), clockwise on screen from
// its topmost point, in coordinates about the bitmap's centre.
std::vector<P> outline(const rt::BitmapData& bmp) {
    std::vector<P> pts;
    for (int y = 0; y < bmp.height(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < bmp.width(); ++x)
            if ((bmp.getPixel32(x, y) >> 24) > 60) {
                if (first < 0) first = x;
                last = x;
            }
        if (first >= 0) {
            pts.push_back({double(first), double(y)});
            pts.push_back({double(last), double(y)});
        }
    }
    std::sort(pts.begin(), pts.end(), [](const P& a, const P& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](const P& o, const P& a, const P& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<P> hull(2 * pts.size());
    std::size_t k = 0;
    for (const P& p : pts) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k > 1 ? k - 1 : k);
    // Start at the topmost point (smallest y); the monotone chain runs clockwise on screen.
    auto top = std::min_element(hull.begin(), hull.end(), [](const P& a, const P& b) { return a.y < b.y; });
    std::rotate(hull.begin(), top, hull.end());
    for (P& p : hull) {
        p.x -= kBox / 2.0;
        p.y -= kBox / 2.0;
    }
    return hull;
}

// n points evenly spaced along the closed polyline, the first at its start.
std::vector<P> resample(const std::vector<P>& poly, int n) {
    std::vector<double> acc{0};
    for (std::size_t i = 1; i <= poly.size(); ++i) {
        const P& a = poly[i - 1];
        const P& b = poly[i % poly.size()];
        acc.push_back(acc.back() + std::hypot(b.x - a.x, b.y - a.y));
    }
    std::vector<P> out;
    for (int k = 0; k < n; ++k) {
        const double s = acc.back() * k / n;
        std::size_t i = 1;
        while (i < acc.size() - 1 && acc[i] < s) ++i;
        const P& a = poly[i - 1];
        const P& b = poly[i % poly.size()];
        const double t = (s - acc[i - 1]) / std::max(1e-9, acc[i] - acc[i - 1]);
        out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    return out;
}

double minGap(const std::vector<P>& pts) {
    double best = 1e9;
    for (std::size_t i = 0; i < pts.size(); ++i)
        for (std::size_t j = i + 1; j < pts.size(); ++j) best = std::min(best, std::hypot(pts[i].x - pts[j].x, pts[i].y - pts[j].y));
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    std::FILE* rows = std::fopen((folder + "/DotLayoutRows.inc").c_str(), "w");
    std::FILE* sizes = std::fopen((folder + "/DotPictureSizes.inc").c_str(), "w");
    if (!rows || !sizes) return 1;
    rt::Context ctx(rt::Settings{.dataDir = "/tmp/dot-layouts", .seed = 1, .headless = true});
    for (const step9::DrawingRow& row : step9::kDrawings) {
        // The largest picture whose outline fits the board; the dots spread evenly along it,
        // and a crowded outline is spread wider (the dots only) as far as the board allows.
        const double halfW = (step9::kBoardRight - step9::kBoardLeft) / 2 - 34;
        const double halfH = (step9::kBoardBottom - step9::kBoardTop) / 2 - 34;
        const double midX = (step9::kBoardRight + step9::kBoardLeft) / 2 - step9::kPictureX;
        const double midY = (step9::kBoardBottom + step9::kBoardTop) / 2 - step9::kPictureY;
        std::vector<P> hull;
        double size = 480;
        for (; size > 200; size -= 10) {
            auto pic = step9::dotPicture(row.word, size);
            auto bmp = rt::make<rt::BitmapData>(kBox, kBox);
            bmp->draw(*pic, rt::Matrix::translation(kBox / 2.0, kBox / 2.0));
            hull = outline(*bmp);
            bool inside = true;
            for (const P& d : hull) inside = inside && std::abs(d.x - midX) <= halfW && std::abs(d.y - midY) <= halfH;
            if (inside) break;
        }
        std::vector<P> dots;
        double best = -1;
        for (int shift = 0; shift < 24; ++shift) {
            std::vector<P> ring(hull);
            std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(ring.size() * shift / 24 / row.dots),
                        ring.end());
            auto candidate = resample(ring, row.dots);
            // Spread about the board's middle until the gap is kept or the board's edge is reached.
            for (double f = 1.0; f <= 1.6; f += 0.02) {
                std::vector<P> spread;
                bool inside = true;
                for (const P& d : candidate) {
                    const P q{midX + (d.x - midX) * f, midY + (d.y - midY) * std::min(f, 1.25)};
                    inside = inside && std::abs(q.x - midX) <= halfW && std::abs(q.y - midY) <= halfH;
                    spread.push_back(q);
                }
                if (!inside) break;
                const double gap = minGap(spread);
                if (gap > best) {
                    best = gap;
                    dots = spread;
                }
                if (gap >= step9::kMinGap) break;
            }
            if (best >= step9::kMinGap) break;
        }
        // Still crowded: the outline eases towards the board's own oval until the dots keep apart.
        for (double t = 0.05; best < step9::kMinGap + 1 && t <= 1.0; t += 0.05) {
            std::vector<P> ring;
            for (const P& d : resample(hull, 360)) {
                const double a = std::atan2(d.y - midY, d.x - midX);
                const P oval{midX + halfW * std::cos(a), midY + halfH * std::sin(a)};
                ring.push_back({d.x + (oval.x - d.x) * t, d.y + (oval.y - d.y) * t});
            }
            auto candidate = resample(ring, row.dots);
            const double gap = minGap(candidate);
            if (gap > best) {
                best = gap;
                dots = candidate;
            }
        }
        std::fprintf(rows, "    // LineDrawing%d, %.*s\n", row.number, static_cast<int>(row.word.size()),
                     row.word.data());
        std::fprintf(sizes, "    {%d, %.0f},\n", row.number, size);
        std::fprintf(stderr, "%.*s: picture %.0f, dots %.0f apart\n", static_cast<int>(row.word.size()), row.word.data(),
                     size, best);
        for (int k = 0; k < row.dots; ++k) {
            const P& d = dots[static_cast<std::size_t>(k)];
            // The label sits outside the outline, away from the picture's middle.
            const char side = std::abs(d.x) > std::abs(d.y) ? (d.x < 0 ? 'L' : 'R') : (d.y < 0 ? 'T' : 'B');
            std::fprintf(rows, "    {%d, '%c', %.0f, %.0f, '%c'},\n", row.number, row.firstDot + k,
                        step9::kPictureX - step9::kOriginX + d.x, step9::kPictureY - step9::kOriginY + d.y, side);
        }
    }
    std::fclose(rows);
    std::fclose(sizes);
    return 0;
}
