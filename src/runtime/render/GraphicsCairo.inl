#pragma once
#include <type_traits>
#include <variant>

namespace rt::detail {

inline void applyLineStyle(cairo_t* cr, const Graphics::LineStyle& ls) {
    cairo_set_line_width(cr, ls.width);
    cairo_set_line_cap(cr, ls.caps == CapsStyle::Round    ? CAIRO_LINE_CAP_ROUND
                           : ls.caps == CapsStyle::Square ? CAIRO_LINE_CAP_SQUARE
                                                          : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, ls.joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                            : ls.joints == JointStyle::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                             : CAIRO_LINE_JOIN_MITER);
}

}  // namespace rt::detail

namespace rt {

// Fill semantics: a fill's path is every segment drawn since its beginFill, painted
// (closed) at the next beginFill, endFill or the end. Strokes: each run of segments
// under one line style is stroked when the style changes, a fill ends, or at the end.
template <class OnFill, class OnStroke>
void visitGraphics(cairo_t* cr, const Graphics& g, OnFill&& onFill, OnStroke&& onStroke) {
    const Graphics::BeginFill* fill = nullptr;
    Graphics::LineStyle line;
    cairo_path_t* fillPath = nullptr;
    // Strokes and fills are collected in scratch contexts, then set on cr for painting.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* sc = cairo_create(scratch);
    bool strokeHasSegments = false;
    double penX = 0, penY = 0;

    auto flushStroke = [&] {
        if (strokeHasSegments && line.width > 0) {
            cairo_new_path(cr);
            cairo_path_t* p = cairo_copy_path(sc);
            cairo_append_path(cr, p);
            cairo_path_destroy(p);
            detail::applyLineStyle(cr, line);
            onStroke(line);
        }
        cairo_new_path(sc);
        cairo_move_to(sc, penX, penY);
        strokeHasSegments = false;
    };
    auto flushFill = [&] {
        if (fill) {
            cairo_new_path(cr);
            if (fillPath) cairo_append_path(cr, fillPath);
            cairo_close_path(cr);
            onFill(*fill);
        }
        if (fillPath) cairo_path_destroy(fillPath);
        fillPath = nullptr;
        fill = nullptr;
    };
    // The fill path is accumulated in a second scratch context.
    cairo_surface_t* scratch2 = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* fc = cairo_create(scratch2);
    {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        cairo_set_matrix(fc, &m);
        cairo_set_matrix(sc, &m);
    }
    auto endFillRun = [&] {
        if (fill) {
            fillPath = cairo_copy_path(fc);
            flushFill();
        }
        cairo_new_path(fc);
    };

    for (const auto& cmd : g.commands()) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, Graphics::BeginFill>) {
                    endFillRun();
                    flushStroke();
                    fill = &c;
                    cairo_move_to(fc, penX, penY);
                } else if constexpr (std::is_same_v<T, Graphics::EndFill>) {
                    endFillRun();
                    flushStroke();
                } else if constexpr (std::is_same_v<T, Graphics::SetLine>) {
                    flushStroke();
                    line = c.style;
                } else if constexpr (std::is_same_v<T, Graphics::MoveTo>) {
                    penX = c.x;
                    penY = c.y;
                    cairo_move_to(fc, c.x, c.y);
                    cairo_move_to(sc, c.x, c.y);
                } else if constexpr (std::is_same_v<T, Graphics::LineTo>) {
                    if (!cairo_has_current_point(fc)) cairo_move_to(fc, penX, penY);
                    if (!cairo_has_current_point(sc)) cairo_move_to(sc, penX, penY);
                    cairo_line_to(fc, c.x, c.y);
                    cairo_line_to(sc, c.x, c.y);
                    penX = c.x;
                    penY = c.y;
                    strokeHasSegments = true;
                } else if constexpr (std::is_same_v<T, Graphics::CurveTo>) {
                    if (!cairo_has_current_point(fc)) cairo_move_to(fc, penX, penY);
                    if (!cairo_has_current_point(sc)) cairo_move_to(sc, penX, penY);
                    // Quadratic to cubic.
                    double x0 = penX, y0 = penY;
                    double c1x = x0 + 2.0 / 3.0 * (c.cx - x0), c1y = y0 + 2.0 / 3.0 * (c.cy - y0);
                    double c2x = c.x + 2.0 / 3.0 * (c.cx - c.x), c2y = c.y + 2.0 / 3.0 * (c.cy - c.y);
                    cairo_curve_to(fc, c1x, c1y, c2x, c2y, c.x, c.y);
                    cairo_curve_to(sc, c1x, c1y, c2x, c2y, c.x, c.y);
                    penX = c.x;
                    penY = c.y;
                    strokeHasSegments = true;
                } else if constexpr (std::is_same_v<T, Graphics::CubicTo>) {
                    if (!cairo_has_current_point(fc)) cairo_move_to(fc, penX, penY);
                    if (!cairo_has_current_point(sc)) cairo_move_to(sc, penX, penY);
                    cairo_curve_to(fc, c.c1x, c.c1y, c.c2x, c.c2y, c.x, c.y);
                    cairo_curve_to(sc, c.c1x, c.c1y, c.c2x, c.c2y, c.x, c.y);
                    penX = c.x;
                    penY = c.y;
                    strokeHasSegments = true;
                } else if constexpr (std::is_same_v<T, Graphics::ClosePath>) {
                    cairo_close_path(fc);
                    cairo_close_path(sc);
                    double x, y;
                    if (cairo_has_current_point(sc)) {
                        cairo_get_current_point(sc, &x, &y);
                        penX = x;
                        penY = y;
                    }
                }
            },
            cmd);
    }
    endFillRun();
    flushStroke();
    cairo_destroy(fc);
    cairo_surface_destroy(scratch2);
    cairo_destroy(sc);
    cairo_surface_destroy(scratch);
}

}  // namespace rt
