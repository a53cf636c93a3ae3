/*
 * Runs the rounds of a letter-finding step as a chain of tween ends and clip ends. After a start
 * delay, and Pimmi's slide in if he is not there yet, a board grows, the question is said, and its
 * end opens the tiles to taps. A right tap closes them again and starts praise; the end of the
 * praise shrinks the board, and the end of that leads to the next round or the celebration.
 * canPick gates the taps, question holds the wanted label, and myScaleTween is the one tween whose
 * end moves the chain on. The callbacks test endGame so that a finished game starts nothing new.
 */
#include "steps/finding/LetterFindingStep.h"

#include <algorithm>
#include <cassert>

#include "art/Backgrounds.h"
#include "effects/Sparkle.h"
#include "runtime/core/Context.h"
#include "runtime/core/Trace.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"
#include "steps/finding/HintBulbs.h"

namespace {

using SC = SoundIds;
// holdTween registers a finish handler under one of these keys and detach removes it by the same
// key, since the lambdas themselves cannot be compared.
constexpr const char* kFinishA = "onTweenFinishA";
constexpr const char* kFinishB = "onTweenFinishB";
constexpr const char* kFinishAA = "onTweenFinishAA";

// A uniform index into `count` things, as int(random x count).
std::size_t drawIndex(std::size_t count) {
    const auto i = static_cast<std::size_t>(rt::ctx().random().next() * static_cast<double>(count));
    // The clamp covers a product that rounds up to count. With four things, 0.99 gives 3.96 and so
    // index 3. count must not be 0, because count - 1 would wrap round.
    return std::min(i, count - 1);
}

// Accepts "l1" to "l10" and turns away "l0", "l01", "l11" and "tick". The length test comes first
// and leaves stoi at most two digits. Whether the board on show has that tile is settled in judge.
bool isTileName(const std::string& name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'l') return false;
    const std::string digits = name.substr(1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const int n = std::stoi(digits);
    return digits[0] != '0' && n >= 1 && n <= LetterBoard::kMaxTiles;
}

}  // namespace

LetterFindingStep::LetterFindingStep(const FindingForm& f) : CharacterStep(f.level, 1), form(f) {
    name = "step" + std::to_string(f.level);
    stop();
    // No answers before the first question has been asked.
    canPick = false;
}

// ---------------------------------------------------------------------------------------------
// The visit

void LetterFindingStep::stepArt() {
    auto background = art::background(art::Scene::Room);
    background->name = "clickArea";
    addChild(background);
    auto hint = findingHintHolder(form.bulbClass);
    hintMC = hint.get();
    addChild(hint);
}

void LetterFindingStep::stepCharacters() {
    addPimmi("PimmiTalk15");
    addPimmi(form.questionClass);
    showPimmi("pimmiTalk15");
}

void LetterFindingStep::stepStart() {
    tempPhase = currentPhase100;
    // Boards, the panel and the effects come in front of Pimmi.
    raiseToTop(pimmiMC.get());
    canShow = true;
    // This only sets the starting place; stepFrame decides after the delay whether he slides in or
    // the first round begins at once.
    pimmiMC->x = GameStatics::S.PIMMI_ON_SCREEN ? kHolderX : kEntryFromX;
    setQstnCounter();
}

void LetterFindingStep::pimmiEntry() {
    auto tween = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(pimmiMC), rt::TweenProp::X, rt::ease::Strong::easeOut,
                                     pimmiMC->x, kHolderX, kEntrySeconds);
    holdTween(tween, kFinishAA, &LetterFindingStep::onTweenFinishAA);
}

void LetterFindingStep::onTweenFinishAA() {
    detach(kFinishAA);
    if (endGame) return;
    AllRandom();
}

// Forgets the held tween without stopping it, so its motion may go on while its A or B handler no
// longer fires.
void LetterFindingStep::removeAllTween() {
    if (!myScaleTween) return;
    detach(kFinishA);
    detach(kFinishB);
    myScaleTween = nullptr;
}

void LetterFindingStep::removeAllTweenListener() {
    if (myScaleTween) {
        // Unlike removeAllTween, this also halts the motion where it stands.
        myScaleTween->stop();
        detach(kFinishA);
        detach(kFinishB);
        myScaleTween = nullptr;
    }
    CharacterStep::removeAllTweenListener();
}

void LetterFindingStep::leavePressed(bool home) {
    canPick = false;
    waitingTimeH = 0;
    CharacterStep::leavePressed(home);
}

// There is one slot: holding a new tween replaces the old one, and detach then reaches only the
// new one. A handler that must not fire has to be detached before the next call.
void LetterFindingStep::holdTween(rt::Ref<rt::Tween> tween, const char* key, void (LetterFindingStep::*end)()) {
    myScaleTween = tween;
    tween->addEventListener(rt::TweenEvent::MOTION_FINISH, [this, end](rt::Event&) { (this->*end)(); },
                            {.key = key, .owner = this});
}

void LetterFindingStep::detach(const char* key) {
    if (myScaleTween) myScaleTween->removeEventListener(rt::TweenEvent::MOTION_FINISH, key);
}

// Scales both axes alike and returns the y tween. Both run equally long, so its end can stand for
// the whole motion.
rt::Ref<rt::Tween> LetterFindingStep::scaleTo(rt::DisplayObject& o, rt::Easing ease, double from, double to,
                                              double seconds) {
    rt::Ref<rt::DisplayObject> target(&o);
    rt::make<rt::Tween>(target, rt::TweenProp::ScaleX, ease, from, to, seconds);
    return rt::make<rt::Tween>(target, rt::TweenProp::ScaleY, ease, from, to, seconds);
}

// ---------------------------------------------------------------------------------------------
// Rounds

void LetterFindingStep::AllRandom() {
    if (endGame) return;
    const int tiles = startRound(endGame);
    const std::string code = bTOZFunction();
    // Only a letter code starts a step: there is nothing to ask for anything else.
    assert(!code.empty() && "a letter-finding step without a letter");
    // Where assert is compiled out, this test is what ends a round that has no letter or no tiles.
    if (code.empty() || tiles == 0) return;
    rt::Ref<LetterBoard> board = makeLetterBoard(tiles);
    // The slot follows the tile count, so a board of 4 goes to index 1. The slot also keeps the
    // board alive for boardOnShow and onTweenFinishB.
    setArray[static_cast<std::size_t>(tiles - LetterBoard::kMinTiles)] = board;
    allRandomF(board);
}

std::string LetterFindingStep::bTOZFunction() {
    std::string code = pool.draw(currentPhase100, qstnCntr);
    // An empty draw leaves the previous phase in place. goAnimation later reports this same phase
    // to the pool as answered.
    if (!code.empty()) GameStatics::S.PHASE_OF_GAME = code;
    return code;
}

void LetterFindingStep::m1Value() { mX1 = _m1Value = letterIndex(GameStatics::S.PHASE_OF_GAME); }

// Only the first character counts. judge compares it with the tile labels "a" to "z", so it has to
// be a small letter even in the step that shows capitals.
void LetterFindingStep::displayQuestion() { question = GameStatics::S.PHASE_OF_GAME.substr(0, 1); }

void LetterFindingStep::allRandomF(const rt::Ref<LetterBoard>& board) {
    if (endGame || !board) return;
    board->gotoAndStop(randomRange(1, 3));
    board->x = LetterBoard::kX;
    board->y = LetterBoard::kY;
    lettersArray.clear();
    for (char c = 'a'; c <= 'z'; ++c) lettersArray.emplace_back(1, c);
    ltrsArray3 = board->tiles();
    playEffects("appear3");

    m1Value();
    // Leaves before addChild, so a board without a valid letter is never shown.
    if (mX1 < 0) return;
    const std::string asked(1, static_cast<char>('a' + mX1));
    // Taking the asked letter out of the alphabet makes sure that only one tile carries it.
    lettersArray.erase(std::find(lettersArray.begin(), lettersArray.end(), asked));
    std::vector<FindingTile*> rest = ltrsArray3;
    const std::size_t at = drawIndex(rest.size());
    rest[at]->gotoAndStop(asked);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
    displayQuestion();
    // Each letter drawn is removed, so no two tiles match. A board of 10 takes nine of the 25
    // letters left.
    for (FindingTile* tile : rest) {
        const std::size_t j = drawIndex(lettersArray.size());
        tile->gotoAndStop(lettersArray[j]);
        lettersArray.erase(lettersArray.begin() + static_cast<std::ptrdiff_t>(j));
    }

    addChild(board);
    ltrsArray3 = board->tiles();
    if (rt::Trace::enabled()) traceBoard(*board, asked);
    // Has to come after addChild, because boardOnShow finds only a board whose parent is this
    // step, and after the tiles have gone to their letters, because mc() is the form clip of the
    // frame on show.
    setLetterForm();
    const double grown = LetterBoard::standingScale(board->tileCount());
    rt::Ref<rt::Tween> last;
    for (FindingTile* tile : ltrsArray3) {
        rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(tile), rt::TweenProp::Alpha, rt::ease::Regular::easeOut, 0, 1,
                            0.8);
        last = scaleTo(*tile, rt::ease::Elastic::easeOut, 0, grown, 1);
    }
    // The tiles grow for the same second, so one handler on the last tile's tween is enough and
    // the question is asked once.
    if (last) holdTween(last, kFinishA, &LetterFindingStep::onTweenFinishA);
}

// "board 4 frame 2 asks c at l3: b c x d", the tiles' letters in order.
void LetterFindingStep::traceBoard(const LetterBoard& board, const std::string& asked) const {
    std::string line = "board " + std::to_string(board.tileCount()) + " frame " + std::to_string(board.currentFrame()) +
                       " asks " + asked + " at ";
    std::string letters;
    for (FindingTile* tile : board.tiles()) {
        if (tile->currentLabel() == asked) line += tile->name;
        letters += ' ';
        letters += tile->currentLabel();
    }
    rt::Trace::event("finding", line + ":" + letters);
}

void LetterFindingStep::setLetterForm() {
    LetterBoard* board = boardOnShow();
    if (!board) return;
    for (FindingTile* tile : board->tiles())
        if (rt::Clip* mc = tile->mc()) mc->gotoAndStop(form.letterFrame);
}

// The board has grown, so the question starts. QUESTION_NAME and GAME_IN_CAPITAL are set before
// the question clip is shown. Taps stay closed here; questionEnded opens them.
void LetterFindingStep::onTweenFinishA() {
    if (endGame) return;
    detach(kFinishA);
    askQuestion();
    pimmiMC->removeChildren();
    GameStatics::S.GAME_IN_CAPITAL = form.capitalQuestion;
    showPimmi(form.questionField);
}

LetterBoard* LetterFindingStep::boardOnShow() const {
    for (const auto& board : setArray)
        if (board && board->parent() == this) return board.get();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The frame loop and the taps

void LetterFindingStep::stepFrame() {
    if (endGame) return;
    // loopCnt advances only while canShow is set, so the delay runs once for each stepStart.
    if (canShow && ++loopCnt >= kStartDelay) {
        loopCnt = 0;
        canShow = false;
        if (GameStatics::S.PIMMI_ON_SCREEN) {
            AllRandom();
        } else {
            pimmiEntry();
            GameStatics::S.PIMMI_ON_SCREEN = true;
        }
    }
    if (currentBaby == form.questionField && hasEnded(currentBaby)) questionEnded();
}

// Clearing isWaitingH lets wrong taps draw a reaction again, and the hint wakes up after
// hintPressed made it deaf.
void LetterFindingStep::questionEnded() {
    backToNormal();
    isWaitingH = false;
    canPick = true;
    if (hintMC) hintMC->mouseEnabled = true;
}

// The end of praise takes the board away, and the end of "pimmiComeOn" repeats the question. Other
// clips lead to nothing here.
void LetterFindingStep::pimmiClipEnded(character::Family family, const std::string& field) {
    if (family == character::Family::Praise) goAnimation();
    else if (field == "pimmiComeOn") askAgain();
}

void LetterFindingStep::stepDown(rt::PointerEvent& e) {
    if (!canPick) return;
    const std::string target = e.targetName();
    if (target == "hintMC") hintPressed();
    else if (isTileName(target)) judge(target);
}

void LetterFindingStep::hintPressed() {
    hintMC->gotoAndStop(1);
    // Deaf until the question has been said again.
    hintMC->mouseEnabled = false;
    // Pimmi and the voices are silenced before askAgain starts the question clip, so the two do
    // not overlap. askAgain needs canPick, which stepDown has already tested; it stays true, so
    // tiles can be tapped while the question is repeated.
    parkAll();
    sounds::stopAllEffects();
    waitingTimeH = 0;
    pimmiMC->removeChildren();
    askAgain();
}

void LetterFindingStep::judge(const std::string& tileName) {
    LetterBoard* board = boardOnShow();
    FindingTile* tile = board ? board->tile(tileName) : nullptr;
    // A valid name can still be missing from this board, such as "l9" on a board of four; such a
    // tap is ignored.
    if (!tile) return;
    const bool right = tile->currentLabel() == question;
    if (rt::Trace::enabled()) rt::Trace::event("finding", "tap " + tileName + (right ? " right" : " wrong"));
    if (right) rightAnswer(*board, *tile);
    else wrongAnswer(*tile);
}

void LetterFindingStep::rightAnswer(LetterBoard& board, FindingTile& tile) {
    FindingTick& tick = *board.tick();
    tick.alpha = 1;
    // Tick and tile are both children of the board, so the tile's position can be copied as it is.
    tick.x = tile.x;
    tick.y = tile.y;
    // Closed before the praise begins, so a second tap cannot score the same board again.
    canPick = false;
    scaleTo(tick, rt::ease::Elastic::easeOut, 0.7, 1, 1);
    const bool fewTiles = board.tileCount() <= 6;
    // The tile pops from a smaller size. Up to six tiles it returns to the standing scale of 3;
    // from seven it ends at 2.5, larger than its neighbours at 2.
    scaleTo(tile, rt::ease::Elastic::easeOut, fewTiles ? 2 : 1.5, fewTiles ? 3 : 2.5, 1);
    hintOut();
    auto sparkle = rt::make<Sparkle>();
    sparkle->gotoAndPlay(2);
    sparkle->scaleX = sparkle->scaleY = 2;
    sparkle->x = tile.x;
    sparkle->y = tile.y;
    // As a child of the board, the sparkle leaves the stage together with it.
    board.addChild(sparkle);
    if (lastRoundAnswered()) blockAchievements = true;
    // Parks Pimmi, stops every voice, sparkles and praises.
    randomExpressions();
}

void LetterFindingStep::wrongAnswer(FindingTile& tile) {
    // Taps made while the question is being said do not count towards the hint. Once kHintTaps
    // others have gathered, the hint moves on a frame and the count starts again.
    if (currentBaby != form.questionField) ++wrongClk;
    if (wrongClk >= kHintTaps) {
        hintMC->nextFrame();
        hintCntr = 0;
        wrongClk = 0;
        sounds::play(SC::SOUND_HINTANIM);
    }
    playEffects(randomRange(1, 2) == 1 ? "wrong" : "wrong2");
    const bool fewTiles = ltrsArray3.size() <= 6;
    // Ends at the standing scale, 3 up to six tiles and 2 from seven, so a wrong tile only
    // bounces.
    scaleTo(tile, rt::ease::Elastic::easeOut, fewTiles ? 2 : 1.3, fewTiles ? 3 : 2, 1);
    negativeReaction();
}

// Also forgets the wrong taps counted so far. It runs on a right answer and whenever the question
// is repeated, so the next hint needs a full count again.
void LetterFindingStep::hintOut() {
    if (hintMC) hintMC->gotoAndStop(1);
    hintCntr = 0;
    wrongClk = 0;
    sounds::stop(SC::SOUND_HINTANIM);
}

// ---------------------------------------------------------------------------------------------
// Reactions and the end

void LetterFindingStep::negativeReaction() {
    // isWaitingH holds from askAgain to questionEnded, so a wrong tap cannot cut a repeated
    // question short.
    if (isWaitingH || currentBaby.empty()) return;
    pimmiNegativeExpression();
    waitingTimeH = 0;
}

// A name other than these three plays nothing.
void LetterFindingStep::playEffects(const std::string& mySound) {
    if (endGame) return;
    if (mySound == "wrong") sounds::play(SC::SOUND_WRONGSOUND);
    else if (mySound == "wrong2") sounds::play(SC::SOUND_WRONG2SOUND);
    else if (mySound == "appear3") sounds::play(SC::SOUND_APPEAR3);
}

void LetterFindingStep::goAnimation() {
    // Comes before the endGame test, so the answer is recorded even when the game has ended in the
    // meantime.
    pool.answered(currentPhase100, GameStatics::S.PHASE_OF_GAME);
    if (endGame) return;
    LetterBoard* board = boardOnShow();
    if (!board) return;
    for (FindingTile* tile : ltrsArray3) {
        rt::Ref<rt::DisplayObject> t(tile);
        // Starts from the scale the tile has now, because on a board of seven or more the right
        // tile stands larger than the rest.
        rt::make<rt::Tween>(t, rt::TweenProp::ScaleX, rt::ease::Elastic::easeIn, tile->scaleX, 0, 1.5);
        rt::make<rt::Tween>(t, rt::TweenProp::ScaleY, rt::ease::Elastic::easeIn, tile->scaleY, 0, 1.5);
        rt::make<rt::Tween>(t, rt::TweenProp::Alpha, rt::ease::Regular::easeIn, 1, 0, 1.5);
    }
    FindingTick& tick = *board->tick();
    scaleTo(tick, rt::ease::Elastic::easeIn, 1, 0, 1.5);
    auto fade = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(&tick), rt::TweenProp::Alpha, rt::ease::Regular::easeIn,
                                    1, 0, 1.5);
    // The shrinking and fading tweens share a length of 1.5 seconds, so the end of the tick's fade
    // marks the end of them together.
    holdTween(fade, kFinishB, &LetterFindingStep::onTweenFinishB);
}

void LetterFindingStep::onTweenFinishB() {
    if (endGame) return;
    detach(kFinishB);
    for (auto& board : setArray) {
        if (!board || board->parent() != this) continue;
        // These are plain pointers to tiles of the board about to be disposed of, so they are
        // dropped first.
        ltrsArray3.clear();
        // The local reference keeps the board alive through removeChild and dispose, while its
        // slot is already empty for the next round.
        rt::Ref<LetterBoard> gone = std::move(board);
        board = nullptr;
        removeChild(gone.get());
        gone->dispose();
    }
    switch (boardLeft(endGame)) {
        case AfterBoard::Celebrate: rndmConfettie(); break;
        case AfterBoard::NextRound: AllRandom(); break;
        case AfterBoard::Nothing: break;
    }
}

void LetterFindingStep::askQuestion() {
    if (endGame) return;
    GameStatics::S.QUESTION_NAME = question;
}

// Repeats the current question on the same board, after a hint press or after "pimmiComeOn". It
// does nothing before the first question has ended or after a right answer, since canPick is false
// then.
void LetterFindingStep::askAgain() {
    if (!canPick || endGame) return;
    waitingTimeH = 0;
    isWaitingH = true;
    pimmiMC->removeChildren();
    askQuestion();
    showPimmi(form.questionField);
    hintOut();
}
