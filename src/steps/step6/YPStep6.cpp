/*
 * Runs a shadow-matching game for one letter: three tinted pictures stand on the step and three
 * boxes, each holding one of the same pictures, are dragged onto them. After a start delay
 * SecondPhase() shows the shadows, onTweenFinishF() fills and raises the boxes, and
 * onTweenFinishG() opens picking. A release compares the current frames of the box's content and
 * the shadow under the pointer; a match uncovers the shadow and removes the box, anything else
 * sends the box back. dropingCntr counts the matches, and the third leads to the confetti.
 * retained_ owns the picture clips, to which the other fields hold plain pointers.
 */
#include "steps/step6/YPStep6.h"

#include <algorithm>
#include <cmath>

#include "art/Backgrounds.h"
#include "art/Shapes.h"
#include "runtime/core/Context.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerInput.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"
#include "steps/framework/HeldTween.h"
#include "steps/framework/LevelTable.h"

using SC = SoundIds;

namespace {

// Built during static initialisation, which makes the step known by its type before any step is
// created.
const LevelRegistry::Entry<YPStep6> kEntry;

// The x places serve both rows: each box rises straight below the shadow with the same index.
constexpr double kShadowX[3] = {160, 390, 650};
constexpr double kShadowY = 160;
constexpr double kBoxY = 370, kBoxFromY = 600;
// The third box takes longest, so when its tween ends the other two have already arrived.
constexpr double kRiseSeconds[3] = {1, 1.5, 2};
constexpr const char* kBoxNames[3] = {"container11", "container22", "container33"};
constexpr const char* kLabels[3] = {"one", "two", "three"};

// Words whose shadow shakes after a match. None of them is in kObjectSounds, so a word gets either
// the shake or a sound of its own, or neither.
constexpr std::string_view kShakeWords[] = {
    "apple", "burger", "donut",  "egg",       "fruits", "grapes", "guava",  "house", "iron",      "igloo",
    "jug",   "juice",  "kiwi",   "key",       "lemon",  "milk",   "newspaper", "nuts", "orange", "pumpkin",
    "pencil", "question", "quill", "rose",    "spoon",  "tomato", "toy",    "urn",   "vegetable", "watermelon",
    "xray",  "xmasTree", "yarn", "yoyo",      "zenia"};

struct ObjectSound {
    std::string_view word;
    int id;
};
constexpr ObjectSound kObjectSounds[] = {
    {"ant", SC::SOUND_ANTANIM},           {"aeroplane", SC::SOUND_AEROPLANEANIM}, {"fish", SC::SOUND_FISHANIM},
    {"goat", SC::SOUND_GOATANIM},         {"jay", SC::SOUND_JAYANIM},             {"monkey", SC::SOUND_MONKEYANIM},
    {"mobile", SC::SOUND_MOBILEANIM},     {"queen", SC::SOUND_QUEENANIM},         {"umbrella", SC::SOUND_UMBRELLAANIM},
    {"unicorn", SC::SOUND_UNICORNANIM},   {"wallclock", SC::SOUND_WALLCLOCKANIM},
};

// The sparkle "effects": a ring of twinkles that flashes once from frame 2.
class Effects : public rt::Clip {
public:
    static constexpr int kFrames = 16;
    Effects() : rt::Clip(kFrames) {
        name = "effects";
        mouseEnabled = false;
        mouseChildren = false;
        for (int i = 0; i < 6; ++i) {
            auto s = art::sparkle(22, i % 2 ? art::palette::yellow : art::palette::white);
            // Six twinkles 60 degrees apart on a circle of radius 80; number 1 stands at about 40,
            // 69.
            const double a = i * 3.14159265358979 / 3;
            s->x = std::cos(a) * 80;
            s->y = std::sin(a) * 80;
            addChild(s);
        }
        // Frame 1 holds and the last frame jumps back to it, so one gotoAndPlay(2) gives a single
        // flash.
        addFrameScript(1, [this] { stop(); });
        addFrameScript(kFrames, [this] { gotoAndStop(1); });
        stop();
        // The twinkles have only just been added, so the first pose is set by hand; it hides them
        // until the first match.
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        // t goes from 0 on frame 1 to 1 on frame 16. The twinkles grow from scale 0.5 to 1.5, fade
        // from alpha 1 to 0.2 and make a quarter turn; on frame 1 they are hidden.
        const double t = (frame - 1) / double(kFrames - 1);
        for (int i = 0; i < numChildren(); ++i) {
            rt::DisplayObject* s = getChildAt(i);
            s->visible = frame > 1;
            s->scaleX = s->scaleY = 0.5 + t;
            s->alpha = 1 - t * 0.8;
            s->rotation = 90 * t;
        }
    }
};

}  // namespace

YPStep6::YPStep6() : CharacterStep(kLevel) {
    name = "step6";
    stop();
    // Stays closed through the whole entrance; onTweenFinishG() opens it when the boxes are up.
    canPick = false;
}

// The entrance stages share the one field myScaleTween, which removeAllTween() stops when the step
// is left.
void YPStep6::hold(rt::Ref<rt::Tween> t, void (YPStep6::*done)()) {
    holdTween(*this, myScaleTween, std::move(t), done);
}

// ---------------------------------------------------------------------------------------------
// Start

void YPStep6::stepArt() {
    currentPhase = currentPhase100;
    auto background = art::background(art::Scene::Meadow);
    background->name = "clickArea";
    addChild(background);
    auto nextOne = rt::make<rt::Clip>(1);
    nextOne->name = "nextOne";
    nextOne->visible = false;
    nextOne->mouseEnabled = false;
    addChild(nextOne);
    // Only the letter's own pictures are ever shown: its three shadows and three box contents.
    const int letter = letterIndex(currentPhase);
    // With no valid letter the loop does not run, so no pictures are made and SecondPhase() stops
    // at its null check.
    for (int i = 0; i < 3 && letter >= 0; ++i) {
        auto shadow = makeResultClip(letter);
        // Shadow i rests on frame i + 1, and that frame is what a dropped box is compared with.
        // The contents get their frames later, in random order.
        shadow->gotoAndStop(i + 1);
        removeMC[static_cast<std::size_t>(i)] = shadow.get();
        tintArray.push_back(shadow.get());
        // removeMC, tintArray and contents hold plain pointers; this reference keeps the clip
        // alive even while it has no parent.
        retained_.push_back(shadow);
        auto content = makeResultClip(letter);
        contents[static_cast<std::size_t>(i)] = content.get();
        retained_.push_back(content);
    }
    effects_ = add(rt::make<Effects>());
}

void YPStep6::stepCharacters() {
    addPimmi("PimmiTalk2");
    if (!pimmi("pimmiTalk16")) addPimmi("PimmiTalk16");
    showPimmi("pimmiTalk16");
}

void YPStep6::stepStart() {
    canShow = true;
    if (pimmiMC && GameStatics::S.PIMMI_ON_SCREEN) pimmiMC->x = kHolderX;
}

void YPStep6::adjustColors() {
    // Every shadow gets the same tint; objDroping() takes it off the matched one.
    for (ResultClip* c : tintArray) c->colorTransform = rt::ColorTransform::tint(kShadowTint);
}

void YPStep6::SecondPhase() {
    for (int i = 0; i < 3; ++i) {
        ResultClip* s = removeMC[static_cast<std::size_t>(i)];
        // Without pictures the phase ends here, so the boxes never rise and picking stays closed.
        if (!s) return;
        s->gotoAndStop(i + 1);
        s->x = kShadowX[i];
        s->y = kShadowY;
        s->alpha = 1;
        addChild(rt::Ref<rt::DisplayObject>(s));
    }
    raisePannel();
    adjustColors();
    sounds::play(SC::SOUND_APPEARNEWSOUND);
    for (int i = 0; i < 3; ++i) {
        rt::Ref<rt::DisplayObject> s(removeMC[static_cast<std::size_t>(i)]);
        rt::make<rt::Tween>(s, rt::TweenProp::ScaleX, rt::ease::Elastic::easeOut, 0, 1, 1.5);
        auto t = rt::make<rt::Tween>(s, rt::TweenProp::ScaleY, rt::ease::Elastic::easeOut, 0, 1, 1.5);
        // All six scale tweens last 1.5 seconds. Only the last one gets the handler, so the boxes
        // are made once.
        if (i == 2) hold(t, &YPStep6::onTweenFinishF);
    }
}

void YPStep6::onTweenFinishF() {
    if (endGame) return;
    frameArray = {"one", "two", "three"};
    rt::Ref<rt::Clip> boxes[3] = {rt::make<Container11>(), rt::make<Container22>(), rt::make<Container33>()};
    for (int i = 0; i < 3; ++i) {
        rt::Clip* box = boxes[i].get();
        if (!box) continue;
        box->name = kBoxNames[i];
        box->x = kShadowX[i];
        box->y = 585;
        addChild(boxes[i]);
        ResultClip* content = contents[static_cast<std::size_t>(i)];
        content->scaleX = content->scaleY = 1;
        content->alpha = 1;
        // Draws a label without putting it back, so the three boxes show three different pictures.
        // With a random value of 0.5 and three labels, 1.5 is cut to 1 and "two" is taken; the
        // next draw is between "one" and "three".
        const auto pick = static_cast<std::size_t>(rt::ctx().random().next() * static_cast<double>(frameArray.size()));
        content->gotoAndStop(std::string_view(frameArray[pick]));
        // The content goes in behind the box's own first child, at index 1, where onUp2() looks
        // for it.
        box->addChild(rt::Ref<rt::DisplayObject>(content));
        frameArray.erase(frameArray.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    sounds::play(SC::SOUND_APPEAR2);
    for (int i = 0; i < 3; ++i) {
        rt::DisplayObject* box = getChildByName(kBoxNames[i]);
        if (!box) continue;
        auto t = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(box), rt::TweenProp::Y, rt::ease::Elastic::easeOut,
                                     kBoxFromY, kBoxY, kRiseSeconds[i]);
        // The slowest box reports the end of the entrance, after 2 seconds.
        if (i == 2) hold(t, &YPStep6::onTweenFinishG);
    }
    raisePannel();
}

void YPStep6::onTweenFinishG() {
    if (endGame) return;
    canPick = true;
}

// ---------------------------------------------------------------------------------------------
// Frames and Pimmi

void YPStep6::stepFrame() {
    // Runs before the endGame check, so a shake that has begun still ends and the shadow gets back
    // to its exact place. A frames value of -1 marks an idle slot.
    for (Shake& s : shakes_) {
        if (s.frames < 0 || !s.shadow) continue;
        if (++s.frames >= kShakeFrames) {
            s.shadow->x = s.x;
            s.shadow->y = s.y;
            s.frames = -1;
            continue;
        }
        // Each offset is counted from the saved place and not from the last position, so the
        // shadow can't drift; it stays less than 5 away in x and y.
        s.shadow->x = s.x + rt::ctx().random().next() * 5;
        s.shadow->y = s.y + rt::ctx().random().next() * 5;
    }
    if (endGame) return;
    // Counts frames only while canShow is set, and clears it so that the second phase starts once.
    if (canShow && ++canShowCntr >= kStartDelay) {
        canShow = false;
        canShowCntr = 0;
        SecondPhase();
    }
    if (isWaitingH && shownAtEnd("pimmiTalk16")) {
        if (rt::Clip* c = pimmi("pimmiTalk16")) c->gotoAndStop(1);
        showNormal();
        isWaitingH = false;
        waitingTimeH = 0;
    } else if (shownAtEnd("pimmiTalk2")) {
        // The word's clip has ended, so the remaining boxes can be picked again before the
        // reaction is shown.
        objDropComplete();
        randomExpressions();
    }
}

void YPStep6::pimmiClipEnded(character::Family family, const std::string& field) {
    if (family == character::Family::Praise) {
        // After praise the third match leads to the confetti; with fewer matches the remaining
        // boxes are opened for the next pick.
        if (dropingCntr >= 3) rndmConfettie();
        else objDropComplete();
    } else if (field == "pimmiComeOn" || field == "pimmiWaiting" || field == "pimmiNo" || field == "pimmiWrong" ||
               field == "pimmiOops") {
        canPick = true;
    }
}

void YPStep6::objDropComplete() {
    for (const char* name : kBoxNames)
        if (rt::DisplayObject* box = getChildByName(name)) {
            box->mouseEnabled = true;
            // With mouseChildren off, a touch on the picture reports the box itself, and
            // stepDown() compares that name with kBoxNames. Boxes already matched are gone from
            // the step and are skipped.
            static_cast<rt::Container*>(box)->mouseChildren = false;
        }
    canPick = true;
}

// ---------------------------------------------------------------------------------------------
// Drag and drop

void YPStep6::stepDown(rt::PointerEvent& e) {
    // dragObject stays set until a flight home has ended, so a second box can't be taken while one
    // is still on its way.
    if (endGame || !canHit || !canPick || dragObject) return;
    const std::string name = e.targetName();
    if (std::find(std::begin(kBoxNames), std::end(kBoxNames), name) != std::end(kBoxNames)) attachDragObject2(name);
}

void YPStep6::attachDragObject2(const std::string& name) {
    auto* box = dynamic_cast<rt::Clip*>(getChildByName(name));
    if (!box) return;
    targetObject = dragObject = box;
    // The place is saved before the drag moves the box; setTweenValue() sends it back there.
    temp1 = box->x;
    temp2 = box->y;
    rt::ctx().pointer().startDrag(box, true);
    box->mouseEnabled = false;
    box->mouseChildren = false;
    // Adding a child again moves it to the top, so the dragged box passes over the shadows and the
    // other boxes.
    addChild(rt::Ref<rt::DisplayObject>(box));
    // The release listener is added with the first pick and kept. A second one would run onUp2()
    // twice for each release.
    if (!upSub_.active()) {
        upSub_ = addEventListener(rt::PointerEvent::UP, [this](rt::Event& ev) {
            onUp2(static_cast<rt::PointerEvent&>(ev));
        }, {.owner = this});
    }
}

void YPStep6::onUp2(rt::PointerEvent& e) {
    if ((t1 && t1->isPlaying()) || !dragObject || !canPick) return;
    // The box's own content: its second child.
    ResultClip* content = dragObject->numChildren() > 1 ? dynamic_cast<ResultClip*>(dragObject->getChildAt(1)) : nullptr;
    for (int n = 1; n <= 3 && content; ++n) {
        ResultClip* s = shadow(n);
        if (!s || !s->parent()) continue;
        // Bounds asked for without a reference object are in stage coordinates, as is the event's
        // point, so no conversion is needed.
        const bool inside = s->getBounds(nullptr).contains(e.stageX, e.stageY);
        // The pointer has to be inside the shadow and both clips on the same frame: a content on
        // frame 2 fits only the shadow on frame 2.
        if (inside && content->currentFrame() == s->currentFrame()) {
            objDroping(*s, s->word(n));
            return;
        }
    }
    setTweenValue(e.stageX, e.stageY);
}

void YPStep6::objDroping(ResultClip& shadow, std::string_view word) {
    parkAll();
    waitingTimeH = 0;
    // Set before playObjSFX() runs, which looks the word up from here and not from an argument.
    GameStatics::S.soundStr = std::string(word);
    showPimmi("pimmiTalk2");
    // Raised before performShaking(), which takes its slot from the new count.
    ++dropingCntr;
    effects_->x = shadow.x;
    effects_->y = shadow.y;
    effects_->gotoAndPlay(2);
    removeDragObject2();
    waitingTimeH = 0;
    isWaitingH = true;
    // A tint of strength 0 brings back the picture's own colours, so the shadow turns into the
    // object.
    shadow.colorTransform = rt::ColorTransform::tint(kShadowTint, 0);
    if (dropingCntr >= 3) blockAchievements = true;
    performShaking(shadow, word);
    playObjSFX();
    if (auto* obj = dynamic_cast<rt::Clip*>(shadow.getChildByName("objMC"))) obj->gotoAndPlay(2);
    // Added again to bring the twinkles above the shadows and boxes that came after them.
    addChild(rt::Ref<rt::DisplayObject>(effects_));
}

void YPStep6::removeDragObject2() {
    rt::ctx().pointer().stopDrag();
    if (dragObject) {
        // The content is taken out before the box is removed; retained_ still owns it. The pointer
        // is cleared last, as removeChild() needs it.
        dragObject->removeChildren();
        removeChild(dragObject);
    }
    dragObject = nullptr;
}

void YPStep6::setTweenValue(double fromX, double fromY) {
    rt::ctx().pointer().stopDrag();
    rt::Ref<rt::DisplayObject> box(dragObject);
    // The box is a child of the step, so the stage point is turned into step coordinates to match
    // the saved temp1 and temp2.
    const rt::Point from = globalToLocal({fromX, fromY});
    // The return tweens aim at the box (never at the step, which holds them).
    t1 = rt::make<rt::Tween>(box, rt::TweenProp::X, rt::ease::Regular::easeOut, from.x, temp1, 0.4);
    t2 = rt::make<rt::Tween>(box, rt::TweenProp::Y, rt::ease::Regular::easeOut, from.y, temp2, 0.4);
    // Both tweens last 0.4 seconds, so listening to one of them is enough to finish the flight
    // once.
    t1->addEventListener(rt::TweenEvent::MOTION_FINISH, [this](rt::Event&) {
        onMotionFinish();
    }, {.owner = this});
    if (!isWaitingH && !currentBaby.empty()) {
        pimmiNegativeExpression();
        waitingTimeH = 0;
    }
}

void YPStep6::onMotionFinish() {
    // Acts only if the box that was picked is still the one in hand; a cleared dragObject ends it
    // here.
    if (!targetObject || targetObject != dragObject) return;
    dragObject->visible = true;
    dragObject->mouseEnabled = true;
    dragObject->mouseChildren = false;
    dragObject = nullptr;
}

void YPStep6::performShaking(ResultClip& shadow, std::string_view word) {
    if (std::find(std::begin(kShakeWords), std::end(kShakeWords), word) == std::end(kShakeWords)) return;
    // Matches 1 to 3 use slots 0 to 2, so a new shake does not overwrite one still running. The
    // clamp keeps the index inside the array for any other count.
    const int slot = std::clamp(dropingCntr, 1, 3) - 1;
    shakes_[static_cast<std::size_t>(slot)] = Shake{&shadow, shadow.x, shadow.y, 0};
}

void YPStep6::playObjSFX() {
    // A word without an entry plays nothing.
    for (const ObjectSound& s : kObjectSounds)
        if (s.word == GameStatics::S.soundStr) sounds::play(s.id);
}

void YPStep6::clearPlayArt(const std::string& key) {
    (void)key;
    for (ResultClip* s : removeMC)
        if (s && s->parent())
            rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(s), rt::TweenProp::Alpha, rt::ease::Strong::easeOut, 1, 0,
                                0.5);
}

void YPStep6::removeAllTween() {
    // Stopped before the reference is dropped, so the next stage of the entrance does not begin
    // while the step is being left.
    if (myScaleTween) myScaleTween->stop();
    myScaleTween = nullptr;
}

// Hands out the address of the step's own counter, so the caller can change it in place and must
// not keep it longer than the step. Counter::None gives null, which the caller has to check.
int* YPStep6::objectCounter(objects::Counter which) {
    using objects::Counter;
    switch (which) {
        case Counter::A: return &loopCntA;
        case Counter::H: return &loopCntH;
        case Counter::H1: return &loopCntH1;
        case Counter::H2: return &loopCntH2;
        case Counter::L1: return &loopCntL1;
        case Counter::L2: return &loopCntL2;
        case Counter::None: return nullptr;
    }
    return nullptr;
}
