/*
 * Runs the loading display as a timeline: progress, fill and letter blocks are derived from the
 * current frame, not from an amount loaded. In the Bar role the clip draws the fill, holds the
 * start buttons, asks the launcher to load the module and at the end wires the live button to
 * gameLoadSuccess; otherwise it shows the blocks. It stops on frame 1 and on kWaitFrame, so
 * outside code has to start it and later send it on to "loadsuccess".
 */
#include "launcher/BarDisplay.h"

#include <algorithm>
#include <string>

#include "art/Letters.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "launcher/MainClass.h"
#include "launcher/StartButton.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/time/Easing.h"

namespace launcher {

namespace {

constexpr double kStartButtonY = -160;  // the button's centre above the bar's
constexpr double kBlocksY = -62;
constexpr int kBlocks = 8;
constexpr double kBlockSize = 42;

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
// The clamp holds the scale at its first value before the time and at its last after it; in
// between, the Back easing overshoots 1 a little.
double popIn(double t) { return rt::ease::Back::easeOut(clamp01(t), 0, 1, 1); }

// Fill on the frames the bar plays through while loading.
double loadingProgress(int frame) {
    if (frame <= 1) return 0;
    // Gives 0.08 on frame 2 and 0.88 on kWaitFrame, where min holds it, so the bar is not full
    // while it waits.
    return 0.08 + 0.80 * (std::min(frame, PreloaderBar::kWaitFrame) - 2) / double(PreloaderBar::kWaitFrame - 2);
}

rt::Ref<rt::Shape> track() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    const double w = PreloaderBar::kWidth + 14, h = PreloaderBar::kHeight + 14;
    art::outlineFor(g, art::palette::wood, 5);
    art::verticalFill(g, art::lighter(art::palette::wall, 0.3), art::palette::wallStripe, -h / 2, h / 2);
    g.drawRoundRect(-w / 2, -h / 2, w, h, h);
    g.endFill();
    g.noLine();
    return s;
}

rt::Ref<rt::Container> letterBlock(int i) {
    auto block = rt::make<rt::Container>();
    block->mouseEnabled = false;
    const art::Rgb colour = art::kRainbow[static_cast<std::size_t>(i) % art::kRainbow.size()];
    auto plate = rt::make<rt::Shape>();
    art::outlineFor(plate->graphics, colour, 3);
    art::puffyFill(plate->graphics, colour, {-kBlockSize / 2, -kBlockSize / 2, kBlockSize, kBlockSize});
    plate->graphics.drawRoundRect(-kBlockSize / 2, -kBlockSize / 2, kBlockSize, kBlockSize, 14);
    plate->graphics.endFill();
    block->addChild(plate);
    art::LetterStyle style;
    style.colour = art::palette::white;
    block->addChild(art::letterShape(std::string(1, char('A' + i)), kBlockSize * 0.55, style));
    return block;
}

}  // namespace

PreloaderBar::PreloaderBar(Role role) : rt::Clip(kTotalFrames), role_(role) {
    mouseEnabled = false;
    addLabel(kLoadSuccessFrame, "loadsuccess");
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kWaitFrame, [this] { stop(); });
    if (role_ == Role::Bar) {
        addChild(track());
        auto fill = rt::make<rt::Shape>();
        fill_ = fill.get();
        addChild(fill);
        place(1, kStartFrame - 1, [] {
            auto b = rt::make<StartButton>(StartButton::Look::Waiting);
            b->name = "start1";
            b->y = kStartButtonY;
            return rt::Ref<rt::DisplayObject>(b);
        });
        // Takes over on the frame after the waiting button's last, so the two don't overlap. It
        // grows from 0.2 to full size over 9 frames.
        place(kStartFrame, kTotalFrames, [] {
            auto b = rt::make<StartButton>(StartButton::Look::Live);
            b->name = "start2";
            b->y = kStartButtonY;
            return rt::Ref<rt::DisplayObject>(b);
        }, [](rt::DisplayObject& o, int frame) { o.scaleX = o.scaleY = 0.2 + 0.8 * popIn((frame - kStartFrame) / 9.0); });
        addFrameScript(kLoadFrame, [this] {
            if (MainClass* l = launcher()) l->loadModule();
        });
        addFrameScript(kTotalFrames, [this] {
            stop();
            wireStartButton();
        });
    } else {
        for (int i = 0; i < kBlocks; ++i) {
            auto b = letterBlock(i);
            // The block's centre lies at the same fraction of the width as its threshold in
            // poseFrame, so it pops up as the progress reaches it.
            b->x = -kWidth / 2 + kWidth * (i + 0.5) / kBlocks;
            b->y = kBlocksY;
            blocks_.push_back(addChild(b));
        }
        addFrameScript(kTotalFrames, [this] { stop(); });
    }
    poseFrame(1);
}

// Null when that ancestor is no MainClass; both callers test for it.
MainClass* PreloaderBar::launcher() const { return dynamic_cast<MainClass*>(ancestor(2)); }

void PreloaderBar::wireStartButton() {
    MainClass* l = launcher();
    auto* start2 = getChildByName("start2");
    if (!l || !start2) return;
    // The click can come after the launcher is gone, so the listener holds it weakly and then does
    // nothing.
    rt::WeakRef<MainClass> host(l);
    rt::ListenOptions opts;
    opts.key = "start";
    opts.owner = start2;
    start2->addEventListener(rt::PointerEvent::CLICK, [host](rt::Event&) {
        if (MainClass* m = host.get()) m->gameLoadSuccess();
    }, opts);
}

void PreloaderBar::poseFrame(int frame) {
    if (frame < kLoadSuccessFrame) {
        progress_ = loadingProgress(frame);
        // Kept from the last frame before the jump, so the fill goes on from where it stood. From
        // 0.88, halfway to kStartFrame gives 0.94; from frame 1, still at 0, it gives 0.5.
        progressAtJump_ = progress_;
    } else {
        const double t = clamp01((frame - kLoadSuccessFrame) / double(kStartFrame - kLoadSuccessFrame));
        progress_ = progressAtJump_ + (1 - progressAtJump_) * t;
    }
    if (fill_) drawFill();
    for (int i = 0; i < static_cast<int>(blocks_.size()); ++i) {
        // With 8 blocks the thresholds run from 0.0625 to 0.9375: the first is passed on frame 2
        // at 0.08, while the last has to wait for the stretch after "loadsuccess".
        const double threshold = (i + 0.5) / kBlocks;
        const double s = popIn((progress_ - threshold) / 0.08);
        blocks_[static_cast<std::size_t>(i)]->visible = progress_ > threshold;
        blocks_[static_cast<std::size_t>(i)]->scaleX = blocks_[static_cast<std::size_t>(i)]->scaleY = s;
    }
}

void PreloaderBar::drawFill() {
    rt::Graphics& g = fill_->graphics;
    g.clear();
    if (progress_ <= 0) return;
    // Never narrower than high, so the round ends keep their shape at low progress.
    const double h = kHeight, w = std::max(h, kWidth * progress_), x = -kWidth / 2, y = -h / 2;
    art::outlineFor(g, art::palette::green, 3);
    art::verticalFill(g, art::palette::lime, art::palette::green, y, y + h);
    g.drawRoundRect(x, y, w, h, h);
    g.endFill();
    g.noLine();
    // Candy stripes, kept inside the fill's straight part.
    for (double sx = x + h * 0.6; sx + h * 0.9 < x + w - h * 0.3; sx += h * 0.9) {
        // The first stripe needs a fill wider than 1.8 times its height; a shorter fill stays
        // plain.
        g.beginFill(art::palette::white, 0.22);
        g.drawPolygon({{sx, y + h - 4}, {sx + h * 0.35, y + h - 4}, {sx + h * 0.75, y + 4}, {sx + h * 0.4, y + 4}});
        g.endFill();
    }
    g.beginFill(art::palette::white, 0.35);
    g.drawRoundRect(x + h * 0.3, y + 6, std::max(0.0, w - h * 0.6), h * 0.28, h * 0.28);
    g.endFill();
    fill_->invalidate();
}

}  // namespace launcher
