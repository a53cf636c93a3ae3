/*
 * Drives a display object's property from enter-frame events. onEnterFrame() derives the time from
 * the ticks since the last rebase(); update() then eases, applies and announces the value, until
 * reachEnd() applies the finish and halts. Handlers may stop, restart or release the tween in the
 * middle of this, so the public methods that dispatch hold a Ref, and generation_ shows whether
 * playing was started or stopped meanwhile.
 */
#include "runtime/time/Tween.h"

#include <algorithm>

#include "runtime/core/Context.h"
#include "runtime/time/Ticker.h"

namespace rt {

namespace {
// Sums of tick fractions must not miss a duration by a rounding step.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Tween::Tween(Ref<DisplayObject> target, TweenProp prop, Easing easing, double begin, double finish,
             double duration, bool useSeconds)
    : ticker_(ctx().ticker().handle()),
      target_(std::move(target)),
      prop_(prop),
      easing_(easing ? easing : &ease::None::easeNone),
      begin_(begin),
      finish_(finish),
      duration_(duration),
      useSeconds_(useSeconds) {
    // The caller has no pointer to the tween yet, so the events of this first play() reach no
    // handler of its own.
    play();
}

void Tween::start() {
    Ref<Tween> keep(this);
    play();
}

void Tween::stop() {
    Ref<Tween> keep(this);
    // Read before halt() clears it, so stopping an idle tween dispatches nothing.
    const bool was = isPlaying();
    halt();
    if (was) notify(TweenEvent::MOTION_STOP, position());
}

void Tween::resume() {
    Ref<Tween> keep(this);
    if (isPlaying() || targetGone() || !ticker_) return;
    // Ticks that went by while stopped are left out: a tween stopped at 0.5 s goes on from 0.5 s.
    rebase(time_);
    listen();
}

void Tween::rewind(double t) {
    Ref<Tween> keep(this);
    time_ = std::max(t, 0.0);
    rebase(time_);
    update();
}

void Tween::fforward() {
    Ref<Tween> keep(this);
    reachEnd();
}

// Both arguments are copied before continueTo() overwrites begin_. A linear tween from 0 to 100 in
// 1 s, turned at 0.25 s, runs from 25 to 0 in 0.25 s.
void Tween::yoyo() { continueTo(begin_, time_); }

void Tween::continueTo(double finish, double duration) {
    Ref<Tween> keep(this);
    // position() depends on finish_ and duration_, so it must be read before they change.
    begin_ = position();
    finish_ = finish;
    duration_ = duration;
    play();
}

bool Tween::isPlaying() const { return playing_ && !targetGone() && ticker_; }

double Tween::position() const {
    // Tested first, so a duration of 0 gives finish_ and never reaches the easing function as a
    // divisor.
    if (time_ + kTimeEpsilon >= duration_) return finish_;
    if (time_ <= 0) return begin_;
    return easing_(time_, begin_, finish_ - begin_, duration_);
}

void Tween::setTime(double t) {
    if (t + kTimeEpsilon >= duration_)
        fforward();
    else
        rewind(t);
}

void Tween::setTarget(Ref<DisplayObject> target) {
    Ref<Tween> keep(this);
    const bool was = isPlaying();
    // Clearing playing_ makes listen() register anew; the time base stays, so no time is lost.
    halt();
    target_ = std::move(target);
    // The ticker entry's owner is the target, so a playing tween re-registers.
    if (was && !targetGone()) listen();
}

void Tween::setEasing(Easing e) { easing_ = e ? e : &ease::None::easeNone; }

void Tween::play() {
    if (targetGone() || !ticker_) {
        halt();
        return;
    }
    listen();
    // Taken after listen(), which changes it itself. If a MOTION_CHANGE handler stops or restarts
    // the tween, the outer MOTION_START is dropped.
    const auto generation = generation_;
    time_ = 0;
    rebase(0);
    apply(begin_);
    notify(TweenEvent::MOTION_CHANGE, begin_);
    if (generation == generation_) notify(TweenEvent::MOTION_START, begin_);
}

void Tween::listen() {
    // A playing tween keeps its place among the enter-frame listeners when restarted.
    if (!playing_ || listenId_ == 0) {
        ListenOptions opts;
        opts.owner = target_.get();
        listenId_ = ticker_->addEnterFrame(
            this, [self = Ref<Tween>(this)](Event&) { self->onEnterFrame(); }, std::move(opts));
    }
    playing_ = true;
    ++generation_;
}

void Tween::unlisten() {
    if (listenId_ == 0) return;
    if (Ticker* ticker = ticker_.get()) ticker->removeEnterFrame(listenId_);
    listenId_ = 0;
}

void Tween::halt() {
    unlisten();
    playing_ = false;
    ++generation_;
}

void Tween::onEnterFrame() {
    const double t = clockTime();
    if (t + kTimeEpsilon >= duration_) {
        reachEnd();
        return;
    }
    time_ = t;
    update();
}

void Tween::reachEnd() {
    if (targetGone()) {
        halt();
        return;
    }
    // A late update is cut back to the duration: 1.04 s of a 1 s tween is kept as 1 s.
    time_ = duration_;
    rebase(time_);
    apply(finish_);
    const auto generation = generation_;
    notify(TweenEvent::MOTION_CHANGE, finish_);
    if (generation != generation_) return;  // a change handler stopped or restarted it
    // False when fforward() is called on a stopped tween, which then gets MOTION_FINISH without
    // MOTION_STOP. Halting comes before both events, so a restart made in their handlers is not
    // undone.
    const bool was = isPlaying();
    halt();
    if (was) notify(TweenEvent::MOTION_STOP, finish_);
    notify(TweenEvent::MOTION_FINISH, finish_);
}

void Tween::rebase(double t) {
    timeBase_ = t;
    if (Ticker* ticker = ticker_.get()) startTick_ = ticker->tickCount();
}

double Tween::clockTime() const {
    // Only the ticker calls this, while it is there.
    const double ticks = double(ticker_->tickCount() - startTick_);
    // With a base of 0.5 s, 12 ticks at 24 fps give 1 s. The current frame rate is applied to all
    // ticks since the base.
    return timeBase_ + (useSeconds_ ? ticks / ticker_->frameRate() : ticks);
}

void Tween::update() {
    const double v = position();
    apply(v);
    notify(TweenEvent::MOTION_CHANGE, v);
}

void Tween::apply(double v) {
    if (!target_ || target_->isDisposed()) return;
    switch (prop_) {
        case TweenProp::X: target_->x = v; break;
        case TweenProp::Y: target_->y = v; break;
        case TweenProp::ScaleX: target_->scaleX = v; break;
        case TweenProp::ScaleY: target_->scaleY = v; break;
        case TweenProp::Alpha: target_->alpha = v; break;
        case TweenProp::Rotation: target_->rotation = v; break;
    }
}

void Tween::notify(std::string_view type, double position) {
    if (targetGone()) return;
    TweenEvent e(type, position);
    dispatchEvent(e);
}

// A null target does not count as gone: such a tween keeps time and dispatches, while apply()
// writes nothing.
bool Tween::targetGone() const { return target_ && target_->isDisposed(); }

}  // namespace rt
