/*
 * Provides the value types for positions, boxes and affine transforms. Matrix::compose() builds
 * one object's transform, operator* chains transforms and inverted() leads back. A Rect with a
 * negative size means "nothing", and the Rect operations and Matrix::apply() carry that state
 * through unchanged.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    // Negative sizes mark emptiness because a size of 0 is still a real box, such as that of a
    // horizontal line.
    static Rect empty() { return {0, 0, -1, -1}; }
    bool isEmpty() const { return width < 0 || height < 0; }
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(double px, double py) const {
        return !isEmpty() && px >= x && px <= x + width && py >= y && py <= y + height;
    }
    bool intersects(const Rect& o) const {
        return !isEmpty() && !o.isEmpty() && x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
    }
    // Empty boxes are skipped, otherwise their 0, 0 corner would pull the result to the origin.
    // {0, 0, 10, 10} and {20, 5, 5, 5} give {0, 0, 25, 10}.
    Rect united(const Rect& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    // Growing an empty box by 1 would turn its width of -1 into 1, hence the check.
    Rect inflated(double d) const { return isEmpty() ? *this : Rect{x - d, y - d, width + 2 * d, height + 2 * d}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Scale, then rotate (degrees), then translate: the transform of a display object.
    static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // With 90 degrees and sx = 2, the point (1, 0) goes to about (0, 2): positive angles turn
        // x towards y.
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    // this applied after m: (this * m)(p) = this(m(p)).
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::abs(determinant()) > 1e-12; }
    Matrix inverted() const {
        double det = determinant();
        // The fallback sends every point to (0, 0); callers that must tell the difference ask
        // invertible() first, which uses the same limit.
        if (std::abs(det) <= 1e-12) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone after the linear part: x' = 2x + 10 inverts to 0.5x' - 5.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Upright bounds of r after this transform.
    Rect apply(const Rect& r) const {
        if (r.isEmpty()) return r;
        // Under rotation any corner can become the extreme one, so all four are mapped.
        Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                      apply(Point{r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace rt
