/*
 * Runs the surprise in which a gift is won: an egg, a flying gift, a balloon, thrown gifts or a
 * scratch card, chosen by rndm. init() draws the number and starts listening; onEnter counts down
 * to Pimmi's entry slide, and the end of that slide brings on the object. Once her prompt or throw
 * is over canPick opens, and presses or scratching work the object until won() closes input and
 * records the gift. The grab clip then leads through the zoom to the achievements screen, with
 * onEnter watching currentBaby and clip frames to move from step to step.
 */
#include "rewards/YPRewardScreen.h"

#include "art/Backgrounds.h"
#include "art/Shapes.h"
#include "progress/GameData.h"
#include "rewards/GiftTable.h"
#include "rewards/RewardClips.h"
#include "runtime/core/Context.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/display/Stage.h"
#include "panel/Pannel.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

using SC = SoundIds;
using rt::TweenProp;

namespace {

// The flying gift is placed here too, so a change moves both it and the egg.
constexpr rt::Point kEggAt{324.7, 195.55};
constexpr rt::Point kBalloonAt{284.05, 367.15};
constexpr rt::Point kThrowAt{342.15, 201.65};
constexpr rt::Point kEffectsAtThrow{333.3, 203};
constexpr double kCardY = 180, kCardFromX = -350, kCardToX = 270;

// The burst that flashes over the opened gift.
class GiftFlash : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "Symbol175_1368";
    GiftFlash() : rt::Clip(36) {
        mouseChildren = false;
        auto b = art::burst(110, art::palette::yellow);
        b->name = "effect";
        addChild(b);
        // Stopping on both end frames makes this a single flash: it waits on frame 1, and
        // gotoAndPlay(2) runs it through to 36, where it stays hidden instead of looping.
        addFrameScript(1, [this] { stop(); });
        addFrameScript(36, [this] { stop(); });
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        // The burst has to be the first child, and has to be added before the constructor's
        // poseFrame(1).
        auto* b = getChildAt(0);
        b->visible = frame > 1 && frame < 36;
        // Over the visible frames 2 to 35 the burst grows from 0.4 to 2.05 while its alpha falls
        // from about 0.94 to 0.03.
        b->scaleX = b->scaleY = 0.3 + frame / 20.0;
        b->rotation = frame * 4;
        b->alpha = 1 - frame / 36.0;
    }
};

}  // namespace

YPRewardScreen::YPRewardScreen()
    : Screen("rewardScreen"), PannelHost(*this, Kind::Reward), CharacterHolder(*this, 0.9) {
    canPick = false;
    addChild(art::background(art::Scene::Room));
    // Two bunches of party balloons tied down by the walls.
    struct Bunch { double knotX, knotY; art::Rgb colours[3]; };
    const Bunch bunches[] = {{110, 330, {art::palette::red, art::palette::yellow, art::palette::sky}},
                             {774, 252, {art::palette::pink, art::palette::green, art::palette::orange}}};
    for (const Bunch& bunch : bunches)
        for (int i = 0; i < 3; ++i) {
            // Each balloon hangs in a holder whose origin is the knot, tipped out a little.
            auto holder = rt::make<rt::Container>();
            holder->x = bunch.knotX;
            holder->y = bunch.knotY;
            // The three balloons lean -16, 0 and 16 degrees.
            holder->rotation = (i - 1) * 16;
            auto b = art::balloon(bunch.colours[i], 62);
            // Lifts the balloon 83.7 above the holder's origin, so that the holder's rotation
            // swings it about the knot and not about its own middle.
            b->y = -62 * 1.35;
            holder->addChild(b);
            addChild(holder);
        }
    // Goes in before the later children, which would cover it; each use raises it to the top.
    auto fx = rt::make<GiftFlash>();
    fx->name = "effects";
    effects = fx;
    addChild(fx);
    // Off the right edge until the entry slide brings her in.
    initPimmiHolder().x = kEntryFromX;
    addCorner();
}

void YPRewardScreen::init() {
    RootStatics& S = GameStatics::S;
    // Zero stands for gift A, and a negative value for a phase without a gift letter. The methods
    // that index an array with it test for the negative first.
    respectiveGift = letterIndex(S.PHASE_OF_GAME);
    gameData.init();
    setRespectiveLevelFromTheStart();

    // The active() tests here and below let init() run again without doubling a listener; the
    // empty test on pimmiArray does the same for the clips.
    if (!downSub_.active()) downSub_ = listen(rt::PointerEvent::DOWN, &YPRewardScreen::handleDown);
    // Moves and releases anywhere on the stage: a scratch goes on off the card.
    if (!moveSub_.active()) moveSub_ = listen(rt::ctx().stage(), rt::PointerEvent::MOVE, &YPRewardScreen::onMove);
    if (!upSub_.active()) upSub_ = listen(rt::ctx().stage(), rt::PointerEvent::UP, &YPRewardScreen::onUp);
    if (!frameSub_.active()) frameSub_ = listen(rt::events::ENTER_FRAME, &YPRewardScreen::onEnter);
    S.SHOW_STAR_ANIM = true;

    if (pimmiArray.empty()) {
        addPimmi("pimmiNormal", rt::make<PimmiNormalReward>());
        addPimmi("pimmiJump", rt::make<PimmiJump>());
        addPimmi("pimmiThrowGift", rt::make<PimmiThrowGift>());
        addPimmi("pimmiCrackEgg", rt::make<PimmiCrackEgg>());
        addPimmi("pimmiCatchFlyingGift", rt::make<PimmiCatchFlyingGift>());
        addPimmi("pimmiBurstBalloons", rt::make<PimmiBurstBalloons>());
        addPimmi("pimmiScratch", rt::make<PimmiScratch>());
        addPimmi("pimmiGrabGifts", rt::make<PimmiGrabGifts>());
        addPimmi("pimmiComeOn", rt::make<PimmiComeOnReward>());
        addPimmi("pimmiWaiting", rt::make<PimmiWaitingReward>());
    }

    // The slots work as a bag kept in the shared statics: each draw removes one, so no
    // presentation comes twice until the bag has been emptied and refilled.
    if (S.slotArray.empty())
        for (int i = 1; i <= 5; ++i) S.slotArray.push_back("slot" + std::to_string(i));
    // Relies on next() staying below 1, or the index would pass the end. With five slots left, 0.5
    // gives 2.5, cut to index 2, which in a fresh bag is "slot3" and so rndm 3.
    const auto pick = static_cast<std::size_t>(rt::ctx().random().next() * double(S.slotArray.size()));
    rndm = S.slotArray[pick].back() - '0';
    S.slotArray.erase(S.slotArray.begin() + static_cast<std::ptrdiff_t>(pick));

    // In presentation 4 Pimmi brings the gifts herself, so she enters in her jump clip, held on
    // frame 1 until the slide is over. The other presentations bring her in with the normal clip.
    if (rndm == 4) {
        auto* jump = static_cast<PimmiJump*>(pimmi("pimmiJump"));
        jump->gotoAndStop(1);
        pimmiMC->removeChildren();
        pimmiMC->addChild(rt::Ref<rt::DisplayObject>(jump));
        currentBaby = "pimmiJump";
        S.currentPim2 = rt::Ref<rt::Clip>(jump);
        S.currentPim = rt::Ref<rt::Clip>(jump->pimmiJump2);
        if (respectiveGift >= 0) jump->pimmiJump2->gift->gotoAndStop(giftLabel());
    } else {
        showNormal();
        S.currentPim = rt::Ref<rt::Clip>(pimmi("pimmiNormal"));
    }
    canShow = true;
    // Only the last letter of the phase is reported. The empty test matters because size() - 1
    // would wrap round on an empty string and substr would throw.
    if (GameRoot* r = GameRoot::holding(*this); r && !S.PHASE_OF_GAME.empty()) r->trackScreen(S.PHASE_OF_GAME.substr(S.PHASE_OF_GAME.size() - 1));
}

std::string YPRewardScreen::giftLabel() const {
    return respectiveGift >= 0 ? GameStatics::S.giftArray.at(static_cast<std::size_t>(respectiveGift)) : "gift1";
}

// Presentation 4 has no prompt and gives an empty name, which onEnter and babyReaction have to
// allow for.
const char* YPRewardScreen::promptClip() const {
    switch (rndm) {
        case 1: return "pimmiCrackEgg";
        case 2: return "pimmiCatchFlyingGift";
        case 3: return "pimmiBurstBalloons";
        case 5: return "pimmiScratch";
        default: return "";
    }
}

// Null until onTweenFinishA or addGifts has made the object, so callers check the result.
rt::Clip* YPRewardScreen::presented() const {
    switch (rndm) {
        case 1: return egg.get();
        case 2: return flyingGift.get();
        case 3: return balloon.get();
        case 4: return throwGifts.get();
        case 5: return giftCard.get();
        default: return nullptr;
    }
}

void YPRewardScreen::tween(rt::DisplayObject& target, TweenProp prop, rt::Easing easing, double from, double to,
                           double seconds, bool finishA) {
    // One tween is held here at a time, and a new one takes the place of the last. Only
    // decideFirstAction asks for the finish event.
    myScaleTween = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(&target), prop, easing, from, to, seconds);
    if (!finishA) return;
    tweenSub_ = listen(*myScaleTween, rt::TweenEvent::MOTION_FINISH, &YPRewardScreen::onTweenFinished);
}

void YPRewardScreen::onTweenFinished() {
    // Cancelled first, because onTweenFinishA may put another tween in myScaleTween; the
    // subscription belongs to the entry slide alone.
    tweenSub_.cancel();
    onTweenFinishA();
}

void YPRewardScreen::onMove(rt::Event& e) {
    auto* p = dynamic_cast<rt::PointerEvent*>(&e);
    if (!p) return;
    // The button state is read afresh on each move, so a release that never arrived as an UP event
    // does not leave the scratching switched on.
    pointerDown_ = p->buttonDown;
    handleMove();
}

void YPRewardScreen::onUp() { pointerDown_ = false; }

// ---------------------------------------------------------------------------------------------
// Frame loop

void YPRewardScreen::onEnter() {
    // Counts frames since init() and fires once, on frame number kEntryDelay.
    if (canShow && ++canCntr >= kEntryDelay) {
        canShow = false;
        canCntr = 0;
        decideFirstAction();
    }
    // canShake stays off while the object shakes; onEnterForShake turns it on again, which starts
    // the next wait.
    if (canShake && ++shakeCntr >= kShakeWait) {
        canShake = false;
        shakeEffect();
    }
    if (!isWaitingH) babyReaction();

    RootStatics& S = GameStatics::S;
    const char* prompt = promptClip();
    // The end of the prompt opens the input. An idle replay of the same prompt from babyReaction
    // ends here as well.
    if (*prompt && shownAtEnd(prompt)) {
        showNormal();
        S.currentPim = rt::Ref<rt::Clip>(pimmi("pimmiNormal"));
        canPick = true;
        waitingTimeH = 0;
        isWaitingH = false;
        // The flying gift is left out: it is never made currentMC, so shakeEffect would have
        // nothing to move.
        if (rndm != 2) canShake = true;
    }

    // The last tap merely sets the egg playing. The grab and the flash wait until the shell has
    // reached its open frame.
    if (egg && egg->egg2->currentFrame() == CrackingEgg::kOpenFrame) {
        sounds::stopAllEffects();
        startGrab();
        effects->x = egg->x;
        effects->y = egg->y;
        effects->gotoAndPlay(2);
        raiseToTop(effects.get());
    }
    // Frame 4 is where the third tap leaves the flying gift. The grab waits for the inner clip to
    // unwrap, and moving on to frame 5 keeps this block from running a second time.
    if (flyingGift && flyingGift->currentFrame() == 4) {
        auto* inner = dynamic_cast<rt::Clip*>(flyingGift->getChildByName("flyingGift2"));
        if (inner && inner->currentFrame() == FlyingGift::kUnwrapFrame) {
            sounds::stopAllEffects();
            startGrab();
            flyingGift->gotoAndStop(5);
            flyingGift->giftMC->gotoAndStop(giftLabel());
            // Frame 5 drops the inner clip before its own frame-10 chime: the win chimes here.
            sounds::play(SC::SOUND_GETGIFT);
        }
    }
    if (currentBaby == "pimmiGrabGifts") {
        rt::Clip* grab = pimmi("pimmiGrabGifts");
        // The zoomed flag lets the zoom start once, even if the grab clip is seen on that frame
        // again.
        if (!zoomed && grab->currentFrame() == PimmiGrabGifts::kZoomFrame) showGiftsInZoom();
        if (grab->atLastFrame()) {
            // Rewound before she changes back, so the clip no longer stands at its end when it is
            // next looked at.
            grab->gotoAndStop(1);
            showNormal();
            showGotAchievement();
        }
    }
}

void YPRewardScreen::decideFirstAction() {
    pimmiMC->x = kEntryFromX;
    tween(*pimmiMC, TweenProp::X, rt::ease::Strong::easeOut, kEntryFromX, kEntryToX, 0.3, true);
}

// Runs when the entry slide ends and brings on the object that rndm calls for. Input stays closed
// until the prompt has played, or for presentation 4 until addGifts.
void YPRewardScreen::onTweenFinishA() {
    RootStatics& S = GameStatics::S;
    auto showPrompt = [&](const char* field) {
        showPimmi(field);
        S.currentPim = rt::Ref<rt::Clip>(pimmi(field));
    };
    switch (rndm) {
        case 1: {
            egg = rt::make<BigEgg>();
            egg->x = kEggAt.x;
            egg->y = kEggAt.y;
            addChild(egg);
            egg->egg2->giftMC->gotoAndStop(giftLabel());
            sounds::play(SC::SOUND_APPEARSOUND);
            // The egg grows on two axes at once, but tween() keeps just one tween, so the X one is
            // held separately. removeListeners stops both.
            scaleTweens_[0] = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(egg), TweenProp::ScaleX,
                                                  rt::ease::Elastic::easeOut, 0, 1, 1);
            tween(*egg, TweenProp::ScaleY, rt::ease::Elastic::easeOut, 0, 1, 1);
            showPrompt("pimmiCrackEgg");
            currentMC = rt::Ref<rt::Clip>(egg);
            break;
        }
        case 2:
            flyingGift = rt::make<FlyingGift>();
            flyingGift->x = kEggAt.x;
            flyingGift->y = kEggAt.y;
            addChild(flyingGift);
            if (auto* inner = dynamic_cast<rt::Clip*>(flyingGift->getChildByName("flyingGift2")))
                S.currentObj = rt::Ref<rt::Clip>(inner);
            showPrompt("pimmiCatchFlyingGift");
            tween(*flyingGift, TweenProp::Y, rt::ease::Strong::easeOut, 800, kEggAt.y, 1);
            break;
        case 3:
            balloon = rt::make<BalloonReward>();
            balloon->x = kBalloonAt.x;
            balloon->y = kBalloonAt.y;
            addChild(balloon);
            balloon->giftMC->gotoAndStop(giftLabel());  // the child's gift rides up on the string
            // The balloon plays up to its "end" label; presentationTap ignores taps on it before
            // that.
            balloon->gotoAndPlay(2);
            showPrompt("pimmiBurstBalloons");
            currentMC = rt::Ref<rt::Clip>(balloon);
            break;
        case 4: {
            auto* jump = static_cast<PimmiJump*>(pimmi("pimmiJump"));
            // The outer and the inner clip have to start together. The presentation is carried on
            // by throwGift and then addGifts.
            jump->gotoAndPlay(2);
            jump->pimmiJump2->gotoAndPlay(2);
            break;
        }
        case 5:
            giftCard = rt::make<GiftCard>();
            giftCard->x = kCardFromX;
            giftCard->y = kCardY;
            addChild(giftCard);
            if (pannel && pannel->parent() == this) raiseToTop(pannel.get());
            giftCard->giftMC->gotoAndStop(giftLabel());
            showPrompt("pimmiScratch");
            sounds::play(SC::SOUND_APPEARSOUND);
            tween(*giftCard, TweenProp::X, rt::ease::Strong::easeOut, kCardFromX, kCardToX, 0.8);
            currentMC = rt::Ref<rt::Clip>(giftCard);
            break;
        default: break;
    }
    // The object has just been added on top, so the corner panel is lifted over it again.
    raisePannel();
}

// Second step of presentation 4: the jump clip gives way to the throwing clip, already holding the
// child's own gift. The children are swapped by hand here, so currentBaby is set by hand too.
void YPRewardScreen::throwGift() {
    auto* jump = pimmi("pimmiJump");
    jump->gotoAndStop(1);
    auto* thrower = static_cast<PimmiThrowGift*>(pimmi("pimmiThrowGift"));
    pimmiMC->removeChildren();
    pimmiMC->addChild(rt::Ref<rt::DisplayObject>(thrower));
    GameStatics::S.currentPim = rt::Ref<rt::Clip>(thrower);
    thrower->gift->gotoAndStop(giftLabel());
    thrower->gotoAndPlay(2);
    currentBaby = "pimmiThrowGift";
}

// Third step of presentation 4: the gifts lie ready to be tapped. With no prompt to end in
// onEnter, this is where canPick opens and the idle and shake counting begins.
void YPRewardScreen::addGifts() {
    throwGifts = rt::make<ThrowGifts>();
    throwGifts->x = kThrowAt.x;
    throwGifts->y = kThrowAt.y;
    throwGifts->userGift->gotoAndStop(giftLabel());
    addChild(throwGifts);
    raisePannel();
    pimmi("pimmiThrowGift")->gotoAndStop(1);
    showNormal();
    canPick = true;
    waitingTimeH = 0;
    isWaitingH = false;
    currentMC = rt::Ref<rt::Clip>(throwGifts);
    canShake = true;
}

// ---------------------------------------------------------------------------------------------
// Idle reactions and the shake

void YPRewardScreen::backToNormal() {
    waitingTimeH = 0;
    isWaitingH = false;
    // Has to come before showNormal(), while currentBaby still names the reaction that is to be
    // rewound.
    pimmi(currentBaby)->gotoAndStop(1);
    showNormal();
    GameStatics::S.currentPim = rt::Ref<rt::Clip>(pimmi("pimmiNormal"));
}

void YPRewardScreen::babyReaction() {
    if (waitingTimeH >= kIdleFrames) {
        if (currentBaby == "pimmiNormal") {
            // A 3 replays the presentation's own prompt. Presentation 4 has none, so its range
            // ends at 2; otherwise showPimmi would be handed an empty name.
            const int ran = GameStatics::randomRange(1, rndm == 4 ? 2 : 3);
            const char* field = ran == 1 ? "pimmiComeOn" : ran == 2 ? "pimmiWaiting" : promptClip();
            pimmi("pimmiNormal")->gotoAndStop(1);
            showPimmi(field);
            GameStatics::S.currentPim = rt::Ref<rt::Clip>(pimmi(field));
        }
        // Starts the wait afresh even when she was busy with another clip, so a reaction is then
        // put off by a whole idle period.
        waitingTimeH = 0;
    }
    ++waitingTimeH;
    if (shownAtEnd("pimmiComeOn")) {
        backToNormal();
    } else if (shownAtEnd("pimmiWaiting") && waitingCntr >= 2) {
        waitingCntr = 0;
        backToNormal();
    }
}

void YPRewardScreen::shakeEffect() {
    rt::Clip* mc = currentMC.get();
    // Without an object no shake starts, and canShake stays off until another step sets it.
    if (!mc) return;
    shakeCntr = 0;
    cx2 = tempX2 = mc->x;
    cy2 = tempY2 = mc->y;
    shakeSub_ = listen(rt::events::ENTER_FRAME, &YPRewardScreen::onEnterForShake);
}

void YPRewardScreen::onEnterForShake() {
    rt::Clip* mc = currentMC.get();
    auto& random = rt::ctx().random();
    if (mc) {
        // The offset of 0 to 5 is added to the stored resting place and not to the current
        // position, so the object trembles without drifting away. The last frame puts it back
        // exactly.
        mc->x = cx2 + random.next() * 5;
        mc->y = cy2 + random.next() * 5;
    }
    if (++loopCntV >= kShakeFrames) {
        canShake = true;
        loopCntV = 0;
        if (mc) {
            mc->x = tempX2;
            mc->y = tempY2;
        }
        shakeSub_.cancel();
    }
}

// ---------------------------------------------------------------------------------------------
// Input

void YPRewardScreen::handleDown(const std::string& name) {
    if (pannelPress(name)) return;
    if (!canPick) return;
    // Remembered for handleMove, which scratches only if the press began on the scratch layer.
    str = name;
    pointerDown_ = true;
    presentationTap(name);
}

void YPRewardScreen::presentationTap(const std::string& name) {
    switch (rndm) {
        case 1:
            if (name != "egg2" || !egg) return;
            ++eggClickCntr;
            sounds::play(SC::SOUND_EGGBREAK);
            // Taps short of kEggTaps jump the egg four frames on, from 1 to 5 for example, and
            // hold it there. The tap that reaches the count lets it play out.
            if (eggClickCntr < kEggTaps) {
                egg->egg2->gotoAndStop(egg->egg2->currentFrame() + 4);
                if (eggClickCntr == 1) canShake = false;
                return;
            }
            egg->egg2->mouseEnabled = false;
            egg->gotoAndStop(1);
            egg->egg2->play();
            won();
            return;
        case 2: {
            if (name != "flyingGift2" || !flyingGift) return;
            // Three taps lead from frame 1 to 4, and later ones are ignored. The inner clip is
            // looked up after the frame change, because a new frame may bring a different child.
            const int frame = flyingGift->currentFrame();
            if (frame > 3) return;
            flyingGift->gotoAndStop(frame + 1);
            auto* inner = dynamic_cast<rt::Container*>(flyingGift->getChildByName("flyingGift2"));
            // The variable still holds the frame before the tap. After taps on 1 and 2 the gift
            // lies inside flyingGift3; after the tap on 3 it sits directly in the inner clip.
            const std::string path = frame < 3 ? "flyingGift3.giftMC" : "giftMC";
            if (auto* gift = inner ? dynamic_cast<rt::Clip*>(inner->findPath(path)) : nullptr)
                gift->gotoAndStop(giftLabel());
            if (frame == 3) {
                sounds::stop(SC::SOUND_FLAP);
                won();
            }
            return;
        }
        case 3:
            if (name != "balloon2MC" || !balloon || balloon->currentLabel() != "end") return;
            canShake = false;
            balloon->nextFrame();
            balloon->blast->gotoAndPlay(2);
            // Silence comes first, or it would cut off the pop that follows.
            sounds::stopAllEffects();
            sounds::play(SC::SOUND_BALLOONSOUND);
            startGrab();
            balloon->giftMC->gotoAndStop(giftLabel());
            won();
            return;
        case 4:
            // gotGift makes the win count once.
            if (name != "userGift" || gotGift) return;
            canShake = false;
            gotGift = true;
            if (throwGifts) {
                throwGifts->gotoAndStop(1);
                throwGifts->userGift->mouseEnabled = false;
            }
            effects->x = kEffectsAtThrow.x;
            effects->y = kEffectsAtThrow.y;
            raiseToTop(effects.get());
            effects->gotoAndPlay(2);
            sounds::stopAllEffects();
            sounds::play(SC::SOUND_GETGIFT);
            startGrab();
            won();
            return;
        case 5:
            // A press only arms or disarms the scratching; the work is done in handleMove.
            // Pressing anything else on the screen disarms it.
            canScratch = name == "scratchMC";
            return;
        default: return;
    }
}

void YPRewardScreen::handleMove() {
    if (!canPick || !giftCard) return;
    // A break in the scratching loses the moves counted towards the next step, but the layer keeps
    // the frame it has reached.
    if (!(canScratch && str == "scratchMC" && pointerDown_)) {
        scratchCntr = 0;
        return;
    }
    // Every kScratchMovesPerFrame moves wear the layer down by one frame. At kWonFrame the rest is
    // cleared in one go by the jump to "end".
    if (++scratchCntr < kScratchMovesPerFrame) return;
    canShake = false;
    rt::Clip* layer = giftCard->scratchMC;
    layer->nextFrame();
    scratchCntr = 0;
    sounds::play(SC::SOUND_SCRATCH2);
    if (layer->currentFrame() < GiftCard::kWonFrame) return;
    layer->gotoAndStop("end");
    giftCard->backCover->nextFrame();
    layer->mouseEnabled = false;
    canScratch = false;
    sounds::stopAllEffects();
    sounds::play(SC::SOUND_GETGIFT);
    startGrab();
    won();
}

// ---------------------------------------------------------------------------------------------
// Winning

void YPRewardScreen::won() {
    waitingTimeH = 0;
    isWaitingH = true;
    if (auto* corner = getChildByName("pannelBtn")) corner->mouseEnabled = false;
    canPick = false;
    allAboutGift();
}

void YPRewardScreen::startGrab() {
    // The gift in her hands is chosen before the clip is shown, so the wrong one never appears.
    static_cast<PimmiGrabGifts*>(pimmi("pimmiGrabGifts"))->gift->gotoAndStop(giftLabel());
    showPimmi("pimmiGrabGifts");
    GameStatics::S.currentPim = rt::Ref<rt::Clip>(pimmi("pimmiGrabGifts"));
}

void YPRewardScreen::setRespectiveLevelFromTheStart() {
    if (respectiveGift < 0) return;
    // Winning or replaying starts the gift's level over at 1. The letter is rebuilt from the
    // index, 2 giving 'C', and both stores are saved.
    GameStatics::S.CURRENT_LEVEL[static_cast<std::size_t>(respectiveGift)] = 1;
    GameData::resetAfterFinish(char('A' + respectiveGift));
    GameStatics::updateSharedObject();
    GameData::updateLevelInfoSharedObject();
}

void YPRewardScreen::allAboutGift() {
    RootStatics& S = GameStatics::S;
    if (respectiveGift < 0) return;
    const auto l = static_cast<std::size_t>(respectiveGift);
    S.showGiftOnPos = true;
    // numberOfGift marks just the gift won now, so the others are cleared; GOT_GIFT keeps its
    // earlier entries.
    S.numberOfGift.fill(0);
    S.numberOfGift[l] = 1;
    S.GOT_GIFT[l] = true;
    GameData::resetAfterFinish(char('A' + respectiveGift));
    GameStatics::updateSharedObject();
}

void YPRewardScreen::showGiftsInZoom() {
    zoomed = true;
    // The egg's zoom is on its inner clip egg2, while the other objects carry the "zoomAnim" label
    // themselves.
    rt::Clip* object = rndm == 1 && egg ? egg->egg2 : presented();
    if (object) object->gotoAndPlay("zoomAnim");
    sounds::play(SC::SOUND_GIFTZOOM);
    if (respectiveGift < 0) return;
    // GOT_GIFT was already set at the win; ACHIEVED follows here, once the zoom begins.
    GameStatics::S.ACHIEVED[static_cast<std::size_t>(respectiveGift)] = true;
    GameStatics::updateSharedObject();
}

void YPRewardScreen::showGotAchievement() {
    // Set before the root is asked for the achievements screen, so it is in place while that is
    // built. The lines after the call still use this screen, which must therefore outlive it.
    GameStatics::S.fromReward = true;
    if (GameRoot* r = GameRoot::of(this)) r->createAchievements2();
    pimmiMC->removeChildren();
    if (rt::Clip* object = presented(); object && object->parent() == this) removeChild(object);
}

void YPRewardScreen::removeListeners() {
    // Tweens are objects of their own, so cancelling the subscriptions alone would leave them
    // moving their targets.
    if (myScaleTween) myScaleTween->stop();
    for (auto& t : scaleTweens_)
        if (t) t->stop();
    tweenSub_.cancel();
    downSub_.cancel();
    moveSub_.cancel();
    upSub_.cancel();
    frameSub_.cancel();
    shakeSub_.cancel();
}
