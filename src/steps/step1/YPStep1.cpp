/*
 * Runs the letter step as a chain of callbacks and flags. A frame counter starts the pop-in, the
 * finish of one tween starts the next, and the last opens input; then a left swipe or the next
 * button draws a random word, publishes it in GameStatics::S and sets the reel playing. Input
 * needs two pairs of flags: canPick and canSwipe reopen when the object or its shake is done,
 * canPick2 and canSwipe2 when Pimmi's talk ends. Words leave objectsArray as they are drawn, so an
 * empty list means the last one is on show and the celebration comes next.
 */
#include "steps/step1/YPStep1.h"

#include <algorithm>
#include <cassert>

#include "art/Backgrounds.h"
#include "art/Shapes.h"
#include "character/CharacterClips.h"
#include "runtime/core/Context.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"
#include "steps/framework/LevelTable.h"
#include "steps/objects/ObjectClips.h"
#include "steps/objects/Step1Words.h"

namespace {

using SC = SoundIds;
using rt::TweenProp;
namespace ease = rt::ease;

// Nothing below uses this object; it is here for its constructor, which runs during static
// initialisation.
const LevelRegistry::Entry<YPStep1> kEntry;

// The reel's labels that let a tap on the object through.
bool objectLabel(const std::string& label) {
    // Accepts "ani2" to "ani12". atoi gives 0 when no digit follows, so such a label fails the
    // range test.
    if (label.size() < 4 || label.compare(0, 3, "ani") != 0) return false;
    const int n = std::atoi(label.c_str() + 3);
    return n >= 2 && n <= 12;
}

template <class T>
bool onStep(const rt::Ref<T>& o, const rt::Container& step) {
    // A reference can outlive its place on the step, so removals ask this first; it also tells
    // whether something is on show.
    return o && o->parent() == &step;
}

// The next button: a big green arrow pointing on, one touch target.
rt::Ref<rt::Container> nextButton() {
    auto b = rt::make<rt::Container>();
    b->name = "btnNext";
    // Without this a tap would report the pad or the arrow, while onClk() goes by the name
    // "btnNext".
    b->mouseChildren = false;
    auto pad = rt::make<rt::Shape>();
    // Fully transparent: it only widens the touch area to a circle of radius 60.
    pad->graphics.beginFill(0xFFFFFF, 0);
    pad->graphics.drawCircle(0, 0, 60);
    pad->graphics.endFill();
    b->addChild(pad);
    auto arrow = art::arrow(110, 48, art::palette::green);
    b->addChild(arrow);
    b->x = 715;
    b->y = 420;
    return b;
}

}  // namespace

YPStep1::YPStep1() : CharacterStep(kLevel) {
    name = "step1";
    canPick = false;
    stop();
}

// ---------------------------------------------------------------------------------------------
// Start

void YPStep1::stepArt() {
    nn1 = objects::letterIndexOf(currentPhase100);
    assert(nn1 >= 0 && "step 1 needs a letter code");
    objectsArray.clear();
    for (std::string_view w : objects::wordsOf(nn1)) objectsArray.emplace_back(w);
    if (nn1 >= 0) reel = makeLetterReel(nn1);

    auto background = art::background(art::Scene::Meadow);
    background->name = "clickArea";
    addChild(background);
    addChild(nextButton());
}

void YPStep1::stepCharacters() {
    addPimmi("pimmiTalk8", rt::make<PimmiTalk8>());
    addPimmi("PimmiTalk2");
    addPimmi("pimmiTalk22", rt::make<PimmiTalk22>());
    showNormal();
}

void YPStep1::stepStart() {
    // The letters are made here but join the step only in popIn(), once stepFrame() has counted
    // kOpeningFrames.
    _allCapital = rt::make<AllCapital1>();
    _allCapital->x = kCapitalX;
    _allCapital->y = kCapitalY;
    _allSmall = rt::make<AllSmall1>();
    _allSmall->x = kSmallX;
    _allSmall->y = kSmallY;
    canShow = true;
    listenToSwipes();
}

void YPStep1::listenToSwipes() {
    // The stage hears swipes wherever they start, so onSwipe() has to test the game state itself.
    swipeSub_ = rt::ctx().stage().addEventListener(rt::SwipeEvent::SWIPE, [this](rt::Event& e) {
        if (auto* swipe = dynamic_cast<rt::SwipeEvent*>(&e)) onSwipe(swipe->offsetX);
    }, {.owner = this});
}

rt::Ref<rt::Tween> YPStep1::tween(rt::DisplayObject* target, TweenProp prop, rt::Easing easing, double from,
                                  double to, double seconds, void (YPStep1::*then)()) {
    auto t = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(target), prop, easing, from, to, seconds);
    // Finished tweens stay listed too; the list is emptied only by removeAllTween(), which stops
    // whatever still runs.
    tweens_.push_back(t);
    if (then) {
        tweenSubs_.push_back(t->addEventListener(rt::TweenEvent::MOTION_FINISH, [this, then](rt::Event&) {
            if (!endGame) (this->*then)();
        }, {.owner = this}));
    }
    return t;
}

// ---------------------------------------------------------------------------------------------
// The letters

void YPStep1::popIn() {
    if (!_allCapital || !_allSmall || nn1 < 0) return;
    addChild(_allCapital);
    addChild(_allSmall);
    // Index 2 gives the label "c".
    const std::string label(1, static_cast<char>('a' + nn1));
    _allCapital->gotoAndStop(label);
    _allSmall->gotoAndStop(label);
    raisePannel();
    tween(_allCapital.get(), TweenProp::ScaleX, ease::Elastic::easeOut, 0, 5, 1.5);
    tween(_allCapital.get(), TweenProp::ScaleY, ease::Elastic::easeOut, 0, 5, 1.5);
    tween(_allSmall.get(), TweenProp::ScaleX, ease::Elastic::easeOut, 0, 1.5, 1.5);
    // All four tweens last 1.5 seconds, so one callback on the last is enough to go on.
    tween(_allSmall.get(), TweenProp::ScaleY, ease::Elastic::easeOut, 0, 1.5, 1.5, &YPStep1::sayLetter);
    sounds::play(SC::SOUND_APPEAR1);
}

void YPStep1::sayLetter() {
    showPimmi("pimmiTalk8");
    // The frame label is the letter itself and serves as the name of its sound.
    if (_allCapital) playEffects(_allCapital->currentLabel());
    tween(_allCapital.get(), TweenProp::ScaleX, ease::Strong::easeOut, _allCapital->scaleX, 5.5, 1.5);
    tween(_allCapital.get(), TweenProp::ScaleY, ease::Strong::easeOut, _allCapital->scaleY, 5.5, 1.5, &YPStep1::bounce);
}

void YPStep1::bounce() {
    tween(_allCapital.get(), TweenProp::ScaleX, ease::Strong::easeOut, _allCapital->scaleX, 5, 0.6);
    auto capital = tween(_allCapital.get(), TweenProp::ScaleY, ease::Strong::easeOut, _allCapital->scaleY, 5, 0.6);
    // The small letter's two pairs follow one after the other.
    tweenSubs_.push_back(capital->addEventListener(rt::TweenEvent::MOTION_FINISH, [this](rt::Event&) {
        // This callback does not go through `then`, so it must make the endGame test that tween()
        // makes for the others.
        if (endGame || !_allSmall) return;
        rt::DisplayObject* small = _allSmall.get();
        tween(small, TweenProp::ScaleX, ease::Strong::easeOut, small->scaleX, 1.6, 1);
        auto up = tween(small, TweenProp::ScaleY, ease::Strong::easeOut, small->scaleY, 1.6, 1);
        tweenSubs_.push_back(up->addEventListener(rt::TweenEvent::MOTION_FINISH, [this](rt::Event&) {
            if (endGame || !_allSmall) return;
            rt::DisplayObject* sm = _allSmall.get();
            tween(sm, TweenProp::ScaleX, ease::Strong::easeOut, sm->scaleX, 1.5, 0.4);
            tween(sm, TweenProp::ScaleY, ease::Strong::easeOut, sm->scaleY, 1.5, 0.4, &YPStep1::lettersReady);
        }, {.owner = this}));
    }, {.owner = this}));
}

void YPStep1::lettersReady() {
    canPick = canPick2 = canSwipe = canSwipe2 = true;
    showSwipeHand = true;
    handCntr = 0;
    isWaitingH = false;
    waitingTimeH = 0;
}

// The gates stay shut until sayLetter(), bounce() and lettersReady() have run in turn, so a second
// tap cannot start rival tweens on the same letters.
void YPStep1::tapLetter() {
    canPick = canPick2 = canSwipe = canSwipe2 = false;
    isWaitingH = true;
    waitingTimeH = 0;
    removeHint();
    showSwipeHand = false;
    handCntr = 0;
    sayLetter();
}

void YPStep1::removeLetters() {
    if (onStep(_allCapital, *this)) removeChild(_allCapital.get());
    if (onStep(_allSmall, *this)) removeChild(_allSmall.get());
}

void YPStep1::playEffects(std::string_view effectName) {
    if (endGame) return;
    const int id = objects::effectNameSound(effectName);
    // A name without a sound has a negative id and stays silent.
    if (id >= 0) sounds::play(id);
}

// ---------------------------------------------------------------------------------------------
// Input

// The letters and the object answer a tap, not a press: a swipe that starts on them turns
// the page instead of saying them again.
void YPStep1::onClk(rt::PointerEvent& e) {
    if (endGame || !canHit) return;
    const std::string target = e.targetName();
    if (target == "btnNext") {
        // The hint goes even while the gates are shut; only the advance depends on them.
        removeHint();
        if (canSwipe && canSwipe2) advance();
    } else if ((target == "_allCapital" || target == "_allSmall") && canPick && onStep(_allCapital, *this)) {
        tapLetter();
    } else if (target == "objMC") {
        tapObject();
    }
}

void YPStep1::onSwipe(int offsetX) {
    if (!canSwipe || !canPick) return;
    if (GameRoot* r = GameRoot::of(this); r && r->gameState() == GameStateValue::achievements) return;
    removeHint();
    // -1 is a swipe to the left. Any other direction just clears the hint.
    if (offsetX == -1 && canSwipe2) advance();
}

void YPStep1::removeHint() {
    if (onStep(swipeHand, *this)) removeChild(swipeHand.get());
}

// ---------------------------------------------------------------------------------------------
// Objects

rt::Clip* YPStep1::objectClip() const {
    // Looked up afresh on each call, so the answer follows whatever object the holder has now.
    if (!reel || !reel->holder()) return nullptr;
    return reel->holder()->childAs<rt::Clip>("objMC");
}

void YPStep1::advance() {
    // With no word left the end request is on its way.
    if (objectsArray.empty()) return;
    // Reopened in two halves: the object's end or its shake sets the first pair, talkEnded() the
    // second.
    canPick = canPick2 = canSwipe = canSwipe2 = false;
    showSwipeHand = false;
    handCntr = 0;
    isWaitingH = true;
    waitingTimeH = 0;
    removeLetters();
    // Only the first advance puts the reel on the step; later ones just play it on. From here
    // currentMC and reel are the same clip.
    if (_addSwipeObjects && reel) {
        _addSwipeObjects = false;
        reel->x = LetterReel::kX;
        reel->y = LetterReel::kY;
        addChild(reel);
        currentMC = reel;
        raisePannel();
    }
    // The last object is parked, so that nothing of it counts or reports any more.
    if (rt::Clip* old = objectClip()) old->gotoAndStop(1);
    playObjectsAnim();
    if (currentBaby == "pimmiTalk8")
        if (rt::Clip* talk = pimmi("pimmiTalk8")) talk->gotoAndStop(1);
    showNormal();
}

void YPStep1::playObjectsAnim() {
    if (onStep(_objTxt, *this)) removeChild(_objTxt.get());
    _objTxt = nullptr;
    // Must come before the swipe sound, which it would otherwise cut off.
    sounds::stopAllEffects();
    playEffects("swipe");
    loopCntA = 0;
    loopCntH = 0;
    isWaitingH = true;
    waitingTimeH = 0;
    if (objectsArray.empty()) return;
    const auto n = objectsArray.size();
    auto i = static_cast<std::size_t>(rt::ctx().random().next() * static_cast<double>(n));
    // Keeps the index in range should the draw come out as 1. With three words, 0.7 gives 2.1 and
    // so index 2.
    i = std::min(i, n - 1);
    GameStatics::S.OBJ_STR = objectsArray[i];
    GameStatics::S.soundStr = objectsArray[i];
    // Erased before the reel plays, so the end handlers can take an empty list to mean that this
    // word is the last.
    objectsArray.erase(objectsArray.begin() + static_cast<std::ptrdiff_t>(i));
    if (reel) reel->play();
}

void YPStep1::sayPimmi() {
    isWaitingH = true;
    waitingTimeH = 0;
    // stepFrame() watches this clip: at kObjectStartFrame it starts the object, and at the end it
    // calls talkEnded().
    showPimmi("pimmiTalk2");
}

void YPStep1::displayTxt() {
    // Repeated calls for the same word do nothing; playObjectsAnim() clears the text before the
    // next one.
    if (onStep(_objTxt, *this)) return;
    _objTxt = rt::make<ObjText>();
    _objTxt->x = kTextX;
    _objTxt->y = kTextY;
    addChild(_objTxt);
    // A word without a frame of its own leaves the clip where it stands.
    if (rt::Clip* mc = _objTxt->mc(); mc && mc->frameOf(GameStatics::S.OBJ_STR) > 0) mc->gotoAndStop(GameStatics::S.OBJ_STR);
    tween(_objTxt.get(), TweenProp::Alpha, ease::Strong::easeOut, 0, 1, 0.5);
    raisePannel();
}

void YPStep1::startAnimatingOfObjects() {
    // Frame 1 is the parked pose, so the animation starts at 2.
    if (rt::Clip* obj = objectClip()) obj->gotoAndPlay(2);
    playObjSFX();
}

void YPStep1::playObjSFX() {
    const int id = objects::effectSound(GameStatics::S.OBJ_STR);
    if (id >= 0) sounds::play(id);
}

void YPStep1::performShaking() {
    if (objects::shakes(GameStatics::S.OBJ_STR)) shakeEffect();
}

void YPStep1::shakeEffect() {
    if (!currentMC) return;
    // A shake still running has moved the reel; ending it first restores the rest position, which
    // would otherwise be saved shifted.
    if (shakeSub_.active()) endShake();
    cx2 = currentMC->x;
    cy2 = currentMC->y;
    loopCntV = 0;
    shakeSub_ = addEventListener(rt::events::ENTER_FRAME, [this](rt::Event&) {
        if (!currentMC) return;
        rt::Random& r = rt::ctx().random();
        // The offset is taken from the saved position each time, so the reel trembles but does not
        // drift.
        currentMC->x = cx2 + 5 * r.next();
        currentMC->y = cy2 + 5 * r.next();
        if (++loopCntV < kShakeFrames) return;
        endShake();
        sounds::stop(SC::SOUND_DOCTORWRITING);
        // A shake counts as the end of the object: it leads to the celebration after the last
        // word, otherwise to the next swipe.
        if (objectsArray.empty()) nowCanChange = true;
        else openObjectGates();
    }, {.owner = this});
}

void YPStep1::endShake() {
    shakeSub_.cancel();
    loopCntV = 0;
    if (currentMC) {
        currentMC->x = cx2;
        currentMC->y = cy2;
    }
}

// Unlike afterObjAnimation(), this opens the gates after the last word as well; a swipe then stops
// at the empty list in advance().
void YPStep1::objectTimeUp() {
    if (objectsArray.empty()) nowCanChange = true;
    canPick = true;
    canSwipe = true;
}

void YPStep1::afterObjAnimation() {
    if (objectsArray.empty()) {
        nowCanChange = true;
        return;
    }
    openObjectGates();
    loopCntA = 0;
}

// Opens only the first pair of gates. While Pimmi still talks, canPick2 and canSwipe2 hold back
// the next tap and swipe.
void YPStep1::openObjectGates() {
    canPick = canSwipe = true;
    showSwipeHand = true;
    handCntr = 0;
    waitingTimeH = 0;
    isWaitingH = false;
}

void YPStep1::tapObject() {
    if (!canPick || !canPick2 || !onStep(currentMC, *this) || currentBaby == "pimmiTalk22") return;
    // The reel must have reached an object's label; a tap while it stands elsewhere is dropped.
    if (!objectLabel(currentMC->currentLabel())) return;
    isWaitingH = true;
    waitingTimeH = 0;
    // The passes are counted from zero again, so the replay does not inherit the count of the
    // first showing.
    loopCntA = 0;
    loopCntH = 0;
    canPick = canPick2 = canSwipe = canSwipe2 = false;
    showSwipeHand = false;
    handCntr = 0;
    if (objects::tapKind(GameStatics::S.soundStr) == objects::Tap::ShakeOnly) {
        shakeEffect();
    } else {
        startAnimatingOfObjects();
        performShaking();
    }
    removeHint();
    // Its end, seen in stepFrame(), reopens the second pair of gates.
    showPimmi("pimmiTalk22");
}

// ---------------------------------------------------------------------------------------------
// The frame pass

void YPStep1::stepFrame() {
    if (endGame) return;
    // The counter moves only while canShow is set, so the letters pop in once, on the 20th frame.
    if (canShow && ++loopCnt >= kOpeningFrames) {
        canShow = false;
        loopCnt = 0;
        popIn();
    }
    // Shows one hint after 90 idle frames, then waits until lettersReady() or openObjectGates()
    // asks again.
    if (showSwipeHand && ++handCntr >= kHintFrames) {
        swipeHand = rt::make<SwipeHand>();
        swipeHand->x = kHintX;
        swipeHand->y = kHintY;
        swipeHand->gotoAndPlay(2);
        addChild(swipeHand);
        showSwipeHand = false;
        handCntr = 0;
    }
    // Only Pimmi's pose changes here; the letter gates follow the tweens, not this talk.
    if (currentBaby == "pimmiTalk8" && hasEnded("pimmiTalk8")) showNormal();
    if (nowCanChange) {
        // Cleared before acting, so several end reports in one frame lead to a single celebration.
        nowCanChange = false;
        canChangeCntr = 0;
        if (!_canConfetti) rndmConfettie();
    }
    if (currentBaby == "pimmiTalk2") {
        rt::Clip* talk = current();
        // Tested for equality, so that the object starts as the talk reaches this frame and not on
        // the later ones.
        if (talk && talk->currentFrame() == kObjectStartFrame) {
            startAnimatingOfObjects();
            performShaking();
        }
        if (hasEnded("pimmiTalk2")) talkEnded();
    } else if (currentBaby == "pimmiTalk22" && hasEnded("pimmiTalk22")) {
        talkEnded();
    }
}

// The word's talk clip has ended: Pimmi rests and the next swipe and tap may come.
void YPStep1::talkEnded() {
    // Park first: after showNormal() current() may no longer be the talk clip.
    if (rt::Clip* talk = current()) talk->gotoAndStop(1);
    showNormal();
    canPick2 = canSwipe2 = true;
}

// ---------------------------------------------------------------------------------------------
// Celebration, leaving and teardown

void YPStep1::clearPlayArt(const std::string& key) {
    (void)key;
    if (onStep(currentMC, *this)) removeChild(currentMC.get());
    if (onStep(_objTxt, *this)) removeChild(_objTxt.get());
    // With currentMC null, a running shake does nothing and taps on the object are refused.
    currentMC = nullptr;
    _objTxt = nullptr;
}

void YPStep1::leavePressed(bool home) {
    // onSwipe() does not look at endGame, so this flag is what keeps swipes out while leaving.
    canSwipe = false;
    CharacterStep::leavePressed(home);
}

void YPStep1::goodByeEnded(bool home) {
    removeLetters();
    CharacterStep::goodByeEnded(home);
}

void YPStep1::removeAllTween() {
    // Callbacks go before the tweens are stopped, so stopping cannot set off the next link of the
    // chain.
    for (auto& sub : tweenSubs_) sub.cancel();
    tweenSubs_.clear();
    for (auto& t : tweens_)
        if (t) t->stop();
    tweens_.clear();
}

void YPStep1::removeAllTweenListener() {
    swipeSub_.cancel();
    shakeSub_.cancel();
    CharacterStep::removeAllTweenListener();
}
