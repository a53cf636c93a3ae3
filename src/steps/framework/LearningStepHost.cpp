/*
 * Runs the celebration after a step's play and the splash of a tap. rndmConfettie takes a key,
 * quiets the step through onCelebrationStart, and startCelebration puts the matching clip on top.
 * celebrationOnEnter then watches frame counts or the clip's last frame and calls
 * celebrationEnded, which may tear the step down. The key in _str2222, the clip name in
 * currentBaby and the counters link these stages, while the bag of unused keys lives in the root's
 * statics and outlasts the step.
 */
#include "steps/framework/LearningStepHost.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "art/Palette.h"
#include "character/ClickEffect.h"
#include "character/EndEffects.h"
#include "character/HostLookup.h"
#include "character/PimmiFlying.h"
#include "character/PimmiOnCar.h"
#include "character/PimmiParachute.h"
#include "character/PimmiWithPlane.h"
#include "runtime/core/Context.h"
#include "runtime/time/Ticker.h"
#include "runtime/core/Log.h"
#include "runtime/core/Trace.h"
#include "runtime/time/Tween.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"
#include "steps/framework/LearningStep.h"
#include "panel/PannelHost.h"

namespace {

using SC = SoundIds;

// confettie2 is not refilled, although the code below can play it when it is given that key.
constexpr std::array<std::string_view, 6> kRefill = {"confettie1", "confettie3", "confettie4",
                                                     "confettie5", "confettie6", "confettie7"};

// Overlays end by the frame count _starCntr; arrivals end by their own clip or by the laugh count.
bool isOverlay(const std::string& key) { return key == "confettie1" || key == "confettie2" || key == "confettie3"; }

bool isArrival(const std::string& key) {
    return key == "confettie4" || key == "confettie5" || key == "confettie6" || key == "confettie7";
}

// The object takes no more touches, nor do its children.
void makeDeaf(rt::DisplayObject* o) {
    if (!o) return;
    o->mouseEnabled = false;
    if (auto* c = dynamic_cast<rt::Container*>(o)) c->mouseChildren = false;
}

// Erases one entry at most, and a key that is not in the bag is no error.
void removeFirst(std::vector<std::string>& bag, const std::string& key) {
    auto it = std::find(bag.begin(), bag.end(), key);
    if (it != bag.end()) bag.erase(it);
}

// Adds a celebration clip on top of the step, out of the way of touches.
template <class T>
T* addOnTop(rt::Container& step, const rt::Ref<T>& clip) {
    step.addChild(clip);
    return clip.get();
}

}  // namespace

LearningStepHost::LearningStepHost(rt::Container& view, const character::HostRow& row,
                                   const character::StepHostRule& rule)
    : StepClipHost(view, row, rule) {}

bool LearningStepHost::isLeaving() const {
    // A view that is no PannelHost has no endGame flag and counts as not leaving.
    const auto* panelHost = dynamic_cast<const PannelHost*>(&hostView());
    return panelHost && panelHost->endGame;
}

void LearningStepHost::onCelebrationStart() {
    rt::Container& step = hostView();
    auto* panelHost = dynamic_cast<PannelHost*>(&step);
    const auto& rule = stepHostRule();
    if (rule.quietsForCar) {
        if (panelHost) panelHost->blockAchievements = true;
        // Silence has to come before the balloon sound, or that sound would be cut off too.
        sounds::stopAllEffects();
        sounds::play(SC::SOUND_BALLOONRIGHT);
    }
    if (rule.deafensPannelBtn) makeDeaf(step.getChildByName("pannelBtn"));
    if (panelHost) {
        // canPick closes the answers; canHit also makes mayShowClickEffect refuse new splashes.
        panelHost->canPick = false;
        panelHost->canHit = false;
    }
    // Under Remove the hint leaves the step at once. Under DeafenAndFade it stays a child, so that
    // afterCelebrationStart can still find it by name and fade it.
    if (rt::DisplayObject* hint = step.getChildByName("hintMC")) {
        if (rule.hint == character::StepHostRule::Hint::Remove) step.removeChild(hint);
        else if (rule.hint == character::StepHostRule::Hint::DeafenAndFade) makeDeaf(hint);
    }
}

void LearningStepHost::afterCelebrationStart() {
    if (stepHostRule().hint != character::StepHostRule::Hint::DeafenAndFade) return;
    if (rt::DisplayObject* hint = hostView().getChildByName("hintMC"))
        rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(hint), rt::TweenProp::Alpha, rt::ease::Strong::easeOut, 1, 0, 0.5);
}

void LearningStepHost::celebrationEnded() {
    if (auto* step = dynamic_cast<LearningStep*>(&hostView())) step->celebrationOver();
}

void LearningStepHost::refillConfettieArray() {
    auto& bag = GameStatics::S.confettieArray;
    // The bag is shared by the steps, so a used key stays out until the others are gone too: six
    // celebrations started from a fresh bag by drawn keys are six different ones.
    if (!bag.empty()) return;
    for (auto key : kRefill) bag.emplace_back(key);
}

std::string LearningStepHost::drawConfettieKey() {
    const auto& bag = GameStatics::S.confettieArray;
    if (bag.empty()) return {};
    // With six keys a random value of 0.5 gives index 3, confettie5. The min below keeps the index
    // on the last key should the product reach the size.
    auto i = static_cast<std::size_t>(rt::ctx().random().next() * static_cast<double>(bag.size()));
    return bag[std::min(i, bag.size() - 1)];
}

void LearningStepHost::rndmConfettie() {
    if (isLeaving()) return;
    // A car-only step draws no key and leaves the rest of this method to startCar.
    if (stepHostRule().carOnly) {
        startCar();
        return;
    }
    // With drawsKeyFirst the key must already stand in _str2222 when this is called.
    const std::string key = stepHostRule().drawsKeyFirst ? _str2222 : drawConfettieKey();
    if (!isOverlay(key) && !isArrival(key)) {
        // A step refills the bag in its init, so this cannot happen in play.
        assert(!"rndmConfettie without a celebration key");
        rt::Log::warn("rndmConfettie: no celebration key");
        return;
    }
    // A laugh count left from before would otherwise run on and could end the new celebration
    // early.
    isHappy = false;
    happyCnt = 0;
    // Runs before startCelebration because it may stop all sound effects, which would silence the
    // crowd sounds started there.
    onCelebrationStart();
    _str2222 = key;
    // celebrationOnEnter compares this tick with the current one, so an overlay started earlier in
    // the same frame is not counted until the next frame.
    overlayStartTick_ = rt::ctx().ticker().tickCount();
    if (isOverlay(key)) character::launcherShowPopup(hostView(), 3);
    else clearPlayArt(key);
    startCelebration(key);
    _canConfetti = true;
    removeFirst(GameStatics::S.confettieArray, key);
    _starDone = true;
    afterCelebrationStart();
}

void LearningStepHost::startCelebration(const std::string& key) {
    rt::Container& step = hostView();
    if (rt::Trace::enabled()) rt::Trace::event("step", "celebration " + key);
    if (key == "confettie1") {
        // The overlay stays for 35 counted frames; confettie3 sets 80 instead.
        maxCntr = 35;
        _endEffect = rt::make<EndEffect>();
        addOnTop(step, _endEffect)->gotoAndPlay(2);
        sounds::play(SC::SOUND_CROWDSOUND);
        sounds::play(SC::SOUND_PAPERCONFETTIE);
    } else if (key == "confettie2") {
        _endEffect2 = rt::make<EndEffect2>();
        addOnTop(step, _endEffect2)->gotoAndPlay(2);
        sounds::play(SC::SOUND_CROWD2);
    } else if (key == "confettie3") {
        maxCntr = 80;
        _endEffect3 = rt::make<EndEffect3>();
        addOnTop(step, _endEffect3)->gotoAndPlay(2);
        sounds::play(SC::SOUND_SPARKLING);
        sounds::play(SC::SOUND_CROWD3);
    } else if (key == "confettie4") {
        pimmiWithPlane = rt::make<PimmiWithPlane>();
        pimmiWithPlane->x = -689.75;
        pimmiWithPlane->y = -98.45;
        pimmiWithPlane->scaleX = pimmiWithPlane->scaleY = 3;
        addOnTop(step, pimmiWithPlane);
        // This name is how arrivalOnShow and the end tests find the clip, so it has to match the
        // strings compared there.
        currentBaby = "pimmiWithPlane";
        pimmiWithPlane->gotoAndPlay(2);
        sounds::play(SC::SOUND_CROWD4);
    } else if (key == "confettie5") {
        pimmiParachute = rt::make<PimmiParachute>();
        pimmiParachute->x = 413.55;
        pimmiParachute->y = 173.1;
        addOnTop(step, pimmiParachute);
        currentBaby = "pimmiParachute";
        // Picks one of three board pictures, used as the frame number of the nested board clip; if
        // the path leads to no clip, the number is still kept in boardRndm.
        boardRndm = randomRange(1, 3);
        if (auto* board = dynamic_cast<rt::Clip*>(pimmiParachute->findPath("baby.baby2.board")))
            board->gotoAndStop(boardRndm);
        pimmiParachute->gotoAndPlay(2);
        sounds::play(SC::SOUND_CROWD5);
    } else if (key == "confettie6") {
        pimmiFlying = rt::make<PimmiFlying>();
        pimmiFlying->x = 1038.95;
        pimmiFlying->y = 74.5;
        addOnTop(step, pimmiFlying);
        currentBaby = "pimmiFlying";
        // Without this rule boardRndm keeps the value it had before the ride.
        if (stepHostRule().boardsOnEveryRide) boardRndm = randomRange(1, 3);
        pimmiFlying->gotoAndPlay(2);
        sounds::play(SC::SOUND_CROWD6);
    } else if (key == "confettie7") {
        pimmiOnCar = rt::make<PimmiOnCar>();
        pimmiOnCar->x = 1025.95;
        pimmiOnCar->y = 296.55;
        addOnTop(step, pimmiOnCar);
        currentBaby = "pimmiOnCar";
        if (stepHostRule().boardsOnEveryRide) boardRndm = randomRange(1, 3);
        pimmiOnCar->gotoAndPlay(2);
        sounds::play(SC::SOUND_CROWD3);
    }
}

void LearningStepHost::startCar() {
    onCelebrationStart();
    isHappy = false;
    happyCnt = 0;
    _str2222 = "confettie7";
    startCelebration(_str2222);
    _canConfetti = true;
    // The car was not drawn from the bag, but its key is taken out so that a later draw does not
    // repeat it before the refill.
    removeFirst(GameStatics::S.confettieArray, _str2222);
    _starDone = true;
    character::launcherShowPopup(hostView(), 3);
}

// Answers by name, so it gives null once currentBaby is cleared, even though the clip's reference
// is still held.
rt::Clip* LearningStepHost::arrivalOnShow() const {
    if (currentBaby == "pimmiWithPlane") return pimmiWithPlane.get();
    if (currentBaby == "pimmiParachute") return pimmiParachute.get();
    if (currentBaby == "pimmiFlying") return pimmiFlying.get();
    if (currentBaby == "pimmiOnCar") return pimmiOnCar.get();
    return nullptr;
}

void LearningStepHost::removeOverlay() {
    // Both the key and the reference are tested, since an effect's reference is not cleared after
    // its removal.
    if (_str2222 == "confettie1" && _endEffect) {
        hostView().removeChild(_endEffect.get());
    } else if (_str2222 == "confettie2" && _endEffect2) {
        hostView().removeChild(_endEffect2.get());
        _endEffect2->gotoAndStop(1);
    } else if (_str2222 == "confettie3" && _endEffect3) {
        hostView().removeChild(_endEffect3.get());
    }
}

void LearningStepHost::celebrationOnEnter() {
    if (isLeaving()) return;
    if (stepHostRule().carOnly) {
        // There is no start-tick test on this path, so the count may begin in the frame that
        // starts the car.
        if (_starDone) {
            ++_starCntr;
            // The fade starts on the second counted frame; the count then runs on to maxCntr,
            // where the step ends.
            if (_starCntr == 2) celebrationFadeOut();
            if (_starCntr >= maxCntr) {
                _starDone = false;
                _starCntr = 0;
                celebrationEnded();
                return;
            }
        }
        // The count goes on rising while no arrival is on show, so the laugh ends on the first
        // later frame that has one.
        if (isHappy && ++happyCnt >= kLaughFrames && arrivalOnShow()) {
            sounds::stop(SC::SOUND_LAUGH);
            happyCnt = 0;
            isHappy = false;
            celebrationEnded();
        }
        // Car-only steps stop here: the car clip's last frame plays no part in their ending.
        return;
    }

    if (_starDone && isOverlay(_str2222) && rt::ctx().ticker().tickCount() != overlayStartTick_) {
        ++_starCntr;
        if (_starCntr >= maxCntr) {
            // Flags and counter are reset and the overlay removed before celebrationEnded, because
            // the step may be gone when that returns.
            _starDone = false;
            _starCntr = 0;
            removeOverlay();
            celebrationEnded();
            return;
        }
    }
    // The parachute is missing from this test because its end is the end of the laugh, further
    // down.
    if (currentBaby == "pimmiWithPlane" || currentBaby == "pimmiFlying" || currentBaby == "pimmiOnCar") {
        rt::Clip* clip = arrivalOnShow();
        if (clip && clip->currentFrame() >= clip->totalFrames()) {
            // Cleared first, so that a clip resting on its last frame reports its end once.
            currentBaby.clear();
            celebrationEnded();
            return;
        }
    }
    if (isHappy && ++happyCnt >= kLaughFrames) {
        rt::Clip* clip = arrivalOnShow();
        // isHappy stays set and the count stays past its limit, so the test is made again next
        // frame.
        if (!clip) return;
        sounds::stop(SC::SOUND_LAUGH);
        happyCnt = 0;
        isHappy = false;
        // The parachute's laugh closes the celebration. The other arrivals play on from "ani2",
        // and their last frame closes it through the test above.
        if (clip == pimmiParachute.get()) {
            celebrationEnded();
            return;
        }
        clip->gotoAndPlay("ani2");
    }
}

bool LearningStepHost::isBalloonName(std::string_view name) {
    // Three or four characters leave room for one or two digits after "bl".
    if (name.size() < 3 || name.size() > 4 || name.substr(0, 2) != "bl") return false;
    int n = 0;
    for (char c : name.substr(2)) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    // "bl7" and "bl20" pass; "bl0", "bl07" and "bl21" do not.
    return n >= 1 && n <= 20 && name[2] != '0';
}

bool LearningStepHost::popCelebrationBalloon(std::string_view targetName) {
    if (!isBalloonName(targetName)) return false;
    // A balloon name counts as handled even when no balloons were created, so the press does not
    // travel on to the step's own stepDown.
    if (!_endEffect2) return true;
    auto* balloon = dynamic_cast<rt::Container*>(_endEffect2->getChildByName(targetName));
    auto* body = balloon ? balloon->childAs<rt::Clip>("ballon") : nullptr;
    // Frame 1 is the whole balloon. The tap moves it off that frame, so a second tap on it makes
    // no sound.
    if (body && body->currentFrame() == 1) {
        body->nextFrame();
        sounds::play(SC::SOUND_BALLOONSOUND);
    }
    return true;
}

void LearningStepHost::randomColors() {
    // The draw starts at 1, hence the n - 1 when it indexes the colour table.
    const int n = randomRange(1, static_cast<int>(art::kTintColours.size()));
    _color = rt::ColorTransform::tint(art::kTintColours[static_cast<std::size_t>(n - 1)]);
}

bool LearningStepHost::mayShowClickEffect() const {
    const auto* panelHost = dynamic_cast<const PannelHost*>(&hostView());
    if (!panelHost) return true;
    // These conditions apply under every splash rule; the switch adds the rule's own, if it has
    // one.
    if (panelHost->homeClicked || panelHost->selectionClicked || !panelHost->canHit) return false;
    switch (stepHostRule().splash) {
        case character::StepHostRule::Splash::WhilePlaying: return !panelHost->endGame;
        case character::StepHostRule::Splash::WhilePicking: return panelHost->canPick;
        case character::StepHostRule::Splash::Always: break;
    }
    return true;
}

ClickEffect* LearningStepHost::clickAreaTouched(rt::Point local) {
    // Null tells the caller that no splash was made.
    return mayShowClickEffect() ? showClickEffect(local) : nullptr;
}

ClickEffect* LearningStepHost::showClickEffect(rt::Point local) {
    auto splash = rt::make<ClickEffect>();
    randomColors();
    splash->x = local.x;
    splash->y = local.y;
    splash->gotoAndPlay(2);
    // The point is used as the splash's position inside the step, so callers must pass step
    // coordinates, as onDown does with globalToLocal.
    hostView().addChild(splash);
    splash->colorTransform = _color;
    return splash.get();
}
