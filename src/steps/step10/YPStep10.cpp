/*
 * Runs the balloon game as a small state machine spread over frames and taps. After a short delay
 * AllRandom launches the balloons in balloonArray5, and the frame code then lifts them and sends
 * those that have left the top back below with a new look. A tap compares the balloon's letter
 * label with answerIS. A right one takes the balloon out of the array and raises canPush, and a
 * later frame swaps in the replacement. Start order matters, because the letter pool and the
 * target both come from the phase code in GameStatics.
 */
#include "steps/step10/YPStep10.h"

#include <algorithm>
#include <cassert>

#include "art/Backgrounds.h"
#include "character/BalloonVoiceClips.h"
#include "runtime/core/Context.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"
#include "steps/framework/HintBulbs.h"
#include "steps/framework/LevelTable.h"
#include "steps/step10/BalloonPools.h"
#include "steps/step10/GameBar.h"

using SC = SoundIds;

namespace {

const LevelRegistry::Entry<YPStep10> kEntry;

// While one of these clips is current, a wrong tap still makes the balloon spring but brings no
// sound, no new reaction and no count towards the hint.
constexpr std::string_view kWrongClips[] = {"pimmiNo",         "pimmiWrong",      "pimmiOops",
                                            "pimmiTryItAgain", "pimmiTryOnceMore", "pimmiNoItsWrong",
                                            "pimmiDoItOnceAgain"};

bool isWrongClip(std::string_view field) {
    return std::find(std::begin(kWrongClips), std::end(kWrongClips), field) != std::end(kWrongClips);
}

// The bulb of this step: it counts its blinks on a YPStep10 only.
class Step10Bulb : public HintBulb {
public:
    static constexpr std::string_view kClassName = "mc_ideabulpcopy2_2018";
    Step10Bulb() : HintBulb(&blinksOf<YPStep10>) {}
};

}  // namespace

// colourLabels_ keeps the full list unchanged, while colorArray is the working copy that draws may
// shorten and resetColours fills again.
YPStep10::YPStep10() : CharacterStep(kLevel), colourLabels_(step10::colourLabels()) {
    name = "step10";
    stop();
}

double YPStep10::randomRange(double min, double max) {
    // With min 1, max 2 and a draw of 0.75 this gives 0.75 * 2 + 1 = 2.5, which randomRange2 cuts
    // to 2, so both whole ends can come up.
    return rt::ctx().random().next() * (max - min + 1) + min;
}

int YPStep10::randomRange2(int min, int max) { return static_cast<int>(randomRange(min, max)); }

// ---------------------------------------------------------------------------------------------
// Start

void YPStep10::stepArt() {
    auto background = art::background(art::Scene::Meadow);
    background->name = "clickArea";
    addChild(background);
    addChild(rt::make<GameBar>());
    auto hint = rt::make<HintHolder>([] { return rt::Ref<rt::DisplayObject>(rt::make<Step10Bulb>()); });
    // The bulb ignores taps until an instruction or a wrong-answer clip has ended;
    // makeHintTappable then switches it on.
    hint->mouseEnabled = false;
    addChild(hint);
    RootStatics& S = GameStatics::S;
    S.hurrayCntr = 0;
    S.isTweenFinished = false;
    S.pauseHome = false;
}

void YPStep10::stepCharacters() {
    addPimmi("PimmiPress4");
    // Added only when it is not there yet, so the step does not get a second clip under this name.
    if (!pimmi("pimmiPress3")) addPimmi("PimmiPress3");
    showPimmi("pimmiPress4");
    if (pimmiMC && GameStatics::S.PIMMI_ON_SCREEN) pimmiMC->x = kHolderX;
}

void YPStep10::stepStart() {
    // Must come before startingLettersF, which reads the target out of PHASE_OF_GAME; this call is
    // what copies the current phase into it.
    answerArrayF();
    resetColours();
    startingLettersF();
}

void YPStep10::answerArrayF() {
    RootStatics& S = GameStatics::S;
    S.PHASE_OF_GAME = S.ACTUAL_PHASE_OF_GAME;
    answerArray = step10::letterPool(S.PHASE_OF_GAME);
    assert(!answerArray.empty() && "a letter code outside aaa .. zzz");
}

void YPStep10::startingLettersF() {
    const std::string& code = GameStatics::S.PHASE_OF_GAME;
    // The target is the third character of the code: "aab" gives "b". A code of another length
    // leaves no target letter.
    answerIS = code.size() == 3 ? code.substr(2) : "";
    answerArrayF();
}

// ---------------------------------------------------------------------------------------------
// The field

std::string YPStep10::drawColour(bool take) {
    // Refilling an empty list first keeps the index below valid. With five labels and a draw of
    // 0.6, the index is 3.
    if (colorArray.empty()) resetColours();
    const auto i = static_cast<std::size_t>(rt::ctx().random().next() * static_cast<double>(colorArray.size()));
    std::string label = colorArray[i];
    if (take) colorArray.erase(colorArray.begin() + static_cast<std::ptrdiff_t>(i));
    return label;
}

std::string YPStep10::drawLetter() const {
    // Without letters there is nothing to index, so the balloon gets the "blank" label. Drawn
    // letters stay in the pool, so several balloons may carry the same one.
    if (answerArray.empty()) return "blank";
    const auto i = static_cast<std::size_t>(rt::ctx().random().next() * static_cast<double>(answerArray.size()));
    return answerArray[i];
}

void YPStep10::dress(Balloon& b, const std::string& colour, const std::string& letter, int form) {
    b.colourClip().gotoAndStop(std::string_view(colour));
    b.letterClip().gotoAndStop(std::string_view(letter));
    if (rt::Clip* f = b.form(); f && form > 0) f->gotoAndStop(form);
}

void YPStep10::AllRandom() {
    double y = kFirstY;
    for (int i = 0; i < 4; ++i) {
        // The offset adds up from balloon to balloon and is a whole number from -50 to 200. Rolls
        // of 120, -30 and 60 give heights of 800, 920, 890 and 950.
        if (i > 0) y += static_cast<int>(randomRange(-50, 200));
        auto b = rt::make<Balloon>();
        b->x = kSlotX0 + kSlotDX * i;
        b->y = y;
        // Taking the label out of the list keeps the four balloons on different entries as long as
        // the list does not run out.
        const std::string colour = drawColour(true);
        dress(*b, colour, drawLetter(), 0);
        addChild(b);
        canFly = true;
        // The names balloon0 to balloon3 are the ones balloonNamed accepts, so a balloon named
        // otherwise could not be tapped.
        b->name = "balloon" + std::to_string(i);
        balloonArray5.push_back(b);
    }
    raisePannel();
}

void YPStep10::replaceBalloon() {
    if (_canConfetti || !canPush || !mcx) return;
    rt::Clip* body = mcx->body();
    rt::Clip* blast = mcx->blast();
    // The popped balloon stays until its body is on frame 2 and its blast stands on "blank". Until
    // then this returns on every frame and canPush stays true, which keeps further balloon taps
    // out.
    if (!body || body->currentFrame() != 2 || !blast || blast->currentLabel() != "blank") return;
    canPush = false;
    auto b = rt::make<Balloon>();
    b->x = mcx->x;
    b->y = kReplacementY;
    const std::string colour = drawColour(false);
    dress(*b, colour, drawLetter(), randomRange2(1, 2));
    addChild(b);
    // The replacement takes over the popped balloon's name as well as its column, so taps still
    // find it. The old balloon, which has the same name, is removed just below.
    b->name = lastStr;
    balloonArray5.push_back(b);
    removeChild(mcx.get());
    mcx = nullptr;
    raisePannel();
}

void YPStep10::recycleBalloons() {
    if (_canConfetti) return;
    for (const rt::Ref<Balloon>& b : balloonArray5) {
        // Balloons rise towards smaller y, so a larger value means this one has not yet passed the
        // recycling height.
        if (b->y > kRecycleY) continue;
        answerArrayF();
        resetColours();
        const std::string colour = drawColour(true);
        const std::string letter = drawLetter();
        // It comes back somewhere from 500 up to just under 651, so balloons recycled together
        // need not return level.
        b->y = randomRange(500, 650);
        dress(*b, colour, letter, randomRange2(1, 2));
    }
}

void YPStep10::flyBalloons() {
    if (!canFly) return;
    // Each balloon gets its own random extra of up to 4 per frame, so they drift apart. The steady
    // part starts at 2 and grows by 0.5 with each right pop.
    for (const rt::Ref<Balloon>& b : balloonArray5) b->y -= rt::ctx().random().next() * 4 + _speedValue;
}

// ---------------------------------------------------------------------------------------------
// Frames

void YPStep10::stepFrame() {
    replaceBalloon();
    recycleBalloons();
    // The counter runs only while canShow is set, so the balloons are launched once, on the
    // twentieth counted frame, and already move in that same frame.
    if (canShow && ++loopCnt >= kStartDelay) {
        loopCnt = 0;
        canShow = false;
        AllRandom();
        GameStatics::S.PIMMI_ON_SCREEN = true;
    }
    flyBalloons();
    // Balloons keep flying after the end of the game; only the hand-over between the instruction
    // clips stops.
    if (endGame) return;
    // Pimmi's chain: the opening instruction hands over to the letter instruction.
    if (shownAtEnd("pimmiPress4")) {
        if (rt::Clip* c = pimmi("pimmiPress4")) c->gotoAndStop(1);
        showPimmi("pimmiPress3");
    } else if (shownAtEnd("pimmiPress3")) {
        press3Ended();
    }
}

// Runs after the opening chain and also after a hint replay, since both show pimmiPress3. This is
// how a bulb that hintTapped switched off becomes tappable again.
void YPStep10::press3Ended() {
    isWaitingH = false;
    waitingTimeH = 0;
    if (rt::Clip* c = pimmi("pimmiPress3")) c->gotoAndStop(1);
    showNormal();
    makeHintTappable();
}

void YPStep10::pimmiClipEnded(character::Family family, const std::string& field) {
    if (family == character::Family::Wrong || field == "pimmiPress3") makeHintTappable();
}

void YPStep10::makeHintTappable() {
    if (rt::DisplayObject* hint = getChildByName("hintMC")) hint->mouseEnabled = true;
}

// ---------------------------------------------------------------------------------------------
// Taps

void YPStep10::stepDown(rt::PointerEvent& e) {
    if (!canPick) return;
    const std::string name = e.targetName();
    if (name == "hintMC") {
        hintTapped();
    } else if (Balloon* b = balloonNamed(name); b && !canPush) {
        balloonTapped(*b);
    }
}

Balloon* YPStep10::balloonNamed(const std::string& name) const {
    // The length is tested first, so reading the eighth character is valid. "balloon3" passes,
    // while "balloon4" and "balloon10" give null.
    if (name.size() != 8 || !name.starts_with("balloon") || name[7] < '0' || name[7] > '3') return nullptr;
    return dynamic_cast<Balloon*>(getChildByName(name));
}

void YPStep10::hintTapped() {
    if (auto* hint = dynamic_cast<rt::Clip*>(getChildByName("hintMC"))) {
        hint->gotoAndStop(1);
        // Further taps are ignored while the instruction plays; press3Ended lifts this.
        hint->mouseEnabled = false;
    }
    parkAll();
    isWaitingH = true;
    sounds::stopAllEffects();
    waitingTimeH = 0;
    showPimmi("pimmiPress3");
}

void YPStep10::balloonTapped(Balloon& balloon) {
    // Set for wrong taps too, but replaceBalloon acts on it only once rightPop has raised canPush.
    mcx = rt::Ref<Balloon>(&balloon);
    if (balloon.letterClip().currentLabel() == answerIS) rightPop(balloon);
    else wrongTap(balloon);
}

void YPStep10::rightPop(Balloon& balloon) {
    rt::Clip* form = balloon.form();
    // Remembers which form was popped: form frame 1, or a balloon without a form clip, counts as
    // the capital.
    GameStatics::S.GAME_IN_CAPITAL = !form || form->currentFrame() == 1;
    lastStr = balloon.name;
    balloon.letterClip().visible = false;
    balloon.letterClip().gotoAndStop(std::string_view("blank"));
    // Moves the body on towards frame 2, which replaceBalloon waits for.
    if (rt::Clip* body = balloon.body()) body->nextFrame();
    playEffects("balloonRight");
    _speedValue += 0.5;
    // Ten frames per pop take the bar from frame 1 to 11 after the first and to 101, its last,
    // after the tenth.
    if (auto* bar = dynamic_cast<rt::Clip*>(getChildByName("gameBar"))) bar->gotoAndStop(bar->currentFrame() + 10);
    if (auto* hint = dynamic_cast<rt::Clip*>(getChildByName("hintMC"))) hint->gotoAndStop(1);
    hintCntr = 0;
    wrongClk = 0;
    sounds::stop(SC::SOUND_HINTANIM);
    waitingTimeH = 0;
    // Only these instruction and idle clips are cut short by a right answer; another clip plays
    // on.
    if (currentBaby == "pimmiPress3" || currentBaby == "pimmiComeOn" || currentBaby == "pimmiWaiting") {
        parkAll();
        showNormal();
    }
    ++answerCntr;
    answerArrayF();
    resetColours();
    // Out of the array, the popped balloon no longer rises or gets recycled, so it bursts where it
    // was hit.
    std::erase(balloonArray5, mcx);
    canPush = true;
    if (answerCntr >= kPopsToWin) rndmConfettie();
}

void YPStep10::wrongTap(Balloon& balloon) {
    rt::Ref<rt::DisplayObject> target(&balloon);
    rt::make<rt::Tween>(target, rt::TweenProp::ScaleX, rt::ease::Elastic::easeOut, 0.6, 1, 0.5);
    tween_ = rt::make<rt::Tween>(target, rt::TweenProp::ScaleY, rt::ease::Elastic::easeOut, 0.6, 1, 0.5);
    // Comes after the spring, so the balloon still answers the finger while a wrong-answer clip is
    // playing.
    if (isWrongClip(currentBaby)) return;
    playEffects("wrong3");
    waitingTimeH = 0;
    isWaitingH = true;
    pimmiNegativeExpression();
    // Reads currentBaby as it stands after the reaction above; if that is pimmiPress3, the tap is
    // not counted.
    if (currentBaby != "pimmiPress3") ++wrongClk;
    // The fifth counted tap moves the bulb on a frame and starts the count again. A right pop also
    // clears it, so the five must come without a right answer between them.
    if (wrongClk >= kWrongTapsForHint) {
        if (auto* hint = dynamic_cast<rt::Clip*>(getChildByName("hintMC"))) hint->nextFrame();
        hintCntr = 0;
        wrongClk = 0;
        sounds::play(SC::SOUND_HINTANIM);
    }
}

void YPStep10::playEffects(const std::string& key) {
    // No effect starts after the end of the game, and an unknown key is ignored without notice.
    if (endGame) return;
    if (key == "balloonRight") sounds::play(SC::SOUND_BALLOONRIGHT);
    else if (key == "wrong3") sounds::play(SC::SOUND_WRONG3);
}

// ---------------------------------------------------------------------------------------------
// The end

void YPStep10::phaseComplete() {
    // Fades out the balloons still in flight. A popped one has already left the array and is not
    // touched.
    for (const rt::Ref<Balloon>& b : balloonArray5) {
        if (b->parent() != this) continue;
        tween_ = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(b), rt::TweenProp::Alpha, rt::ease::Regular::easeIn, 1,
                                     0, 1.0);
        tween_->addEventListener(rt::TweenEvent::MOTION_FINISH, [this](rt::Event&) {
            tween_ = nullptr;  // onTweenComplete
        }, {.owner = this});
    }
}

void YPStep10::removeAllTweenListener() {
    // Stopping needs the reference, so it comes before the clearing; removeAllTween, by contrast,
    // just drops it.
    if (tween_) tween_->stop();
    tween_ = nullptr;
    CharacterStep::removeAllTweenListener();
}
