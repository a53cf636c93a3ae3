/*
 * Animates the reward screen: the egg, balloon, flying present, heap and scratch card that hide a
 * gift, Pimmi who presents them, the toys and the star bursts. A clip's poseFrame places its
 * children for a given frame, while its frame scripts stop, loop, play sounds or call the reward
 * screen. Clips that need that screen climb a fixed number of parents to find it, so moving one to
 * another nesting level makes the lookup fail. Several rest on a stopped frame until told to play
 * on, and the gift then grows and fades from the frame labelled "zoomAnim".
 */
#include "rewards/RewardClips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "art/Icons.h"
#include "art/Palette.h"
#include "art/Pictures.h"
#include "art/Shapes.h"
#include "rewards/GiftTable.h"
#include "rewards/RewardArt.h"
#include "rewards/RewardScreens.h"
#include "runtime/display/Shape.h"
#include "sound/SoundIds.h"
#include "root/RootStatics.h"
#include "sound/Sounds.h"

using SC = SoundIds;
using P = art::Pose;
using character::beat;
using character::PoseEdit;

namespace rewards {
// Climbs `depth` parents and returns the screen found there. The result is null when the chain
// ends early or the ancestor at that level is something else, so callers test it. The const_cast
// lets a const caller get a screen it can change.
YPRewardScreen* rewardAt(const rt::DisplayObject& from, int depth) {
    const rt::DisplayObject* o = &from;
    for (int i = 0; i < depth && o; ++i) o = o->parent();
    return o ? dynamic_cast<YPRewardScreen*>(const_cast<rt::DisplayObject*>(o)) : nullptr;
}
}  // namespace rewards

namespace {

// The zoom after "zoomAnim": the gift grows to the middle of the stage and fades.
void poseZoom(rt::DisplayObject& gift, int frame, int from, int to, rt::Point rest) {
    // Frames before `from` give t = 0, the gift at rest at full size, and frames after `to` hold
    // the end state; `to` must be larger than `from`. Halfway from 2 to 26, at frame 14, t is 0.5:
    // scale 2.1, 30 higher, still opaque. The fade takes the last fifth, so t = 0.9 gives alpha
    // 0.5.
    const double t = frame < from ? 0 : std::min(1.0, double(frame - from) / double(to - from));
    gift.scaleX = gift.scaleY = 1 + 2.2 * t;
    gift.x = rest.x;
    gift.y = rest.y - 60 * t;
    gift.alpha = t < 0.8 ? 1 : 1 - (t - 0.8) * 5;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Gift clip

GiftClip::GiftClip(double size) : rt::Clip(gifts::kCount), size_(size) {
    for (int n = 1; n <= gifts::kCount; ++n) addLabel(n, gifts::label(n));
    mouseChildren = false;
    auto holder = rt::make<rt::Container>();
    holder_ = holder.get();
    addChild(holder);
    stop();
    // A virtual call from the base constructor cannot reach this override, so frame 1 is posed
    // here, once holder_ exists.
    poseFrame(1);
}

// Empties the holder before adding, so one picture hangs there at a time.
void GiftClip::poseFrame(int frame) {
    while (holder_->numChildren() > 0) holder_->removeChildAt(0);
    // Frames count from 1 and the table from 0; a frame outside the range shows the nearest gift,
    // so frame 0 also gives entry 0.
    const int i = std::clamp(frame, 1, gifts::kCount) - 1;
    holder_->addChild(art::picture(gifts::kGifts[static_cast<std::size_t>(i)].picture, size_));
}

// ---------------------------------------------------------------------------------------------
// Pimmi's clips

YPRewardScreen* RewardPimmi::host() const { return rewards::rewardAt(*this, 2); }

// The screen is looked up when the frame plays, because at construction the clip has no parent
// yet. Outside a reward screen the frame passes in silence.
void RewardPimmi::voiceAt(int frame, int id) {
    addFrameScript(frame, [this, id] {
        if (host()) sounds::play(id);
    });
}

namespace {

using rewards::art_kit::mirrored;

// Pimmi stands on the right and the presented object waits on her left.
art::PoseSpec towardsObject(P pose) { return mirrored(art::poseSpec(pose)); }
art::PoseSpec pointing(art::Mouth mouth = art::Mouth::Smile, double arm = 82) {
    art::PoseSpec s = towardsObject(P::Point);
    s.mouth = mouth;
    s.armR = arm;
    return s;
}
// Hugging the gift to her tummy with both arms.
art::PoseSpec holding(P pose, double lift = -1, art::Mouth mouth = art::Mouth::Grin, double legs = 0) {
    // A negative lift and legs = 0 mean: keep what the pose brings. The mouth is replaced in every
    // case.
    art::PoseSpec s = art::poseSpec(pose);
    s.armL = s.armR = -58;
    if (lift >= 0) s.lift = lift;
    s.mouth = mouth;
    if (legs != 0) s.legL = s.legR = legs;
    return s;
}

constexpr double kHeld = -100, kOverHead = -290;
// The gift in her arms: it follows her hop.
rt::Ref<GiftClip> heldGift() {
    // The caller keeps a raw pointer and hands the Ref to addChild, so the pointer is good as long
    // as the gift stays a child.
    auto g = rt::make<GiftClip>();
    g->name = "gift";
    g->scaleX = g->scaleY = 0.75;
    g->y = kHeld;
    return g;
}
}  // namespace

PimmiNormalReward::PimmiNormalReward()
    : RewardPimmi(40, {beat(1, P::Normal), beat(12, P::LookLeft), beat(20, P::Blink), beat(24, P::Normal),
                       beat(32, P::LookRight), beat(40, P::Normal)}) {}

// The first open mouth falls on frame 8, the frame of the voice. The tapping comes from the second
// arm value, which swings 60, 95, 60 at frames 22, 25 and 28.
PimmiCrackEgg::PimmiCrackEgg()
    : RewardPimmi(36, {beat(1, P::Normal), beat(4, pointing()), beat(8, pointing(art::Mouth::TalkOpen)),
                       beat(12, pointing(art::Mouth::TalkClosed)), beat(16, pointing(art::Mouth::TalkOpen)),
                       // Knock, knock: a little fist taps the air.
                       beat(22, PoseEdit(P::Happy).arms(150, 60)), beat(25, PoseEdit(P::Happy).arms(150, 95)),
                       beat(28, PoseEdit(P::Happy).arms(150, 60)), beat(31, pointing()), beat(36, P::Normal)}) {
    voiceAt(8, SC::SOUND_BREAKANEGG);
}

PimmiCatchFlyingGift::PimmiCatchFlyingGift()
    : RewardPimmi(36, {beat(1, P::Normal), beat(4, pointing(art::Mouth::Smile, 100)),
                       beat(8, pointing(art::Mouth::TalkOpen, 100)), beat(13, pointing(art::Mouth::TalkClosed, 100)),
                       // Reaching up to catch it.
                       beat(18, PoseEdit(P::Jump).arms(150, 175).look(-1, -1)),
                       beat(24, PoseEdit(P::Happy).arms(120, 165).look(-1, -1)), beat(30, pointing()),
                       beat(36, P::Normal)}) {
    voiceAt(8, SC::SOUND_UNWRAPGIFT);
}

PimmiBurstBalloons::PimmiBurstBalloons()
    : RewardPimmi(36, {beat(1, P::Normal), beat(4, pointing(art::Mouth::Smile, 118)),
                       beat(8, pointing(art::Mouth::TalkOpen, 118)), beat(13, pointing(art::Mouth::TalkClosed, 118)),
                       // Pop! A clap, then a happy bounce.
                       beat(18, P::ClapOpen), beat(21, P::Clap), beat(26, P::Happy), beat(31, pointing(art::Mouth::Grin, 118)),
                       beat(36, P::Normal)}) {
    voiceAt(8, SC::SOUND_BURSTBALLOONTOGETGIFT);
}

PimmiScratch::PimmiScratch()
    : RewardPimmi(36, {beat(1, P::Normal), beat(4, pointing()), beat(8, pointing(art::Mouth::TalkOpen)),
                       // Rubbing the air back and forth.
                       beat(14, PoseEdit(P::Happy).arms(12, 70).look(-1)), beat(18, PoseEdit(P::Happy).arms(12, 100).look(-1)),
                       beat(22, PoseEdit(P::Happy).arms(12, 70).look(-1)), beat(26, PoseEdit(P::Happy).arms(12, 100).look(-1)),
                       beat(30, pointing()), beat(36, P::Normal)}) {
    voiceAt(8, SC::SOUND_SCRATCH);
}

PimmiGrabGifts::PimmiGrabGifts()
    : RewardPimmi(40, {beat(1, P::Normal), beat(2, P::Happy), beat(8, P::Jump), beat(15, P::Clap),
                       // Hugging the gift to her tummy, swaying.
                       beat(20, PoseEdit(P::Clap).arms(-58, -58).lift(0).props(art::Props::Sparkles)),
                       beat(27, PoseEdit(P::Clap).arms(-58, -58).lift(0).lean(-5).tilt(-6).props(art::Props::Sparkles)),
                       beat(34, PoseEdit(P::Clap).arms(-58, -58).lift(0).lean(5).tilt(6).props(art::Props::Sparkles)),
                       beat(40, P::Normal)}) {
    auto g = rt::make<GiftClip>();
    g->name = "gift";
    g->scaleX = g->scaleY = 0.55;
    g->y = -98;
    gift = g.get();
    addChild(g);
    addFrameScript(2, [this] {
        static constexpr int kLines[] = {SC::SOUND_DIDYOULIKETHEGIFT, SC::SOUND_KEEPPLAYING, SC::SOUND_ISNTITANICEGIFT};
        const int pick = GameStatics::randomRange(1, 3);
        if (host()) sounds::play(kLines[pick - 1]);
    });
    poseFrame(1);
}

void PimmiGrabGifts::poseFrame(int frame) {
    // The base goes first: pimmi().pose() must already hold this frame's pose when the gift copies
    // her lean.
    PimmiPoseClip::poseFrame(frame);
    if (!gift) return;
    // Shown from 20 to 39, the frames of the hug; at 40 she is back in her normal pose. A lean of
    // -5 moves the gift 10 to the left and tilts it along with her.
    gift->visible = frame >= 20 && frame < 40;
    gift->rotation = pimmi().rotation + pimmi().pose().lean;
    gift->x = pimmi().pose().lean * 2;
}

PimmiComeOnReward::PimmiComeOnReward()
    : RewardPimmi(32, {beat(1, P::Normal), beat(3, P::Beckon), beat(8, P::BeckonIn), beat(13, P::Beckon),
                       beat(18, P::BeckonIn), beat(24, P::Beckon), beat(32, P::Normal)}) {
    voiceAt(4, SC::SOUND_PIMMICOMEON);
}

namespace {
// Arms folded, tapping a foot quickly and looking about.
character::Performance waitingBeats() {
    // f runs 2, 5, 8 and so on, and f / 3 gives 0, 1, 2, so tapping and standing take turns every
    // three frames. She looks one way up to f = 11 and the other from 14 on.
    character::Performance beats{beat(1, P::Normal)};
    for (int f = 2; f < PimmiWaitingReward::kFrames; f += 3) {
        const bool tap = (f / 3) % 2 == 0;
        const double look = f < 14 ? -0.7 : 0.7;
        beats.push_back(beat(f, tap ? PoseEdit(P::WaitingTap).legs(28, 0).tilt(5).look(look, -0.4)
                                    : PoseEdit(P::Waiting).look(look, -0.4)));
    }
    beats.push_back(beat(PimmiWaitingReward::kFrames, P::Waiting));
    return beats;
}
}  // namespace

PimmiWaitingReward::PimmiWaitingReward()
    : RewardPimmi(kFrames, waitingBeats()) {
    voiceAt(2, SC::SOUND_PIMMIWAITING);
    // Counts a finished wait on the screen, then starts again at 2, skipping the normal pose of
    // frame 1 but passing the voice once more. With no screen the script does nothing.
    addFrameScript(kFrames, [this] {
        if (YPRewardScreen* s = host()) {
            ++s->waitingCntr;
            gotoAndPlay(2);
        }
    });
}

namespace {
// Presents Pimmi tosses onto the heap, in her clip's frame (the heap stands left of her).
constexpr struct { int start; double tx, ty; art::Rgb paper, ribbon; } kTosses[] = {
    {50, -470, -120, art::palette::green, art::palette::yellow}, {56, -300, -100, art::palette::orange, art::palette::blue},
    {62, -420, -190, art::palette::sky, art::palette::pink},     {68, -330, -180, art::palette::yellow, art::palette::red},
    {74, -380, -90, art::palette::violet, art::palette::lime},   {80, -250, -150, art::palette::red, art::palette::yellow},
};
// The last toss in kTosses starts at 80 and lands at 94, one frame before the clip ends and adds
// the gifts; a later start or a longer flight would be cut off.
constexpr int kTossFrames = 14, kGiftTossStart = 40;

// Where a tossed present flies: from her raised hands in an arc to (tx, ty), spinning.
void poseToss(rt::DisplayObject& o, int frame, int start, double tx, double ty, double fromY) {
    // Both ends count as visible, so a present shows for 15 frames. For the toss that starts at 50
    // towards (-470, -120) from height -230, frame 57 gives t = 0.5: x = -235, y = -175 - 160 =
    // -335, rotation -150.
    const double t = double(frame - start) / kTossFrames;
    o.visible = t >= 0 && t <= 1;
    if (!o.visible) return;
    o.x = tx * t;
    // A straight line between the two heights with a half sine on top, which is 0 at both ends, so
    // start and landing are exact.
    o.y = fromY + (ty - fromY) * t - 160 * std::sin(M_PI * t);
    o.rotation = -300 * t;
}
}  // namespace

PimmiThrowGift::PimmiThrowGift()
    : RewardPimmi(95, {beat(1, holding(P::Jump)), beat(10, holding(P::Happy, 0)), beat(15, holding(P::Happy, 0)),
                       beat(18, holding(P::Happy, 0, art::Mouth::TalkOpen)),
                       beat(30, holding(P::Happy, 0, art::Mouth::TalkClosed)),
                       beat(36, PoseEdit(P::Happy).arms(170, 170).lean(6).mouth(art::Mouth::Grin)),
                       // The big toss to the left, then one present after another.
                       beat(kGiftTossStart, PoseEdit(P::Happy).arms(150, 110).lean(-8).look(-1, -1)),
                       beat(48, PoseEdit(P::Happy).arms(60, 150).lean(-4).look(-1)),
                       beat(52, PoseEdit(P::Happy).arms(150, 80).lean(-6).look(-1)),
                       beat(58, PoseEdit(P::Happy).arms(60, 150).lean(-4).look(-1)),
                       beat(64, PoseEdit(P::Happy).arms(150, 80).lean(-6).look(-1)),
                       beat(70, PoseEdit(P::Happy).arms(60, 150).lean(-4).look(-1)),
                       beat(76, PoseEdit(P::Happy).arms(150, 80).lean(-6).look(-1)),
                       beat(82, PoseEdit(P::Happy).arms(60, 150).lean(-4).look(-1)), beat(89, P::Jump),
                       beat(95, P::Normal)},
                  false) {
    // tossed_ keeps the order of kTosses, because poseFrame pairs them by index. The presents lie
    // behind the gift, which is added after them.
    for (const auto& t : kTosses) {
        auto s = rt::make<rt::Shape>();
        rewards::art_kit::drawPresent(s->graphics, 0, 0, 56, t.paper, t.ribbon);
        s->visible = false;
        tossed_.push_back(s.get());
        addChild(s);
    }
    auto g = heldGift();
    gift = g.get();
    addChild(g);
    voiceAt(15, SC::SOUND_GRABMOREANDMOREGIFTS);
    voiceAt(89, SC::SOUND_APPEAR4SOUND);
    addFrameScript(95, [this] {
        stop();
        if (YPRewardScreen* s = host()) s->addGifts();
    });
    poseFrame(1);
}

void PimmiThrowGift::poseFrame(int frame) {
    PimmiPoseClip::poseFrame(frame);
    if (!gift) return;
    // Held to her tummy, lifted over her head from frame 30, then tossed.
    const double up = std::clamp((frame - 30) / 6.0, 0.0, 1.0);
    // Frame 33 gives up = 0.5 and -195, less her own lift, which is subtracted because up is
    // negative. From 36 the gift stays over her head, and its toss at 40 starts from that same
    // height, without a jump.
    const double overHead = kHeld + (kOverHead - kHeld) * up - pimmi().pose().lift;
    if (frame < kGiftTossStart) {
        gift->visible = true;
        gift->x = 0;
        gift->y = overHead;
        gift->rotation = 0;
    } else {
        // Onto the top of the heap, where the shining one will stand.
        poseToss(*gift, frame, kGiftTossStart, -364, -280, overHead);
    }
    for (std::size_t i = 0; i < tossed_.size(); ++i)
        poseToss(*tossed_[i], frame, kTosses[i].start, kTosses[i].tx, kTosses[i].ty, -230);
}

PimmiJumpBody::PimmiJumpBody()
    : RewardPimmi(23, {beat(1, holding(P::Happy)), beat(2, holding(P::Happy)), beat(5, holding(P::Happy, 0)),
                       beat(7, holding(P::Jump, 6, art::Mouth::Grin, -6)), beat(11, holding(P::Jump, 60)),
                       beat(16, holding(P::Jump, 50)), beat(21, holding(P::Happy, 0, art::Mouth::Grin, -8)),
                       beat(23, holding(P::Happy, 0))}) {
    auto g = heldGift();
    gift = g.get();
    addChild(g);
    // This body sits inside PimmiJump, one level deeper than that clip, hence 3 and not 2. The
    // count lives on the screen and grows once per pass; passes after the second are silent.
    addFrameScript(7, [this] {
        YPRewardScreen* s = rewards::rewardAt(*this, 3);
        if (!s) return;
        ++s->loopCntH1;
        if (s->loopCntH1 == 1) sounds::play(SC::SOUND_JUMP1);
        if (s->loopCntH1 == 2) sounds::play(SC::SOUND_JUMP2);
    });
    // Loops without an end of its own; the enclosing PimmiJump keeps the time.
    addFrameScript(23, [this] { gotoAndPlay(2); });
    poseFrame(1);
}

void PimmiJumpBody::poseFrame(int frame) {
    PimmiPoseClip::poseFrame(frame);
    if (gift) gift->y = kHeld - pimmi().pose().lift;
}

// A timer round the body: it waits on frame 1 until played, runs to kFrames while the body loops
// on its own timeline, then asks the screen for the throw.
PimmiJump::PimmiJump() : rt::Clip(kFrames) {
    auto body = rt::make<PimmiJumpBody>();
    body->name = "pimmiJump2";
    pimmiJump2 = body.get();
    addChild(body);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kFrames, [this] {
        stop();
        if (YPRewardScreen* s = rewards::rewardAt(*this, 2)) s->throwGift();
    });
}

// ---------------------------------------------------------------------------------------------
// Egg

namespace {

constexpr art::Rgb kShell = 0xFFF6DC, kShellRim = 0xC08A3E, kCrack = 0x6B4424;
constexpr int kSeamTeeth = 6;

// The egg's halves: the upper dome (rx 75, ry 100) and the lower (rx 75, ry 75) meet at a
// zigzag seam round y = 0, hidden under a pink zigzag band until the top lifts off.
std::vector<rt::Point> eggHalf(bool upper) {
    // The first 29 points run along the dome from left to right and the rest come back along the
    // seam from right to left, closing the shape. drawEggHalf relies on that order for its
    // outline.
    std::vector<rt::Point> pts;
    const int n = 28;
    for (int k = 0; k <= n; ++k) {
        const double a = M_PI * k / n;
        pts.push_back({-75 * std::cos(a), (upper ? -100.0 : 75.0) * std::sin(a)});
    }
    for (int k = kSeamTeeth; k >= 0; --k) pts.push_back({-75 + k * 150.0 / kSeamTeeth, k % 2 ? -12.0 : 6.0});
    return pts;
}

void drawEggHalf(rt::Graphics& g, bool upper, int cracks) {
    g.clear();
    const auto pts = eggHalf(upper);
    g.noLine();
    g.beginRadialGradient({{0, 0xFFFFFF}, {1, kShell}}, -25, -40, 150, -25, -40);
    g.drawPolygon(pts);
    g.endFill();
    struct Spot { double x, y, r; art::Rgb c; };
    static constexpr Spot kUpper[] = {{-36, -50, 11, art::palette::sky}, {18, -78, 9, art::palette::green},
                                      {42, -40, 10, art::palette::yellow}, {-8, -36, 7, art::palette::pink}};
    static constexpr Spot kLower[] = {{-42, 38, 9, art::palette::sky}, {30, 46, 10, art::palette::green},
                                      {-4, 58, 7, art::palette::yellow}};
    g.lineStyle(2, art::darker(art::palette::sky, 0.3), 0.4);
    for (const Spot& s : upper ? std::span<const Spot>(kUpper) : std::span<const Spot>(kLower)) {
        g.beginFill(s.c);
        g.drawCircle(s.x, s.y, s.r);
        g.endFill();
    }
    if (upper) {
        g.noLine();
        g.beginFill(0xFFFFFF, 0.75);
        g.drawEllipse(-52, -78, 16, 28);
        g.endFill();
    } else {
        // The band just under the seam.
        std::vector<rt::Point> band;
        for (int k = 0; k <= kSeamTeeth; ++k) band.push_back({-75 + k * 150.0 / kSeamTeeth, k % 2 ? -12.0 : 6.0});
        for (int k = kSeamTeeth; k >= 0; --k) band.push_back({-72 + k * 144.0 / kSeamTeeth, (k % 2 ? -12.0 : 6.0) + 16});
        g.lineStyle(2, art::darker(art::palette::pink, 0.35));
        g.beginFill(art::palette::pink);
        g.drawPolygon(band);
        g.endFill();
    }
    // The outline round the dome only, so the closed egg shows no seam.
    g.lineStyle(4, kShellRim);
    // 28 matches n in eggHalf; change both together, or the outline stops short or runs into the
    // seam.
    g.moveTo(pts[0].x, pts[0].y);
    for (int k = 1; k <= 28; ++k) g.lineTo(pts[static_cast<std::size_t>(k)].x, pts[static_cast<std::size_t>(k)].y);
    if (!upper || cracks == 0) return;
    // Cracks spreading up from the seam: one after the first tap, a web after the second.
    static constexpr rt::Point kCracks[][4] = {
        {{8, -10}, {-2, -32}, {14, -50}, {4, -70}},
        {{-44, -6}, {-30, -26}, {-48, -44}, {-40, -58}},
        {{46, -4}, {56, -26}, {40, -44}, {50, -62}},
        {{14, -50}, {30, -58}, {36, -74}, {30, -86}},
    };
    g.lineStyle(4, kCrack);
    // Stage 1 draws the first line alone. The fourth line starts at (14, -50), a point of the
    // first, so it reads as a branch.
    const int lines = cracks == 1 ? 1 : 4;
    for (int c = 0; c < lines; ++c) {
        g.moveTo(kCracks[c][0].x, kCracks[c][0].y);
        for (int k = 1; k < 4; ++k) g.lineTo(kCracks[c][k].x, kCracks[c][k].y);
    }
}

}  // namespace

// The gift is added first and so lies behind both halves of the shell. The stops at 1, 21 and 47
// give the clip three rests: closed egg, gift out, zoom done; the label at 22 is the way on from
// the second.
CrackingEgg::CrackingEgg() : rt::Clip(47) {
    mouseChildren = false;
    addLabel(22, "zoomAnim");
    auto g = rt::make<GiftClip>();
    g->name = "giftMC";
    giftMC = g.get();
    addChild(g);
    auto shell = rt::make<rt::Shape>();
    shell_ = shell.get();
    addChild(shell);
    auto top = rt::make<rt::Shape>();
    top_ = top.get();
    addChild(top);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(21, [this] {
        stop();
        if (rewards::rewardAt(*this, 2)) sounds::play(SC::SOUND_GETGIFT);
    });
    addFrameScript(47, [this] { stop(); });
    poseFrame(1);
}

void CrackingEgg::poseFrame(int frame) {
    // Whole up to frame 4, cracked at 5, a web of cracks at 9; the top lifts off from 10.
    const int cracks = frame >= 9 ? 2 : frame >= 5 ? 1 : 0;
    // The halves are redrawn when the crack stage changes, not on each frame. drawnCracks_ must
    // start at a value other than 0, or the first pose would leave the shell empty.
    if (cracks != drawnCracks_) {
        drawnCracks_ = cracks;
        drawEggHalf(shell_->graphics, false, 0);
        drawEggHalf(top_->graphics, true, cracks);
    }
    // Runs from frame 10 to 18. At 14 it is 0.5, which puts the top at (-30, -45), turned by -30;
    // the squared term slows the climb.
    const double open = frame < 10 ? 0 : std::min(1.0, (frame - 10) / 8.0);
    top_->x = -60 * open;
    top_->y = -110 * open + 40 * open * open;
    top_->rotation = -60 * open;
    top_->alpha = frame < 22 ? 1 : std::max(0.0, 1 - (frame - 22) / 8.0);
    // The gift rises out of the lower shell.
    giftMC->visible = frame >= 12;
    // Reaches 1 at frame 21, so the gift is then at full size and at y = -90, exactly the rest
    // point poseZoom takes over from at 22. Change one and the other must follow, or the gift
    // jumps.
    const double rise = frame < 12 ? 0 : std::min(1.0, (frame - 12) / 9.0);
    if (frame < 22) {
        giftMC->scaleX = giftMC->scaleY = 0.5 + 0.5 * rise;
        giftMC->x = 0;
        giftMC->y = -20 - 70 * rise;
        giftMC->alpha = 1;
    } else {
        poseZoom(*giftMC, frame, 22, 47, {0, -90});
    }
}

BigEgg::BigEgg() : rt::Clip(2) {
    // A little wooden stool with a cushion the egg sits on; its legs stand on the floor.
    auto stand = rt::make<rt::Shape>();
    auto& g = stand->graphics;
    g.lineStyle(4, art::darker(art::palette::wood, 0.35));
    g.beginFill(art::palette::wood);
    for (double x : {-62.0, 50.0}) g.drawRoundRect(x, 92, 14, 74, 6);
    g.endFill();
    g.beginFill(art::lighter(art::palette::wood, 0.2));
    g.drawEllipse(-85, 84, 170, 28);
    g.endFill();
    g.lineStyle(4, art::darker(art::palette::violet, 0.3));
    g.beginFill(art::lighter(art::palette::violet, 0.25));
    g.drawEllipse(-92, 52, 184, 44);
    g.endFill();
    g.noLine();
    g.beginFill(art::palette::yellow);
    for (double x : {-92.0, 92.0}) g.drawCircle(x, 76, 7);
    g.endFill();
    addChild(stand);
    auto e = rt::make<CrackingEgg>();
    e->name = "egg2";
    egg2 = e.get();
    addChild(e);
    stop();
}

// ---------------------------------------------------------------------------------------------
// Flying gift

namespace {

constexpr double kWrapSize = 130;
constexpr art::Rgb kPaper = art::palette::pink, kRibbon = art::palette::yellow;

// Where the paper tears, by how much is gone: 0 none, 1 a corner, 2 half, 3 a last scrap.
double paperTear(int torn) {
    // In units of the present's width, so 0.3 tears along x - y = 39 for a width of 130 and takes
    // the upper right corner. Infinity switches the tearing off in drawPresent. Values of torn
    // outside 0 to 3 use the nearest entry.
    static constexpr double kTears[] = {std::numeric_limits<double>::infinity(), 0.3, -0.05, -0.55};
    return kTears[std::clamp(torn, 0, 3)];
}

rt::Ref<rt::Shape> wrapping(int torn) {
    auto s = rt::make<rt::Shape>();
    rewards::art_kit::drawPresent(s->graphics, 0, 0, kWrapSize, kPaper, kRibbon, paperTear(torn));
    return s;
}

// Feathered wings that flap on a wrapped present, SOUND_FLAP at frame 2 of every pass.
void addWings(rt::Clip& c, int depth) {
    // Call this before adding other children: flapWings turns children 0 and 1, which have to be
    // the left and the right wing.
    for (int side : {-1, 1}) {
        auto w = rt::make<rt::Shape>();
        auto& g = w->graphics;
        g.lineStyle(3, art::darker(art::palette::sky, 0.35));
        // Three feathers, the longest on top; the root sits at the box's side.
        static constexpr double kFeathers[][3] = {{48, 2, 22}, {62, -12, 24}, {78, -28, 26}};
        for (const auto& f : kFeathers) {
            g.beginFill(f[0] > 70 ? art::palette::white : art::lighter(art::palette::sky, 0.75));
            // The left wing mirrors the right: a feather of 48 spans -6 to 42 on the right and -42
            // to 6 on the left. Both overlap the shape's origin, the point it turns round.
            g.drawEllipse(side > 0 ? -6 : 6 - f[0], f[1], f[0], f[2]);
            g.endFill();
        }
        w->x = side * 50;
        w->y = -10;
        c.addChild(w);
    }
    c.addFrameScript(2, [&c, depth] {
        if (rewards::rewardAt(c, depth)) sounds::play(SC::SOUND_FLAP);
    });
}

// Wings beat and the present bobs in the air with them.
void flapWings(rt::Clip& c, int frame) {
    // Opposite signs raise and lower both tips together. The wave has a period of 8 frames, the
    // length of the clips that call this, so the loop has no seam.
    for (int i = 0; i < 2 && i < c.numChildren(); ++i)
        c.getChildAt(i)->rotation = (i == 0 ? 1 : -1) * 28 * std::sin(frame * M_PI / 4);
    c.y = -8 * std::sin(frame * M_PI / 4 + 0.8);
}

// The outer paper: a full present with wings.
class WingedGift : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "gift3fdf_1322";
    WingedGift() : rt::Clip(8) {
        mouseChildren = false;
        addWings(*this, 2);
        addChild(wrapping(0));
    }

protected:
    void poseFrame(int frame) override { flapWings(*this, frame); }
};

// A scrap of paper tearing off and fluttering down.
class PaperScrap : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "jkjk9_1328";
    PaperScrap() : rt::Clip(8) {
        auto s = rt::make<rt::Shape>();
        s->graphics.lineStyle(2, art::darker(kPaper, 0.45));
        s->graphics.beginFill(kPaper);
        s->graphics.drawPolygon({{-34, -16}, {-10, -22}, {6, -14}, {30, -20}, {26, 8}, {4, 14}, {-12, 6}, {-30, 14}});
        s->graphics.endFill();
        s->graphics.noLine();
        s->graphics.beginFill(art::lighter(kPaper, 0.55));
        s->graphics.drawCircle(-14, -4, 5);
        s->graphics.drawCircle(14, -2, 5);
        s->graphics.endFill();
        strip_ = s.get();
        addChild(s);
        addFrameScript(2, [this] {
            // Four levels: the inner container, the winged gift, FlyingGift, the screen.
            if (rewards::rewardAt(*this, 4)) sounds::play(SC::SOUND_PAPERTEAR);
        });
        addFrameScript(8, [this] { stop(); });
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        strip_->x = 40 + 10.0 * frame;
        strip_->y = -40 + 14.0 * frame;
        strip_->rotation = 20.0 * frame;
        strip_->alpha = 1 - frame / 9.0;
    }

private:
    rt::Shape* strip_;
};

// The gift in the torn paper with the falling scrap.
class TornGiftInner : public rt::Container {
public:
    // Gift at the back, torn paper over it, scrap in front, so the gift shows where the paper is
    // gone.
    explicit TornGiftInner(int torn) {
        auto g = rt::make<GiftClip>();
        g->name = "giftMC";
        addChild(g);
        addChild(wrapping(torn));
        auto tear = rt::make<PaperScrap>();
        tear->name = "tear";
        addChild(tear);
    }
};

// Frames 2 and 3: the paper partly gone.
class WingedTornGift : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "gift3copy_1326";
    explicit WingedTornGift(int torn) : rt::Clip(8) {
        mouseChildren = false;
        addWings(*this, 2);
        auto inner = rt::make<TornGiftInner>(torn);
        inner->name = "flyingGift3";
        addChild(inner);
    }

protected:
    void poseFrame(int frame) override { flapWings(*this, frame); }
};

// Frame 4: the last scrap of paper tears away and the wings drop off.
class UnwrappingGift : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "gift3copy5_1334";
    UnwrappingGift() : rt::Clip(10) {
        mouseChildren = false;
        auto g = rt::make<GiftClip>();
        g->name = "giftMC";
        addChild(g);
        auto cover = wrapping(3);
        cover_ = cover.get();
        addChild(cover);
        addFrameScript(2, [this] {
            if (rewards::rewardAt(*this, 2)) sounds::play(SC::SOUND_PAPERTEAR);
        });
        addFrameScript(10, [this] {
            stop();
            if (rewards::rewardAt(*this, 2)) sounds::play(SC::SOUND_GETGIFT);
        });
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        // At frame 10 the scrap is at (-60, 120) and its alpha is 0, so it need not be removed.
        cover_->alpha = 1 - frame / 10.0;
        cover_->x = -6.0 * frame;
        cover_->y = 12.0 * frame;
        cover_->rotation = -6.0 * frame;
    }

private:
    rt::Shape* cover_;
};

}  // namespace

// Frames 1 to 4 each place a more unwrapped present, frame 5 shows the bare gift and 6 to 30 are
// its zoom. The clip stops on each of the first five frames, so something outside has to step it
// on.
FlyingGift::FlyingGift() : rt::Clip(30) {
    auto named = [](rt::Ref<rt::DisplayObject> o) {
        o->name = "flyingGift2";
        return o;
    };
    // The factories take `named` by copy, as they may run after this constructor has returned. All
    // four wrappings get one name, so a search by name need not know the stage.
    place(1, 1, [named] { return named(rt::make<WingedGift>()); });
    place(2, 2, [named] { return named(rt::make<WingedTornGift>(1)); });
    place(3, 3, [named] { return named(rt::make<WingedTornGift>(2)); });
    place(4, 4, [named] { return named(rt::make<UnwrappingGift>()); });
    auto g = rt::make<GiftClip>();
    g->name = "giftMC";
    giftMC = g.get();
    addChild(g);
    g->visible = false;
    addLabel(6, "zoomAnim");
    for (int f : {1, 2, 3, 4, 5, 30}) addFrameScript(f, [this] { stop(); });
}

void FlyingGift::poseFrame(int frame) {
    giftMC->visible = frame >= 5;
    poseZoom(*giftMC, frame, 6, 30, {0, 0});
}

// ---------------------------------------------------------------------------------------------
// Balloon

namespace {

// Waits unseen on frame 1, bursts over frames 2 to 7 and ends hidden on 8 with the sound of the
// gift.
class BalloonPop : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "blast_balloNNEWxxcopy_1401";
    BalloonPop() : rt::Clip(8) {
        auto b = art::burst(80, art::palette::red);
        pop_ = b.get();
        addChild(b);
        addFrameScript(1, [this] { stop(); });
        addFrameScript(8, [this] {
            stop();
            if (rewards::rewardAt(*this, 2)) sounds::play(SC::SOUND_GETGIFT);
        });
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        pop_->visible = frame >= 2 && frame < 8;
        pop_->scaleX = pop_->scaleY = 0.4 + 0.12 * frame;
        pop_->alpha = 1 - frame / 10.0;
    }

private:
    rt::Shape* pop_;
};

class BobbingBalloon : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "ballon_anime_FLYcopyxx_1397";
    BobbingBalloon() : rt::Clip(9) {
        mouseChildren = false;
        auto b = art::balloon(art::palette::red, 120);
        b->name = "balloon3";
        addChild(b);
        addFrameScript(1, [this] { stop(); });
        addFrameScript(9, [this] { gotoAndPlay(2); });
    }

protected:
    // Eight frames make one full wave: frame 9 is back at 0 and frame 2 carries on from there. The
    // child moves rather than the clip, whose own y belongs to BalloonReward.
    void poseFrame(int frame) override { getChildAt(0)->y = 6 * std::sin((frame - 1) * M_PI / 4); }
};

}  // namespace

// Frames 1 to 20 raise the balloon, 21 shows it gone and 22 to 47 zoom the gift. The gift is added
// first, so balloon, tap target and burst lie over it.
BalloonReward::BalloonReward() : rt::Clip(47) {
    addLabel(20, "end");
    addLabel(22, "zoomAnim");
    auto g = rt::make<GiftClip>();
    g->name = "giftMC";
    g->y = 150;
    giftMC = g.get();
    addChild(g);
    auto b2 = rt::make<BobbingBalloon>();
    b2->name = "balloon2";
    balloon2 = b2.get();
    addChild(b2);
    // The tap target over the balloon's body.
    auto hit = rt::make<rt::Shape>();
    hit->name = "balloon2MC";
    hit->mouseEnabled = true;
    hit->graphics.beginFill(0xFFFFFF, 0.01);
    hit->graphics.drawEllipse(-70, -80, 140, 160);
    hit->graphics.endFill();
    addChild(hit);
    auto bl = rt::make<BalloonPop>();
    bl->name = "blast";
    blast = bl.get();
    addChild(bl);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(20, [this] {
        stop();
        balloon2->gotoAndPlay(2);
    });
    addFrameScript(47, [this] { stop(); });
    poseFrame(1);
}

void BalloonReward::poseFrame(int frame) {
    // Rises from below the floor to its place, then pops at frame 21.
    const double t = std::min(1.0, (frame - 1) / 19.0);
    // Starts 420 below and slows towards its place: halfway, at t = 0.5, 105 is left, and from
    // frame 20 on it is 0.
    const double lift = 420 * (1 - t) * (1 - t);
    balloon2->y = lift - 240;
    getChildByName("balloon2MC")->y = lift - 240;
    balloon2->visible = frame <= 20;
    blast->y = balloon2->y;
    if (frame <= 21) {
        giftMC->x = 0;
        // Frame 21 drops the gift by 20 to y = -30, the rest point of the zoom that follows.
        giftMC->y = lift - 50 + (frame == 21 ? 20 : 0);
        giftMC->scaleX = giftMC->scaleY = 0.8;
        giftMC->alpha = 1;
    } else {
        poseZoom(*giftMC, frame, 22, 47, {0, -30});
    }
}

// ---------------------------------------------------------------------------------------------
// Thrown gifts

namespace {

// Rays that turn slowly behind the child's present, with twinkles round it.
class Shine : public rt::Clip {
public:
    // Children go in as glow, rays, then twinkles; poseFrame counts on the twinkles starting at
    // index 2.
    Shine() : rt::Clip(48) {
        mouseChildren = false;
        auto glow = rt::make<rt::Shape>();
        glow->graphics.noLine();
        glow->graphics.beginRadialGradient({{0, art::palette::sunGlow, 0.95}, {1, art::palette::sunGlow, 0}}, 0, 0, 95, 0, 0);
        glow->graphics.drawCircle(0, 0, 95);
        glow->graphics.endFill();
        addChild(glow);
        auto rays = rt::make<rt::Shape>();
        rays->graphics.noLine();
        rays->graphics.beginFill(art::palette::gold, 0.45);
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6, w = 0.13;
            rays->graphics.drawPolygon({{0, 0}, {100 * std::cos(a - w), 100 * std::sin(a - w)},
                                        {100 * std::cos(a + w), 100 * std::sin(a + w)}});
        }
        rays->graphics.endFill();
        rays_ = rays.get();
        addChild(rays);
        static constexpr rt::Point kTwinkles[] = {{-72, -50}, {70, -62}, {-60, 58}, {78, 40}};
        for (const auto& p : kTwinkles) {
            auto s = art::sparkle(13, art::palette::white);
            s->x = p.x;
            s->y = p.y;
            addChild(s);
        }
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        // Each frame turns the rays by 1.875 degrees, 90 over the 48 frames. That is three ray
        // spacings, so the wheel looks the same when the clip starts over.
        rays_->rotation = frame * 7.5 / 4;
        for (int i = 2; i < numChildren(); ++i) {
            auto* s = getChildAt(i);
            // Twelve frames of shift are a quarter wave, so a twinkle is at its brightest while
            // its neighbour in the list is at its dimmest. The absolute value keeps alpha between
            // 0.35 and 1.
            const double t = std::sin((frame + i * 12) * M_PI / 24);
            s->alpha = 0.35 + 0.65 * std::abs(t);
            s->scaleX = s->scaleY = 0.6 + 0.5 * std::abs(t);
        }
    }

private:
    rt::Shape* rays_ = nullptr;
};

}  // namespace

// A stopped heap on frame 1 and a zoom from 2 to 26. userGift has to stay the last child, because
// poseFrame fades all the children before it.
ThrowGifts::ThrowGifts() : rt::Clip(26) {
    addLabel(2, "zoomAnim");
    // The heap on the floor, back rows first; the child's present shines on top at (0, 0).
    static constexpr struct { double x, y, size, turn; art::Rgb paper, ribbon; } kHeap[] = {
        {-104, 62, 76, -6, art::palette::red, art::palette::yellow},
        {100, 64, 78, 5, art::palette::yellow, art::palette::red},
        {0, 76, 72, 0, art::palette::pink, art::palette::green},
        {-196, 128, 62, -8, art::palette::lime, art::palette::violet},
        {-146, 118, 84, 3, art::palette::green, art::palette::yellow},
        {-54, 122, 86, -3, art::palette::orange, art::palette::blue},
        {42, 120, 84, 4, art::palette::sky, art::palette::pink},
        {134, 118, 82, -4, art::palette::violet, art::palette::lime},
        {206, 130, 58, 7, art::palette::teal, art::palette::orange},
    };
    for (const auto& p : kHeap) {
        auto g = rt::make<rt::Shape>();
        rewards::art_kit::drawPresent(g->graphics, 0, 0, p.size, p.paper, p.ribbon);
        g->x = p.x;
        g->y = p.y;
        g->rotation = p.turn;
        addChild(g);
    }
    auto shine = rt::make<Shine>();
    addChild(shine);
    auto u = rt::make<GiftClip>();
    u->name = "userGift";
    u->buttonMode = true;
    userGift = u.get();
    addChild(u);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(26, [this] { stop(); });
}

namespace {
// What surrounds a zooming gift fades out over the zoom's first frames.
double fadeForZoom(int frame) { return std::max(0.0, 1 - (frame - 1) / 6.0); }
}  // namespace

void ThrowGifts::poseFrame(int frame) {
    // `i + 1` leaves out the last child, the gift, whose alpha poseZoom sets.
    for (int i = 0; i + 1 < numChildren(); ++i) getChildAt(i)->alpha = fadeForZoom(frame);
    poseZoom(*userGift, frame, 2, 26, {0, 0});
}

// ---------------------------------------------------------------------------------------------
// Scratch card

namespace {

// The grid covers 11 * 20 by 8 * 20, or 220 by 160, and the two offsets are half of that; change
// the cells and the offsets go with them.
constexpr int kCoatCols = 11, kCoatRows = 8;
constexpr double kCell = 20, kCoatLeft = -110, kCoatTop = -80;

// When cell (c, r) of the coat rubs away: a zigzag scrub in bands of two rows, from the top.
int rubOrder(int c, int r) {
    // A band holds 22 places, two rows taken side by side, and odd bands run from right to left.
    // The last term shifts a cell by -1, 0 or 1 to roughen the front, and max keeps the first
    // cells from going below 0. Cell (3, 2): band 1, along 7, so 22 + 14 + 0 + 0 - 1 = 35.
    const int band = r / 2;
    const int along = band % 2 ? kCoatCols - 1 - c : c;
    return std::max(0, band * kCoatCols * 2 + along * 2 + r % 2 + ((c * 7 + r * 3) % 3) - 1);
}

// The silver coat: each frame rubs a little more away.
class ScratchLayer : public rt::Clip {
public:
    ScratchLayer() : rt::Clip(GiftCard::kScratchFrames) {
        addLabel(GiftCard::kScratchFrames, "end");
        mouseChildren = false;
        auto s = rt::make<rt::Shape>();
        coat_ = s.get();
        addChild(s);
        stop();
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        // The whole coat is redrawn on each frame, so it depends on the frame alone and can jump
        // to any of them.
        auto& g = coat_->graphics;
        g.clear();
        if (frame >= GiftCard::kScratchFrames) {
            g.beginFill(0xFFFFFF, 0.01);  // still takes the press
            g.drawRoundRect(kCoatLeft, kCoatTop, -2 * kCoatLeft, -2 * kCoatTop, 30);
            g.endFill();
            return;
        }
        const int total = kCoatCols * kCoatRows;
        // How far the rubbing has come in rubOrder's count: 0 at frame 1 and 88 at kWonFrame. The
        // highest rubOrder is 86, so by then the card is bare.
        const int gone = (frame - 1) * total / (GiftCard::kWonFrame - 1);
        // Cells outside the grid count as gone, which makes the coat's outer cells part of its
        // rim.
        auto kept = [&](int c, int r) {
            return c >= 0 && r >= 0 && c < kCoatCols && r < kCoatRows && rubOrder(c, r) >= gone;
        };
        const double w = -2 * kCoatLeft, h = -2 * kCoatTop;
        // A press anywhere on the card keeps scratching, also where the coat is gone.
        g.noLine();
        g.beginFill(0xFFFFFF, 0.01);
        g.drawRect(kCoatLeft, kCoatTop, w, h);
        g.endFill();
        // One fill per piece: pieces overlap, and overlaps within one fill would cancel out.
        auto silver = [&] {
            g.beginLinearGradient({{0, 0xE4E8EE}, {0.5, 0xB3BAC6}, {1, 0xD5DAE2}}, kCoatLeft, kCoatTop, -kCoatLeft,
                                  -kCoatTop);
        };
        for (int r = 0; r < kCoatRows; ++r)
            for (int c = 0; c < kCoatCols;) {
                if (!kept(c, r)) {
                    ++c;
                    continue;
                }
                // Joins neighbouring kept cells of a row into one rectangle, so cells 2 to 5 make
                // one strip 80 wide. It reaches half a unit above and below, to close hairlines
                // between rows.
                int end = c;
                while (end < kCoatCols && kept(end, r)) ++end;
                silver();
                g.drawRect(kCoatLeft + c * kCell, kCoatTop + r * kCell - 0.5, (end - c) * kCell, kCell + 1);
                g.endFill();
                c = end;
            }
        // A ragged rim round the rubbed part.
        for (int r = 0; r < kCoatRows; ++r)
            for (int c = 0; c < kCoatCols; ++c) {
                if (!kept(c, r) || gone == 0) continue;
                // A cell with four kept neighbours is inside and needs no rim. The others get a
                // circle of radius 12.4, which bulges 2.4 past the cell's half-width of 10.
                if (kept(c - 1, r) && kept(c + 1, r) && kept(c, r - 1) && kept(c, r + 1)) continue;
                silver();
                g.drawCircle(kCoatLeft + (c + 0.5) * kCell, kCoatTop + (r + 0.5) * kCell, kCell * 0.62);
                g.endFill();
            }
        // Scratch-card hatching and glints on what is left.
        g.lineStyle(2, 0x9AA2AF, 0.6);
        for (int r = 0; r < kCoatRows; ++r)
            for (int c = (r % 2); c < kCoatCols; c += 2) {
                if (!kept(c, r)) continue;
                const double x = kCoatLeft + c * kCell, y = kCoatTop + r * kCell;
                g.moveTo(x + 5, y + 14);
                g.lineTo(x + 14, y + 5);
            }
        if (gone == 0) {
            g.lineStyle(4, 0x8C94A2);
            g.drawRoundRect(kCoatLeft, kCoatTop, w, h, 22);
        }
        g.noLine();
        static constexpr int kGlints[][2] = {{2, 1}, {8, 2}, {5, 5}, {1, 6}, {9, 6}};
        for (const auto& p : kGlints)
            if (kept(p[0], p[1]))
                art::drawSparkle(g, kCoatLeft + (p[0] + 0.5) * kCell, kCoatTop + (p[1] + 0.5) * kCell, 11,
                                 art::palette::white);
    }

private:
    rt::Shape* coat_;
};

}  // namespace

// Stacked from the back as card, back cover, gift, coat, so the gift shows as the coat goes.
// poseFrame reaches the card as child 0.
GiftCard::GiftCard() : rt::Clip(26) {
    addLabel(2, "zoomAnim");
    auto card = rt::make<rt::Shape>();
    art::drawCard(card->graphics, art::palette::magenta, 260, 200);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) art::drawStar(card->graphics, sx * 117, sy * 88, 11);
    addChild(card);
    auto back = rt::make<rt::Clip>(2);
    back->name = "backCover";
    back->stop();
    backCover = back.get();
    addChild(back);
    auto g = rt::make<GiftClip>();
    g->name = "giftMC";
    giftMC = g.get();
    addChild(g);
    auto s = rt::make<ScratchLayer>();
    s->name = "scratchMC";
    scratchMC = s.get();
    addChild(s);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(26, [this] { stop(); });
}

void GiftCard::poseFrame(int frame) {
    getChildAt(0)->alpha = fadeForZoom(frame);
    poseZoom(*giftMC, frame, 2, 26, {0, 0});
}

// ---------------------------------------------------------------------------------------------
// The toys of the gift pictures

RewardToy::RewardToy(const Row& row) : rt::Clip(row.frames), row_(row) {
    mouseChildren = false;
    toy_ = addChild(art::picture(row.picture, kSize));
    addFrameScript(1, [this] { stop(); });
    // When the row has more frames than a pass, the extra ones are an ending that follows the last
    // pass and needs a stop of its own.
    addFrameScript(row.endOfPass, [this] { endOfPass(); });
    if (row.frames > row.endOfPass) addFrameScript(row.frames, [this] { stop(); });
    if (row.replayLabel) addLabel(row.replayFrom, row.replayLabel);
    stop();
    poseFrame(1);
}

// Stops first, so without a screen the toy rests at the end of the pass. The pass count is kept on
// the screen: with passes = 2 the first call makes it 1 and replays, the second makes it 2, clears
// it for the next run and goes to lastPassOn or frame 1.
void RewardToy::endOfPass() {
    stop();
    YPRewardScreen* screen = rewards::rewardAt(*this, 2);
    if (!screen) return;
    if (++screen->loopCntN < row_.passes) {
        gotoAndPlay(row_.replayFrom);
        return;
    }
    screen->loopCntN = 0;
    if (row_.lastPassOn > 0) gotoAndPlay(row_.lastPassOn);
    else gotoAndStop(1);
}

// Resets the toy on each frame, so a motion sets just what it changes and frame 1 is the plain
// picture.
void RewardToy::poseFrame(int frame) {
    rt::DisplayObject& t = *toy_;
    t.x = t.y = t.rotation = 0;
    t.scaleX = t.scaleY = 1;
    if (frame < 2) return;
    // The share of the pass played; past the end of the pass the toy settles.
    const double pass = double(std::min(frame, row_.endOfPass) - 2) / std::max(1, row_.endOfPass - 2);
    const double turn = 2 * std::numbers::pi * pass;
    switch (row_.motion) {
        case Motion::Bounce:
            // Two hops per pass, as the absolute value folds the lower half wave up.
            t.y = -26 * std::abs(std::sin(turn));
            // The comparison counts as 1 or 0, so the squash works only within 6 of the floor; on
            // the floor the height is 0.88.
            t.scaleY = 1 - 0.12 * std::cos(2 * turn) * (t.y > -6);
            break;
        case Motion::Roll:
            t.x = 26 * std::sin(turn);
            t.y = -3 * std::abs(std::sin(3 * turn));
            break;
        case Motion::Pulse: t.scaleX = t.scaleY = 1 + 0.16 * std::sin(turn / 2); break;
        // A negative scale shows the picture mirrored, so the width going from 1 to -1 and back
        // looks like a full turn.
        case Motion::Twirl: t.scaleX = std::cos(turn); break;
        case Motion::Shake:
            t.x = 5 * std::sin(4 * turn);
            t.rotation = 10 * std::sin(4 * turn);
            break;
        case Motion::Swing: t.rotation = 28 * std::sin(turn); break;
        case Motion::Rock:
            t.rotation = 14 * std::sin(turn);
            t.x = 6 * std::sin(turn);
            break;
        case Motion::Float:
            t.y = -18 * std::sin(turn);
            t.x = 14 * std::sin(turn / 2);
            t.rotation = 8 * std::sin(turn);
            break;
        case Motion::March:
            t.x = 18 * std::sin(turn);
            t.rotation = 7 * std::sin(2 * turn);
            // After the last pass: a bow.
            if (frame > row_.endOfPass) {
                // For the robot this goes from 1/9 at frame 23 to 1 at frame 31, so the bow
                // deepens to about 18 degrees and ends upright. The divisor is above zero, as
                // frames beyond endOfPass exist here.
                const double bow = double(frame - row_.endOfPass) / (row_.frames - row_.endOfPass);
                t.rotation = 18 * std::sin(std::numbers::pi * bow);
            }
            break;
    }
}

namespace {

using M = RewardToy::Motion;
// A row with frames equal to endOfPass ends by going back to frame 1, as lastPassOn = 0 asks. Only
// the robot goes on past its passes.
constexpr RewardToy::Row kRewardToys[] = {
    {.className = "ballanimat_151", .picture = "ball", .endOfPass = 23, .passes = 2, .frames = 23, .replayFrom = 2,
     .lastPassOn = 0, .motion = M::Bounce},
    {.className = "car_reward_1_109", .picture = "car", .endOfPass = 25, .passes = 2, .frames = 25, .replayFrom = 2,
     .lastPassOn = 0, .motion = M::Roll},
    {.className = "cupcake_reward_1_75", .picture = "giftCupcake", .endOfPass = 10, .passes = 2, .frames = 10,
     .replayFrom = 2, .lastPassOn = 0, .motion = M::Pulse},
    {.className = "dimond_128", .picture = "ring", .endOfPass = 12, .passes = 2, .frames = 12, .replayFrom = 2,
     .lastPassOn = 0, .motion = M::Twirl},
    {.className = "drum_reward_1_79", .picture = "drum", .endOfPass = 8, .passes = 2, .frames = 8, .replayFrom = 2,
     .lastPassOn = 0, .motion = M::Shake},
    {.className = "engine_reward_192", .picture = "engine", .endOfPass = 8, .passes = 4, .frames = 8, .replayFrom = 2,
     .lastPassOn = 0, .motion = M::Roll},
    {.className = "handbelltoydance_164", .picture = "bells", .endOfPass = 21, .passes = 2, .frames = 21,
     .replayFrom = 2, .lastPassOn = 0, .motion = M::Swing},
    {.className = "horse_reward_1_99", .picture = "horse", .endOfPass = 28, .passes = 2, .frames = 28, .replayFrom = 2,
     .lastPassOn = 0, .motion = M::Rock},
    {.className = "hyy_120", .picture = "yoyo", .endOfPass = 9, .passes = 2, .frames = 9, .replayFrom = 2,
     .lastPassOn = 0, .motion = M::Bounce},
    {.className = "phone_reward_92", .picture = "mobile", .endOfPass = 24, .passes = 2, .frames = 24, .replayFrom = 2,
     .lastPassOn = 0, .motion = M::Shake},
    {.className = "rerward_flying_toy_2_157", .picture = "kite", .endOfPass = 18, .passes = 2, .frames = 18,
     .replayFrom = 2, .lastPassOn = 0, .motion = M::Float},
    {.className = "reward_toy_4_154", .picture = "toy", .endOfPass = 14, .passes = 2, .frames = 14, .replayFrom = 2,
     .lastPassOn = 0, .motion = M::Rock},
    // Between passes it replays from "ani1"; after its last pass it plays on to frame 31.
    {.className = "robo_reward_113", .picture = "robot", .endOfPass = 22, .passes = 2, .frames = 31, .replayFrom = 6,
     .lastPassOn = 23, .motion = M::March, .replayLabel = "ani1"},
};

}  // namespace

std::span<const RewardToy::Row> rewards::rewardToys() { return kRewardToys; }

// Builds the toy whose row has exactly this class name; an unknown name gives null.
rt::Ref<RewardToy> rewards::makeRewardToy(std::string_view className) {
    for (const RewardToy::Row& r : kRewardToys)
        if (className == r.className) return rt::make<RewardToy>(r);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Sparkles

namespace {

// angle is in degrees, clockwise from the right since y grows downwards; reach is the distance at
// full spread and radius the star's own size.
struct BurstStar {
    double angle, reach, radius;
    bool white;
};
constexpr std::array<BurstStar, StarBurst::kStars> kBurst = {{
    {0, 0, 16, false}, {-70, 34, 9, true}, {10, 40, 11, false},
    {90, 36, 8, true}, {170, 42, 10, false}, {250, 38, 9, true},
}};

}  // namespace

StarBurst::StarBurst(int frames) : rt::Clip(frames) {
    mouseEnabled = false;
    mouseChildren = false;
    for (std::size_t i = 0; i < kBurst.size(); ++i)
        stars_[i] = addChild(art::sparkle(kBurst[i].radius, kBurst[i].white ? art::palette::white : art::palette::gold));
    addFrameScript(kSparkFrame, [] { sounds::play(SC::SOUND_SPARK); });
    poseFrame(1);
}

void StarBurst::poseFrame(int frame) {
    // 0 on frame 1, 1 on the last frame: out fast, then a fade over the second half.
    const double t = totalFrames() > 1 ? (frame - 1) / double(totalFrames() - 1) : 1;
    // Reaches full spread at t = 0.56 and gets there quickly: t = 0.25 gives 1 - 0.55 cubed, about
    // 0.83. The fade starts at 0.5, so the stars are nearly in place when they dim.
    const double out = 1 - std::pow(1 - std::min(1.0, t * 1.8), 3);
    const double fade = t < 0.5 ? 1 : 1 - (t - 0.5) / 0.5;
    for (std::size_t i = 0; i < kBurst.size(); ++i) {
        const double a = kBurst[i].angle * std::numbers::pi / 180;
        stars_[i]->x = std::cos(a) * kBurst[i].reach * out;
        stars_[i]->y = std::sin(a) * kBurst[i].reach * out;
        stars_[i]->scaleX = stars_[i]->scaleY = 0.3 + 0.9 * out;
        stars_[i]->alpha = frame == 1 ? 0 : fade;  // empty at rest
        stars_[i]->rotation = 60 * t;
    }
}

// Stays on its last frame, where the fade has reached 0 and nothing shows.
StarBurstOnce::StarBurstOnce() : StarBurst(kFrames) {
    addFrameScript(kFrames, [this] { stop(); });
}

// Goes back to frame 1, which shows nothing either, and is ready to be played again.
RewindingStarBurst::RewindingStarBurst() : StarBurst(kFrames) {
    addFrameScript(kFrames, [this] { gotoAndStop(1); });
}
