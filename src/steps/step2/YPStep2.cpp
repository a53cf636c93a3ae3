/*
 * Runs the letter puzzle from the empty room to the finished coloured letter. The frame loop
 * counts down a short delay, then a chain of tweens brings in the target and the tray, each finish
 * handler starting the next stage, until picking opens. A press lifts a piece out of the tray, and
 * the release tests it against the drop areas: a piece that fits moves into its outline, any other
 * flies home on the two return tweens. When only the plate is left in the tray, a coloured copy
 * fades in over the target. The handlers share canPick, dragObject and _done1, which decide
 * whether a press or release counts.
 */
#include "steps/step2/YPStep2.h"

#include "art/Backgrounds.h"
#include "art/Shapes.h"
#include "character/ResultClips.h"
#include "runtime/core/Context.h"
#include "runtime/events/PointerInput.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "steps/framework/LevelTable.h"
#include "sound/Sounds.h"

namespace {

using SC = SoundIds;
using step2::Fit;

// A namespace-scope object, so the step number and its factory are handed over during static
// initialisation, before any step is made.
const LevelRegistry::Entry kStep2Entry{2, []() -> rt::Ref<YPStep> { return rt::make<YPStep2>(); }};

// The key of the step's tween finish handlers.
const std::string kFinishKey = "YPStep2";

// A one-frame clip, found later by its name; callers use it as a plain holder for other display
// objects.
rt::Ref<rt::Clip> namedClip(std::string name) {
    auto c = rt::make<rt::Clip>(1);
    c->name = std::move(name);
    c->stop();
    return c;
}

// The target is wrapped in a new Ref here, so it has to be an object that is already held by Ref,
// not a local value.
rt::Ref<rt::Tween> tween(rt::DisplayObject& target, rt::TweenProp prop, rt::Easing easing, double from, double to,
                         double seconds) {
    return rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(&target), prop, easing, from, to, seconds);
}

// Both flags are needed: mouseEnabled covers the container itself, mouseChildren everything inside
// it.
void makeDeaf(rt::Container& o) {
    o.mouseEnabled = false;
    o.mouseChildren = false;
}

// A sheet of paper pinned to the wall, behind the two outlines.
rt::Ref<rt::Shape> paperSheet() {
    // The sheet is drawn around its own centre, from -260 to 260 across and -131 to 131 down.
    // Placed at kTargetAt it covers x 180 to 700 and y 65 to 327 of the step. The corners are
    // passed as 2 * r because drawRoundRect takes the full corner width, not the radius.
    constexpr double w = 520, h = 262, r = 26;
    auto sheet = rt::make<rt::Shape>();
    sheet->name = "paper";
    rt::Graphics& g = sheet->graphics;
    g.noLine();
    // The shadow is drawn first, 7 right and 9 down, so only its right and lower rims show once
    // the paper covers it.
    g.beginFill(art::palette::shadow, 0.16);
    g.drawRoundRect(-w / 2 + 7, -h / 2 + 9, w, h, 2 * r);
    g.endFill();
    g.lineStyle(3, art::darker(art::palette::wall, 0.25), 1);
    g.beginFill(0xFFFDF6, 1);
    g.drawRoundRect(-w / 2, -h / 2, w, h, 2 * r);
    g.endFill();
    g.noLine();
    // Two pins, at x -226 and 226 near the top edge. Each is a darker disc slightly offset, the
    // red head over it and a small highlight on top.
    for (double x : {-w / 2 + 34, w / 2 - 34}) {
        g.beginFill(art::darker(art::palette::red, 0.3), 1);
        g.drawCircle(x + 1.5, -h / 2 + 20, 10);
        g.endFill();
        g.beginFill(art::palette::red, 1);
        g.drawCircle(x, -h / 2 + 18, 9);
        g.endFill();
        g.beginFill(art::palette::white, 0.7);
        g.drawCircle(x - 3, -h / 2 + 15, 3);
        g.endFill();
    }
    sheet->x = step2::kTargetAt.x;
    sheet->y = step2::kTargetAt.y;
    return sheet;
}

}  // namespace

YPStep2::YPStep2() : CharacterStep(2, 1) {
    name = "step2";
    stop();
    levelTime = kLevelTicks;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void YPStep2::stepArt() {
    // The phase has to be copied first, since nn4 is worked out from it and makeLetters() uses nn4
    // to choose the letter's own clips.
    currentPhase = currentPhase100;
    buildArt();
    for (int i = 0; i < 26; ++i) mainArray.push_back(letterCode(i));
    nn4 = letterIndex(currentPhase);
    makeLetters();
}

void YPStep2::stepCharacters() {
    for (const char* clip : {"PimmiJoin", "PimmiTalk", "PimmiTalk13", "PimmiTalk14", "PimmiTalk12", "PimmiTalk16"})
        addPimmi(std::string_view(clip));
    // The shadow matching's boxes come with the clips; this step never shows them.
    boxes_ = {rt::make<Container11>(), rt::make<Container22>(), rt::make<Container33>()};
    // If Pimmi is already on screen, the holder is set straight to its resting x.
    if (GameStatics::S.PIMMI_ON_SCREEN) pimmiMC->x = kHolderX;
    showPimmi("pimmiJoin");
}

void YPStep2::stepStart() {
    // setTweenValue() uses t1 and t2 without a null check, so they must exist before the first
    // piece can be released.
    makeReturnTweens();
    if (nn4 > 0) {
        // Drops the letters before the current one, so it comes first: with nn4 = 3 three entries
        // go and index 3 becomes index 0. mc5 and mc6 were taken in makeLetters() and hold their
        // own references, so they stay valid. togetherColorArray is not shortened and keeps its
        // places 0..25.
        const auto drop = static_cast<std::ptrdiff_t>(nn4);
        mainArray.erase(mainArray.begin(), mainArray.begin() + drop);
        brokenArray.erase(brokenArray.begin(), brokenArray.begin() + drop);
        togetherArray.erase(togetherArray.begin(), togetherArray.begin() + drop);
    }
    canShow = true;
}

// The order of the addChild calls is the stacking order: room and paper, target, tray, twinkles,
// then nextOne. container1 stands at the target's origin, so a target goes in at 0,0; container2
// stays at the step's origin, so tray coordinates are step coordinates.
void YPStep2::buildArt() {
    auto room = art::background(art::Scene::Room);
    room->name = "clickArea";
    room->addChild(paperSheet());
    addChild(room);
    container1 = namedClip("container1");
    container1->x = step2::kTargetAt.x;
    container1->y = step2::kTargetAt.y;
    addChild(container1);
    container2 = namedClip("container2");
    addChild(container2);
    // Twinkles where the letter will appear; they go when it comes.
    _obj = namedClip("_obj");
    _obj->mouseChildren = false;
    _obj->mouseEnabled = false;
    constexpr rt::Point kTwinkles[] = {{300, 120}, {380, 250}, {520, 150}, {590, 270}, {455, 90}};
    for (std::size_t i = 0; i < std::size(kTwinkles); ++i) {
        // Sizes repeat as 14, 19, 24, 14, 19, and the colours step through kRainbow three at a
        // time, wrapped to its length.
        auto s = art::sparkle(14 + 5 * static_cast<double>(i % 3), art::kRainbow[(i * 3) % art::kRainbow.size()]);
        s->x = kTwinkles[i].x;
        s->y = kTwinkles[i].y;
        _obj->addChild(s);
    }
    addChild(_obj);
    nextOne = namedClip("nextOne");
    nextOne->visible = false;
    makeDeaf(*nextOne);
    addChild(nextOne);
}

void YPStep2::makeLetters() {
    for (int i = 0; i < 26; ++i) {
        brokenArray.push_back(makeBrokenPart(i));
        togetherArray.push_back(makeTogether(i));
        // A second target of the same letter, kept apart because it lies over the first one during
        // the final cross-fade.
        auto copy = makeTogether(i);
        copy->name += "Color";
        togetherColorArray.push_back(copy);
    }
    // Without a valid letter mc5, mc6 and mc7 stay null, which is why the later stages test them
    // before use.
    if (nn4 < 0) return;
    const auto i = static_cast<std::size_t>(nn4);
    mc5 = brokenArray[i];
    mc6 = togetherArray[i];
    mc7 = togetherColorArray[i];
}

void YPStep2::makeReturnTweens() {
    // Aimed at a stand-in inside the step until the first piece flies home, so the step's
    // disposal ends them whatever they were last aimed at.
    auto holder = namedClip("returnFlight");
    holder->visible = false;
    makeDeaf(*holder);
    addChild(holder);
    t1 = tween(*holder, rt::TweenProp::X, rt::ease::Regular::easeOut, 0, 0, kReturnSeconds);
    t2 = tween(*holder, rt::TweenProp::Y, rt::ease::Regular::easeOut, 0, 0, kReturnSeconds);
    // A tween runs from the moment it is made, so both are halted until a piece needs them.
    t1->stop();
    t2->stop();
    // Only t1 reports its end. Both flights take kReturnSeconds, so one handler is enough and
    // onMotionFinish() runs once per flight.
    onFinish(t1, &YPStep2::onMotionFinish);
}

void YPStep2::onFinish(const rt::Ref<rt::Tween>& t, void (YPStep2::*fn)()) {
    // All finish handlers use the same key, so dropFinishHandlers() can remove one without knowing
    // which method it calls.
    t->addEventListener(rt::TweenEvent::MOTION_FINISH, [this, fn](rt::Event&) { (this->*fn)(); },
                        {.key = kFinishKey, .owner = this});
}

void YPStep2::dropFinishHandlers(const rt::Ref<rt::Tween>& t) {
    if (t) t->removeEventListener(rt::TweenEvent::MOTION_FINISH, kFinishKey);
}

// ---------------------------------------------------------------------------------------------
// Frame loop and clip ends

void YPStep2::stepFrame() {
    if (endGame) return;
    // The counter moves only while canShow is set, because the test stops at the first false part.
    // With kShowDelay = 20 the target appears on the 20th counted frame, once.
    if (canShow && ++canShowCntr >= kShowDelay) {
        canShow = false;
        canShowCntr = 0;
        decideFirstAction();
    }
    if (levelTime > 0) {
        // tempTime runs from 0 to 24, so levelTime drops by one every 25 frames; 180 ticks last
        // 4500 frames.
        if (tempTime < kTickFrames - 1) {
            ++tempTime;
        } else {
            tempTime = 0;
            if (--levelTime == 0 && dragObject) canPick = false;
        }
    }
    clipEndsOnEnter();
}

bool YPStep2::clipEndsOnEnter() {
    // The first clip found at its end is handled and the rest wait for a later frame. The end of
    // pimmiJoin also opens picking.
    for (const char* voice : {"pimmiTalk", "pimmiTalk14", "pimmiJoin"}) {
        if (!shownAtEnd(voice)) continue;
        isWaitingH = false;
        waitingTimeH = 0;
        backToNormal();
        if (std::string_view(voice) == "pimmiJoin") canPick = true;
        return true;
    }
    // The clip shown by onCompleteJoining() has ended, so the confetti starts here and not when
    // the last piece lands.
    if (shownAtEnd("pimmiTalk13")) {
        waitingTimeH = 0;
        isWaitingH = true;
        backToNormal();
        rndmConfettie();
        return true;
    }
    return false;
}

void YPStep2::pimmiClipEnded(character::Family family, const std::string& field) {
    (void)family;
    // The end of one of these five clips gives picking back; other clips leave canPick as it is.
    if (field == "pimmiComeOn" || field == "pimmiWaiting" || field == "pimmiNo" || field == "pimmiWrong" ||
        field == "pimmiOops")
        canPick = true;
}

void YPStep2::decideFirstAction() { appearAnimation(); }

// ---------------------------------------------------------------------------------------------
// The target and the tray come in

void YPStep2::appearAnimation() {
    playEffects("appear");
    // The twinkles are not removed but shifted 1200 to the right; they were drawn at x 300 to 590
    // inside _obj.
    _obj->x = 1200;
    if (!mc6) return;
    container1->addChild(mc6);
    mc6->x = mc6->y = 0;
    // Three tweens of one second run together. Only the alpha tween is kept and given a handler,
    // so the next stage starts once.
    tween(*mc6, rt::TweenProp::ScaleX, rt::ease::Elastic::easeOut, 0, 1, 1);
    tween(*mc6, rt::TweenProp::ScaleY, rt::ease::Elastic::easeOut, 0, 1, 1);
    myScaleTween = tween(*mc6, rt::TweenProp::Alpha, rt::ease::Regular::easeOut, 0, 1, 1);
    onFinish(myScaleTween, &YPStep2::onTweenFinishA);
}

void YPStep2::onTweenFinishA() {
    if (endGame) return;
    // This has to come before myScaleTween is given the tray's tween, as the old tween can't be
    // reached through the field afterwards.
    dropFinishHandlers(myScaleTween);
    if (!mc5) return;
    container2->addChild(mc5);
    mc5->x = 0;
    playEffects("swish");
    // The tray rises from 150 below its place to 0, where its coordinates match container2's;
    // setTweenValue() relies on that.
    myScaleTween = tween(*mc5, rt::TweenProp::Y, rt::ease::Strong::easeOut, 150, 0, 1);
    onFinish(myScaleTween, &YPStep2::onTweenFinishB);
}

// Last link of the entrance: the tray is in place, so its pieces may be picked.
void YPStep2::onTweenFinishB() {
    if (endGame) return;
    dropFinishHandlers(myScaleTween);
    canPick = true;
}

// ---------------------------------------------------------------------------------------------
// Picking and dragging

void YPStep2::stepDown(rt::PointerEvent& e) {
    // Stored before the checks because attachDragObjectF() and scaleDragObject() read the pressed
    // name from str, not from the event.
    str = e.targetName();
    if (endGame || !canHit) return;
    // onMotionFinish() clears dragObject but leaves targetObject set, so either one being null
    // means no piece is in hand. During a flight home both are set and a new pick is refused.
    const bool free = !dragObject || !targetObject;
    if (free && canPick && step2::pieceNumber(str) > 0) attachDragObject();
}

void YPStep2::attachDragObject() {
    if (mc5) attachDragObjectF(*mc5);
}

void YPStep2::attachDragObjectF(BrokenPart& tray) {
    // Looks only in the tray. A placed piece has moved to its outline, so its name no longer finds
    // anything here.
    auto* piece = tray.childAs<rt::Clip>(str);
    if (!piece) return;
    targetObject = dragObject = rt::Ref<rt::Clip>(piece);
    // Place and scale are saved before scaleDragObject() changes the size; setTweenValue() and
    // onMotionFinish() put the piece back from them.
    temp1 = piece->x;
    temp2 = piece->y;
    tempScaleX = piece->scaleX;
    tempScaleY = piece->scaleY;
    scaleDragObject();
    rt::ctx().pointer().startDrag(piece, true);
    // The piece takes no touches while it is dragged; onMotionFinish() makes it pickable again if
    // it goes home.
    piece->mouseEnabled = false;
    piece->mouseChildren = false;
    onUp2Registered = true;
}

void YPStep2::scaleDragObject() {
    const step2::PieceRow* r = row();
    const int k = step2::pieceNumber(str);
    if (!r || !dragObject || k == 0) return;
    dragObject->scaleX = dragObject->scaleY = step2::dragScale(*r, k);
}

void YPStep2::onUp(rt::PointerEvent& e) {
    if (onUp2Registered) onUp2(e);
}

void YPStep2::onUp2(rt::PointerEvent& e) {
    // A release during a flight home is ignored, otherwise it would start the same flight again
    // from the new pointer position.
    if ((t1 && t1->isPlaying()) || !dragObject || !canPick) return;
    const step2::PieceRow* r = row();
    if (!_done1 && r && mc6) {
        // The release comes in stage coordinates, while getBounds(this) answers in the step's own,
        // so the point is converted before the test.
        const rt::Point at = globalToLocal({e.stageX, e.stageY});
        auto inside = [&](int area) {
            const rt::DisplayObject* a = mc6->getChildByName(step2::areaName(area));
            return a && a->getBounds(this).contains(at.x, at.y);
        };
        const step2::FitResult fit =
            step2::fitTest(*r, step2::pieceNumber(dragObject->name), dragObject->currentFrame(), inside);
        // One of E's bars has landed. Its area is moved out of reach so that a second bar can't
        // land on the same place, and one _h flag tells placePiece() which look to show.
        if (fit.bar > 0) {
            if (rt::DisplayObject* used = mc6->getChildByName(step2::areaName(fit.area))) used->x = kUsedAreaX;
            _h1 = fit.bar == 1;
            _h2 = fit.bar == 2;
            _h3 = fit.bar == 3;
        }
        if (fit.fit == Fit::Capital) addBrokenParts();
        else if (fit.fit == Fit::Small) addBrokenParts2();
    }
    // The plate is the tray's one child besides the pieces, so a count of 1 means all are placed:
    // a tray with four pieces starts at 5 children. _done1 keeps the ending from starting twice.
    if (!_done1 && mc5 && mc5->numChildren() <= 1) addingDone();
    // placePiece() and addingDone() clear dragObject, so only a piece that found no place is sent
    // home.
    if (dragObject && targetObject) setTweenValue();
}

// ---------------------------------------------------------------------------------------------
// Placing

void YPStep2::addBrokenParts() {
    if (mc6) addBrokenPartsF(*mc6);
}

void YPStep2::addBrokenPartsF(Together& target) { placePiece(target, true); }

void YPStep2::addBrokenParts2() {
    if (mc6) addBrokenParts2F(*mc6);
}

void YPStep2::addBrokenParts2F(Together& target) { placePiece(target, false); }

void YPStep2::placePiece(Together& target, bool capital) {
    // Keeps its own reference, because dragObject is cleared before the work on the piece is
    // finished.
    rt::Ref<rt::Clip> piece = dragObject;
    auto* outline = target.childAs<rt::Clip>(capital ? "b1" : "b2");
    if (!piece || !outline) return;
    parkAll();
    waitingTimeH = 0;
    showNormal();
    if (piece->currentFrame() == 1) playEffects("joint");
    // A loose piece on frame 1 goes to its placed look on frame 2. For a bar of E in the capital
    // the flag decides instead: _h1 gives 2, _h2 gives 3, _h3 gives 4.
    int frame = piece->currentFrame() + 1;
    if (capital && (_h1 || _h2 || _h3)) frame = _h1 ? 2 : _h2 ? 3 : 4;
    _h1 = _h2 = _h3 = false;
    piece->gotoAndStop(frame);
    piece->scaleX = piece->scaleY = 1;
    // Adding the piece to the outline takes it out of the tray, which lowers the child count that
    // onUp2() checks. The placed look is drawn where it belongs in the outline, so the piece needs
    // scale 1 and position 0,0.
    outline->addChild(piece);
    piece->x = piece->y = 0;
    if (rt::ctx().pointer().dragged() == piece.get()) rt::ctx().pointer().stopDrag();
    dragObject = nullptr;
    targetObject = nullptr;
    piece->mouseEnabled = false;
    const step2::PieceRow* r = row();
    // Capital and small letter are counted apart. If the capital has three pieces, the first two
    // placements return below and the third goes on to the talk clip.
    int& placed = capital ? _pieceDroppingCntr : _pieceDroppingCntr2;
    ++placed;
    if (!r || placed < (capital ? r->capital : r->small())) return;
    playLettersName();
    if (capital) playCapital();
    else playPhonics();
}

// Counts from one: index 0 is stored as 1, index 25 as 26.
void YPStep2::playLettersName() { GameStatics::S.alphabetsCntr = letterIndex(currentPhase) + 1; }

void YPStep2::playCapital() {
    GameStatics::S.GAME_IN_CAPITAL = true;
    parkAll();
    showPimmi("pimmiTalk");
}

void YPStep2::playPhonics() {
    parkAll();
    showPimmi("pimmiTalk14");
}

// ---------------------------------------------------------------------------------------------
// Sending a piece home

void YPStep2::setTweenValue() {
    rt::PointerInput& pointer = rt::ctx().pointer();
    if (pointer.dragged() == dragObject.get()) pointer.stopDrag();
    // The flight starts at the pointer, in container2's coordinates, and ends at the place saved
    // when the piece was picked.
    const rt::Point from = container2->globalToLocal(pointer.position());
    const rt::Ref<rt::DisplayObject> piece(dragObject.get());
    t1->setTarget(piece);
    t1->setBegin(from.x);
    t1->setFinish(temp1);
    t2->setTarget(piece);
    t2->setBegin(from.y);
    t2->setFinish(temp2);
    t1->start();
    t2->start();
    if (!isWaitingH && !currentBaby.empty()) {
        pimmiNegativeExpression();
        waitingTimeH = 0;
    }
}

void YPStep2::onMotionFinish() {
    if (!targetObject || !dragObject) return;
    // Size and touch come back only after landing. Clearing dragObject last lets stepDown() accept
    // the next pick.
    dragObject->scaleX = tempScaleX;
    dragObject->scaleY = tempScaleY;
    dragObject->mouseEnabled = true;
    dragObject = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The letter is complete

void YPStep2::addingDone() {
    if (endGame || !mc6 || !mc7) return;
    addingDoneF(*mc6, *mc7);
}

void YPStep2::addingDoneF(Together& target, Together& copy) {
    // Input is closed before anything is shown: canPick stops new picks and _done1 stops onUp2()
    // from testing fits again.
    blockAchievements = true;
    if (pimmiMC) pimmiMC->mouseEnabled = false;
    canPick = false;
    _done1 = true;
    dragObject = nullptr;

    // Added after the target, so the copy lies above it at the same origin, with both forms on
    // their coloured frame.
    container1->addChild(rt::Ref<rt::DisplayObject>(&copy));
    copy.x = copy.y = 0;
    for (const char* form : {"b1", "b2"})
        if (auto* b = copy.childAs<rt::Clip>(form)) b->gotoAndStop(2);
    mmcc = rt::Ref<Together>(&copy);

    parkAll();
    onCompleteJoining();
    if (!endGame) brokenPanelGoesDown();

    constexpr double kFade = 1.5;
    // The two forms fade out while the copy fades in, both over 1.5 seconds. The copy's tween
    // carries the handler, so the clean-up runs when it is fully visible.
    for (const char* form : {"b1", "b2"})
        if (auto* b = target.getChildByName(form)) tween(*b, rt::TweenProp::Alpha, rt::ease::Regular::easeOut, 1, 0, kFade);
    myScaleTween = tween(copy, rt::TweenProp::Alpha, rt::ease::Regular::easeOut, 0, 1, kFade);
    onFinish(myScaleTween, &YPStep2::onTweenFinishC);
}

void YPStep2::onCompleteJoining() { showPimmi("pimmiTalk13"); }

void YPStep2::brokenPanelGoesDown() {
    if (mc5) newAnimation2F(*mc5);
}

void YPStep2::newAnimation2F(BrokenPart& tray) {
    // Held in its own field, because myScaleTween is about to take the cross-fade.
    myScaleTween7 = tween(tray, rt::TweenProp::Y, rt::ease::Elastic::easeOut, tray.y, 200, 1);
}

void YPStep2::onTweenFinishC() {
    if (endGame || !mc6) return;
    onTweenFinishCF(*mc6);
}

void YPStep2::onTweenFinishCF(Together& target) {
    // The copy has done its work once the fade ends. The target itself then shows the coloured
    // letter: child 0 of each form stays, the placed pieces from index 1 on are removed, and frame
    // and alpha are set for the finished look.
    if (mmcc && mmcc->parent() == container1.get()) container1->removeChild(mmcc.get());
    for (const char* form : {"b1", "b2"}) {
        auto* b = target.childAs<rt::Clip>(form);
        if (!b) continue;
        while (b->numChildren() > 1) b->removeChildAt(1);
        b->gotoAndStop(2);
        b->alpha = 1;
    }
}

void YPStep2::clearPlayArt(const std::string& key) {
    (void)key;
    // The target is faded only if it is on the step; it may never have been added if the step ends
    // early.
    if (mc6 && contains(mc6.get())) tween(*mc6, rt::TweenProp::Alpha, rt::ease::Strong::easeOut, 1, 0, 0.5);
}

void YPStep2::celebrationEnded() {
    // The finished letter takes no more touches once the celebration is over.
    makeDeaf(*container1);
    waitingTimeH = 0;
    isWaitingH = true;
    CharacterStep::celebrationEnded();
}

// ---------------------------------------------------------------------------------------------
// Sounds and teardown

void YPStep2::playEffects(std::string_view effect) {
    if (endGame) return;
    if (effect == "appear") sounds::play(SC::SOUND_APPEARSOUND);
    else if (effect == "swish") sounds::play(SC::SOUND_SWISHSOUND);
    else if (effect == "joint") sounds::play(SC::SOUND_PLACINGSOUND);
}

void YPStep2::removeAllTween() {
    // A second call finds the field null and does nothing. Dropping the handler as well keeps a
    // stopped tween from starting the next stage.
    if (!myScaleTween) return;
    myScaleTween->stop();
    dropFinishHandlers(myScaleTween);
    myScaleTween = nullptr;
}

void YPStep2::removeAllTweenListener() {
    CharacterStep::removeAllTweenListener();
    rt::PointerInput& pointer = rt::ctx().pointer();
    // The drag is ended only if the dragged object belongs to this step, so a drag elsewhere goes
    // on.
    if (pointer.dragged() && contains(pointer.dragged())) pointer.stopDrag();
    // The letters that never came on screen end with the step.
    auto disposeUnshown = [this](auto& list) {
        for (auto& clip : list)
            if (clip && !contains(clip.get())) clip->dispose();
    };
    disposeUnshown(brokenArray);
    disposeUnshown(togetherArray);
    disposeUnshown(togetherColorArray);
}
