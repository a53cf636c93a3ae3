/*
 * Plays a word's object clip from its ClipRow. An ObjectClip poses its picture by frame number
 * through motionAt, while frame scripts at the row's marked frames call runFrame, which plays the
 * sound cues and then hands over to passEnded or tailReached. Those repeat the pass, play on into
 * the tail, or report to the step-1 host. The host is found by walking up the display tree, and
 * pass counts normally live there, not in the clip. Known words without a row get the simpler
 * ObjectPicture.
 */
#include "steps/objects/ObjectClips.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Pictures.h"
#include "character/ResultClips.h"
#include "runtime/display/Shape.h"
#include "sound/Sounds.h"
#include "steps/objects/ObjectArt.h"
#include "steps/objects/Step1Words.h"

namespace objects {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The host `depth` levels above `from`, when it is one of `side`'s.
ObjectClipHost* objectHostAt(const rt::DisplayObject& from, int depth, ObjectClipHost::Side side) {
    // Both the type and the side must fit: an ancestor that is a host for the other step counts as
    // no host here.
    auto* host = dynamic_cast<ObjectClipHost*>(from.ancestor(depth));
    return host && host->objectSide() == side ? host : nullptr;
}

// The clip must be long enough to reach every frame the row mentions. With passEnd 30, no tail and
// a cue at 34, it gets 34 frames; the 2 leaves at least one frame after the rest frame.
int lastFrameOf(const ClipRow& r) {
    int last = std::max(r.passEnd, r.tail);
    for (const SoundCue& c : r.sounds) last = std::max(last, c.frame);
    return std::max({last, r.stopCue.frame, 2});
}

// The defaults are the rest pose, so a motion sets only what it changes.
struct MotionPose {
    double x = 0, y = 0, rotation = 0, sx = 1, sy = 1;
};

// Where the picture stands at time t (0..1) of a pass, for a picture `s` pixels wide.
MotionPose motionAt(Motion m, double t, double s) {
    // One full turn per pass. Every motion below looks the same at t = 0 and t = 1, so a pass that
    // starts over at frame 2 joins on without a jump; a new motion should keep to that.
    const double w = 2 * kPi * t;
    MotionPose p;
    switch (m) {
        case Motion::Squash: {
            // The swing dies away with 1 - t. At t = 0.25, k is 0.75, which gives sy = 0.835 and
            // sx = 1.135. The shift of 0.11 s k is half the height lost, so a picture s tall and
            // centred on its origin keeps its base in place.
            const double k = std::sin(w) * (1 - t);
            p.sy = 1 - 0.22 * k;
            p.sx = 1 + 0.18 * k;
            p.y = 0.11 * s * k;
            break;
        }
        case Motion::Hop: {
            const double up = std::sin(kPi * t);
            p.y = -0.28 * s * up;
            // The sixth power is felt only near the ground: sy is 0.88 at take-off and landing,
            // but 1.1 at the top of the hop.
            p.sy = 1 + 0.1 * up - 0.12 * std::pow(1 - up, 6);
            p.sx = 2 - p.sy;
            break;
        }
        case Motion::Walk:
            p.x = 0.12 * s * std::sin(w);
            p.y = -0.05 * s * std::abs(std::sin(2 * w));
            p.rotation = 6 * std::sin(2 * w);
            // cos(w) has the sign of the speed along x, so the picture is mirrored between t =
            // 0.25 and t = 0.75, while x falls.
            p.sx = std::cos(w) >= 0 ? 1 : -1;  // faces where it goes
            break;
        case Motion::Fly:
            p.x = 0.16 * s * std::sin(w);
            p.y = -0.1 * s - 0.1 * s * std::sin(2 * w);
            p.rotation = 10 * std::sin(w);
            break;
        case Motion::Flap:
            p.y = -0.1 * s * std::abs(std::sin(w));
            p.sy = 1 - 0.14 * std::abs(std::sin(3 * w));
            p.rotation = 5 * std::sin(w);
            break;
        case Motion::Swim:
            p.x = 0.18 * s * std::sin(w);
            p.y = 0.05 * s * std::sin(2 * w);
            p.rotation = -12 * std::cos(w);
            break;
        case Motion::Spin:
            p.rotation = 360 * t;
            p.y = -0.08 * s * std::sin(kPi * t);
            break;
        case Motion::Drive:
            p.x = 0.16 * s * std::sin(w);
            p.y = -0.025 * s * std::abs(std::sin(4 * w));
            p.rotation = 2 * std::sin(4 * w);
            break;
        case Motion::TakeOff:
            p.y = -0.3 * s * std::sin(kPi * t);
            p.x = 0.02 * s * std::sin(10 * w);
            p.rotation = 3 * std::sin(8 * w);
            break;
        case Motion::Tremble:
            p.x = 0.03 * s * std::sin(7 * w);
            p.rotation = 4 * std::sin(5 * w);
            p.sx = p.sy = 1 + 0.05 * std::abs(std::sin(3 * w));
            break;
        case Motion::Sway:
            p.rotation = 14 * std::sin(w);
            p.x = 0.04 * s * std::sin(w);
            break;
        case Motion::Pulse:
            p.sx = p.sy = 1 + 0.18 * std::sin(kPi * t);
            p.rotation = 6 * std::sin(w);
            break;
        case Motion::Chew:
            p.sy = 1 + 0.06 * std::sin(4 * w);
            p.sx = 1 - 0.03 * std::sin(4 * w);
            p.rotation = 4 * std::sin(w);
            break;
        case Motion::Wobble: {
            // The wobble shrinks to 40 percent of its strength by the end of the pass.
            const double k = std::sin(3 * w) * (1 - 0.6 * t);
            p.sx = 1 + 0.12 * k;
            p.sy = 1 - 0.12 * k;
            break;
        }
        case Motion::Roll:
            p.x = 0.22 * s * std::sin(w);
            // Distance over radius gives the angle, so the picture rolls without sliding. At the
            // far point x is 0.22 s, which is 0.44 radians or about 25 degrees.
            p.rotation = p.x / (s / 2) * 180 / kPi;
            break;
        case Motion::Bounce: {
            // The absolute value turns one full sine into two bounces per pass; the eighth power
            // limits the flattening to the moments of contact.
            const double up = std::abs(std::sin(2 * kPi * t));
            p.y = -0.3 * s * up;
            p.sy = 1 - 0.15 * std::pow(1 - up, 8);
            p.sx = 2 - p.sy;
            break;
        }
        case Motion::Pour:
            p.rotation = -40 * std::sin(kPi * t);
            p.x = -0.05 * s * std::sin(kPi * t);
            break;
        case Motion::Float:
            p.y = -0.1 * s * std::sin(w);
            p.rotation = 5 * std::sin(w);
            break;
        case Motion::Dance:
            p.rotation = 12 * std::sin(2 * w);
            p.y = -0.07 * s * std::abs(std::sin(2 * w));
            break;
        case Motion::Slice:
            p.sx = 1 + 0.1 * std::sin(kPi * t);
            p.sy = 1 - 0.08 * std::sin(kPi * t);
            p.rotation = 6 * std::sin(3 * w);
            break;
        case Motion::Open:
            p.sx = p.sy = 1 + 0.15 * std::sin(kPi * t);
            p.y = -0.04 * s * std::sin(kPi * t);
            break;
        case Motion::Peek:
            p.x = 0.08 * s * std::sin(w);
            // Only the positive half-waves count, so the picture tilts to one side three times and
            // stands upright in between.
            p.rotation = 16 * std::max(0.0, std::sin(3 * w));
            break;
        case Motion::Turn:
            p.rotation = 18 * std::sin(w);
            break;
        case Motion::Rise:
            p.y = -0.22 * s * std::sin(kPi * t);
            p.x = 0.05 * s * std::sin(2 * w);
            break;
    }
    return p;
}

// Writes absolute values, so any position, rotation or scale set on the picture elsewhere is lost
// at the next posed frame.
void apply(rt::DisplayObject* o, const MotionPose& p) {
    if (!o) return;
    o->x = p.x;
    o->y = p.y;
    o->rotation = p.rotation;
    o->scaleX = p.sx;
    o->scaleY = p.sy;
}

}  // namespace

const ClipRow* rowForWord(std::string_view word) {
    // A row may have an empty word, as the constructor allows for; an empty request must not match
    // it. Such a row is reached through rowForClass.
    if (word.empty()) return nullptr;
    for (const ClipRow& r : kClipRows)
        if (r.word == word) return &r;
    return nullptr;
}

const ClipRow* rowForClass(std::string_view className) {
    for (const ClipRow& r : kClipRows)
        if (r.className == className) return &r;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The engine

ObjectClip::ObjectClip(const ClipRow& row, double size) : rt::Clip(lastFrameOf(row)), row_(&row), size_(size) {
    name = "objMC";
    mouseChildren = false;
    // The word-less wall clock shows a wall clock.
    artWord_ = row.word.empty() ? std::string_view("wallclock") : row.word;
    const std::string_view word = artWord_;
    picture_ = addChild(objectArt(word, size));
    // A moving part rides on the picture.
    if (rt::Ref<rt::DisplayObject> part = objectPart(word, size)) {
        auto* pic = dynamic_cast<rt::Container*>(picture_);
        // As a child of the picture the part follows its motion; on a picture that cannot hold
        // children it goes on the clip itself and stays put while the picture moves.
        extra_ = pic ? pic->addChild(part) : addChild(part);
    }
    poseObjectPart(extra_, word, 0, false);
    if (row.ani1 > 0) addLabel(row.ani1, "ani1");

    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
    // A set, because the end of the pass, the tail and the cues may share a frame. runFrame deals
    // with everything due on a frame at once, so a second script there would count and play twice.
    std::set<int> frames{row.passEnd};
    if (row.tail > 0) frames.insert(row.tail);
    if (row.stopCue.frame > 0) frames.insert(row.stopCue.frame);
    for (const SoundCue& c : row.sounds)
        if (c.frame > 0) frames.insert(c.frame);
    for (int f : frames)
        if (f > 1) addFrameScript(f, [this, f] { runFrame(f); });

    // The fish's bubbles sound while it swims.
    if (word == "fish" && !row.word.empty()) place(2, row.passEnd, [] { return rt::Ref<rt::DisplayObject>(rt::make<FishBubbles>()); });
    stop();
}

ClipHost ObjectClip::findHost() const {
    ClipHost host;
    using Side = ObjectClipHost::Side;
    // The hosts stand at different depths: three levels up in step 1, two in step 6, where a third
    // ancestor must exist as well. The walk is repeated on each call, so the answer fits the
    // clip's present place in the tree.
    if (auto* s1 = objectHostAt(*this, 3, Side::Step1)) host.step1 = s1;
    else if (auto* s6 = objectHostAt(*this, 2, Side::Step6); s6 && ancestor(3)) host.step6 = s6;
    return host;
}

int* ObjectClip::counter(const ClipHost& host, Counter which) const {
    ObjectClipHost* h = host.step1 ? host.step1 : host.step6;
    return h ? h->objectCounter(which) : nullptr;
}

// Returns a reference, so the increment in passEnded changes the host's own counter. The clip's
// passes_ serves only when the host gives none.
int& ObjectClip::passCounter(const ClipHost& host) {
    int* c = counter(host, host.step1 ? Counter::A : row_->counter6);
    return c ? *c : passes_;
}

void ObjectClip::stopSounds(std::span<const int> ids) {
    for (int id : ids)
        if (id >= 0) sounds::stop(id);
}

void ObjectClip::runFrame(int frame) {
    const ClipRow& r = *row_;
    // The stops happen whatever holds the clip.
    if (frame == r.passEnd || frame == r.tail) stop();

    ClipHost host = findHost();
    // In step 1 only the current object may sound, count or report; another clip that is still
    // running just stops.
    if (host.step1 && !host.step1->isCurrentObject(this)) return;
    if (host.step6 && !hasStep6Side(r)) return;
    // Without a host the clip plays one silent pass and stays stopped at its end, because
    // passEnded is not reached.
    if (!host) return;

    for (const SoundCue& c : r.sounds) {
        if (c.frame != frame || c.id < 0) continue;
        if (c.whenPassesDone > 0) {
            // Played only in step 1. passEnded counts after this loop, so a cue on the last frame
            // of the pass still sees the count without that pass.
            const int* passes = host.step1 ? counter(host, Counter::A) : nullptr;
            if (passes && *passes == c.whenPassesDone) sounds::play(c.id);
        } else if (c.on[0] > 0) {
            int* n = counter(host, host.step1 ? Counter::H : c.step6);
            if (!n) continue;
            // Counts each arrival at the cue, heard or not. With on = {1, 3} and a counter
            // starting at 0, the sound comes at the first and third arrival and is left out at the
            // second.
            ++*n;
            if (*n == c.on[0] || *n == c.on[1]) sounds::play(c.id);
        } else {
            sounds::play(c.id);
        }
    }
    // Comes after the cues, so a sound with this id that started on the same frame is stopped
    // again.
    if (frame == r.stopCue.frame && r.stopCue.id >= 0) sounds::stop(r.stopCue.id);
    if (frame == r.passEnd) passEnded();
    else if (frame == r.tail) tailReached();
}

void ObjectClip::passEnded() {
    const ClipRow& r = *row_;
    const ClipHost host = findHost();
    switch (r.end) {
        case End::StopOnly: return;
        case End::OneShot:
            if (host.step1) {
                // A one-shot row keeps no count: its single pass is reported at once, and parks1
                // or parks6 decides whether the clip also returns to its rest frame.
                host.step1->afterObjAnimation();
                if (r.parks1) gotoAndStop(1);
            } else if (r.parks6) {
                gotoAndStop(1);
            }
            return;
        case End::Limit:
        case End::PlayOn:
        case End::WallClock: break;
    }
    int& passes = passCounter(host);
    ++passes;
    const int limit = host.step1 ? r.limit1 : r.limit6;
    // With a limit of 3, the passes that bring the count to 1 and 2 start over, and the third goes
    // on to the ending below.
    if (passes < limit) {
        // Never restarts at frame 1, whose script would stop the clip.
        gotoAndPlay(r.ani1 > 0 ? r.ani1 : 2);
        return;
    }
    if (r.end == End::PlayOn) {
        if (r.stopAtLimit >= 0) sounds::stop(r.stopAtLimit);
        // Cleared so that the next showing counts from 0, except in step 6 for rows that keep
        // their count.
        if (r.resetAtLimit && !(host.step6 && r.keepCount6)) passes = 0;
        // Lifts the stop made in runFrame, so the clip runs on beyond the pass; where the row has
        // a tail, tailReached reports the end instead.
        play();
        return;
    }
    stopSounds(r.stopAtEnd);
    if (r.end == End::WallClock) {
        // The wall clock reports through its own call in place of afterObjAnimation; a step-6 host
        // is told nothing in either case.
        if (host.step1) host.step1->objectTimeUp();
    } else if (host.step1) {
        host.step1->afterObjAnimation();
    }
    gotoAndStop(1);
}

void ObjectClip::tailReached() {
    stopSounds(row_->stopAtEnd);
    if (ObjectClipHost* s = findHost().step1) s->afterObjAnimation();
}

void ObjectClip::poseFrame(int frame) {
    const ClipRow& r = *row_;
    const double s = size_;
    if (frame <= 1) {
        apply(picture_, MotionPose{});
        poseObjectPart(extra_, artWord_, 0, false);
        return;
    }
    double t;
    if (frame <= r.passEnd) {
        // Spreads t over frames 2 to passEnd: with passEnd 42, frame 2 gives 0, frame 22 gives 0.5
        // and frame 42 gives 1. The max avoids a division by zero when passEnd is 2.
        t = double(frame - 2) / std::max(1, r.passEnd - 2);
    } else {
        // The tail settles back to rest.
        const double k = double(frame - r.passEnd) / std::max(1, r.tail - r.passEnd);
        // The tail runs through the second half of the motion once more. With passEnd 40 and tail
        // 60, frame 50 has k = 0.5 and t = 0.75, and frame 60 ends at t = 1.
        t = 1 - 0.5 * (1 - k);
    }
    apply(picture_, motionAt(r.motion, t, s));
    poseObjectPart(extra_, artWord_, t, true);
}

// ---------------------------------------------------------------------------------------------
// Pictures and parts

ObjectPicture::ObjectPicture(std::string_view word, double size) : rt::Clip(kFrames), size_(size) {
    name = "objMC";
    mouseChildren = false;
    picture_ = addChild(objectArt(word, size));
    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
    // Plays a single pass and stops there, with no host, count or sound involved.
    addFrameScript(kFrames, [this] { stop(); });
    stop();
}

void ObjectPicture::poseFrame(int frame) {
    // Squash is back at the rest pose at t = 1, so stopping on the last frame leaves the picture
    // undistorted.
    apply(picture_, frame <= 1 ? MotionPose{} : motionAt(Motion::Squash, double(frame - 2) / (kFrames - 2), size_));
}

FishBubbles::FishBubbles() : rt::Clip(kFrames) {
    name = "bubbles";
    mouseEnabled = false;
    mouseChildren = false;
    for (int i = 0; i < 3; ++i) {
        auto b = rt::make<rt::Shape>();
        b->graphics.lineStyle(3, art::palette::white, 0.9);
        b->graphics.beginFill(art::palette::sky, 0.35);
        b->graphics.drawCircle(0, 0, 7 + 3 * i);
        b->graphics.endFill();
        b->name = "bubble" + std::to_string(i + 1);
        addChild(b);
    }
    addFrameScript(1, [this] {
        // One level more than the clip's own three, because the bubbles sit inside the clip.
        // Elsewhere they are silent.
        if (objectHostAt(*this, 4, ObjectClipHost::Side::Step1)) sounds::play(SoundIds::SOUND_FISHANIM);
    });
    poseFrame(1);
}

void FishBubbles::poseFrame(int frame) {
    // Stays below 1 even on the last frame, so going back to frame 1 continues the cycle without
    // showing a pose twice.
    const double t = double(frame - 1) / kFrames;
    for (int i = 0; i < numChildren(); ++i) {
        rt::DisplayObject* b = getChildAt(i);
        // The three bubbles are a third of a cycle apart. Each is fully faded when it reaches the
        // top, which hides its jump back down.
        const double k = std::fmod(t + i / 3.0, 1.0);
        b->x = 70 + 10 * std::sin(k * 2 * kPi + i);
        b->y = -30 - 110 * k;
        b->alpha = 1 - k;
    }
}

PaintPot::PaintPot() : rt::Clip(1) {
    name = "pot";
    addChild(paintDip(art::palette::green))->name = "brushDip";
    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
    mouseChildren = false;
    stop();
}

PaintBrush::PaintBrush() : rt::Clip(1) {
    name = "brush";
    addChild(paintBrush(art::palette::violet));
    addFrameScript(1, [this] { stop(); });
    stop();
}

// ---------------------------------------------------------------------------------------------
// Makers

rt::Ref<rt::Clip> makeObjectClipOfClass(std::string_view className, double size) {
    // These three classes are built without a row, so they are tested before the table; the size
    // is ignored for them.
    if (className == FishBubbles::kClassName) return rt::make<FishBubbles>();
    if (className == PaintPot::kClassName) return rt::make<PaintPot>();
    if (className == PaintBrush::kClassName) return rt::make<PaintBrush>();
    const ClipRow* r = rowForClass(className);
    return r ? rt::Ref<rt::Clip>(rt::make<ObjectClip>(*r, size)) : nullptr;
}

rt::Ref<rt::Clip> makeObjectClip(std::string_view word, double size) {
    if (const ClipRow* r = rowForWord(word)) return rt::Ref<rt::Clip>(rt::make<ObjectClip>(*r, size));
    // Reached by words without a row: a known one gets the plain picture clip, an unknown one
    // gives null.
    if (!findWord(word)) return nullptr;
    return rt::Ref<rt::Clip>(rt::make<ObjectPicture>(word, size));
}

namespace {

// The step-6 picture clips show these clips at their own size.
const bool kRegistered = [] {
    character::setObjectClipFactory(
        [](std::string_view word) { return makeObjectClip(word, ResultClip::kPictureSize); });
    return true;
}();

}  // namespace

}  // namespace objects
