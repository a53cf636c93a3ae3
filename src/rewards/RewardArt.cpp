/*
 * Builds the outlines of a gift box as point lists, cuts them along one diagonal and paints them;
 * it also flips a pose left to right. drawPresent makes each part in coordinates relative to the
 * box centre, sends it through tearOff when there is a tear, then shifts it by (cx, cy) and fills
 * it. One Tear serves all the parts, so their ragged edges line up, and those edges are collected
 * to be stroked after everything else.
 */
#include "rewards/RewardArt.h"

#include <cmath>
#include <utility>
#include <vector>

namespace rewards::art_kit {

namespace {

using Poly = std::vector<rt::Point>;

// Each corner gives five points 22.5 degrees apart, and the straight sides come from joining one
// corner's last point to the next one's first.
Poly roundedRect(double x, double y, double w, double h, double r) {
    Poly p;
    const double corners[4][3] = {{x + w - r, y + r, -90}, {x + w - r, y + h - r, 0}, {x + r, y + h - r, 90},
                                  {x + r, y + r, 180}};
    for (const auto& c : corners)
        for (int k = 0; k <= 4; ++k) {
            const double a = (c[2] + k * 22.5) * M_PI / 180;
            p.push_back({c[0] + r * std::cos(a), c[1] + r * std::sin(a)});
        }
    return p;
}

Poly ellipse(double cx, double cy, double rx, double ry) {
    Poly p;
    for (int k = 0; k < 20; ++k) p.push_back({cx + rx * std::cos(k * M_PI / 10), cy + ry * std::sin(k * M_PI / 10)});
    return p;
}

// The tear: the line x - y = c with teeth every `step` along it, the same for every piece.
struct Tear {
    double c, step, tooth;
    // Negative on the part that stays; a point exactly on the line counts as torn away. The value
    // is the distance times the square root of two.
    double side(rt::Point p) const { return p.x - p.y - c; }
    rt::Point at(double along, int n) const {
        // The size depends on n alone, from 0.5 to 1.5 times tooth, so two pieces crossing the
        // same stretch get the same teeth. The double remainder keeps it in range for negative n.
        const double size = tooth * (0.5 + 0.25 * ((n * 7 % 5 + 5) % 5));
        const double k = std::sqrt(0.5), off = n % 2 ? size : -size;
        return {c / 2 + along * k + off * k, -c / 2 + along * k - off * k};
    }
    // The teeth from p to q, both on the line.
    void teeth(rt::Point p, rt::Point q, Poly& out, Poly* edge) const {
        const double k = std::sqrt(0.5);
        const double a = (p.x + p.y) * k, b = (q.x + q.y) * k;
        const int dir = b > a ? 1 : -1;
        // Walks the multiples of step between p and q in either direction. With step 7, going from
        // 10 to 30 gives n = 2, 3, 4 and going back gives 4, 3, 2.
        for (int n = int(std::floor(a / step)) + (dir > 0 ? 1 : 0); dir * (n * step - b) < 0; n += dir) {
            const rt::Point t = at(n * step, n);
            out.push_back(t);
            if (edge) edge->push_back(t);
        }
    }
};

// The piece of convex `in` left of the tear; `edge` gets its torn edge.
Poly tearOff(const Poly& in, const Tear& t, Poly& edge) {
    struct Corner { rt::Point p; bool onTear; };
    std::vector<Corner> cut;
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const rt::Point a = in[i], b = in[(i + 1) % n];
        const double fa = t.side(a), fb = t.side(b);
        if (fa < 0) cut.push_back({a, false});
        if ((fa < 0) != (fb < 0)) {
            // The signs differ here, so the divisor is not zero: fa = -3 and fb = 1 put the
            // crossing at 0.75 of the side.
            const double s = fa / (fa - fb);
            cut.push_back({{a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s}, true});
        }
    }
    Poly out;
    for (std::size_t i = 0; i < cut.size(); ++i) {
        out.push_back(cut[i].p);
        const Corner& next = cut[(i + 1) % cut.size()];
        if (cut[i].onTear && next.onTear) {
            edge.push_back(cut[i].p);
            t.teeth(cut[i].p, next.p, out, &edge);
            edge.push_back(next.p);
        }
    }
    return out;
}

}  // namespace

void drawPresent(rt::Graphics& g, double cx, double cy, double size, art::Rgb paper, art::Rgb ribbon, double tear) {
    const bool torn = std::isfinite(tear);
    const Tear t{tear * size, size * 0.07, size * 0.03};
    const art::Rgb rim = art::darker(paper, 0.45), ribbonRim = art::darker(ribbon, 0.4);
    std::vector<Poly> edges;
    auto piece = [&](Poly p, art::Rgb fill, art::Rgb line, double width) {
        Poly edge;
        if (torn) p = tearOff(p, t, edge);
        // A piece wholly beyond the tear comes back empty and is skipped.
        if (p.size() < 3) return;
        for (auto& q : p) q = {q.x + cx, q.y + cy};
        g.lineStyle(width, line);
        g.beginFill(fill);
        g.drawPolygon(p);
        g.endFill();
        if (!edge.empty()) edges.push_back(std::move(edge));
    };
    const double s = size;
    piece(ellipse(-0.16 * s, -0.37 * s, 0.14 * s, 0.1 * s), ribbon, ribbonRim, 3);
    piece(ellipse(0.16 * s, -0.37 * s, 0.14 * s, 0.1 * s), ribbon, ribbonRim, 3);
    piece(roundedRect(-0.4 * s, -0.1 * s, 0.8 * s, 0.6 * s, 0.06 * s), paper, rim, 4);
    piece(roundedRect(-0.46 * s, -0.3 * s, 0.92 * s, 0.22 * s, 0.06 * s), art::lighter(paper, 0.12), rim, 4);
    // Dots on the paper, where it is left.
    g.noLine();
    g.beginFill(art::lighter(paper, 0.55));
    static constexpr double kDots[][3] = {{-0.26, 0.22, 0.05}, {0.25, 0.3, 0.05}, {-0.22, 0.4, 0.03},
                                          {0.28, 0.08, 0.035}, {-0.3, -0.19, 0.035}, {0.3, -0.19, 0.035}};
    // The factor 1.5 exceeds the square root of two that side() carries, so only dots wholly clear
    // of the line are drawn.
    for (const auto& d : kDots)
        if (!torn || t.side({d[0] * s, d[1] * s}) < -d[2] * s * 1.5) g.drawCircle(cx + d[0] * s, cy + d[1] * s, d[2] * s);
    g.endFill();
    piece({{-0.08 * s, -0.3 * s}, {0.08 * s, -0.3 * s}, {0.08 * s, 0.5 * s}, {-0.08 * s, 0.5 * s}}, ribbon, ribbonRim, 2);
    piece(ellipse(0, -0.31 * s, 0.07 * s, 0.06 * s), ribbon, ribbonRim, 2);
    // The torn edges show the paper's white back.
    g.lineStyle(3, 0xFFFFFF);
    for (const Poly& e : edges) {
        g.moveTo(cx + e[0].x, cy + e[0].y);
        for (std::size_t i = 1; i < e.size(); ++i) g.lineTo(cx + e[i].x, cy + e[i].y);
    }
}

art::PoseSpec mirrored(art::PoseSpec s) {
    std::swap(s.armL, s.armR);
    std::swap(s.legL, s.legR);
    std::swap(s.handL, s.handR);
    s.lean = -s.lean;
    s.headTilt = -s.headTilt;
    s.headShift = -s.headShift;
    s.lookX = -s.lookX;
    return s;
}

}  // namespace rewards::art_kit
