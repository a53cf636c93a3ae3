#pragma once
#include <array>
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Shape.h"

// The stand-in art of the elephant jigsaw: a friendly grey elephant cut into five pieces,
// the clip that holds them (ElephantJigsaw), the clip in which it falls apart (ElephantBreakApart), the
// finished elephant's dance and the drag proxies.
namespace elephant {

// One piece: its names on the screen, where its centre lies in the whole elephant (drawing
// units, before kDrawScale) and where it waits in the tray (screen pixels) at which turn.
struct Piece {
    std::string_view tray;   // the tray piece, a child of the elephant clip
    std::string_view proxy;  // the drag proxy, a child of the screen
    std::string_view image;  // the placed-piece image, a child of the elephant clip
    rt::Point anchor;
    rt::Point trayAt;
    double trayRotation;
};

// In the order the placed images lie, bottom first: the near leg under the body, the ear on top.
inline constexpr std::array<Piece, 5> kPieces = {{
    {"elephantleg", "Delephantleg1", "alpha_elephantleg", {-55, 77}, {528, 418}, -18},
    {"elephantbodyp1", "Delephantbodyp1", "alpha_elephantbodyp1", {-15, 15}, {325, 412}, -84},
    {"elephantbodyp2", "Delephantbodyp2", "alpha_elephantbodyp2", {110, 18}, {688, 372}, 7},
    {"elephanthead", "Delephanthead1", "alpha_elephanthead", {-125, 0}, {680, 180}, -9},
    {"elephantsmall", "Delephantsmall1", "alpha_elephantsmall", {-38, -38}, {262, 108}, 14},
}};

// The elephant clip's place on the screen and its scale at rest (it comes back to it after
// the zoom): the art inside it is drawn 1 / kRestScale larger, so it shows at screen size.
inline constexpr rt::Point kCentre{394.4, 246.4};
inline constexpr double kRestScale = 0.627823;
inline constexpr double kInClip = 1 / kRestScale;
// Drawing units to screen pixels.
inline constexpr double kDrawScale = 0.75;

// The piece drawn around its centre, `unit` layout pixels per screen pixel; a ghost is the
// pale outline that marks the piece's place on the board.
rt::Ref<rt::Shape> pieceShape(const Piece& piece, double unit, bool ghost = false);
// The piece's centre in the whole elephant, in the elephant clip's coordinates.
rt::Point placeInClip(const Piece& piece);
// Its tray place, in the elephant clip's coordinates.
rt::Point trayInClip(const Piece& piece);
// The drag proxy: the piece at screen size, hidden and out of sight until a drag shows it.
rt::Ref<rt::Container> proxy(const Piece& piece);

// The break-apart clip (the elephant clip's child "elephant"): frame 1 the whole elephant,
// stopped; played from frame 2 it wobbles, pops and throws its pieces to their tray places;
// at frame 7 it stops and sends the elephant clip to "joinpart".
class ElephantBreakApart : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "el_00_470";
    static constexpr int kFrames = 7;
    ElephantBreakApart();

protected:
    void poseFrame(int frame) override;

private:
    rt::Container* whole_ = nullptr;
    rt::DisplayObject* board_ = nullptr;
    rt::DisplayObject* pop_ = nullptr;
    std::array<rt::DisplayObject*, kPieces.size()> parts_{};
};

// The finished elephant ("elephantAnim"): it bobs, nods and flaps its ear under rising stars,
// looping.
class ElephantDance : public rt::Clip {
public:
    static constexpr int kFrames = 24;
    ElephantDance();

protected:
    void poseFrame(int frame) override;

private:
    rt::Container* body_ = nullptr;
    rt::DisplayObject* head_ = nullptr;
    rt::DisplayObject* ear_ = nullptr;
    std::array<rt::DisplayObject*, 3> stars_{};
};

// The elephant clip: "breakAnim" (frame 1, the whole elephant in its break-apart clip),
// "elephantAnim" (frame 2, the finished elephant) and "joinpart" (frame 5: the board, the five
// placed-piece images, hidden by the frame, and the five tray pieces). Frames 1 and 2 stop.
class ElephantJigsaw : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "jigsaw_467";
    static constexpr int kFrames = 5;
    static constexpr int kJoinFrame = 5;
    ElephantJigsaw();
};

}  // namespace elephant
