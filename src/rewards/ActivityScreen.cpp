/*
 * Runs the toy reward screen: the clicked gifts pick scenes from a table, and presses and frame
 * events carry them through play, rest and replay. Clips are kept by name in fields_ and can stay
 * there after leaving the display, while sceneClips and alienArray are snapshots of those fields,
 * so a clip shown since the last rebuildLists is not reached by the list-based removals.
 * currentBaby names the state that the frame handler and the return to rest act on. canPick blocks
 * scene presses while the phone shakes, and raiseGrass restores the stacking after clips are
 * added.
 */
#include "rewards/ActivityScreen.h"

#include <algorithm>

#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "art/Shapes.h"
#include "rewards/RewardClips.h"
#include "rewards/toys/SceneTable.h"
#include "rewards/toys/ToyClips.h"
#include "runtime/core/Context.h"
#include "runtime/events/PointerEvent.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

using SC = SoundIds;
using toys::Game;
using toys::Rest;
using toys::SceneRow;

namespace {

constexpr rt::Point kAlienAt{244.9, 286.45};
constexpr rt::Point kAlienPimmiAt{656.7, 250.6};
constexpr rt::Point kAlienHandAt{186.8, 171.75};
constexpr rt::Point kPhoneAt{397.1, 242.9};
constexpr rt::Point kBallAt{414.95, 434.2};
constexpr rt::Point kBallPimmiAt{410.2, 201.6};
constexpr rt::Point kBallHandAt{425.2, 398.25};
constexpr double kBallHandScale = 0.58;
constexpr double kGrassTop = 424;
constexpr double kBackX = 744, kBackY = 52;

// The reward screen's resting Pimmi stands with her feet on its registration point.
constexpr double kRestingPimmiFeet = toys::kAlienFeet;

// The fields of the clips parked and removed together; the alien game's four come last.
constexpr std::string_view kSceneFields[] = {
    "pimmiCandyActivity", "pimmiPhoneActivity", "pimmiRockerActivity", "pimmiCupcakeActivity", "pimmiRatleActivity",
    "pimmiRing", "pimmiEatingCotton", "pimmiShakers", "pimmiRibbon", "pimmiTeddyActivity", "pimmiJuiceActivity",
    "pimmiCarActivity", "pimmiDrumActivity", "pimmiFootball1", "pimmiFootball2", "pimmiFootball3", "pimmiLookAt",
    "pimmiNormalActivity", "pimmiNormal", "pimmi1", "pimmi2", "pimmi3", "alien1", "alien2", "alien3", "alienNormal"};
// Index of "alien1" in kSceneFields, with 22 names before it. It has to move when a name is added
// or removed ahead of the aliens, or rebuildLists(false) cuts the list in the wrong place.
constexpr std::size_t kAlienFieldsFrom = 22;
constexpr std::string_view kAlienFields[] = {"pimmiRockerNormal", "alienNormal", "alien1", "alien2", "alien3"};

constexpr int kRingSounds[] = {SC::SOUND_Ring1, SC::SOUND_Ring2, SC::SOUND_Ring3, SC::SOUND_Ring4, SC::SOUND_Ring5};
constexpr int kRhymeSounds[] = {SC::SOUND_RYMES1, SC::SOUND_RYMES2, SC::SOUND_RYMES3, SC::SOUND_RYMES4};
// Frames the rhyme picture stays, rhymes 1 to 4.
constexpr int kRhymePictureFrames[] = {200, 550, 360, 200};
constexpr int kDigitSounds[] = {SC::SOUND_0, SC::SOUND_1, SC::SOUND_2, SC::SOUND_3, SC::SOUND_4,
                                SC::SOUND_5, SC::SOUND_6, SC::SOUND_7, SC::SOUND_8, SC::SOUND_9};

// A new clip of the k-th class (1..3).
template <class One, class Two, class Three>
rt::Ref<rt::Clip> oneOf(int k) {
    if (k == 1) return rt::make<One>();
    if (k == 2) return rt::make<Two>();
    return rt::make<Three>();
}

// 0..9 for "btn0" .. "btn9", else -1.
int digitOf(std::string_view name) {
    // The length test keeps "btn10", "btn12" and "btn13" out, so phoneKey can treat them as
    // function keys rather than digits.
    if (name.size() != 4 || !name.starts_with("btn") || name[3] < '0' || name[3] > '9') return -1;
    return name[3] - '0';
}

// 1..9 at the end of a name such as "alien2" or "rymes4", else 0.
int numberOf(std::string_view name, std::string_view stem) {
    // Exactly one character may follow the stem: "alien2" with stem "alien" gives 2, while
    // "alienNormal" is too long and gives 0. Callers use that 0 to mean that no numbered clip is
    // active.
    if (name.size() != stem.size() + 1 || !name.starts_with(stem)) return 0;
    const char c = name.back();
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

}  // namespace

ActivityScreen::ActivityScreen() : Screen("activityScreen"), PannelHost(*this, Kind::Toy), CharacterHolder(*this, 1.0) {
    addChild(art::background(art::Scene::Meadow));
    auto back = art::roundButton("BtnBack", art::Icon::Back, {.colour = art::palette::orange, .size = 80});
    back->x = kBackX;
    back->y = kBackY;
    addChild(back);
    auto grass = rt::make<rt::Container>();
    grass->name = "upperGrass";
    grass->addChild(art::grassStrip(800, 480 - kGrassTop));
    grass->y = kGrassTop;
    // raiseGrass lays the grass over the scene clips, so it must take no mouse input or it would
    // catch presses meant for them.
    grass->mouseEnabled = false;
    grass->mouseChildren = false;
    upperGrass = grass.get();
    addChild(grass);
    initPimmiHolder();
    addGoodBye();
    addCorner();

    frameSub_ = listen(rt::events::ENTER_FRAME, &ActivityScreen::onEnter);
    pressSub_ = listen(rt::PointerEvent::DOWN, &ActivityScreen::handleDown);
    tapSub_ = listen(rt::PointerEvent::CLICK, &ActivityScreen::onClk);
    GameStatics::S.fromActivity = true;

    // What the football and the phone show first.
    fields_["pimmiFootballNormal"] = rt::make<PimmiFootballNormal>();
    // Both football clips and the phone have to exist before addRespectivePimmi below, because
    // buildFootball and buildPhone place them without creating them.
    fields_["football"] = rt::make<Football>();
    mobile = rt::make<MobileReward>();
    rebuildLists(true);
    alienArray.clear();
    for (std::string_view f : kAlienFields) alienArray.push_back(rt::Ref<rt::Clip>(field(f)));
    addRespectivePimmi();
}

void ActivityScreen::remove() {
    frameSub_.cancel();
    shakeSub_.cancel();
    tapSub_.cancel();
}

int ActivityScreen::randomRange(int min, int max) { return GameStatics::randomRange(min, max); }

rt::Clip* ActivityScreen::field(std::string_view name) const {
    // This clip belongs to the character holder and has no entry in fields_.
    if (name == "pimmiGoodBye") return pimmi("pimmiGoodBye");
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : it->second.get();
}

bool ActivityScreen::onScreen(std::string_view name) const {
    const rt::Clip* clip = field(name);
    // A field alone proves nothing about the display, since parkAndTakeOff leaves the entry in
    // fields_; hence the contains test.
    return clip && contains(clip);
}

// ---------------------------------------------------------------------------------------------
// Building the scene

void ActivityScreen::addRespectivePimmi() {
    // Each chain shows at most one scene, the first row in table order whose gift is "true". Two
    // chains can therefore put two scenes up together, and currentBaby is left as the later one
    // set it.
    for (int chain : {1, 2}) {
        for (const SceneRow& row : toys::scenes()) {
            if (row.chain != chain || GameStatics::S.GiftClicked[static_cast<std::size_t>(row.gift - 'A')] != "true") continue;
            buildScene(row);
            break;
        }
    }
    rebuildLists(true);
}

rt::Clip* ActivityScreen::show(const std::string& name, rt::Ref<rt::Clip> clip, rt::Point at) {
    // Replaces an earlier entry without taking that clip off the display, so callers remove the
    // old clip first when the same name is shown again.
    fields_[name] = clip;
    clip->x = at.x;
    clip->y = at.y;
    addChild(clip);
    return clip.get();
}

void ActivityScreen::takeOff(rt::Clip* clip) {
    if (clip && clip->parent()) clip->parent()->removeChild(clip);
}

void ActivityScreen::dropField(std::string_view name) {
    auto it = fields_.find(name);
    if (it == fields_.end()) return;
    // Taken off before the erase, which may release the last reference held here.
    takeOff(it->second.get());
    fields_.erase(it);
}

void ActivityScreen::buildScene(const SceneRow& row) {
    switch (row.game) {
        case Game::Alien: buildAlien(); return;
        case Game::Phone: buildPhone(); return;
        case Game::Football: buildFootball(); return;
        case Game::None: break;
    }
    rt::Clip* clip = show(std::string(row.field), row.make(), row.at);
    // Play starts at frame 2 because frame 1 is the parked picture: parkAndTakeOff stops clips
    // there, and replay recognises a resting car by it.
    clip->gotoAndPlay(2);
    currentBaby = std::string(row.field);
    GameStatics::S.currentPim = rt::Ref<rt::Clip>(clip);
    if (row.startSound) sounds::play(row.startSound);
    raiseGrass();
}

void ActivityScreen::raiseGrass() {
    // Order matters, as the last one raised lies on top: the grass covers the scene, the back
    // button covers the grass, and the panel comes last.
    raiseToTop(upperGrass);
    if (auto* back = getChildByName("BtnBack")) raiseToTop(back);
    raisePannel();
}

void ActivityScreen::rebuildLists(bool withAliens) {
    sceneClips.clear();
    const std::size_t n = withAliens ? std::size(kSceneFields) : kAlienFieldsFrom;
    // Absent fields go in as null entries, which parkAndTakeOff skips.
    for (std::size_t i = 0; i < n; ++i) sceneClips.push_back(rt::Ref<rt::Clip>(field(kSceneFields[i])));
    sceneClips.push_back(rt::Ref<rt::Clip>(field("pimmiGoodBye")));
    // With the aliens included, alienArray is left as it was. Without them they move to
    // alienArray, so that removePrevPimmi can clear Pimmi and leave the alien standing.
    if (withAliens) return;
    alienArray.clear();
    for (std::string_view f : kAlienFields) alienArray.push_back(rt::Ref<rt::Clip>(field(f)));
}

void ActivityScreen::parkAndTakeOff(std::vector<rt::Ref<rt::Clip>>& list) {
    for (auto& clip : list) {
        if (!clip || !contains(clip.get())) continue;
        clip->gotoAndStop(1);
        takeOff(clip.get());
        // Only the list lets go of the clip here; fields_ still holds it.
        clip = nullptr;
    }
}

void ActivityScreen::removePrevPimmi() {
    // While the phone shakes this does nothing at all, not even the restacking.
    if (!canPick) return;
    parkAndTakeOff(sceneClips);
    raiseGrass();
}

void ActivityScreen::removePrevAlien() {
    parkAndTakeOff(alienArray);
    raiseGrass();
}

// ---------------------------------------------------------------------------------------------
// Resting and replaying

void ActivityScreen::setPimmiToNormal() {
    sounds::stopAllEffects();
    // currentBaby is looked up in the scene table, whose rest kind decides what follows. A name
    // without a row, such as one of the football kicks, only has the sounds stopped and the grass
    // raised.
    const SceneRow* row = toys::sceneOfField(currentBaby);
    if (row && row->rest == Rest::Pose) {
        removePrevPimmi();
        loopCntH = 0;
        auto* pose = static_cast<PimmiNormalActivity*>(show("pimmiNormalActivity", rt::make<PimmiNormalActivity>(), toys::kScenePlace));
        pose->palm1->gotoAndStop(row->palm1);
        // An empty palm2 means the row names no frame for the second palm, which then stays as the
        // new pose made it.
        if (!row->palm2.empty()) pose->palm2->gotoAndStop(row->palm2);
    } else if (row && row->rest == Rest::Rocker) {
        sounds::stop(SC::SOUND_ROCKER);
        removePrevPimmi();
        loopCntH = 0;
        show("pimmiRockerNormal", rt::make<PimmiRockerNormal>(), toys::kScenePlace);
    } else if (row && row->rest == Rest::Car) {
        loopCntH = 0;
        // The car is not replaced by a resting clip; it stays in place on frame 1, where replay
        // can restart it.
        if (rt::Clip* car = field(row->field)) car->gotoAndStop(1);
    }
    raiseGrass();
}

void ActivityScreen::replay() {
    for (const char* rest : {"pimmiNormalActivity", "pimmiRockerNormal"}) {
        if (!onScreen(rest)) continue;
        // The resting clip was shown after the last rebuildLists, so it is removed by name.
        // addRespectivePimmi then builds the scene afresh from the clicked gifts.
        dropField(rest);
        addRespectivePimmi();
        return;
    }
    rt::Clip* car = field("pimmiCarActivity");
    // A car still running is on another frame, so a press does not restart it halfway.
    if (car && contains(car) && car->currentFrame() == 1) car->gotoAndPlay(2);
}

// ---------------------------------------------------------------------------------------------
// Input and frames

void ActivityScreen::handleDown(const std::string& name) {
    // The panel gets the press first, even while canPick is false; what it takes goes no further.
    if (pannelPress(name)) return;
    if (!canPick) return;
    if (name == "pimmi") {
        replay();
    } else if (name == "alienMC") {
        alienTap();
    } else if (name == "football") {
        footballTap();
    } else if (digitOf(name) >= 0 || name == "btn10" || name == "btn12" || name == "btn13") {
        phoneKey(name);
    }
    // buildPhone puts the phone on top of everything, and raising the grass after a key press
    // would cover it.
    if (!mobileAct) raiseGrass();
}

void ActivityScreen::onClk(const std::string& name) {
    if (name == "BtnBack" && !leaving()) callAchievements();
}

void ActivityScreen::callAchievements() {
    // Called directly rather than through removePrevPimmi, which would refuse while canPick is
    // false, so leaving works during a shake too.
    parkAndTakeOff(sceneClips);
    loopCntH = 0;
    // The tune again from its start, effects off, handlers dropped, the showcase.
    PannelHost::callAchievements();
}

void ActivityScreen::leavePressed(bool home) {
    if (!home) return;
    // Clips are only halted on frame 1 here and stay on the display.
    for (auto& clip : sceneClips)
        if (clip && contains(clip.get())) clip->gotoAndStop(1);
}

void ActivityScreen::goodByeStarted(bool) { raiseToTop(pimmiMC.get()); }

void ActivityScreen::goodByeEnded(bool) {
    // Moves the state off "pimmiGoodBye", so onEnter stops calling goodByeFrame.
    currentBaby = "pimmiNormalLast";
    sounds::stopMusic(SC::MUSIC_WELCOME);
}

void ActivityScreen::onEnter() {
    // The farewell takes over the frame handler. Otherwise both calls below run every frame and
    // return at once when their game is idle.
    if (currentBaby == "pimmiGoodBye") {
        goodByeFrame();
        return;
    }
    rhymePicture();
    ballReturn();
}

// ---------------------------------------------------------------------------------------------
// The alien game

void ActivityScreen::buildAlien() {
    rt::Clip* pimmiNormal = show("pimmiNormal", rt::make<PimmiNormalReward>(),
                                 {kAlienPimmiAt.x, kAlienPimmiAt.y + kRestingPimmiFeet});
    pimmiNormal->gotoAndPlay(2);
    currentBaby = "pimmiNormal";
    auto* alien = static_cast<AlienNormal*>(show("alienNormal", rt::make<AlienNormal>(), kAlienAt));
    alien->alienMC->mouseEnabled = true;
    userHand = rt::make<UserHand>();
    // The hint hand must not take presses, so one that lands on it can reach what lies beneath.
    userHand->mouseEnabled = false;
    userHand->mouseChildren = false;
    userHand->x = kAlienHandAt.x;
    userHand->y = kAlienHandAt.y;
    addChild(userHand);
    userHand->gotoAndPlay(2);
    raiseToTop(userHand.get());
    raiseGrass();
}

void ActivityScreen::alienTap() {
    if (userHand) {
        takeOff(userHand.get());
        userHand = nullptr;
    }
    removePrevAlien();
    // On the first tap alienArray still holds the nulls from the constructor, and the standing
    // alien is removed here through sceneClips. After rebuildLists(false) the aliens are found by
    // removePrevAlien instead.
    removePrevPimmi();
    randomAlienActivity();
}

void ActivityScreen::randomAlienActivity() {
    rt::Clip* look = show("pimmiLookAt", rt::make<PimmiLookAt>(), kAlienPimmiAt);
    look->gotoAndPlay(2);
    currentBaby = "pimmiLookAt";
    const int k = randomRange(1, 3);
    const std::string name = "alien" + std::to_string(k);
    rt::Clip* alien = show(name, oneOf<Alien1, Alien2, Alien3>(k), kAlienAt);
    alien->gotoAndPlay(2);
    // Remembers which alien acted, for alienActivity to choose the matching answer.
    currentAlien = name;
    GameStatics::S.currentPim = rt::Ref<rt::Clip>(alien);
    rebuildLists(false);
    raiseGrass();
}

void ActivityScreen::alienActivity() {
    removePrevAlien();
    removePrevPimmi();
    auto* alien = static_cast<AlienNormal*>(show("alienNormal", rt::make<AlienNormal>(), kAlienAt));
    alien->alienMC->mouseEnabled = false;
    // Pairs the answer with the last alien: after "alien2" k is 2 and "pimmi2" is shown.
    // currentAlien becomes "alienNormal" below, so another call without a new tap gives 0 and
    // shows no answer.
    const int k = numberOf(currentAlien, "alien");
    if (k > 0) {
        rt::Clip* answer = show("pimmi" + std::to_string(k), oneOf<Pimmi1, Pimmi2, Pimmi3>(k), kAlienPimmiAt);
        GameStatics::S.currentPim = rt::Ref<rt::Clip>(answer);
    }
    rebuildLists(false);
    currentAlien = "alienNormal";
    raiseGrass();
}

void ActivityScreen::clickAgain() {
    // Relies on a preceding rebuildLists(false): with the aliens out of sceneClips, the alien
    // stays up to be tapped again.
    removePrevPimmi();
    // The resting clip parks on its frame 1; it rests with its idle loop.
    show("pimmiNormal", rt::make<PimmiNormalReward>(), {kAlienPimmiAt.x, kAlienPimmiAt.y + kRestingPimmiFeet})
        ->gotoAndPlay(2);
    // Has to follow show, so that the next removePrevPimmi finds the new resting clip.
    rebuildLists(false);
    if (auto* alien = dynamic_cast<AlienNormal*>(field("alienNormal"))) alien->alienMC->mouseEnabled = true;
    raiseGrass();
}

// ---------------------------------------------------------------------------------------------
// The football

void ActivityScreen::buildFootball() {
    rt::Clip* pimmi = field("pimmiFootballNormal");
    rt::Clip* ball = field("football");
    addChild(rt::Ref<rt::Clip>(pimmi));
    addChild(rt::Ref<rt::Clip>(ball));
    userHand = rt::make<UserHand>();
    userHand->scaleX = userHand->scaleY = kBallHandScale;
    userHand->mouseEnabled = false;
    userHand->mouseChildren = false;
    userHand->x = kBallHandAt.x;
    userHand->y = kBallHandAt.y;
    addChild(userHand);
    raiseToTop(userHand.get());
    userHand->gotoAndPlay(2);
    ball->x = kBallAt.x;
    ball->y = kBallAt.y;
    pimmi->x = kBallPimmiAt.x;
    pimmi->y = kBallPimmiAt.y;
    raiseGrass();
}

void ActivityScreen::footballTap() {
    if (onScreen("pimmiFootballNormal")) dropField("pimmiFootballNormal");
    dropField("football");
    if (userHand) {
        takeOff(userHand.get());
        userHand = nullptr;
    }
    const int k = randomRange(1, 3);
    const std::string name = "pimmiFootball" + std::to_string(k);
    rt::Clip* clip = show(name, oneOf<PimmiFootball1, PimmiFootball2, PimmiFootball3>(k), kBallPimmiAt);
    clip->gotoAndPlay(2);
    // ballReturn watches this name: for k = 2 it is "pimmiFootball2", whose number 2 marks a kick
    // in progress.
    currentBaby = name;
    GameStatics::S.currentPim = rt::Ref<rt::Clip>(clip);
}

void ActivityScreen::ballReturn() {
    if (numberOf(currentBaby, "pimmiFootball") == 0) return;
    rt::Clip* clip = field(currentBaby);
    // Polled each frame until the kick reaches its last frame; only then do the resting pair come
    // back.
    if (!clip || !clip->atLastFrame()) return;
    dropField(currentBaby);
    fields_["football"] = rt::make<Football>();
    fields_["pimmiFootballNormal"] = rt::make<PimmiFootballNormal>();
    show("pimmiFootballNormal", fields_["pimmiFootballNormal"], kBallPimmiAt);
    // Shown after Pimmi, so the ball lies in front of her.
    show("football", fields_["football"], kBallAt);
    // "pimmiFootballNormal" has no single digit after the stem, so numberOf gives 0 and the
    // following frames leave at the first test.
    currentBaby = "pimmiFootballNormal";
    raiseGrass();
}

// ---------------------------------------------------------------------------------------------
// The toy mobile phone

void ActivityScreen::buildPhone() {
    mobile->x = kPhoneAt.x;
    mobile->y = kPhoneAt.y;
    addChild(mobile);
    mobileAct = true;
    mobile->allNumber->gotoAndStop("blank");
    raiseToTop(mobile.get());
}

void ActivityScreen::phoneKey(const std::string& name) {
    // A new key cuts off the digit, rhyme or ring still sounding.
    sounds::stopAllEffects();
    if (digitOf(name) >= 0) {
        playEffects(name);
        mobile->allNumber->gotoAndStop(name);
    } else if (name == "btn10" || name == "btn12") {
        mobile->allNumber->gotoAndStop("music");
        // Restarts the frame count, so a rhyme begun during another one keeps its picture for its
        // full time.
        mscCntr = 0;
        playRandomRymes();
    } else if (name == "btn13") {
        // Presses stay blocked until onEnterForShake has counted its frames, which also keeps a
        // second shake from starting over the first.
        canPick = false;
        mobile->allNumber->gotoAndStop("blank");
        ++ringCntr;
        sounds::play(kRingSounds[ringCntr - 1]);
        // The counter is raised before use, so a value of 1 plays the first sound. At kRings it
        // returns to 0 and the cycle begins again; kRings must not exceed the length of
        // kRingSounds.
        if (ringCntr == kRings) ringCntr = 0;
        shakeEffect();
    }
}

void ActivityScreen::playEffects(const std::string& name) {
    if (const int d = digitOf(name); d >= 0) sounds::play(kDigitSounds[d]);
}

void ActivityScreen::playRandomRymes() {
    ++rymesCntr;
    currentRymes = "rymes" + std::to_string(rymesCntr);
    sounds::play(kRhymeSounds[rymesCntr - 1]);
    if (rymesCntr == kRhymes) rymesCntr = 0;
}

void ActivityScreen::shakeEffect() {
    cx2 = tempX2 = mobile->x;
    cy2 = tempY2 = mobile->y;
    shakeSub_ = listen(rt::events::ENTER_FRAME, &ActivityScreen::onEnterForShake);
}

void ActivityScreen::onEnterForShake() {
    // During the farewell the phone holds still and the count does not advance, so canPick stays
    // false meanwhile.
    if (currentBaby == "pimmiGoodBye") return;
    auto& random = rt::ctx().random();
    // Offsets are added to the stored centre and not to the last position, so the phone cannot
    // drift away over the shake.
    mobile->x = cx2 + random.next() * 5;
    mobile->y = cy2 + random.next() * 5;
    if (++loopCntV < kShakeFrames) return;
    // The ring lasts no longer than the shake. The count is cleared for the next one, the exact
    // position is restored and presses are allowed again.
    sounds::stopAllEffects();
    loopCntV = 0;
    mobile->x = tempX2;
    mobile->y = tempY2;
    canPick = true;
    shakeSub_.cancel();
}

void ActivityScreen::rhymePicture() {
    if (!mobile || mobile->allNumber->currentLabel() != "music") return;
    ++mscCntr;
    const int r = numberOf(currentRymes, "rymes");
    // For "rymes2" the limit is 550 frames, after which the display goes blank. Without a valid
    // rhyme it is 0, which mscCntr, already raised above, does not match, so the picture stays.
    const int limit = r >= 1 && r <= kRhymes ? kRhymePictureFrames[r - 1] : 0;
    if (mscCntr != limit) return;
    mscCntr = 0;
    mobile->allNumber->gotoAndStop("blank");
}
