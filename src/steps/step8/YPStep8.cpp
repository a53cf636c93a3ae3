/*
 * Runs the question rounds as a chain in which the end of one motion starts the next. After a
 * short frame count AllRandom deals the letters and drops the question; onTweenFinishA raises the
 * answers and onTweenFinishB opens them to taps. A right tap closes them and shows Pimmi's phonic
 * clip, whose end stepFrame turns into lastAnim; onTweenFinishC then celebrates or sets up another
 * letter. canPick guards the taps, isWaitingH holds back the prompts, and endGame breaks the
 * chain.
 */
#include "steps/step8/YPStep8.h"

#include <algorithm>

#include "art/Backgrounds.h"
#include "character/CharacterClips.h"
#include "character/MatchVoiceClips.h"
#include "character/Voices.h"
#include "runtime/core/Context.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"
#include "steps/framework/HeldTween.h"
#include "steps/framework/LevelTable.h"

using SC = SoundIds;
// playRespectiveVoiceOver finds a recording by adding the letter's offset to the first one, so z
// has to sit exactly 25 after a.
static_assert(SC::SOUND_PHONICZZ - SC::SOUND_PHONICAA == 25, "the second phonic recordings run a to z");

namespace {

const LevelRegistry::Entry kEntry{8, []() -> rt::Ref<YPStep> { return rt::make<YPStep8>(); }};

constexpr double kQuestionX = 410, kQuestionY = 190, kQuestionTop = -150;
constexpr double kSlotX[3] = {213.45, 404.1, 594.7};
constexpr double kAnswerY = 403;
constexpr double kRiseFrom[3] = {603, 703, 803};
constexpr double kSnapX = 587.1, kSnapY = 188.3;
constexpr double kAnswerScale = 0.58;

// Only the first of the three characters is compared: "fff" is early, "ggg" is not, and an empty
// code gives false.
bool isEarlyLetter(const std::string& code) { return code.size() == 3 && code[0] >= 'a' && code[0] <= 'f'; }

}  // namespace

YPStep8::YPStep8() : CharacterStep(8, 2) {
    name = "step8";
    stop();
    canPick = false;
}

answerpuzzel_1998& YPStep8::qstn() const { return static_cast<answerpuzzel_1998&>(*getChildByName("qstn")); }
answerpuzzel_1998& YPStep8::answer(int slot) const {
    return static_cast<answerpuzzel_1998&>(*getChildByName("answer" + std::to_string(slot)));
}

// Scales a random number to an index and cuts off the fraction: 0.7 with n = 3 gives 2. It relies
// on next() staying below 1, and n must not be 0, since no index is valid then.
std::size_t YPStep8::drawIndex(std::size_t n) const {
    return static_cast<std::size_t>(rt::ctx().random().next() * static_cast<double>(n));
}

rt::Ref<rt::Tween> YPStep8::tween(rt::DisplayObject& target, rt::TweenProp prop, rt::Easing ease, double from, double to,
                                  double seconds) {
    return rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(&target), prop, ease, from, to, seconds);
}

// myScaleTween is the single slot for held tweens, so a stage holds just the one motion whose end
// should lead to the next stage.
void YPStep8::hold(rt::Ref<rt::Tween> t, void (YPStep8::*done)()) {
    holdTween(*this, myScaleTween, std::move(t), done);
}

// ---------------------------------------------------------------------------------------------
// Start

void YPStep8::stepArt() {
    tempPhase = currentPhase = currentPhase100;
    auto background = art::background(art::Scene::Room);
    background->name = "clickArea";
    addChild(background);
    GameStatics::S.alphabetsCntr = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        auto card = rt::make<answerpuzzel_1998>();
        card->name = "answer" + std::to_string(slot);
        card->x = kSlotX[slot - 1];
        card->y = 600;
        card->scaleX = card->scaleY = kAnswerScale;
        addChild(card);
    }
    auto question = rt::make<answerpuzzel_1998>();
    question->name = "qstn";
    question->x = kQuestionX;
    question->y = kQuestionTop;
    question->scaleX = question->scaleY = 0.85;
    addChild(question);
}

void YPStep8::stepCharacters() {
    addPimmi("pimmiMatch", character::makeCharacterClip("PimmiMatchCase"));
    addPimmi("PimmiPhonic");
    setPimmiTappable(false);
    showPimmi("pimmiMatch");
}

void YPStep8::stepStart() {
    // The third character names the letter, so "hhh" turns the question to frame "h". The size
    // check also keeps substr(2) within the string.
    if (currentPhase.size() == 3) qstn().alphabet().gotoAndStop(std::string_view(currentPhase).substr(2));
    canShow = true;
    if (pimmiMC) pimmiMC->x = kHolderX;
    setQstnCounter();
}

// How many right answers the step wants: 1 for the early letters, otherwise 3. rightAnswer
// compares playingCntr with it.
void YPStep8::setQstnCounter() { tempCntr = isEarlyLetter(tempPhase) ? 1 : 3; }

void YPStep8::setPimmiTappable(bool on) {
    if (!pimmiMC) return;
    pimmiMC->mouseEnabled = on;
    pimmiMC->mouseChildren = false;
}

// ---------------------------------------------------------------------------------------------
// The question cycle

void YPStep8::AllRandom() {
    if (endGame) return;
    allRandomF(qstn().letter());
}

// Deals one round. answerArray is used up as slots are drawn, while answerArray2 keeps the cards
// for lastAnim, less the one rightAnswer takes out.
void YPStep8::allRandomF(const std::string& letter) {
    answerpuzzel_1998* cards[3] = {&answer(1), &answer(2), &answer(3)};
    answerArray2.assign(cards, cards + 3);
    // Each deal draws its three slots anew.
    answerArray = answerArray2;
    // With the asked letter left out, no wrong card can match the question; for "c" 25 letters
    // remain.
    lettersArray.clear();
    for (char c = 'a'; c <= 'z'; ++c)
        if (std::string(1, c) != letter) lettersArray.emplace_back(1, c);
    answerpuzzel_1998& q = qstn();
    q.pc().gotoAndStop(GameStatics::randomRange(1, 4));
    q.gotoAndStop(GameStatics::randomRange(1, 2));

    answerpuzzel_1998* right = answerArray[drawIndex(answerArray.size())];
    right->gotoAndStop(q.currentFrame());
    right->alphabet().gotoAndStop(std::string_view(letter));
    std::erase(answerArray, right);
    for (int wrong = 0; wrong < 2 && !answerArray.empty(); ++wrong) {
        answerpuzzel_1998* card = answerArray[drawIndex(answerArray.size())];
        const std::size_t i = drawIndex(lettersArray.size());
        card->alphabet().gotoAndStop(std::string_view(lettersArray[i]));
        // Taking the drawn letter out keeps the two wrong cards different from each other.
        lettersArray.erase(lettersArray.begin() + static_cast<std::ptrdiff_t>(i));
        std::erase(answerArray, card);
    }
    for (answerpuzzel_1998* c : answerArray2) c->pc().gotoAndStop(GameStatics::randomRange(1, 4));

    playEffects("appear1");
    isWaitingH = true;
    waitingTimeH = 0;
    // The letter's frame number serves as its place in the alphabet, so "c" gives 3. It has to be
    // set before playAlphabetsVoice, which reads it.
    GameStatics::S.alphabetsCntr = q.alphabet().currentFrame();
    playAlphabetsVoice();
    // Kept in the three-character form that phaseArray uses, so that changeThePhaseInside can
    // strike this letter out later.
    runningPhase = std::string(3, letter.empty() ? ' ' : letter[0]);
    q.alpha = 1;
    hold(tween(q, rt::TweenProp::Y, rt::ease::Elastic::easeOut, kQuestionTop, kQuestionY, kMoveSeconds),
         &YPStep8::onTweenFinishA);
}

void YPStep8::onTweenFinishA() {
    if (endGame) return;
    answerAnim();
}

void YPStep8::answerAnim() {
    if (endGame) return;
    sounds::play(SC::SOUND_APPEAR3);
    // The cards start at different depths but take the same time, so the third travels farthest
    // and fastest. Holding the last one is enough to know that the row has risen.
    for (int slot = 1; slot <= 3; ++slot) {
        auto t = tween(answer(slot), rt::TweenProp::Y, rt::ease::Elastic::easeOut, kRiseFrom[slot - 1], kAnswerY,
                       kMoveSeconds);
        if (slot == 3) hold(t, &YPStep8::onTweenFinishB);
    }
}

void YPStep8::onTweenFinishB() {
    waitingTimeH = 0;
    isWaitingH = false;
    if (endGame) return;
    canPick = true;
    // While oneTime is set, Pimmi is not made tappable here; that is left to the end of the
    // instruction clip. Later deals do it at once.
    if (GameStatics::S.oneTime) GameStatics::S.oneTime = false;
    else setPimmiTappable(true);
}

// Needs rightAnswer to have run first: dMc is then the matched card, which leaves upwards with the
// question, and answerArray2 holds the other two.
void YPStep8::lastAnim() {
    answerpuzzel_1998& q = qstn();
    tween(q, rt::TweenProp::Y, rt::ease::Elastic::easeIn, kQuestionY, kQuestionTop, kMoveSeconds);
    if (dMc) tween(*dMc, rt::TweenProp::Y, rt::ease::Elastic::easeIn, kSnapY, kQuestionTop, kMoveSeconds);
    // The two cards left leave downwards, the higher slot farther.
    for (std::size_t i = 0; i < answerArray2.size(); ++i) {
        auto t = tween(*answerArray2[i], rt::TweenProp::Y, rt::ease::Elastic::easeIn, kAnswerY, i == 0 ? 603 : 703,
                       kMoveSeconds);
        if (i + 1 == answerArray2.size()) hold(t, &YPStep8::onTweenFinishC);
    }
}

void YPStep8::onTweenFinishC() {
    if (endGame) return;
    // playingCntr counts right answers only, so wrong taps do not bring the end nearer.
    if (isEarlyLetter(GameStatics::S.PHASE_OF_GAME) || playingCntr >= 3) {
        rndmConfettie();
        return;
    }
    changeThePhaseInside();
    const std::string next = phaseArray.empty() ? "aaa" : phaseArray[drawIndex(phaseArray.size())];
    dMc = nullptr;
    answerpuzzel_1998& q = qstn();
    q.x = kQuestionX;
    q.y = -141.5;
    // The matched card was moved beside the question and enlarged, so places and scales are put
    // back before the next deal.
    for (int slot = 1; slot <= 3; ++slot) {
        answerpuzzel_1998& a = answer(slot);
        a.x = kSlotX[slot - 1];
        a.y = 600;
        a.scaleX = a.scaleY = kAnswerScale;
        a.mouseEnabled = true;
        a.mouseChildren = false;
    }
    canPick = false;
    isWaitingH = true;
    // Must come before AllRandom, which reads the letter to ask from the question card.
    q.alphabet().gotoAndStop(std::string_view(next).substr(2));
    AllRandom();
}

// The list is built once and then shrinks, so no letter is asked twice. For "hhh" it starts as
// "aaa" to "hhh" and loses "hhh" after the first question; if "ccc" is drawn next, that goes after
// the second.
void YPStep8::changeThePhaseInside() {
    if (_justOneTime) {
        _justOneTime = false;
        phaseArray.clear();
        const std::string& code = GameStatics::S.PHASE_OF_GAME;
        for (char c = 'a'; !code.empty() && c <= code[0]; ++c) phaseArray.push_back(std::string(3, c));
    }
    std::erase(phaseArray, runningPhase);
}

// ---------------------------------------------------------------------------------------------
// Voices

void YPStep8::playAlphabetsVoice() {
    const int voice = character::letterVoice(GameStatics::S.alphabetsCntr, true);
    if (voice >= 0) sounds::play(voice);
}

void YPStep8::playRespectiveVoiceOver() {
    const std::string letter = qstn().letter();
    if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z')
        sounds::play(SC::SOUND_PHONICAA + (letter[0] - 'a'));
}

void YPStep8::playEffects(const std::string& name) {
    if (endGame) return;
    if (name == "appear1") sounds::play(SC::SOUND_APPEAR1);
    else if (name == "wrong") sounds::play(SC::SOUND_WRONGSOUND);
    else if (name == "wrong2") sounds::play(SC::SOUND_WRONG2SOUND);
}

// ---------------------------------------------------------------------------------------------
// Taps and Pimmi

void YPStep8::stepDown(rt::PointerEvent& e) {
    if (endGame) return;
    // A card takes touches as one piece, so the target's name is the card's own, such as
    // "answer2".
    const std::string name = e.targetName();
    if (name == "pimmiMC") {
        // Pimmi waits for canPick as well, so the instruction cannot be restarted while cards are
        // being dealt or leaving.
        if (canPick) pimmiTapped();
        return;
    }
    if (!canPick) return;
    for (int slot = 1; slot <= 3; ++slot) {
        if (name != "answer" + std::to_string(slot)) continue;
        answerpuzzel_1998& card = answer(slot);
        if (card.letter() == qstn().letter()) rightAnswer(card);
        else wrongAnswer(card);
        return;
    }
}

void YPStep8::pimmiTapped() {
    setPimmiTappable(false);
    parkAll();
    waitingTimeH = 0;
    // With this set, stepFrame hands the end of the clip to instructionEnded, which lets the
    // prompts run again. canPick is left alone, so the cards still answer taps meanwhile.
    isWaitingH = true;
    sounds::stopAllEffects();
    showPimmi("pimmiMatch");
}

void YPStep8::rightAnswer(answerpuzzel_1998& card) {
    // Closed first and reopened by onTweenFinishB of the next deal, so a second tap cannot count
    // the same question twice.
    canPick = false;
    waitingTimeH = 0;
    isWaitingH = true;
    answerpuzzel_1998& q = qstn();
    addChild(rt::Ref<rt::DisplayObject>(q.currentFrame() == 1 ? static_cast<rt::DisplayObject*>(&q) : &card));
    raisePannel();
    parkAll();
    sounds::play(SC::SOUND_SPARK);
    dMc = &card;
    std::erase(answerArray2, &card);
    card.x = kSnapX;
    card.y = kSnapY;
    tween(card, rt::TweenProp::ScaleX, rt::ease::Elastic::easeOut, 0.65, 0.95, kPopSeconds);
    tween(card, rt::TweenProp::ScaleY, rt::ease::Elastic::easeOut, 0.65, 0.95, kPopSeconds);
    tween(q, rt::TweenProp::ScaleX, rt::ease::Elastic::easeOut, 0.85, 0.95, kPopSeconds);
    tween(q, rt::TweenProp::ScaleY, rt::ease::Elastic::easeOut, 0.85, 0.95, kPopSeconds);
    // With tempCntr at 3 the flag is set on the third right answer, before Pimmi's last phonic
    // clip starts.
    if (++playingCntr >= tempCntr) blockAchievements = true;
    showPimmi("pimmiPhonic");
}

// canPick stays true, so the child can try again at once. The card springs from 0.5 back to its
// resting scale of 0.58.
void YPStep8::wrongAnswer(answerpuzzel_1998& card) {
    playEffects(GameStatics::randomRange(1, 2) == 1 ? "wrong" : "wrong2");
    tween(card, rt::TweenProp::ScaleX, rt::ease::Elastic::easeOut, 0.5, 0.58, kPopSeconds);
    tween(card, rt::TweenProp::ScaleY, rt::ease::Elastic::easeOut, 0.5, 0.58, kPopSeconds);
    pimmiNegativeExpression();
}

void YPStep8::stepFrame() {
    if (endGame) return;
    if (shownAtEnd("pimmiPhonic")) {
        isWaitingH = true;
        waitingTimeH = 0;
        // Rewound so that the clip does not still stand at its end when it is next shown, which
        // would start lastAnim too early.
        if (rt::Clip* c = pimmi("pimmiPhonic")) c->gotoAndStop(1);
        showNormal();
        lastAnim();
    }
    // Counts 30 frames after stepStart, then switches itself off so that the first deal happens
    // once.
    if (canShow && ++canShowCntr >= kStartDelay) {
        canShow = false;
        canShowCntr = 0;
        AllRandom();
    }
    // The instruction's end while prompts are off (at the start, after a tap on Pimmi).
    if (isWaitingH && shownAtEnd("pimmiMatch")) instructionEnded();
}

void YPStep8::instructionEnded() {
    if (rt::Clip* c = pimmi("pimmiMatch")) c->gotoAndStop(1);
    showNormal();
    setPimmiTappable(true);
    // The first instruction accompanies the first deal, so it leaves the waiting state for
    // onTweenFinishB to clear.
    if (justOnce) {
        justOnce = false;
        return;
    }
    waitingTimeH = 0;
    isWaitingH = false;
}

void YPStep8::pimmiClipEnded(character::Family family, const std::string& field) {
    (void)family;
    if (field == "pimmiMatch") setPimmiTappable(true);
}

// Forgetting the held tween detaches its finish handler (holdTween checks the slot); the
// cards finish their current motion and stay there.
void YPStep8::removeAllTween() { myScaleTween = nullptr; }
