/*
 * Runs a letter-tracing step from Pimmi's entry to the fade of the finished letter. After a start
 * delay counted in frames, Pimmi slides in if needed and the letter fades in; only then does
 * canPick open the drawing handlers. A press on hit1 starts a line, each move ticks checkpoints in
 * the shared hit array, and leaving the path wipes both. A completed stroke moves letter and mask
 * on a frame together, and the last one starts a timer that leads to the pop, the finishing voice
 * and lastAnim. Handlers that may fire late check endGame first, so nothing new starts once the
 * step is ending.
 */
#include "steps/tracing/TracingStep.h"

#include <algorithm>
#include <cctype>

#include "art/Backgrounds.h"
#include "runtime/time/Interval.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

using rt::PointerEvent;
using SC = SoundIds;

// canPick starts false and is opened by onFadeInEnd, so no stroke can begin before the letter has
// fully appeared.
TracingStep::TracingStep(int step, tracing::Form form) : CharacterStep(step), form(form) {
    name = "step" + std::to_string(step);
    stop();
    canPick = false;
    // Every letter and mask of the form is made with the step; only one pair is shown.
    for (int place = 0; place < 26; ++place) {
        letters[static_cast<std::size_t>(place)] = rt::make<TraceLetterClip>(form, place);
        masks[static_cast<std::size_t>(place)] = rt::make<TraceLetterMask>(form, place);
    }
}

// The place is worked out from currentPhase on every call, so "aaa" gives the clip at place 0. A
// code that letterIndex rejects with a negative value gives null, which callers must check.
TraceLetterClip* TracingStep::letter() const {
    const int place = letterIndex(currentPhase);
    return place >= 0 ? letters[static_cast<std::size_t>(place)].get() : nullptr;
}

TraceLetterMask* TracingStep::mask() const {
    const int place = letterIndex(currentPhase);
    return place >= 0 ? masks[static_cast<std::size_t>(place)].get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Set-up, start and leaving

void TracingStep::stepArt() {
    // Must be set before anything calls letter() or mask(), since both read the phase to choose
    // their clip.
    currentPhase = currentPhase100;
    auto background = art::background(art::Scene::Meadow);
    // The name matters: exemptFromReaction lists "clickArea", so a press on the bare background
    // brings no wrong-trace reaction.
    background->name = "clickArea";
    addChild(background);
}

void TracingStep::stepCharacters() {
    addPimmi("PimmiTrace1");
    // The class of the finishing voice is its field's name with a capital first letter.
    std::string voiceClass(finishVoice());
    // Turns "pimmiTalk33" into "PimmiTalk33". The cast to unsigned char is needed because toupper
    // is undefined for negative char values.
    voiceClass[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(voiceClass[0])));
    addPimmi(voiceClass);
    showPimmi("pimmiTrace1");
    // Off stage is the starting point from which pimmiEntry slides the holder in. When Pimmi is
    // already on screen the slide is skipped, so the holder has to stand at its final x here.
    if (pimmiMC) pimmiMC->x = GameStatics::S.PIMMI_ON_SCREEN ? kHolderX : kOffStageX;
}

void TracingStep::stepStart() {
    // Runs before the level host hands the press on: every press names what it touched.
    addEventListener(
        PointerEvent::DOWN,
        [this](rt::Event& e) {
            // The name is stored even when the guards below refuse the press, because
            // pimmiNegativeExpression later judges a release by it.
            str = e.targetName();
            if (!leaving() && canHit && !endGame) pressPassed();
        },
        {.owner = this});
}

void TracingStep::onClk(PointerEvent& e) { str = e.targetName(); }

// Either branch ends in addLetter, directly or when the slide finishes. The flag lives in
// GameStatics, so it outlasts this step and a later one can skip the entry.
void TracingStep::decideFirstAction() {
    if (GameStatics::S.PIMMI_ON_SCREEN) {
        addLetter();
        return;
    }
    pimmiEntry();
    GameStatics::S.PIMMI_ON_SCREEN = true;
}

void TracingStep::pimmiEntry() {
    if (!pimmiMC) return;
    myScaleTween = rt::make<rt::Tween>(pimmiMC, rt::TweenProp::X, rt::ease::Strong::easeOut, pimmiMC->x, kHolderX,
                                       kEntrySeconds);
    myScaleTween->addEventListener(
        rt::TweenEvent::MOTION_FINISH,
        [this](rt::Event&) {
            if (!endGame) addLetter();
        },
        {.owner = this});
}

void TracingStep::leavePressed(bool home) {
    CharacterStep::leavePressed(home);
    canPick = false;
    waitingTimeH = 0;
}

void TracingStep::removeAllTween() {
    if (!myScaleTween) return;
    // Listeners go before the stop, so no finish handler, such as the one that adds the letter, is
    // left on a tween that is being dropped.
    myScaleTween->removeAllListeners();
    myScaleTween->stop();
    myScaleTween = nullptr;
}

void TracingStep::removeAllTweenListener() {
    CharacterStep::removeAllTweenListener();
    cancelFinishTimer();
    moveListener_.cancel();
}

void TracingStep::cancelFinishTimer() {
    if (!myInterval) return;
    // finishRepeats must give the same answer here as when the timer was started, since it picks
    // the matching clear call. An id of zero means that no timer is pending.
    if (finishRepeats()) rt::clearInterval(myInterval);
    else rt::clearTimeout(myInterval);
    myInterval = 0;
}

// ---------------------------------------------------------------------------------------------
// Frame loop: the start delay and the ends of the step's own clips

void TracingStep::stepFrame() {
    if (endGame) return;
    // The counter rises once per frame, so the first action comes on the 20th frame. Clearing
    // canShow makes it happen once.
    if (canShow && ++canShowCntr >= kStartDelay) {
        canShow = false;
        canShowCntr = 0;
        decideFirstAction();
    }
    if (currentBaby == finishVoice() && hasEnded(currentBaby)) {
        finishVoiceEnded();
    } else if (currentBaby == "pimmiTrace1" && hasEnded(currentBaby)) {
        waitingTimeH = 0;
        isWaitingH = false;
        showNormal();
    } else if (currentBaby == "pimmiSlowDown" && hasEnded(currentBaby)) {
        waitingTimeH = 0;
        isWaitingH = false;
        backToNormal();
    }
}

void TracingStep::pimmiClipEnded(character::Family family, const std::string& field) {
    (void)field;
    // The end of a praise clip leads to the celebration, unless _canConfetti is already set.
    if (family == character::Family::Praise && !_canConfetti) lastAnim();
}

// ---------------------------------------------------------------------------------------------
// The letter on screen

void TracingStep::addLetter() {
    TraceLetterClip* l = letter();
    TraceLetterMask* m = mask();
    capitalOnScreen = form == tracing::Form::Capital;
    if (!l || !m) return;
    const rt::Point at = tracing::formPlace(form);
    const double scale = tracing::formScale(form);
    // The mask is added first so that the letter lies above it. Both get the same place and scale,
    // because the mask has to cover exactly the letter's strokes.
    for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(m), static_cast<rt::DisplayObject*>(l)}) {
        o->x = at.x;
        o->y = at.y;
        o->scaleX = o->scaleY = scale;
        addChild(rt::Ref<rt::DisplayObject>(o));
    }
    armStrokeStart();
    arrowMC = l;
    playEffects("appear1");
    myScaleTween = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(l), rt::TweenProp::Alpha, rt::ease::Strong::easeOut, 0, 1, 0.5);
    myScaleTween->addEventListener(
        rt::TweenEvent::MOTION_FINISH, [this](rt::Event&) { onFadeInEnd(); }, {.owner = this});
    // The counter is one-based while places start at zero: place 0 is stored as 1 and place 25 as
    // 26.
    GameStatics::S.alphabetsCntr = l->letterPlace() + 1;
}

void TracingStep::onFadeInEnd() {
    if (endGame) return;
    if (arrowMC)
        if (auto* arrow = arrowMC->childAs<rt::Clip>("arrow")) arrow->gotoAndPlay(2);
    canPick = true;
    waitingTimeH = 0;
    isWaitingH = false;
}

// Looks up hit1 on the letter as it stands now, so completeStroke calls this again after moving to
// the next stroke's frame.
void TracingStep::armStrokeStart() {
    TraceLetterClip* l = letter();
    rt::DisplayObject* start = l ? l->getChildByName("hit1") : nullptr;
    if (!start) return;
    start->addEventListener(
        PointerEvent::DOWN, [this](rt::Event& e) { activateDraw(static_cast<PointerEvent&>(e)); },
        {.key = "activateDraw", .owner = this});
}

bool TracingStep::dotPending() const {
    const TraceLetterClip* l = letter();
    return l && l->rules().dot && l->currentFrame() == 2;
}

// ---------------------------------------------------------------------------------------------
// Tracing

void TracingStep::activateDraw(PointerEvent& e) {
    TraceLetterMask* m = mask();
    TraceLetterClip* l = letter();
    if (endGame || !canPick || done || !l || !m) return;
    isDown = true;
    if (myShape) {
        myShape->setMask(nullptr);
        removeChild(myShape.get());
    }
    myShape = rt::make<rt::Shape>();
    myShape->name = "tracingLine";
    myShape->graphics.lineStyle(l->rules().lineWidth, 0xFFFFFF, 1, rt::CapsStyle::Round, rt::JointStyle::Round);
    const rt::Point p = pointer(e);
    myShape->graphics.moveTo(p.x, p.y);
    addChild(myShape);
    moveListener_.cancel();
    moveListener_ = addEventListener(
        PointerEvent::MOVE, [this](rt::Event& ev) { lineDraw(static_cast<PointerEvent&>(ev)); }, {.owner = this});
    raiseToTop(m);
    myShape->setMask(rt::Ref<rt::DisplayObject>(m));
    // The release listener is attached once and stays for the life of the step, unlike the move
    // listener, which is renewed for each stroke. Attaching it on each press could make one
    // release react several times.
    if (!upAttached_) {
        upAttached_ = true;
        addEventListener(
            PointerEvent::UP, [this](rt::Event& ev) { onUpF(static_cast<PointerEvent&>(ev)); }, {.owner = this});
    }
}

// k counts from 1, like the clip names. The test uses the area's bounding rectangle in the step's
// coordinates, the same space that pointer() returns.
bool TracingStep::inArea(int k, rt::Point p) const {
    const TraceLetterClip* l = letter();
    const rt::DisplayObject* area = l ? l->getChildByName("hit" + std::to_string(k)) : nullptr;
    return area && area->getBounds(this).contains(p.x, p.y);
}

bool TracingStep::inNoGo(rt::Point p) const {
    const TraceLetterClip* l = letter();
    return l && l->rules().noGo && l->currentFrame() == 1 && inArea(8, p);
}

// Checkpoints count only in order, though one move can tick several where their areas overlap. The
// finger is on the path inside hit1, or inside an area whose predecessor has been reached. With
// hit1 and hit2 ticked out of four, areas 1 to 3 are allowed, while a jump straight into area 4
// finds hit[2] false and wipes the stroke.
void TracingStep::lineDraw(PointerEvent& e) {
    TraceLetterClip* l = letter();
    if (!isDown || endGame || !l || dotPending()) return;
    const rt::Point p = pointer(e);
    const int count = l->rules().checkpoints;
    for (int k = 1; k <= count; ++k) {
        auto reached = hit.begin();
        // For k = 1 the range is empty and all_of returns true, so the first checkpoint needs no
        // predecessor.
        const bool before = std::all_of(reached, reached + (k - 1), [](bool b) { return b; });
        if (!hit[static_cast<std::size_t>(k - 1)] && before && inArea(k, p)) {
            hit[static_cast<std::size_t>(k - 1)] = true;
            if (k == count) done = true;
        }
    }
    bool onPath = inArea(1, p);
    for (int k = 2; k <= count && !onPath; ++k) onPath = hit[static_cast<std::size_t>(k - 2)] && inArea(k, p);
    if (!onPath) wipeStroke();
    if (inNoGo(p)) wipeStroke();
    if (std::all_of(hit.begin(), hit.begin() + count, [](bool b) { return b; })) {
        completeStroke();
        return;
    }
    if (myShape) myShape->graphics.lineTo(p.x, p.y);
}

void TracingStep::clearLine() {
    if (myShape) myShape->graphics.clear();
}

// The finger may still be down after a wipe. With all flags false only hit1 counts as on the path,
// so the stroke has to be traced again from its start.
void TracingStep::wipeStroke() {
    clearLine();
    hit.fill(false);
    waitingTimeH = 0;
    pimmiNegativeExpression();
}

void TracingStep::completeStroke() {
    TraceLetterClip* l = letter();
    TraceLetterMask* m = mask();
    // Cleared before the frame changes, so the next stroke does not inherit ticks from this one.
    hit.fill(false);
    sounds::stopAllEffects();
    playEffects("tracingDone");
    l->nextFrame();
    m->nextFrame();
    clearLine();
    waitingTimeH = 0;
    moveListener_.cancel();
    // With three strokes, the third completion moves the clip from frame 3 to frame 4, and 4 > 3
    // means finished. Closing canPick then blocks new lines and reactions during the delay.
    if (l->currentFrame() > l->rules().strokes) {
        canPick = false;
        auto fire = [this] { startAnim(); };
        myInterval = finishRepeats() ? rt::setInterval(fire, kFinishDelayMs, this) : rt::setTimeout(fire, kFinishDelayMs, this);
        return;
    }
    if (!dotPending()) armStrokeStart();
}

void TracingStep::onUpF(PointerEvent& e) {
    (void)e;
    if (endGame) return;
    isDown = false;
    moveListener_.cancel();
    clearLine();
    waitingTimeH = 0;
    // done was set when the last checkpoint was reached, so this release ends a good stroke. It is
    // used up here, and the next release without a finished stroke asks for the reaction again.
    if (done) {
        done = false;
        return;
    }
    pimmiNegativeExpression();
}

bool TracingStep::exemptFromReaction(const std::string& n) const {
    return n == "clickArea" || n == "pannelBtn" || n == "achievementsBtn" || n == "btnSelection" || n == "btnHome";
}

void TracingStep::pimmiNegativeExpression() {
    // str holds the last pressed or clicked name, so what was touched decides whether Pimmi
    // reacts, not where the finger is now.
    if (!canPick || exemptFromReaction(str)) return;
    PimmiHost::pimmiNegativeExpression();
    waitingTimeH = 0;
}

void TracingStep::playEffects(std::string_view effect) {
    if (endGame) return;
    if (effect == "appear1") sounds::play(SC::SOUND_APPEAR1);
    else if (effect == "tracingDone") sounds::play(SC::SOUND_PLACINGSOUND);
}

// ---------------------------------------------------------------------------------------------
// The finish

void TracingStep::startAnim() {
    if (endGame) return;
    startAnimF();
}

void TracingStep::startAnimF() {
    blockAchievements = true;
    sounds::play(SC::SOUND_APPEAR2);
    if (TraceLetterClip* l = letter()) {
        const double scale = tracing::formScale(form);
        const rt::Ref<rt::DisplayObject> target(l);
        // The scale grows from one below its final value, so a form scale of 1 would spring up
        // from nothing.
        for (auto prop : {rt::TweenProp::ScaleX, rt::TweenProp::ScaleY})
            rt::make<rt::Tween>(target, prop, rt::ease::Elastic::easeOut, scale - 1, scale, 1.5);
        myScaleTween = rt::make<rt::Tween>(target, rt::TweenProp::Alpha, rt::ease::Regular::easeOut, 0.5, 1, 1.5);
    }
    if (pimmiMC) pimmiMC->removeChildren();
    GameStatics::S.GAME_IN_CAPITAL = form == tracing::Form::Capital;
    isWaitingH = true;
    waitingTimeH = 0;
    showPimmi(finishVoice());
    // Step 3 uses a repeating timer, which would run this finish again every 300 ms if it were not
    // cancelled.
    cancelFinishTimer();
}

void TracingStep::lastAnim() {
    _str2222 = drawConfettieKey();
    if (endGame) return;
    rndmConfettie();
    // Confetti is started for whichever key was drawn, but only keys 4 to 7 also fade the letter
    // out.
    const bool arrival = _str2222 == "confettie4" || _str2222 == "confettie5" || _str2222 == "confettie6" ||
                         _str2222 == "confettie7";
    if (arrival) lastAnimF();
}

void TracingStep::lastAnimF() {
    if (TraceLetterClip* l = letter())
        myScaleTween = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(l), rt::TweenProp::Alpha, rt::ease::Regular::easeIn, 1, 0, 0.5);
    waitingTimeH = 0;
    isWaitingH = true;
}
