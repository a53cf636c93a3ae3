/*
 * Draws confetti, rising balloons and twinkling sparkles over an 800 x 480 area. The confetti and
 * sparkle constructors scatter their pieces once and store start values; poseFrame then works out
 * each position from those values and the frame number alone, so frames can be posed in any order
 * without drift. The balloons nest instead: EndEffect2 places FloatingBalloon clips, each moves an
 * EndBalloonBody inside itself, and that body swaps its whole balloon for a BalloonBlast on frame
 * 2.
 */
#include "character/EndEffects.h"

#include <algorithm>
#include <cmath>

#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"

namespace {

constexpr double kW = 800, kH = 480;

// A small deterministic source, so every showing of an overlay looks the same.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : s_(seed) {}
    // Unsigned overflow wraps, which keeps the state within 32 bits. The low 8 bits are dropped,
    // as they are the least random in this kind of generator, and the other 24 are divided by
    // 2^24, so the result can be 0 but stays below 1.
    double next() {
        s_ = s_ * 1664525u + 1013904223u;
        return double(s_ >> 8) / double(1u << 24);
    }
    double in(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t s_;
};

art::Rgb rainbow(std::size_t i) { return art::kRainbow[i % art::kRainbow.size()]; }

// The burst of a popped balloon: a star-shaped pop with bits flying out, then nothing.
class BalloonBlast : public rt::Clip {
public:
    static constexpr int kFrames = 9;
    explicit BalloonBlast(art::Rgb colour) : rt::Clip(kFrames) {
        name = "blast";
        mouseEnabled = false;
        pop_ = addChild(art::burst(54, art::lighter(colour, 0.25)));
        for (int i = 0; i < 6; ++i) {
            auto bit = art::confettiPiece(i % 2 ? art::Confetti::Triangle : art::Confetti::Dot, colour, 16);
            bits_.push_back(addChild(bit));
        }
        addFrameScript(kFrames, [this] { stop(); });
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        const double t = double(frame - 1) / (kFrames - 1);
        pop_->scaleX = pop_->scaleY = 0.5 + 0.9 * t;
        // The pop holds longer than the bits: halfway, on frame 5, it still has alpha 0.75 while
        // they are at 0.5.
        pop_->alpha = frame >= kFrames ? 0 : 1 - t * t;
        for (std::size_t i = 0; i < bits_.size(); ++i) {
            const double a = i * M_PI / 3 + 0.3;
            bits_[i]->x = std::cos(a) * (20 + 70 * t);
            // The bits fly out from 20 to 90 px; the squared term adds a drop that reaches 40 px
            // at the end, like gravity.
            bits_[i]->y = std::sin(a) * (20 + 70 * t) + 40 * t * t;
            bits_[i]->rotation = 200 * t * (i % 2 ? 1 : -1);
            bits_[i]->alpha = frame >= kFrames ? 0 : 1 - t;
        }
    }

private:
    rt::DisplayObject* pop_ = nullptr;
    std::vector<rt::DisplayObject*> bits_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Confetti

struct EndEffect::Piece {
    rt::DisplayObject* shape;
    // Start point in px, speed in px per frame, spin in degrees per frame, sway width in px and
    // phase in radians.
    double x0, y0, vx, vy, spin, sway, phase;
    bool burst;  // shot up from a corner, then falling
};

EndEffect::EndEffect() : rt::Clip(kFrames) {
    name = "endEffect";
    mouseEnabled = false;
    mouseChildren = false;
    Scatter r(7);
    constexpr art::Confetti kKinds[] = {art::Confetti::Strip, art::Confetti::Dot, art::Confetti::Triangle,
                                        art::Confetti::Curl};
    for (int i = 0; i < 150; ++i) {
        const bool burst = i < 60;
        auto s = art::confettiPiece(kKinds[i % 4], rainbow(static_cast<std::size_t>(i * 5 + i / 8)), r.in(13, 22));
        // Braces evaluate left to right, so the random draws come in a fixed order. Adding,
        // removing or moving a draw changes every piece after it.
        Piece p{addChild(s), 0, 0, 0, 0, r.in(-18, 18), r.in(8, 26), r.in(0, 6.28), burst};
        if (burst) {
            const bool left = i % 2 == 0;
            p.x0 = left ? -10 : kW + 10;
            p.y0 = kH + 10;
            p.vx = (left ? 1 : -1) * r.in(6, 21);
            p.vy = -r.in(22, 36);
        } else {
            p.x0 = r.in(0, kW);
            // Starting at different heights above the top staggers the rain: a piece at -220
            // falling 11 px per frame comes in 20 frames after the start.
            p.y0 = r.in(-kH * 1.1, -20);
            p.vx = r.in(-1.5, 1.5);
            p.vy = r.in(11, 17);
        }
        pieces_.push_back(p);
    }
    // Needs the pieces in place; it hides them all until frame 2.
    poseFrame(1);
}

void EndEffect::poseFrame(int frame) {
    const double t = frame - 2;  // frames since the start
    for (auto& p : pieces_) {
        p.shape->visible = frame >= 2;
        if (frame < 2) continue;
        double x, y;
        if (p.burst) {
            // Shot up, slowed by the air, then fluttering down at an even speed.
            constexpr double kGravity = 2.2, kFlutter = 8;
            // The moment gravity has turned the upward speed into the flutter speed, so the two
            // phases join without a jerk. With vy -30 it is (8 + 30) / 2.2, about 17.3 frames, a
            // little after the highest point at 13.6.
            const double tTop = (kFlutter - p.vy) / kGravity;
            const double ty = std::min(t, tTop);
            y = p.y0 + p.vy * ty + 0.5 * kGravity * ty * ty + kFlutter * std::max(0.0, t - tTop);
            // Air drag limits the sideways travel to 22 times vx, so vx 10 never carries a piece
            // past 220 px. The sway builds up over 10 frames, so that each piece leaves exactly
            // from its corner.
            x = p.x0 + p.vx * 22 * (1 - std::exp(-t / 22)) + p.sway * std::sin(t * 0.3 + p.phase) * std::min(1.0, t / 10);
        } else {
            x = p.x0 + p.vx * t + p.sway * std::sin(t * 0.25 + p.phase);
            y = p.y0 + p.vy * t;
        }
        p.shape->x = x;
        p.shape->y = y;
        p.shape->rotation = p.spin * t + p.phase * 57;
        // Paper turning over: it narrows and widens.
        p.shape->scaleX = 0.35 + 0.65 * std::abs(std::cos(t * 0.22 + p.phase));
    }
}

// ---------------------------------------------------------------------------------------------
// Balloons

const std::array<EndEffect2::Wave, 4> EndEffect2::kWaves = {{
    {2, {"bl10", "bl2", "bl18", "bl17", "bl8"}},
    {23, {"bl3", "bl7", "bl19", "bl20", "bl11"}},
    {43, {"bl4", "bl6", "bl1", "bl13", "bl14"}},
    {62, {"bl5", "bl12", "bl9", "bl15", "bl16"}},
}};

EndEffect2::EndEffect2() : rt::Clip(kFrames) {
    name = "endEffect2";
    // Only the overlay itself ignores touches; mouseChildren is left alone so the balloons can
    // still be tapped.
    mouseEnabled = false;
    constexpr double kColumns[] = {90, 250, 410, 570, 720};
    constexpr double kShift[] = {0, 45, -30, 20};
    for (std::size_t w = 0; w < kWaves.size(); ++w) {
        for (std::size_t i = 0; i < 5; ++i) {
            const std::string name(kWaves[w].names[i]);
            // The digits after "bl" choose colour and sway, so a name in kWaves must have a number
            // there; stoi throws without one.
            const int n = std::stoi(name.substr(2));
            // The clamp matters at the right edge: 720 + 45 would be 765 and becomes 740.
            const double x = std::clamp(kColumns[i] + kShift[w], 60.0, 740.0);
            // Colours repeat after twelve, so bl13 has the colour of bl1.
            const art::Rgb colour = art::kBalloonColours[static_cast<std::size_t>(n - 1) % 12];
            // Odd numbers sway one way and even ones the other, by 0.7 to 1.1: bl10 gets -0.9.
            const double sway = (n % 2 ? 1 : -1) * (0.7 + (n % 3) * 0.2);
            // Captured by value, since the factory may run after these locals are gone.
            place(kWaves[w].frame, kFrames, [name, x, colour, sway] {
                rt::Ref<rt::DisplayObject> b = rt::make<FloatingBalloon>(colour, sway);
                b->name = name;
                b->x = x;
                return b;
            });
        }
    }
}

FloatingBalloon::FloatingBalloon(std::uint32_t colour, double sway) : rt::Clip(kFrames), sway_(sway) {
    addFrameScript(1, [this] { mouseChildren = false; });
    addFrameScript(kFrames, [this] { stop(); });
    mouseChildren = false;
    auto body = rt::make<EndBalloonBody>(colour);
    body->name = "ballon";
    body_ = addChild(body);
    poseFrame(1);
}

void FloatingBalloon::poseFrame(int frame) {
    // From below the stage up past its top, swaying on the breeze.
    const double t = double(frame - 1) / (kFrames - 1);
    // Runs from 570 on frame 1 to -210 on frame 70. Only the body moves, so the column x that
    // EndEffect2 gave the clip stays untouched.
    body_->y = kH + 90 - (kH + 300) * t;
    body_->x = 22 * sway_ * std::sin(frame * 0.16);
    // The 1.2 offset lets the tilt run ahead of the sideways drift instead of matching it.
    body_->rotation = 6 * sway_ * std::sin(frame * 0.16 + 1.2);
}

EndBalloonBody::EndBalloonBody(std::uint32_t colour) : rt::Clip(2) {
    whole_ = addChild(art::balloon(colour, 84));
    place(2, 2, [colour] { return rt::Ref<rt::DisplayObject>(rt::make<BalloonBlast>(colour)); });
    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
    mouseChildren = false;
    stop();
    poseFrame(1);
}

// The whole balloon must go as the blast comes in, or both would show on frame 2.
void EndBalloonBody::poseFrame(int frame) { whole_->visible = frame == 1; }

// ---------------------------------------------------------------------------------------------
// Sparkles

struct EndEffect3::Twinkle {
    rt::DisplayObject* shape;
    // Period and phase are in frames, size is a scale factor and drift is px upwards per frame.
    double period, phase, size, drift;
    double x0, y0;
};

EndEffect3::EndEffect3() : rt::Clip(kFrames) {
    name = "endEffect3";
    mouseEnabled = false;
    mouseChildren = false;
    Scatter r(11);
    constexpr art::Rgb kColours[] = {art::palette::yellow, art::palette::white, art::palette::pink,
                                     art::palette::sky, art::palette::gold, art::palette::lime};
    for (int i = 0; i < 70; ++i) {
        const bool star = i % 5 == 0;
        const art::Rgb c = kColours[i % 6];
        auto s = star ? art::star(r.in(16, 26), true, i % 2 ? art::palette::gold : art::palette::pink)
                      : art::sparkle(r.in(12, 30), c);
        // Spread evenly: one per cell of a 10 x 7 grid, jittered.
        const double x0 = (i % 10 + r.in(0.1, 0.9)) * kW / 10;
        // Integer division gives the row. Piece 37 is in column 7 of row 3, so x falls between 568
        // and 632 and y between about 213 and 267.
        const double y0 = (i / 10 + r.in(0.1, 0.9)) * kH / 7;
        twinkles_.push_back({addChild(s), r.in(14, 26), r.in(0, 26), r.in(0.8, 1.3), r.in(0.4, 1.6), x0, y0});
    }
    poseFrame(1);
}

void EndEffect3::poseFrame(int frame) {
    const double t = frame - 2;
    for (const auto& w : twinkles_) {
        w.shape->visible = frame >= 2;
        if (frame < 2) continue;
        // Each one grows in, shines and fades, over and over, at its own pace.
        const double k = std::fmod(t + w.phase, w.period) / w.period;
        // Half a sine wave is 0 at both ends of the cycle, so the restart does not show. With t
        // 10, phase 4 and period 20, k is 0.7 and glow about 0.81.
        const double glow = std::sin(k * M_PI);
        // Most phases start mid-cycle; growing over the first 6 frames keeps those sparkles from
        // popping in at full size.
        const double fadeIn = std::min(1.0, t / 6);
        w.shape->scaleX = w.shape->scaleY = w.size * glow * fadeIn;
        w.shape->alpha = 0.35 + 0.65 * glow;
        w.shape->rotation = t * 3 * (w.drift > 1 ? 1 : -1);
        w.shape->x = w.x0;
        w.shape->y = w.y0 - w.drift * t;
    }
}
