/*
 * Draws the puzzle: a tray of loose pieces and a target with two hollow letters and unseen drop
 * areas. Pieces, outlines and areas all take their geometry from the same cached glyph outline and
 * the row's cells, which is why a placed piece lines up with its letter. BrokenPart builds one
 * PuzzlePiece per table entry and Together builds one area per entry, with matching numbers. On
 * its first frame a piece shows its small tilted tray look, and on later frames its full-size
 * placed look.
 */
#include "steps/step2/PuzzleArt.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "art/Buttons.h"
#include "art/Palette.h"
#include "runtime/display/Shape.h"
#include "steps/step2/YPStep2.h"

namespace step2 {

namespace {

// How big a loose piece looks in the tray at most: half its size, and no side above this.
constexpr double kTrayLook = 74;
// Measured in the tray's units, because setTrayScale cancels the piece's own scale for the grip.
constexpr double kGripRadius = 36;
constexpr art::Rgb kCapitalColour = art::palette::red;
constexpr art::Rgb kSmallColour = art::palette::blue;

char glyphOf(const PieceRow& row, int piece) { return row.isCapital(piece) ? row.capitalGlyph() : row.smallGlyph(); }

// Turns the cell's fractions into glyph coordinates without clamping, so the cut reaches past the
// ink. With ink at x 10 and width 200, a cell from -0.2 to 0.5 starts at -30 and is 140 wide.
art::Region cellRegion(const PieceRow& row, int piece) {
    const rt::Rect ink = puzzleGlyph(glyphOf(row, piece)).ink;
    const Cell& c = row.cell(piece);
    return art::rectRegion({ink.x + c.x0 * ink.width, ink.y + c.y0 * ink.height, (c.x1 - c.x0) * ink.width,
                            (c.y1 - c.y0) * ink.height});
}

// Wraps round when there are more pieces than colours; piece numbers start at 1, hence the minus
// one.
art::Rgb pieceColour(int piece) { return art::kRainbow[static_cast<std::size_t>(piece - 1) % art::kRainbow.size()]; }

// The drawing of the letter inside one piece's cell, in the glyph's coordinates.
rt::Ref<rt::Shape> cutPiece(const PieceRow& row, int piece, int cellOf) {
    // The glyph and colour follow the piece, but the region follows cellOf. A bar of E can so be
    // drawn in another bar's place and keep its own colour.
    const art::GlyphOutline& outline = puzzleGlyph(glyphOf(row, piece));
    auto shapes = art::cutLetter(outline, {cellRegion(row, cellOf)}, {.colour = pieceColour(piece)});
    return shapes.front();
}

// A slight tilt per piece, so the tray looks tumbled.
double tiltOf(int piece) {
    constexpr double kTilts[] = {-10, 8, -5, 11, -8, 6, -12, 9};
    // Eight angles cover the eight possible pieces: piece 1 gets -10 and piece 4 gets 11. A piece
    // number below 1 would give a negative index.
    return kTilts[(piece - 1) % 8];
}

}  // namespace

// Each outline is built on first use and then kept. Adding to a std::map does not move its other
// entries, so references handed out earlier stay valid.
const art::GlyphOutline& puzzleGlyph(char glyph) {
    static std::map<char, art::GlyphOutline> made;
    auto it = made.find(glyph);
    if (it == made.end()) it = made.emplace(glyph, art::glyphOutline(std::string(1, glyph), kGlyphSize)).first;
    return it->second;
}

// Unlike cellRegion this clamps to the inked box, as tray fitting and drop areas need the visible
// size. With ink at x 10 and width 200, a cell from -0.2 to 0.5 becomes 10 to 110.
rt::Rect cellRect(const PieceRow& row, int piece) {
    const rt::Rect ink = puzzleGlyph(glyphOf(row, piece)).ink;
    const Cell& c = row.cell(piece);
    const double x0 = std::max(0.0, c.x0), y0 = std::max(0.0, c.y0);
    const double x1 = std::min(1.0, c.x1), y1 = std::min(1.0, c.y1);
    return {ink.x + x0 * ink.width, ink.y + y0 * ink.height, (x1 - x0) * ink.width, (y1 - y0) * ink.height};
}

}  // namespace step2

using namespace step2;

// ---------------------------------------------------------------------------------------------
// Piece

PuzzlePiece::PuzzlePiece(const PieceRow& row, int piece)
    : rt::Clip(isSharedBar(row, piece) ? 4 : 2), piece_(piece) {
    name = pieceName(piece);
    // A press anywhere on the piece names the piece.
    mouseChildren = false;

    // Frame 1: centred on the registration point, at 1 / drag scale, tilted.
    auto loose = cutPiece(row, piece, piece);
    const rt::Rect ink = loose->contentBounds();
    // A capital piece with drag scale 5 is drawn at 0.2, so it reaches its true size when picked
    // up at scale 5.
    const double s = 1 / dragScale(row, piece), turn = tiltOf(piece);
    const rt::Point centre{ink.x + ink.width / 2, ink.y + ink.height / 2};
    // Scaling and turning about the origin move the drawing's centre too, so the shift is worked
    // out from the transformed centre. Without a turn, a centre of (100, 50) at 0.2 lands on (20,
    // 10) and the shape goes to (-20, -10).
    const rt::Point moved = rt::Matrix::compose(0, 0, s, s, turn).apply(centre);
    loose->scaleX = loose->scaleY = s;
    loose->rotation = turn;
    loose->x = -moved.x;
    loose->y = -moved.y;

    auto grip = rt::make<rt::Shape>();
    // Fully transparent: the circle widens the touch target round a thin piece without being seen.
    grip->graphics.beginFill(art::palette::white, 0);
    grip->graphics.drawCircle(0, 0, kGripRadius);
    grip->graphics.endFill();
    grip_ = grip;
    looks_.push_back(loose);
    if (isSharedBar(row, piece)) {
        // The order of looks_ is the order of frames, because poseFrame reads entry frame - 1.
        // Frames 2, 3 and 4 show the bar in areas 1, 4 and 3.
        for (int frame = 2; frame <= 4; ++frame) looks_.push_back(cutPiece(row, piece, barAreaOfFrame(frame)));
    } else {
        looks_.push_back(cutPiece(row, piece, piece));
    }
    stop();
    poseFrame(1);
}

void PuzzlePiece::setTrayScale(double s) {
    scaleX = scaleY = s;
    // The inverse scale keeps the grip the same size in the tray: at 2.5 it gets 0.4. Zero or less
    // falls back to 1, which avoids a division by zero.
    grip_->scaleX = grip_->scaleY = s > 0 ? 1 / s : 1;
}

void PuzzlePiece::poseFrame(int frame) {
    removeChildren();
    // Added first, so it lies behind the drawing, and only on the loose frame, so a placed piece
    // has no wide grip.
    if (frame == 1) addChild(grip_);
    if (frame >= 1 && frame <= static_cast<int>(looks_.size())) addChild(looks_[static_cast<std::size_t>(frame - 1)]);
}

// ---------------------------------------------------------------------------------------------
// Tray

BrokenPart::BrokenPart(int letterIndex) : rt::Clip(1), letter_(letterIndex) {
    name = "brokenPart";
    name += static_cast<char>('A' + letterIndex);
    stop();
    const PieceRow* row = pieceRow(letterIndex);
    // A place outside the alphabet leaves a named but empty clip, with no plate, pieces or
    // listener.
    if (!row) return;

    auto plate = rt::make<rt::Shape>();
    plate->name = "plate";
    art::drawButtonPlate(plate->graphics, art::palette::wood, kTrayBox.width, kTrayBox.height, 26);
    // Darker boards inside the rim.
    rt::Graphics& g = plate->graphics;
    const double inset = 12, w = kTrayBox.width - 2 * inset, h = kTrayBox.height - 2 * inset;
    g.beginFill(art::darker(art::palette::wood, 0.12), 1);
    g.drawRoundRect(-w / 2, -h / 2, w, h, 28);
    g.endFill();
    g.lineStyle(2, art::darker(art::palette::wood, 0.3), 0.35);
    for (int i = 1; i < 3; ++i) {
        // Two seams at one and two thirds of the height: with h 300 they lie at -50 and 50.
        const double y = -h / 2 + h * i / 3;
        g.moveTo(-w / 2 + 10, y);
        g.lineTo(w / 2 - 10, y);
    }
    g.noLine();
    plate->x = kTrayBox.x + kTrayBox.width / 2;
    plate->y = kTrayBox.y + kTrayBox.height / 2;
    addChild(plate);

    const double slot = kTrayBox.width / row->pieces;
    for (int k = 1; k <= row->pieces; ++k) {
        auto piece = rt::make<PuzzlePiece>(*row, k);
        const rt::Rect full = cellRect(*row, k);
        // A cell of 200 by 100 gets 74 / 200 = 0.37, and one of 100 by 80 stays at 0.5.
        const double fit = std::min(0.5, kTrayLook / std::max(full.width, full.height));
        // The loose drawing is already shrunk by the drag scale, so multiplying by it here leaves
        // exactly fit as the visible size.
        piece->setTrayScale(dragScale(*row, k) * fit);
        // Half a slot back from k puts the piece in the middle of its slot; odd pieces then sit
        // slightly higher than even ones.
        piece->x = kTrayBox.x + slot * (k - 0.5);
        piece->y = kTrayBox.y + kTrayBox.height / 2 + (k % 2 ? -4 : 5);
        addChild(piece);
    }
    // The key lets onEn2 take off this same listener later.
    addEventListener(rt::events::ENTER_FRAME, [this](rt::Event&) { onEn2(); }, {.key = "onEn2", .owner = this});
}

// While a loose piece of this tray is being dragged, lifts it above its neighbours on every frame.
// Once _done1 is seen during a drag, the listener removes itself.
void BrokenPart::onEn2() {
    auto* step = dynamic_cast<YPStep2*>(ancestor(2));
    if (!step || !step->dragObject) return;
    if (step->_done1) {
        removeEventListener(rt::events::ENTER_FRAME, std::string("onEn2"));
        return;
    }
    rt::Clip* piece = step->dragObject.get();
    if (piece->currentFrame() != 1 || piece->parent() != this) return;
    raiseToTop(piece);
}

// ---------------------------------------------------------------------------------------------
// Target

namespace {

// An outline: frame 1 the hollow letter with a dashed edge, frame 2 the coloured letter;
// one drawing as its child 0, redrawn per frame.
class LetterOutline : public rt::Clip {
public:
    LetterOutline(std::string instance, char glyph, art::Rgb colour) : rt::Clip(2), glyph_(glyph), colour_(colour) {
        name = std::move(instance);
        auto art = rt::make<rt::Shape>();
        art->name = "art";
        // A plain pointer is enough, since the shape is added as a child and stays one. It must be
        // set before poseFrame draws through it.
        art_ = art.get();
        addChild(art);
        stop();
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        // drawn_ starts at 0, so the first call does draw; repeating the same frame then costs no
        // redraw.
        if (frame == drawn_) return;
        drawn_ = frame;
        const art::GlyphOutline& outline = puzzleGlyph(glyph_);
        rt::Graphics& g = art_->graphics;
        g.clear();
        if (frame == 1) {
            g.noLine();
            g.beginFill(0xEAF0F8, 1);
            art::addGlyphPath(g, outline);
            g.endFill();
            art::dashedGuide(g, outline, {.dash = 10, .gap = 7, .width = 4, .colour = 0x8A94A6});
        } else {
            art::letterGraphics(g, outline, {.colour = colour_});
        }
    }

private:
    char glyph_;
    art::Rgb colour_;
    rt::Shape* art_ = nullptr;
    int drawn_ = 0;
};

}  // namespace

Together::Together(int letterIndex) : rt::Clip(1), letter_(letterIndex) {
    name = "together";
    name += static_cast<char>('A' + letterIndex);
    stop();
    const PieceRow* row = pieceRow(letterIndex);
    if (!row) return;
    auto b1 = rt::make<LetterOutline>("b1", row->capitalGlyph(), kCapitalColour);
    b1->x = -kOutlineDx;
    auto b2 = rt::make<LetterOutline>("b2", row->smallGlyph(), kSmallColour);
    b2->x = kOutlineDx;
    // The capital A's outline takes no touches.
    if (letterIndex == 0) b1->mouseEnabled = false;
    addChild(b1);
    addChild(b2);
    for (int k = 1; k <= row->pieces; ++k) {
        // Grown by a margin, so a release slightly beside the cell still counts.
        const rt::Rect cell = cellRect(*row, k).inflated(kAreaMargin);
        auto area = rt::make<rt::Container>();
        area->name = areaName(k);
        auto fill = rt::make<rt::Shape>();
        fill->graphics.beginFill(art::palette::white, 0);
        fill->graphics.drawRect(-cell.width / 2, -cell.height / 2, cell.width, cell.height);
        fill->graphics.endFill();
        area->addChild(fill);
        // The rectangle is drawn around the area's own origin, so the area goes to the cell's
        // centre, shifted by its outline. An outline at -150 with a cell at x 10 and width 100
        // gives -90.
        area->x = (row->isCapital(k) ? b1->x : b2->x) + cell.x + cell.width / 2;
        area->y = cell.y + cell.height / 2;
        addChild(area);
    }
}

// Checks the range before building, so the caller gets null and not the empty clip the constructor
// would leave.
rt::Ref<BrokenPart> makeBrokenPart(int letterIndex) {
    if (letterIndex < 0 || letterIndex >= 26) return nullptr;
    return rt::make<BrokenPart>(letterIndex);
}

// Follows the same rule as makeBrokenPart, so tray and target exist for the same places, 0 to 25.
rt::Ref<Together> makeTogether(int letterIndex) {
    if (letterIndex < 0 || letterIndex >= 26) return nullptr;
    return rt::make<Together>(letterIndex);
}
