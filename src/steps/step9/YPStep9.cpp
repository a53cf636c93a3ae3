/*
 * Runs the dot-to-dot level: after a short delay it fades in the drawing for the current phase,
 * takes taps on the dots in order, cross-fades to the coloured picture and plays it. The front of
 * hitArray is the next dot wanted, and ran is the index of the drawing in both sets. Control
 * passes back and forth with the drawing: a tap moves its timeline, and its clips call alphaAnim
 * and later displayArrow here. Once endGame is set, most of these handlers return early.
 */
#include "steps/step9/YPStep9.h"

#include <algorithm>

#include "art/Backgrounds.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "character/Voices.h"
#include "runtime/display/Shape.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"
#include "steps/framework/HeldTween.h"
#include "steps/framework/LevelTable.h"
#include "steps/step9/DotLayout.h"
#include "steps/step9/DotTables.h"

using SC = SoundIds;

namespace {

const LevelRegistry::Entry kEntry{9, []() -> rt::Ref<YPStep> { return rt::make<YPStep9>(); }};

// A big white easel board over the room's wall: where the drawings stand.
rt::Ref<rt::DisplayObject> easel() {
    auto board = rt::make<rt::Shape>();
    rt::Graphics& g = board->graphics;
    // The board reaches 14 px past the play area at each side and 10 px above and below, hence 28
    // and 20 in the size. The legs are drawn first so that the board covers their tops.
    const double l = step9::kBoardLeft - 14, t = step9::kBoardTop - 10;
    const double w = step9::kBoardRight - step9::kBoardLeft + 28, h = step9::kBoardBottom - step9::kBoardTop + 20;
    g.lineStyle(10, art::palette::wood);
    g.moveTo(l + 60, t + h);
    g.lineTo(l + 30, 478);
    g.moveTo(l + w - 60, t + h);
    g.lineTo(l + w - 30, 478);
    g.noLine();
    art::outlineFor(g, art::palette::wood, 8);
    g.beginFill(art::palette::white);
    g.drawRoundRect(l, t, w, h, 30);
    g.endFill();
    g.noLine();
    board->mouseEnabled = false;
    return board;
}

}  // namespace

YPStep9::YPStep9() : CharacterStep(9) {
    name = "step9";
    stop();
    // The dots take taps once the drawing has faded in.
    canPick = false;
}

// Null unless the drawing at ran exists and is a child of this step, so callbacks that arrive
// before it is shown or after it is cleared do nothing.
LineDrawing* YPStep9::drawingOnShow() const {
    if (ran < 0 || ran >= static_cast<int>(mainArray.size())) return nullptr;
    LineDrawing* d = mainArray[static_cast<std::size_t>(ran)].get();
    return d && d->parent() == this ? d : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Start

void YPStep9::stepArt() {
    RootStatics& S = GameStatics::S;
    // Every third round uses small letters: counts 0 and 3 give small, 1, 2, 4 and 5 capital.
    S.dotToDot_capital = S.dotToDot_cntr % 3 != 0;
    S.hurrayCntr = 0;
    auto background = art::background(art::Scene::Room);
    background->name = "clickArea";
    addChild(background);
    addChild(easel());
    auto nextOne = rt::make<rt::Clip>(1);
    nextOne->name = "nextOne";
    nextOne->visible = false;
    nextOne->mouseEnabled = false;
    addChild(nextOne);
    for (const step9::DrawingRow& row : step9::kDrawings) {
        // mainArray holds the drawings that are played, mainArray2 a twin of each for the
        // cross-fade. Both follow the order of kDrawings, so one index serves all three.
        for (auto* set : {&mainArray, &mainArray2}) {
            auto d = makeLineDrawing(row.number);
            d->x = step9::kOriginX;
            d->y = step9::kOriginY;
            set->push_back(d);
        }
    }
}

void YPStep9::stepCharacters() {
    addPimmi("PimmiConnect");
    addPimmi("PimmiShort");
    addPimmi("PimmiTalk6");
    parkAll();
    showPimmi("pimmiConnect");
}

void YPStep9::stepStart() {
    // Arms the delay that stepFrame counts down to AllRandom.
    canShow1 = true;
    if (pimmiMC && GameStatics::S.PIMMI_ON_SCREEN) pimmiMC->x = kHolderX;
}

// Nothing is random here: the phase's letter code picks the drawing.
void YPStep9::AllRandom() {
    RootStatics& S = GameStatics::S;
    S.dontPlay = false;
    ran = step9::drawingForCode(S.PHASE_OF_GAME);
    LineDrawing* d = mainArray[static_cast<std::size_t>(ran)].get();
    addChild(d);
    d->gotoAndStop(1);
    if (rt::DisplayObject* hidden = d->getChildByName(S.dotToDot_capital ? "sLetters" : "cLetters")) hidden->visible = false;
    hold(rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(d), rt::TweenProp::Alpha, rt::ease::Regular::easeOut, 0, 1,
                             kFadeInSeconds),
         &YPStep9::onTweenFinishA);
    // The corner button and an open panel stay above the drawing.
    raisePannel();
    playEffects("appear9");
    S.soundStr = std::string(d->row().word);
    hitArray = d->dotNames();
}

// Keeps the running tween in myScaleTween, where removeAllTween can stop it.
void YPStep9::hold(rt::Ref<rt::Tween> tween, void (YPStep9::*done)()) {
    holdTween(*this, myScaleTween, std::move(tween), done);
}

void YPStep9::onTweenFinishA() {
    if (endGame) return;
    myScaleTween = nullptr;
    // On to frame 2, which brings in the first-dot hint.
    if (LineDrawing* d = drawingOnShow()) d->nextFrame();
    isWaitingH = false;
    waitingTimeH = 0;
    canPick = true;
}

// ---------------------------------------------------------------------------------------------
// Frames

void YPStep9::stepFrame() {
    // dontPlay is set by alphaAnim and cleared by AllRandom, so the splash is kept silent in every
    // frame between them.
    if (GameStatics::S.dontPlay) sounds::stop(SC::SOUND_SPLASHSOUND);
    if (endGame) return;
    if (canShow1 && ++canShowCntr >= kStartDelay) {
        canShowCntr = 0;
        canShow1 = false;
        AllRandom();
    }
    if (shownAtEnd("pimmiTalk6")) {
        canPick = true;
        isWaitingH = true;
        settle();
    } else if (shownAtEnd("pimmiConnect")) {
        // The first end of pimmiConnect leaves isWaitingH as it is; later ones clear it.
        if (justOnce) justOnce = false;
        else isWaitingH = false;
        settle();
    } else if (shownAtEnd("pimmiShort")) {
        settle();
    }
}

void YPStep9::settle() {
    if (rt::Clip* c = current()) c->gotoAndStop(1);
    showNormal();
    waitingTimeH = 0;
}

// ---------------------------------------------------------------------------------------------
// Taps

void YPStep9::stepDown(rt::PointerEvent& e) {
    str = e.targetName();
    if (!canPick || hitArray.empty()) return;
    if (str == hitArray.front()) {
        rightTap();
    } else if (std::find(hitArray.begin() + 1, hitArray.end(), str) != hitArray.end()) {
        // Only dots still to come count as wrong. With hitC, hitD and hitE left, hitE gets the
        // negative reaction, while the joined hitB or the background is ignored.
        pimmiNegativeExpression();
        waitingTimeH = 0;
    }
}

void YPStep9::rightTap() {
    parkAll();
    showPimmi("pimmiShort");
    waitingTimeH = 0;
    AlphabetVoiceOver();
    hitArray.erase(hitArray.begin());
    if (hitArray.empty()) blockAchievements = true;
    if (LineDrawing* d = drawingOnShow()) {
        // The first tap goes from frame 2 to 3, which starts the first segment; the last reaches n
        // + 2, where the splash waits.
        d->gotoAndStop(d->currentFrame() + 1);
        if (auto* hint = dynamic_cast<FirstDotHint*>(d->getChildByName("firstGreen"))) hint->park();
    }
}

void YPStep9::AlphabetVoiceOver() {
    if (endGame || str.size() != 4 || !str.starts_with("hit") || str[3] < 'A' || str[3] > 'Z') return;
    // "hitC" gives letter number 3. The checks before this keep other target names from being read
    // as letters.
    const int voice = character::letterVoice(str[3] - 'A' + 1, GameStatics::S.dotToDot_capital);
    if (voice >= 0) sounds::play(voice);
}

void YPStep9::playEffects(const std::string& mySound) {
    if (endGame) return;
    if (mySound == "appear9") sounds::play(SC::SOUND_APPEAR9SOUND);
    else if (mySound == "appear10") sounds::play(SC::SOUND_APPEAR10SOUND);
    else if (mySound == "greenSignal") sounds::play(SC::SOUND_GREENCIRCLESOUND);
}

// ---------------------------------------------------------------------------------------------
// The reveal

void YPStep9::appearElement() {
    if (endGame) return;
    LineDrawing* shown = drawingOnShow();
    if (!shown) return;
    mmcc = mainArray2[static_cast<std::size_t>(ran)];
    // The twin's last frame is its picture, laid over the finished outline.
    mmcc->gotoAndStop(mmcc->totalFrames());
    addChild(mmcc);
    raisePannel();
}

void YPStep9::alphaAnim() {
    GameStatics::S.dontPlay = true;
    if (endGame) return;
    isWaitingH = true;
    waitingTimeH = 0;
    // Must come before the fade-in, as it sets mmcc. The outline fades in 1.0 s and the twin in
    // 1.5 s; only the outline's tween is held, and its end calls onTweenFinishB.
    appearElement();
    playEffects("appear10");
    if (mmcc)
        rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(mmcc), rt::TweenProp::Alpha, rt::ease::Regular::easeOut, 0, 1, 1.5);
    if (LineDrawing* d = drawingOnShow())
        hold(rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(d), rt::TweenProp::Alpha, rt::ease::Regular::easeOut, 1, 0, 1.0),
             &YPStep9::onTweenFinishB);
}

void YPStep9::onTweenFinishB() {
    if (endGame) return;
    myScaleTween = nullptr;
    parkAll();
    sounds::stopAllEffects();
    waitingTimeH = 0;
    showPimmi("pimmiTalk6");
    // Every drawing of the played set moves on; only the one on show has anything there.
    for (const rt::Ref<LineDrawing>& d : mainArray)
        if (d) d->nextFrame();
    // The drawing now stands on its picture frame but was faded to 0, so it is made opaque before
    // the twin is taken away.
    if (LineDrawing* d = drawingOnShow()) d->alpha = 1;
    if (mmcc && mmcc->parent()) removeChild(mmcc.get());
    mmcc = nullptr;
    playObjAnim();
    sounds::stop(SC::SOUND_SPLASHSOUND);
}

void YPStep9::playObjAnim() {
    // objMC exists only on the last frame, so the drawing must have moved there first.
    if (LineDrawing* d = drawingOnShow())
        if (auto* pic = dynamic_cast<rt::Clip*>(d->getChildByName("objMC"))) pic->gotoAndPlay(2);
}

// Called by the picture after its last pass; clears the pass count for the next picture.
void YPStep9::displayArrow() {
    loopCntD1 = 0;
    sounds::stop(SC::SOUND_MOBILEANIM);
    sounds::stopAllEffects();
    rndmConfettie();
}

void YPStep9::clearPlayArt(const std::string& key) {
    (void)key;
    // Uses the array entry to find the drawing, so it is removed before the entry is emptied.
    if (LineDrawing* d = drawingOnShow()) removeChild(d);
    mainArray[static_cast<std::size_t>(ran)] = nullptr;
}

void YPStep9::removeAllTween() {
    if (myScaleTween) myScaleTween->stop();
    myScaleTween = nullptr;
}
