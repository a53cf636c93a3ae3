/*
 * Works out where 3 to 10 tiles stand in rows, a grid or an arc, and draws the cards, letters and
 * tick of a board. A tile's frame picks its letter, the frame of the form clip inside it picks
 * capital or small, and the board's own frame picks the layout. Positions and glyph outlines are
 * computed on first use and kept in static caches. Those caches are indexed without checks, so
 * callers must pass ranges already tested, as tilePlace does.
 */
#include "steps/finding/LetterBoards.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "art/Icons.h"
#include "art/Letters.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"

namespace {

// ---- Layouts, in the board's coordinates. The free field for grown tiles on screen is
// x 200 .. 780, y 96 .. 460 (Pimmi stands left of it, the hint above its right end); its
// middle lies at (80, 28) from the board's place.
constexpr double kMidX = 80;

// The first count must be the widest row, and ys needs an entry for each row. Without centring,
// each row starts at the widest row's left edge: 3, 3 and 1 tiles at pitch 120 start at 80 - 120 =
// -40. Centred rows of 4 and 3 at pitch 105 start at -77.5 and -25.
std::vector<rt::Point> rowsOf(const std::vector<int>& counts, const std::vector<double>& ys, double pitch,
                              bool centred) {
    std::vector<rt::Point> out;
    const int widest = counts.front();
    for (std::size_t r = 0; r < counts.size(); ++r) {
        const int n = counts[r];
        const double left = kMidX - pitch * ((centred ? n : widest) - 1) / 2;
        for (int i = 0; i < n; ++i) out.push_back({left + pitch * i, ys[r]});
    }
    return out;
}

// `n` points evenly spaced along an ellipse from angle t0 to t1 (degrees, counter-clockwise
// on screen), each in the middle of its share.
std::vector<rt::Point> alongEllipse(int n, double cx, double cy, double a, double b, double t0, double t1) {
    // Equal angles would leave uneven gaps on a flat ellipse, so the curve is cut into 720 chords
    // and its running length measured.
    constexpr int kSteps = 720;
    std::vector<rt::Point> path;
    std::vector<double> length{0};
    for (int i = 0; i <= kSteps; ++i) {
        const double t = (t0 + (t1 - t0) * i / kSteps) * std::numbers::pi / 180;
        path.push_back({cx + a * std::cos(t), cy - b * std::sin(t)});
        if (i > 0) length.push_back(length.back() + std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y));
    }
    std::vector<rt::Point> out;
    std::size_t j = 0;
    for (int k = 0; k < n; ++k) {
        // Half a share in from either end: four points aim at 1/8, 3/8, 5/8 and 7/8 of the length.
        // On a closed ring this keeps the first and last point apart. j carries on from the
        // previous point because the targets only grow.
        const double target = length.back() * (k + 0.5) / n;
        while (j + 1 < length.size() && length[j + 1] < target) ++j;
        out.push_back(path[j]);
    }
    return out;
}

// Up to four tiles make a single row; from five on, the upper row takes the odd tile, so 7 gives 4
// and 3.
std::vector<rt::Point> rows(int n) {
    if (n <= 4) return rowsOf({n}, {30}, n == 3 ? 150 : 140, true);
    if (n <= 6) return rowsOf({(n + 1) / 2, n / 2}, {-55, 120}, 150, true);
    return rowsOf({(n + 1) / 2, n / 2}, {-40, 100}, 105, true);
}

std::vector<rt::Point> grid(int n) {
    if (n <= 6) {
        const int cols = n <= 4 ? 2 : 3;
        std::vector<int> counts;
        for (int left = n; left > 0; left -= cols) counts.push_back(std::min(cols, left));
        return rowsOf(counts, {-50, 110}, n <= 4 ? 160 : 150, false);
    }
    // Rounding up keeps seven to ten tiles within the three heights given below: 7 gives 3, 3, 1
    // and 10 gives 4, 4, 2.
    const int cols = (n + 2) / 3;
    std::vector<int> counts;
    for (int left = n; left > 0; left -= cols) counts.push_back(std::min(cols, left));
    return rowsOf(counts, {-80, 35, 150}, 120, false);
}

std::vector<rt::Point> arc(int n) {
    // A rainbow for a few tiles, an oval ring for more.
    if (n <= 4) return alongEllipse(n, kMidX, 150, 230, 230, 170, 10);
    // From 90 to 450 degrees is a full turn that starts at the top.
    if (n <= 6) return alongEllipse(n, kMidX, 28, 226, 116, 90, 450);
    return alongEllipse(n, kMidX, 28, 236, 120, 90, 450);
}

const std::vector<rt::Point>& layout(int tiles, int frame) {
    static std::array<std::array<std::optional<std::vector<rt::Point>>, 3>, 8> cache;
    // Three tiles on frame 1 use slot [0][0]. The cache is static, so the returned reference stays
    // valid.
    auto& slot = cache[static_cast<std::size_t>(tiles - LetterBoard::kMinTiles)][static_cast<std::size_t>(frame - 1)];
    if (!slot) slot = frame == 1 ? rows(tiles) : frame == 2 ? grid(tiles) : arc(tiles);
    return *slot;
}

// The two forms of each letter, made once: Pango lays a glyph out slowly.
const art::GlyphOutline& outlineOf(int letter, bool capital) {
    static std::array<std::optional<art::GlyphOutline>, 52> cache;
    // The two forms of a letter lie side by side: small c, letter 2, is slot 5.
    auto& slot = cache[static_cast<std::size_t>(letter * 2 + (capital ? 0 : 1))];
    if (!slot) slot = art::glyphOutline(std::string(1, static_cast<char>((capital ? 'A' : 'a') + letter)), 26);
    return *slot;
}

rt::Ref<rt::Shape> glyphShape(int letter, bool capital) {
    auto shape = rt::make<rt::Shape>();
    // Yellow and pink letters are drawn a few shades darker to stand out on their cards.
    const int hue = letter % 8;
    const art::Rgb colour = art::darker(art::letterColour(letter), hue == 2 || hue == 7 ? 0.3 : 0.1);
    art::letterGraphics(shape->graphics, outlineOf(letter, capital), {.colour = colour, .outlineWidth = 1.6});
    return shape;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

LetterForm::LetterForm(int letter) : rt::Clip(2) {
    name = "mc";
    stop();
    capital_ = addChild(glyphShape(letter, true));
    small_ = addChild(glyphShape(letter, false));
    poseFrame(1);
}

void LetterForm::poseFrame(int frame) {
    capital_->visible = frame == 1;
    small_->visible = frame != 1;
}

FindingTile::FindingTile() : rt::Clip(26) {
    stop();
    // A press on the card or the letter then reports the tile itself, whose name the step looks
    // for.
    mouseChildren = false;
    // The card under the letter of every frame, in that letter's colour.
    place(1, 26, [] { return rt::Ref<rt::DisplayObject>(rt::make<rt::Shape>()); },
          [](rt::DisplayObject& card, int frame) {
              constexpr double h = kSize / 2;
              auto& g = static_cast<rt::Shape&>(card).graphics;
              // One shape serves frames 1 to 26, so the previous card has to be wiped first.
              g.clear();
              art::drawLetterCard(g, art::letterColour(frame - 1), -h, -h, kSize, kSize, 12, 2);
          });
    for (int letter = 0; letter < 26; ++letter) {
        const int frame = letter + 1;
        addLabel(frame, std::string(1, static_cast<char>('a' + letter)));
        place(frame, frame, [letter] { return rt::Ref<rt::DisplayObject>(rt::make<LetterForm>(letter)); });
    }
}

FindingTick::FindingTick() : rt::Clip(1) {
    name = "tick";
    stop();
    alpha = 0;
    // The tick lies above the tiles and would otherwise take presses meant for the one beneath it.
    mouseEnabled = false;
    mouseChildren = false;
    auto mark = rt::make<rt::Shape>();
    art::drawIcon(mark->graphics, art::Icon::Check, 96, art::palette::green, art::palette::white);
    addChild(mark);
}

LetterBoard::LetterBoard(int tiles) : rt::Clip(3) {
    name = "set" + std::to_string(tiles);
    for (int i = 1; i <= tiles; ++i) {
        auto t = rt::make<FindingTile>();
        t->name = tileName(i);
        tiles_.push_back(t.get());
        addChild(t);
    }
    auto tick = rt::make<FindingTick>();
    tick_ = tick.get();
    addChild(tick);
    addFrameScript(1, [this] {
        stop();
        tick_->mouseEnabled = false;
    });
    stop();
    // Has to follow the loop: the layout depends on tileCount(), which counts the tiles added so
    // far.
    poseFrame(1);
}

std::string LetterBoard::tileName(int i) {
    // Appended, not "l" + ...: GCC 12 warns falsely on that form at -O3.
    std::string name = "l";
    name += std::to_string(i);
    return name;
}

FindingTile* LetterBoard::tile(const std::string& name) const {
    for (FindingTile* t : tiles_)
        if (t->name == name) return t;
    return nullptr;
}

rt::Point LetterBoard::tilePlace(int tiles, int frame, int i) {
    // Arguments out of range give a default point instead of reaching the unchecked cache.
    if (tiles < kMinTiles || tiles > kMaxTiles || frame < 1 || frame > 3) return {};
    const auto& places = layout(tiles, frame);
    return i >= 0 && i < static_cast<int>(places.size()) ? places[static_cast<std::size_t>(i)] : rt::Point{};
}

void LetterBoard::poseFrame(int frame) {
    for (int i = 0; i < tileCount(); ++i) {
        const rt::Point p = tilePlace(tileCount(), frame, i);
        tiles_[static_cast<std::size_t>(i)]->x = p.x;
        tiles_[static_cast<std::size_t>(i)]->y = p.y;
    }
}

std::string_view LetterBoard::className() const {
    return kLetterBoardClasses[static_cast<std::size_t>(tileCount() - kMinTiles)];
}

rt::Ref<LetterBoard> makeLetterBoard(int tiles) {
    if (tiles < LetterBoard::kMinTiles || tiles > LetterBoard::kMaxTiles) return nullptr;
    return rt::make<LetterBoard>(tiles);
}
