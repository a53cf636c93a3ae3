#include "rewards/RewardClips.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Icons.h"
#include "art/Palette.h"
#include "art/Pictures.h"
#include "art/Shapes.h"
#include "character/HostLookup.h"
#include "rewards/GiftTable.h"
#include "rewards/RewardScreens.h"
#include "runtime/display/Shape.h"
#include "sound/SoundIds.h"
#include "shell/Yoppa.h"

using SC = SoundIds;
using P = art::Pose;
using character::beat;
using character::PoseEdit;

namespace rewards {
YPRewardScreen* rewardAt(const rt::DisplayObject& from, int depth) {
    const rt::DisplayObject* o = &from;
    for (int i = 0; i < depth && o; ++i) o = o->parent();
    return o ? dynamic_cast<YPRewardScreen*>(const_cast<rt::DisplayObject*>(o)) : nullptr;
}
}  // namespace rewards

namespace {

rt::Ref<rt::Shape> present(art::Rgb colour, double size) {
    auto s = rt::make<rt::Shape>();
    art::drawIcon(s->graphics, art::Icon::Gift, size, colour, art::darker(colour, 0.45));
    return s;
}

// The zoom after "zoomAnim": the gift grows to the middle of the stage and fades.
void poseZoom(rt::DisplayObject& gift, int frame, int from, int to, rt::Point rest) {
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
    poseFrame(1);
}

void GiftClip::poseFrame(int frame) {
    while (holder_->numChildren() > 0) holder_->removeChildAt(0);
    const int i = std::clamp(frame, 1, gifts::kCount) - 1;
    holder_->addChild(art::picture(gifts::kGifts[static_cast<std::size_t>(i)].picture, size_));
}

// ---------------------------------------------------------------------------------------------
// Pimmi's clips

YPRewardScreen* RewardPimmi::host() const { return rewards::rewardAt(*this, 2); }

void RewardPimmi::voiceAt(int frame, int id) {
    addFrameScript(frame, [this, id] {
        if (host()) character::playSound(id);
    });
}

PimmiNormalReward::PimmiNormalReward()
    : RewardPimmi(40, {beat(1, P::Normal), beat(12, P::LookLeft), beat(20, P::Blink), beat(24, P::Normal),
                       beat(32, P::LookRight), beat(40, P::Normal)}) {}

PimmiCrackEgg::PimmiCrackEgg()
    : RewardPimmi(36, {beat(1, P::Normal), beat(4, P::Point), beat(8, P::TalkOpen), beat(14, P::Point),
                       beat(22, P::TalkOpen), beat(30, P::Point), beat(36, P::Normal)}) {
    voiceAt(8, SC::SOUND_BREAKANEGG);
}

PimmiCatchFlyingGift::PimmiCatchFlyingGift()
    : RewardPimmi(36, {beat(1, P::Normal), beat(4, P::Point), beat(8, P::TalkOpen), beat(16, P::Jump),
                       beat(24, P::Point), beat(36, P::Normal)}) {
    voiceAt(8, SC::SOUND_UNWRAPGIFT);
}

PimmiBurstBalloons::PimmiBurstBalloons()
    : RewardPimmi(36, {beat(1, P::Normal), beat(4, P::Point, 0, 0, -6), beat(8, P::TalkOpen),
                       beat(18, P::Point), beat(28, P::Happy), beat(36, P::Normal)}) {
    voiceAt(8, SC::SOUND_BURSTBALLOONTOGETGIFT);
}

PimmiScratch::PimmiScratch()
    : RewardPimmi(36, {beat(1, P::Normal), beat(4, P::Point), beat(8, P::TalkOpen), beat(14, P::WaveBack),
                       beat(20, P::Wave), beat(26, P::WaveBack), beat(36, P::Normal)}) {
    voiceAt(8, SC::SOUND_SCRATCH);
}

PimmiGrabGifts::PimmiGrabGifts()
    : RewardPimmi(40, {beat(1, P::Normal), beat(2, P::Happy), beat(8, P::Jump), beat(15, P::Clap),
                       beat(24, PoseEdit(P::Happy).props(art::Props::Sparkles)), beat(40, P::Normal)}) {
    addFrameScript(2, [this] {
        static constexpr int kLines[] = {SC::SOUND_DIDYOULIKETHEGIFT, SC::SOUND_KEEPPLAYING, SC::SOUND_ISNTITANICEGIFT};
        const int pick = Yoppa::randomRange(1, 3);
        if (host()) character::playSound(kLines[pick - 1]);
    });
}

PimmiComeOnReward::PimmiComeOnReward()
    : RewardPimmi(32, {beat(1, P::Normal), beat(3, P::Beckon), beat(8, P::BeckonIn), beat(13, P::Beckon),
                       beat(18, P::BeckonIn), beat(24, P::Beckon), beat(32, P::Normal)}) {
    voiceAt(4, SC::SOUND_PIMMICOMEON);
}

PimmiWaitingReward::PimmiWaitingReward()
    : RewardPimmi(kFrames, {beat(1, P::Normal), beat(2, P::Waiting), beat(8, P::WaitingTap),
                            beat(14, P::Waiting), beat(20, P::WaitingTap), beat(28, P::Waiting)}) {
    voiceAt(2, SC::SOUND_PIMMIWAITING);
    addFrameScript(kFrames, [this] {
        if (YPRewardScreen* s = host()) {
            ++s->waitingCntr;
            gotoAndPlay(2);
        }
    });
}

PimmiThrowGift::PimmiThrowGift()
    : RewardPimmi(95, {beat(1, P::Jump), beat(10, P::Happy), beat(15, P::TalkOpen), beat(40, P::ClapOpen),
                       beat(60, P::Wave), beat(89, P::Happy), beat(95, P::Normal)},
                  false) {
    auto g = rt::make<GiftClip>();
    g->name = "gift";
    g->scaleX = g->scaleY = 0.6;
    g->y = -200;
    gift = g.get();
    addChild(g);
    voiceAt(15, SC::SOUND_GRABMOREANDMOREGIFTS);
    voiceAt(89, SC::SOUND_APPEAR4SOUND);
    addFrameScript(95, [this] {
        stop();
        if (YPRewardScreen* s = host()) s->addGifts();
    });
    // The gift flies off to the heap on the left.
    addFrameScript(60, [this] { gift->visible = false; });
    addFrameScript(2, [this] { gift->visible = true; });
}

PimmiJumpcopy_1308::PimmiJumpcopy_1308()
    : RewardPimmi(23, {beat(1, P::Normal), beat(2, P::Happy), beat(7, P::Jump, 0, -30), beat(14, P::Jump),
                       beat(23, P::Happy)}) {
    auto g = rt::make<GiftClip>();
    g->name = "gift";
    g->scaleX = g->scaleY = 0.6;
    g->y = -200;
    gift = g.get();
    addChild(g);
    addFrameScript(7, [this] {
        YPRewardScreen* s = rewards::rewardAt(*this, 3);
        if (!s) return;
        ++s->loopCntH1;
        if (s->loopCntH1 == 1) character::playSound(SC::SOUND_JUMP1);
        if (s->loopCntH1 == 2) character::playSound(SC::SOUND_JUMP2);
    });
    addFrameScript(23, [this] { gotoAndPlay(2); });
}

PimmiJump::PimmiJump() : rt::Clip(kFrames) {
    auto body = rt::make<PimmiJumpcopy_1308>();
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

eggecrckdino_1372::eggecrckdino_1372() : rt::Clip(47) {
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
        if (rewards::rewardAt(*this, 2)) character::playSound(SC::SOUND_GETGIFT);
    });
    addFrameScript(47, [this] { stop(); });
    poseFrame(1);
}

void eggecrckdino_1372::poseFrame(int frame) {
    // Lower half with the zigzag edge, upper half lifting off from frame 10.
    const int cracks = frame >= 9 ? 3 : frame >= 5 ? 2 : 1;
    const double open = frame < 10 ? 0 : std::min(1.0, (frame - 10) / 8.0);
    auto drawHalf = [&](rt::Graphics& g, bool upper) {
        g.clear();
        g.lineStyle(4, art::darker(art::palette::yellow, 0.5));
        g.beginFill(0xFFF6DC);
        std::vector<rt::Point> pts;
        const int n = 24;
        // The dome from the left end round to the right end, then the zigzag back.
        for (int k = 0; k <= n; ++k) {
            const double a = M_PI * k / n;
            pts.push_back({-75 * std::cos(a), (upper ? -100.0 : 75.0) * std::sin(a)});
        }
        for (int k = 6; k >= 0; --k) pts.push_back({-75 + k * 25.0, k % 2 ? -12.0 : 8.0});
        g.drawPolygon(pts);
        g.endFill();
        if (!upper) return;
        g.lineStyle(3, art::darker(art::palette::yellow, 0.6));
        for (int c = 0; c < cracks; ++c) {
            const double x0 = -40 + c * 40;
            g.moveTo(x0, -10);
            g.lineTo(x0 + 10, -30 - 10 * c);
            g.lineTo(x0 - 4, -48 - 8 * c);
        }
    };
    drawHalf(shell_->graphics, false);
    drawHalf(top_->graphics, true);
    top_->y = -120 * open;
    top_->rotation = -35 * open;
    top_->alpha = 1 - 0.6 * open;
    giftMC->visible = frame >= 12;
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
    auto e = rt::make<eggecrckdino_1372>();
    e->name = "egg2";
    egg2 = e.get();
    addChild(e);
    stop();
}

// ---------------------------------------------------------------------------------------------
// Flying gift

namespace {

// Wings that flap on a wrapped present, SOUND_FLAP at frame 2 of every pass.
void addWings(rt::Clip& c, int depth) {
    for (int side : {-1, 1}) {
        auto w = rt::make<rt::Shape>();
        w->graphics.lineStyle(3, art::darker(art::palette::sky, 0.4));
        w->graphics.beginFill(art::palette::white);
        w->graphics.drawEllipse(side > 0 ? 0 : -70, -22, 70, 44);
        w->graphics.endFill();
        w->x = side * 52;
        w->y = -20;
        c.addChild(w);
    }
    c.addFrameScript(2, [&c, depth] {
        if (rewards::rewardAt(c, depth)) character::playSound(SC::SOUND_FLAP);
    });
}

void flapWings(rt::Container& c, int frame) {
    for (int i = 0; i < 2 && i < c.numChildren(); ++i)
        c.getChildAt(i)->rotation = (i == 0 ? 1 : -1) * 25 * std::sin(frame * M_PI / 4);
}

// The outer paper: a full present with wings.
class gift3fdf_1322 : public rt::Clip {
public:
    gift3fdf_1322() : rt::Clip(8) {
        mouseChildren = false;
        addWings(*this, 2);
        addChild(present(art::palette::pink, 130));
    }

protected:
    void poseFrame(int frame) override { flapWings(*this, frame); }
};

// A strip of paper tearing off.
class jkjk9_1328 : public rt::Clip {
public:
    jkjk9_1328() : rt::Clip(8) {
        auto s = rt::make<rt::Shape>();
        s->graphics.beginFill(art::palette::pink);
        s->graphics.drawPolygon({{-40, -10}, {40, -20}, {30, 10}, {-30, 14}});
        s->graphics.endFill();
        strip_ = s.get();
        addChild(s);
        addFrameScript(2, [this] {
            if (rewards::rewardAt(*this, 4)) character::playSound(SC::SOUND_PAPERTEAR);
        });
        addFrameScript(8, [this] { stop(); });
    }

protected:
    void poseFrame(int frame) override {
        strip_->x = -12.0 * frame;
        strip_->y = 10.0 * frame;
        strip_->rotation = -12.0 * frame;
        strip_->alpha = 1 - frame / 9.0;
    }

private:
    rt::Shape* strip_;
};

// The gift in the torn paper with the falling strip.
class flyingGift3Clip : public rt::Container {
public:
    explicit flyingGift3Clip(double coverAlpha) {
        auto g = rt::make<GiftClip>();
        g->name = "giftMC";
        addChild(g);
        auto cover = present(art::palette::pink, 130);
        cover->alpha = coverAlpha;
        addChild(cover);
        auto tear = rt::make<jkjk9_1328>();
        tear->name = "tear";
        addChild(tear);
    }
};

// Frames 2 and 3: the paper half gone.
class gift3copy_1326 : public rt::Clip {
public:
    explicit gift3copy_1326(double coverAlpha) : rt::Clip(8) {
        mouseChildren = false;
        addWings(*this, 2);
        auto inner = rt::make<flyingGift3Clip>(coverAlpha);
        inner->name = "flyingGift3";
        addChild(inner);
    }

protected:
    void poseFrame(int frame) override { flapWings(*this, frame); }
};

// Frame 4: the last paper tears away.
class gift3copy5_1334 : public rt::Clip {
public:
    gift3copy5_1334() : rt::Clip(10) {
        mouseChildren = false;
        auto g = rt::make<GiftClip>();
        g->name = "giftMC";
        addChild(g);
        auto cover = present(art::palette::pink, 130);
        cover_ = cover.get();
        addChild(cover);
        addFrameScript(2, [this] {
            if (rewards::rewardAt(*this, 2)) character::playSound(SC::SOUND_PAPERTEAR);
        });
        addFrameScript(10, [this] {
            stop();
            if (rewards::rewardAt(*this, 2)) character::playSound(SC::SOUND_GETGIFT);
        });
    }

protected:
    void poseFrame(int frame) override {
        cover_->alpha = 0.3 * (1 - frame / 10.0);
        cover_->y = 8.0 * frame;
    }

private:
    rt::Shape* cover_;
};

}  // namespace

FlyingGift::FlyingGift() : rt::Clip(30) {
    auto named = [](rt::Ref<rt::DisplayObject> o) {
        o->name = "flyingGift2";
        return o;
    };
    place(1, 1, [named] { return named(rt::make<gift3fdf_1322>()); });
    place(2, 2, [named] { return named(rt::make<gift3copy_1326>(0.6)); });
    place(3, 3, [named] { return named(rt::make<gift3copy_1326>(0.3)); });
    place(4, 4, [named] { return named(rt::make<gift3copy5_1334>()); });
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

class blast_balloNNEWxxcopy_1401 : public rt::Clip {
public:
    blast_balloNNEWxxcopy_1401() : rt::Clip(8) {
        auto b = art::burst(80, art::palette::red);
        pop_ = b.get();
        addChild(b);
        addFrameScript(1, [this] { stop(); });
        addFrameScript(8, [this] {
            stop();
            if (rewards::rewardAt(*this, 2)) character::playSound(SC::SOUND_GETGIFT);
        });
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        pop_->visible = frame >= 2;
        pop_->scaleX = pop_->scaleY = 0.4 + 0.12 * frame;
        pop_->alpha = 1 - frame / 10.0;
    }

private:
    rt::Shape* pop_;
};

class ballon_anime_FLYcopyxx_1397 : public rt::Clip {
public:
    ballon_anime_FLYcopyxx_1397() : rt::Clip(9) {
        mouseChildren = false;
        auto b = art::balloon(art::palette::red, 120);
        b->name = "balloon3";
        addChild(b);
        addFrameScript(1, [this] { stop(); });
        addFrameScript(9, [this] { gotoAndPlay(2); });
    }

protected:
    void poseFrame(int frame) override { getChildAt(0)->y = 6 * std::sin((frame - 1) * M_PI / 4); }
};

}  // namespace

BalloonReward::BalloonReward() : rt::Clip(47) {
    addLabel(20, "end");
    addLabel(22, "zoomAnim");
    auto g = rt::make<GiftClip>();
    g->name = "giftMC";
    g->y = 150;
    giftMC = g.get();
    addChild(g);
    auto b2 = rt::make<ballon_anime_FLYcopyxx_1397>();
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
    auto bl = rt::make<blast_balloNNEWxxcopy_1401>();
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
    const double lift = 420 * (1 - t) * (1 - t);
    balloon2->y = lift - 130;
    getChildByName("balloon2MC")->y = lift - 130;
    balloon2->visible = frame <= 20;
    blast->y = balloon2->y;
    if (frame <= 21) {
        giftMC->x = 0;
        giftMC->y = lift + 60 + (frame == 21 ? 30 : 0);
        giftMC->scaleX = giftMC->scaleY = 0.8;
        giftMC->alpha = 1;
    } else {
        poseZoom(*giftMC, frame, 22, 47, {0, 60});
    }
}

// ---------------------------------------------------------------------------------------------
// Thrown gifts

ThrowGifts::ThrowGifts() : rt::Clip(26) {
    addLabel(2, "zoomAnim");
    static constexpr struct { double x, y, size; art::Rgb colour; } kHeap[] = {
        {-150, 60, 90, art::palette::green}, {150, 70, 100, art::palette::orange}, {-90, -70, 80, art::palette::sky},
        {110, -80, 86, art::palette::yellow}, {0, 110, 96, art::palette::pink}, {-190, -20, 70, art::palette::red},
    };
    for (const auto& p : kHeap) {
        auto g = present(p.colour, p.size);
        g->x = p.x;
        g->y = p.y;
        addChild(g);
    }
    auto glow = art::sparkle(70);
    addChild(glow);
    auto u = rt::make<GiftClip>();
    u->name = "userGift";
    u->buttonMode = true;
    userGift = u.get();
    addChild(u);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(26, [this] { stop(); });
}

void ThrowGifts::poseFrame(int frame) {
    for (int i = 0; i + 1 < numChildren(); ++i) getChildAt(i)->alpha = frame == 1 ? 1 : 0;
    poseZoom(*userGift, frame, 2, 26, {0, 0});
}

// ---------------------------------------------------------------------------------------------
// Scratch card

namespace {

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
        auto& g = coat_->graphics;
        g.clear();
        if (frame >= GiftCard::kScratchFrames) {
            g.beginFill(0xFFFFFF, 0.01);  // still takes the press
            g.drawRoundRect(-110, -80, 220, 160, 30);
            g.endFill();
            return;
        }
        // Bands of coat fall away one by one, from the top.
        const int bands = 14;
        const int gone = frame - 1;
        for (int b = 0; b < bands; ++b) {
            if (b < gone) continue;
            const double y = -80 + b * (160.0 / bands);
            g.beginFill(b % 2 ? 0xC9CED6 : 0xB5BCC7);
            g.drawRect(-110, y, 220, 160.0 / bands + 0.5);
            g.endFill();
        }
        g.lineStyle(2, 0xE8ECF2);
        for (int b = gone; b < bands; b += 3) {
            const double y = -74 + b * (160.0 / bands);
            g.moveTo(-90, y);
            g.lineTo(90, y + 4);
        }
    }

private:
    rt::Shape* coat_;
};

}  // namespace

GiftCard::GiftCard() : rt::Clip(26) {
    addLabel(2, "zoomAnim");
    auto card = rt::make<rt::Shape>();
    art::drawCard(card->graphics, art::palette::blue, 260, 200);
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
    getChildAt(0)->alpha = frame == 1 ? 1 : 0;
    poseZoom(*giftMC, frame, 2, 26, {0, 0});
}

// ---------------------------------------------------------------------------------------------
// The toys of the gift pictures

namespace {

using M = RewardToy::Motion;
constexpr RewardToy::Row kBall{"ball", 23, 2, 23, 2, 0, M::Bounce};
constexpr RewardToy::Row kCar{"car", 25, 2, 25, 2, 0, M::Roll};
constexpr RewardToy::Row kCupcake{"giftCupcake", 10, 2, 10, 2, 0, M::Pulse};
constexpr RewardToy::Row kDiamond{"ring", 12, 2, 12, 2, 0, M::Twirl};
constexpr RewardToy::Row kDrum{"drum", 8, 2, 8, 2, 0, M::Shake};
constexpr RewardToy::Row kEngine{"engine", 8, 4, 8, 2, 0, M::Roll};
constexpr RewardToy::Row kHandbell{"bells", 21, 2, 21, 2, 0, M::Swing};
constexpr RewardToy::Row kHorse{"horse", 28, 2, 28, 2, 0, M::Rock};
constexpr RewardToy::Row kYoyo{"yoyo", 9, 2, 9, 2, 0, M::Bounce};
constexpr RewardToy::Row kPhone{"mobile", 24, 2, 24, 2, 0, M::Shake};
constexpr RewardToy::Row kFlyingToy{"kite", 18, 2, 18, 2, 0, M::Float};
constexpr RewardToy::Row kTeddy{"toy", 14, 2, 14, 2, 0, M::Rock};
constexpr RewardToy::Row kRobot{"robot", 22, 2, 31, robo_reward_113::kAni1, 23, M::March};

}  // namespace

RewardToy::RewardToy(const Row& row) : rt::Clip(row.frames), row_(row) {
    mouseChildren = false;
    toy_ = addChild(art::picture(row.picture, kSize));
    addFrameScript(1, [this] { stop(); });
    addFrameScript(row.endOfPass, [this] { endOfPass(); });
    if (row.frames > row.endOfPass) addFrameScript(row.frames, [this] { stop(); });
    stop();
    poseFrame(1);
}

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
            t.y = -26 * std::abs(std::sin(turn));
            t.scaleY = 1 - 0.12 * std::cos(2 * turn) * (t.y > -6);
            break;
        case Motion::Roll:
            t.x = 26 * std::sin(turn);
            t.y = -3 * std::abs(std::sin(3 * turn));
            break;
        case Motion::Pulse: t.scaleX = t.scaleY = 1 + 0.16 * std::sin(turn / 2); break;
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
                const double bow = double(frame - row_.endOfPass) / (row_.frames - row_.endOfPass);
                t.rotation = 18 * std::sin(std::numbers::pi * bow);
            }
            break;
    }
}

ballanimat_151::ballanimat_151() : RewardToy(kBall) {}
car_reward_1_109::car_reward_1_109() : RewardToy(kCar) {}
cupcake_reward_1_75::cupcake_reward_1_75() : RewardToy(kCupcake) {}
dimond_128::dimond_128() : RewardToy(kDiamond) {}
drum_reward_1_79::drum_reward_1_79() : RewardToy(kDrum) {}
engine_reward_192::engine_reward_192() : RewardToy(kEngine) {}
handbelltoydance_164::handbelltoydance_164() : RewardToy(kHandbell) {}
horse_reward_1_99::horse_reward_1_99() : RewardToy(kHorse) {}
hyy_120::hyy_120() : RewardToy(kYoyo) {}
phone_reward_92::phone_reward_92() : RewardToy(kPhone) {}
rerward_flying_toy_2_157::rerward_flying_toy_2_157() : RewardToy(kFlyingToy) {}
reward_toy_4_154::reward_toy_4_154() : RewardToy(kTeddy) {}
robo_reward_113::robo_reward_113() : RewardToy(kRobot) { addLabel(kAni1, "ani1"); }
