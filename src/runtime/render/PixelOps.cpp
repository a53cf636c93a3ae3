/*
 * Works on the memory of Cairo image surfaces directly to transform colours, blur alpha and
 * summarise where a surface is clear or opaque. Memory is read only after a flush, and code that
 * writes marks the surface dirty afterwards, as Cairo requires around direct access. ARGB32 pixels
 * are read as whole 32-bit words, which puts alpha in the top bits on either byte order, and rows
 * are stepped by the stride because it can exceed the width. inkRegions and tileMap describe the
 * same alpha in two forms, as regions and as a grid of squares.
 */
#include "runtime/render/PixelOps.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rt {

namespace {

// Adding 0.5 before the cast rounds to nearest; the largest sum, 255.5, still truncates to 255, so
// the byte can't wrap.
std::uint8_t clampByte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); }

// One box pass of radius r along a row (step 1) or a column (step = stride).
void boxPass(std::uint8_t* data, int count, int step, int r, std::vector<std::uint8_t>& tmp) {
    if (r <= 0 || count <= 0) return;
    // The line is copied first because the sliding sum still needs old values after their places
    // have been overwritten.
    tmp.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) tmp[i] = data[i * step];
    const int window = 2 * r + 1;
    int sum = 0;
    // Pixels outside the row count as transparent.
    for (int i = 0; i <= r && i < count; ++i) sum += tmp[i];
    for (int i = 0; i < count; ++i) {
        data[i * step] = static_cast<std::uint8_t>((sum + window / 2) / window);
        int add = i + r + 1, drop = i - r;
        if (add < count) sum += tmp[add];
        if (drop >= 0) sum -= tmp[drop];
    }
}

}  // namespace

void applyColorTransform(cairo_surface_t* s, const ColorTransform& ct) {
    if (ct.isIdentity()) return;
    cairo_surface_flush(s);
    unsigned char* base = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(base + y * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            double a = p >> 24;
            double r = 0, g = 0, b = 0;
            // A fully clear pixel has no colour to recover and starts as black; an alpha offset
            // can still make it show.
            if (a > 0) {
                r = ((p >> 16) & 0xFF) * 255.0 / a;
                g = ((p >> 8) & 0xFF) * 255.0 / a;
                b = (p & 0xFF) * 255.0 / a;
            }
            double na = std::clamp(a * ct.alphaMultiplier + ct.alphaOffset, 0.0, 255.0);
            // Premultiplied colour can't exceed its alpha, so a pixel that turns clear must lose
            // its colour as well.
            if (na <= 0) {
                row[x] = 0;
                continue;
            }
            // Colour is premultiplied again by the new alpha. At alpha 128 a stored red of 64
            // stands for 127.5; doubled it becomes 255 and is stored as 128.
            double k = na / 255.0;
            std::uint32_t nr = clampByte(std::clamp(r * ct.redMultiplier + ct.redOffset, 0.0, 255.0) * k);
            std::uint32_t ng = clampByte(std::clamp(g * ct.greenMultiplier + ct.greenOffset, 0.0, 255.0) * k);
            std::uint32_t nb = clampByte(std::clamp(b * ct.blueMultiplier + ct.blueOffset, 0.0, 255.0) * k);
            row[x] = (std::uint32_t(clampByte(na)) << 24) | (nr << 16) | (ng << 8) | nb;
        }
    }
    cairo_surface_mark_dirty(s);
}

// Expects 32-bit pixels with alpha on top. It stops at the first pixel that isn't opaque, and a
// surface without pixels counts as opaque.
bool isOpaque(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const unsigned char* base = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(base + y * stride);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// The caller owns both regions, which exist but are empty when there are no pixels to read. Ink
// errs towards too much and solid towards too little, so a caller may skip pixels outside ink and
// drop what lies under solid.
InkRegions inkRegions(cairo_surface_t* s, int band) {
    InkRegions out{cairo_region_create(), cairo_region_create()};
    cairo_surface_flush(s);
    const unsigned char* base = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    if (!base || w <= 0 || h <= 0 || band <= 0) return out;
    // Per band, which columns hold ink in some row and which are opaque in every row.
    std::vector<std::uint8_t> inked(static_cast<std::size_t>(w)), solid(static_cast<std::size_t>(w));
    // Runs of columns: ink runs closer than a few pixels are joined (fewer, larger blits);
    // solid runs narrower than a few pixels are not worth their rectangle.
    constexpr int kJoin = 8, kMinSolid = 4;
    auto addRuns = [](cairo_region_t* region, const std::vector<std::uint8_t>& cols, int y, int rows, int join,
                      int minWidth) {
        const int n = static_cast<int>(cols.size());
        int x = 0;
        while (x < n) {
            while (x < n && !cols[x]) ++x;
            if (x >= n) break;
            int end = x;
            // Looks past gaps of up to `join` clear columns, while `end` stays just after the last
            // set one. With a join of 8, columns 0..3 and 10..12 make one run ending at 13; with
            // 0, the first clear column ends the run.
            for (int gap = 0, k = x; k < n && gap <= join; ++k) {
                if (cols[k]) {
                    end = k + 1;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            if (end - x >= minWidth) {
                const cairo_rectangle_int_t r{x, y, end - x, rows};
                cairo_region_union_rectangle(region, &r);
            }
            x = end;
        }
    };
    for (int y0 = 0; y0 < h; y0 += band) {
        const int rows = std::min(band, h - y0);
        std::fill(inked.begin(), inked.end(), 0);
        std::fill(solid.begin(), solid.end(), 1);
        for (int y = y0; y < y0 + rows; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(base + y * stride);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t a = row[x] >> 24;
                inked[x] |= a != 0;
                solid[x] &= a == 0xFF;
            }
        }
        addRuns(out.ink, inked, y0, rows, kJoin, 1);
        addRuns(out.solid, solid, y0, rows, 0, kMinSolid);
    }
    return out;
}

TileMap tileMap(cairo_surface_t* s) {
    TileMap map;
    cairo_surface_flush(s);
    const unsigned char* base = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const bool a8 = cairo_image_surface_get_format(s) == CAIRO_FORMAT_A8;
    if (!base || w <= 0 || h <= 0) return map;
    constexpr int T = TileMap::kTile;
    // Rounded up, so 40 pixels take 3 squares, the last only 8 wide and judged by those 8 alone.
    map.cols = (w + T - 1) / T;
    map.rows = (h + T - 1) / T;
    map.kinds.assign(std::size_t(map.cols) * std::size_t(map.rows), TileMap::Clear);
    for (int row = 0; row < map.rows; ++row)
        for (int col = 0; col < map.cols; ++col) {
            const int x0 = col * T, x1 = std::min(w, x0 + T), y1 = std::min(h, (row + 1) * T);
            // `holed` means that some pixel is less than opaque. Clear squares end with inked
            // false, solid ones with inked true and holed false, and mixed ones with both true.
            bool inked = false, holed = false;
            // Stops at the first square that is known to be mixed.
            for (int y = row * T; y < y1 && !(inked && holed); ++y) {
                const unsigned char* line = base + y * stride;
                if (a8) {
                    for (int x = x0; x < x1; ++x) {
                        inked |= line[x] != 0;
                        holed |= line[x] != 0xFF;
                    }
                } else {
                    const auto* px = reinterpret_cast<const std::uint32_t*>(line);
                    for (int x = x0; x < x1; ++x) {
                        const std::uint32_t a = px[x] >> 24;
                        inked |= a != 0;
                        holed |= a != 0xFF;
                    }
                }
            }
            map.kinds[std::size_t(row) * std::size_t(map.cols) + std::size_t(col)] =
                !inked ? TileMap::Clear : holed ? TileMap::Mixed : TileMap::Solid;
        }
    return map;
}

// The caller owns the result, which carries Cairo's error status if it could not be created. It
// has the same size as src, so src needs clear margins wide enough for the spread; whatever would
// go past the edge is lost.
cairo_surface_t* blurredAlpha(cairo_surface_t* src, int radiusX, int radiusY, int passes, double strength) {
    cairo_surface_flush(src);
    const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) return out;
    cairo_surface_flush(out);
    const unsigned char* sb = cairo_image_surface_get_data(src);
    const int ss = cairo_image_surface_get_stride(src);
    unsigned char* ob = cairo_image_surface_get_data(out);
    const int os = cairo_image_surface_get_stride(out);
    for (int y = 0; y < h; ++y) {
        auto* srow = reinterpret_cast<const std::uint32_t*>(sb + y * ss);
        for (int x = 0; x < w; ++x) ob[y * os + x] = static_cast<unsigned char>(srow[x] >> 24);
    }
    std::vector<std::uint8_t> tmp;
    // A box blur splits into rows and columns, which costs the same for any radius. Repeating it
    // brings the result closer to a Gaussian.
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < h; ++y) boxPass(ob + y * os, w, 1, radiusX, tmp);
        for (int x = 0; x < w; ++x) boxPass(ob + x, h, os, radiusY, tmp);
    }
    // Applied after the blur, so a strength of 2 turns 100 into 200 and holds 200 at 255.
    if (strength != 1.0)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ob[y * os + x] = clampByte(ob[y * os + x] * strength);
    cairo_surface_mark_dirty(out);
    return out;
}

}  // namespace rt
