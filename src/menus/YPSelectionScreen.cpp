/*
 * Runs the letter selection from its opening to the start of a letter. init() picks a page and
 * makes all the pages, but shows none; the frame handler counts down to the age question or to the
 * first page, and the end of that page's entrance opens canClick and canSwipe. Slides and letter
 * picks close these gates again, so that one action cannot cut into another. CURRENT_SELECTION in
 * the shared root state decides which page is current, and the same frame handler carries the star
 * replay from star to star.
 */
#include "menus/YPSelectionScreen.h"

#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "menus/AgePopup.h"
#include "menus/LetterTile.h"
#include "menus/ScreenAlpha.h"
#include "menus/SelectionPage.h"
#include "menus/StarClip.h"
#include "progress/GameData.h"
#include "runtime/core/Context.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/time/Tween.h"
#include "root/ScreenTrace.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;
using rt::TweenProp;

namespace {

// The voice of a letter's name: A to D are 26 to 29, E to Z 34 to 55.
int letterVoice(int letter) { return letter < 4 ? SC::SOUND_A + letter : SC::SOUND_E + (letter - 4); }

// Both arrows wait out at the sides until playFirstAni slides them in to kPrevX and kNextX.
constexpr double kArrowsY = 261, kPrevStartX = -60, kNextStartX = 860;

// The returned reference is kept only where the end of the motion has to be heard.
rt::Ref<rt::Tween> tween(rt::DisplayObject* target, TweenProp prop, rt::Easing easing, double from, double to,
                         double seconds) {
    return rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(target), prop, easing, from, to, seconds);
}

}  // namespace

YPSelectionScreen::YPSelectionScreen() : Screen("selection"), PannelHost(*this, Kind::Selection) {
    buildArt();
    for (const AgePopup::Answer& a : AgePopup::kAnswers) {
        // The handler captures its own copy of the name, so it does not depend on the loop
        // variable.
        const std::string button(a.button);
        on(button, [this, button] { answerAge(button); });
    }
    for (int l = 0; l < 26; ++l) {
        // Handlers are bound by button name, before any page exists. The resume step is read at
        // the click, not here, so it is the letter's step at that moment. For l = 2 the effect is
        // "c".
        on(LetterTile::buttonName(l), [this, l] {
            afterClick(letterCode(l), std::string(1, static_cast<char>('a' + l)),
                       GameStatics::S.CURRENT_LEVEL[static_cast<std::size_t>(l)]);
        });
    }
    on("btnNext", [this] { swipeNext(); });
    on("btnPrev", [this] { swipeBack(); });
}

void YPSelectionScreen::buildArt() {
    addChild(art::background(art::Scene::Room));
    auto title = rt::make<rt::Text>("Pick a letter!", 40, art::palette::white);
    title->bold = true;
    title->align = rt::TextAlign::Center;
    title->outlineWidth = 4;
    title->outlineColor = art::darker(art::palette::blue, 0.5);
    title->restyle();
    title->x = 400;
    title->y = 14;
    addChild(title);

    auto prev = art::roundButton("btnPrev", art::Icon::Left, {.colour = art::palette::orange, .size = 66, .offsetX = 7});
    prev->x = kPrevStartX;
    prev->y = kArrowsY;
    addChild(prev);
    auto next = art::roundButton("btnNext", art::Icon::Right, {.colour = art::palette::orange, .size = 66, .offsetX = -6});
    next->x = kNextStartX;
    next->y = kArrowsY;
    addChild(next);

    addCorner();
}

GameRoot* YPSelectionScreen::root() const { return GameRoot::holding(*this); }

// Gives null for a code that belongs to no page, and also before init() has filled the array.
SelectionPage* YPSelectionScreen::pageOf(const std::string& code) const {
    const int i = SelectionPage::indexOf(code);
    return i < 0 ? nullptr : pages[static_cast<std::size_t>(i)].get();
}

// No page number is stored; it is worked out from the selection code each time and is negative
// when the code is unknown, which slide() takes as a reason to do nothing.
int YPSelectionScreen::currentPage() const { return SelectionPage::indexOf(GameStatics::S.CURRENT_SELECTION); }

// ---------------------------------------------------------------------------------------------
// Opening

void YPSelectionScreen::init() {
    RootStatics& S = GameStatics::S;
    showProperAnim();

    if (!frameSub_.active())
        frameSub_ = listen(rt::events::ENTER_FRAME, &YPSelectionScreen::onEnter);
    listen();
    listenToSwipes();

    // Made once per opening; an opening of the same screen starts from new pages.
    for (const auto& old : pages)
        if (old && old->parent() == this) removeChild(old.get());
    // starMC points at a tile inside an old page. It is cleared before the pages are replaced, or
    // the next frame's starAll could follow a pointer to a tile that is gone.
    starMC = nullptr;
    _starInt = 0;
    pages = {rt::make<Selection1>(), rt::make<Selection2>(), rt::make<Selection3>(), rt::make<Selection4>(),
             rt::make<Selection5>(), rt::make<Selection6>(), rt::make<Selection7>()};

    // Without a replay the page is chosen afresh: if A to D have 10 stars and E has 6, E's page
    // opens, and if every letter has 10, "abcd" stands. With a replay the stored page is kept,
    // unless its code is unknown.
    if (!S.SHOW_STAR_ANIM) {
        // The first page with a letter that still lacks stars.
        S.CURRENT_SELECTION = "abcd";
        for (int l = 0; l < 26; ++l) {
            if (S.STAR[static_cast<std::size_t>(l)] < 10) {
                S.CURRENT_SELECTION = std::string(SelectionPage::kCodes[static_cast<std::size_t>(SelectionPage::pageOfLetter(l))]);
                break;
            }
        }
    } else if (currentPage() < 0) {
        S.CURRENT_SELECTION = "abcd";
    }
    // Only remembered here; playFirstAni puts it on the screen later. detectMC needs it set,
    // because it looks for the tile on this page.
    mainMC = pageOf(S.CURRENT_SELECTION);
    detectMC();
    GameStatics::updateSharedObject();
}

void YPSelectionScreen::listenToSwipes() {
    if (swipeSub_.active()) return;
    // The listener sits on the stage rather than on this screen, so it has a subscription of its
    // own, which remove() cancels separately.
    swipeSub_ = rt::ctx().stage().addEventListener(rt::SwipeEvent::SWIPE, [this](rt::Event& e) {
        if (auto* swipe = dynamic_cast<rt::SwipeEvent*>(&e)) onSwipe(swipe->offsetX);
    }, {.owner = this});
}

void YPSelectionScreen::remove() {
    frameSub_.cancel();
    unlisten();
    swipeSub_.cancel();
}

void YPSelectionScreen::onEnter() {
    // Until an age group is chosen, the 15th counted frame brings up the question; afterwards the
    // 10th brings in the first page. Each counter closes its own flag when it fires, so neither
    // event repeats.
    if (!GameStatics::S.First_Time) {
        if (canCntr && ++cntr >= kAgeQuestionFrame) {
            canCntr = false;
            cntr = 0;
            showAgeGroup();
        }
    } else if (canCntr2 && ++cntr2 >= kFirstPageFrame) {
        canCntr2 = false;
        cntr2 = 0;
        playFirstAni(mainMC);
    }
    // Runs on every frame, because a star that has reached "nextOne" is found by looking at it,
    // not by an event. With no tile set it returns at once.
    starAll(starMC, _starInt);
}

// Reached from the frame counter or from an answer to the age question. Clicks and swipes stay
// closed during the entrance: the fades take 0.5 seconds and the arrows 0.7, and the end of the
// right arrow's slide opens both gates.
void YPSelectionScreen::playFirstAni(SelectionPage* page) {
    if (!page) return;
    page->x = kPageAt.x;
    page->y = kPageAt.y;
    addChild(rt::Ref<rt::DisplayObject>(page));
    raisePannel();

    tween(page, TweenProp::Alpha, rt::ease::Regular::easeOut, 0, 1, 0.5);
    auto* prev = getChildByName("btnPrev");
    auto* next = getChildByName("btnNext");
    if (prev && next) {
        tween(next, TweenProp::Alpha, rt::ease::Regular::easeOut, 0, 1, 0.5);
        tween(prev, TweenProp::Alpha, rt::ease::Regular::easeOut, 0, 1, 0.5);
        tween(prev, TweenProp::X, rt::ease::Strong::easeOut, prev->x, kPrevX, 0.7);
        auto slideIn = tween(next, TweenProp::X, rt::ease::Strong::easeOut, next->x, kNextX, 0.7);
        listen(*slideIn, rt::TweenEvent::MOTION_FINISH, &YPSelectionScreen::onTweenFinishA);
    }
    sounds::play(SC::SOUND_SELECTIONSCREENVERYFIRST);
}

void YPSelectionScreen::onTweenFinishA() {
    const RootStatics& S = GameStatics::S;
    canSwipe = true;
    canClick = true;
    // A replay needs 1 to 9 stars from the last run and a letter still marked in
    // TEMP_PHASE_OF_GAME. showProperAnim has emptied that mark if the tile was already full.
    if (S.GET_STAR_IN_LEVEL >= 1 && S.GET_STAR_IN_LEVEL < 10 && S.SHOW_STAR_ANIM && !S.TEMP_PHASE_OF_GAME.empty())
        showStarAnim();
}

// ---------------------------------------------------------------------------------------------
// Age question

void YPSelectionScreen::showAgeGroup() {
    // The order of adding is the order of depth: the dim layer goes over the screen, and the
    // question over the dim layer.
    screenAlpha = rt::make<ScreenAlpha>();
    screenAlpha->init();
    addChild(screenAlpha);
    agePopup = rt::make<AgePopup>();
    traceScreenMade(AgePopup::kTracedName);
    agePopup->x = 400;
    agePopup->y = 240;
    addChild(agePopup);
    if (GameRoot* r = root()) r->setGameState(GameStateValue::agePopup);
    // The panel stays reachable above the dim layer.
    raisePannel();

    tween(agePopup.get(), TweenProp::ScaleX, rt::ease::Strong::easeOut, 0, 1, 0.5);
    // Both scales run for the same 0.5 seconds, so listening to one of them is enough.
    auto scaleIn = tween(agePopup.get(), TweenProp::ScaleY, rt::ease::Strong::easeOut, 0, 1, 0.5);
    listen(*scaleIn, rt::TweenEvent::MOTION_FINISH, &YPSelectionScreen::onTweenFinishAAA);
}

// Without this, handle() would drop the click on an answer. canSwipe stays closed, since there is
// no page on show to turn yet.
void YPSelectionScreen::onTweenFinishAAA() { canClick = true; }

void YPSelectionScreen::onDispose() {
    // answerAge clears agePopup after tracing its removal, so an answered question is not traced a
    // second time here.
    if (agePopup) traceScreenRemoved(AgePopup::kTracedName);
    agePopup = nullptr;
    Screen::onDispose();
}

void YPSelectionScreen::answerAge(const std::string& button) {
    // First_Time becomes true below, which would let onEnter start its second counter and bring in
    // the first page again.
    canCntr2 = false;
    if (agePopup) {
        traceScreenRemoved(AgePopup::kTracedName);
        agePopup->dispose();
    }
    if (screenAlpha) screenAlpha->dispose();
    agePopup = nullptr;
    screenAlpha = nullptr;
    for (const AgePopup::Answer& a : AgePopup::kAnswers)
        if (a.button == button) GameStatics::S.AGE_SELECTION = std::string(a.age);
    if (GameRoot* r = root()) r->setGameState(GameStateValue::selection);
    GameStatics::stepOffByAge();
    playFirstAni(mainMC);
    // First_Time: an age group has been chosen.
    GameStatics::S.First_Time = true;
    // Saved last, when the age group and First_Time are both set.
    GameStatics::updateSharedObject();
}

// ---------------------------------------------------------------------------------------------
// Input

void YPSelectionScreen::onSwipe(int offsetX) {
    // Closed until the first page has arrived and during each slide, so a second swipe cannot
    // start from a half-turned page.
    if (!canSwipe) return;
    // The gift showcase open over this screen takes the swipe (its strip's fast drags too).
    if (GameRoot* r = root(); r && r->gameState() == GameStateValue::achievements) return;
    // -1 turns forward and 1 turns back; any other value, such as 0, is ignored.
    if (offsetX == -1) swipeNext();
    else if (offsetX == 1) swipeBack();
}

// Presses are not held back by the click gate: the panel's cases, then the press goes on
// to whatever it touched (a tile still picks its letter by the click).
void YPSelectionScreen::handle(On when, const std::string& name) {
    if (when == On::Down) {
        pannelPress(name);
        return;
    }
    if (!canClick) return;
    // Set and saved before the action runs, because a click on a tile can end with the root taking
    // this screen off.
    GameStatics::S.PIMMI_ON_SCREEN = true;
    GameStatics::updateSharedObject();
    Screen::handle(when, name);
}

// ---------------------------------------------------------------------------------------------
// Paging

void YPSelectionScreen::swipeNext() { slide(+1); }
void YPSelectionScreen::swipeBack() { slide(-1); }

// Moves two pages at once, the old one out and the new one in, with both gates closed until
// onSlideEnd.
void YPSelectionScreen::slide(int direction) {
    const int from = currentPage();
    const int to = from + direction;
    // Past either end nothing happens: from page 0 a backward slide gives to = -1. The return
    // comes before the gates are closed, as no slide would follow to open them again.
    if (from < 0 || to < 0 || to >= SelectionPage::kPages) return;
    canClick = false;
    canSwipe = false;
    playEffects("swipe");

    SelectionPage* leaving = pages[static_cast<std::size_t>(from)].get();
    SelectionPage* incoming = pages[static_cast<std::size_t>(to)].get();
    // A forward slide sends the old page out to -420 and brings the new one in from 1200; a
    // backward slide swaps the two.
    const double exitX = direction > 0 ? kExitLeftX : kEntryRightX;
    const double entryX = direction > 0 ? kEntryRightX : kExitLeftX;
    tween(leaving, TweenProp::X, rt::ease::Regular::easeOut, leaving->x, exitX, 0.5);
    tween(leaving, TweenProp::Alpha, rt::ease::Regular::easeOut, 1, 0, 0.5);
    incoming->x = entryX;
    incoming->y = kPageAt.y;
    addChild(rt::Ref<rt::DisplayObject>(incoming));
    // Changed at the start of the slide, so during the motion currentPage() already names the
    // incoming page. onSlideEnd relies on this.
    GameStatics::S.CURRENT_SELECTION = std::string(incoming->code());
    tween(incoming, TweenProp::X, rt::ease::Regular::easeOut, entryX, kPageAt.x, 0.5);
    auto fadeIn = tween(incoming, TweenProp::Alpha, rt::ease::Regular::easeOut, 0, 1, 0.5);
    // The incoming page was just added on top and would otherwise cover the arrows.
    for (const char* arrow : {"btnNext", "btnPrev"})
        if (auto* a = getChildByName(arrow)) raiseToTop(a);
    // The corner button and an open panel stay above the pages.
    raisePannel();

    // All four tweens last 0.5 seconds, so the end of this one stands for the whole slide.
    fadeIn->addEventListener(rt::TweenEvent::MOTION_FINISH, [this, direction](rt::Event&) {
        onSlideEnd(direction);
    }, {.owner = this});
}

void YPSelectionScreen::onSlideEnd(int direction) {
    canClick = true;
    canSwipe = true;
    // The page the slide left: before the new one after a forward slide, after it after a backward one.
    const int left = currentPage() - direction;
    // After a slide from 2 to 3, left is 3 - 1 = 2; after one from 3 to 2 it is 2 + 1 = 3. The
    // page only leaves the display; the array still holds it for turning back.
    if (left >= 0 && left < SelectionPage::kPages) {
        SelectionPage* page = pages[static_cast<std::size_t>(left)].get();
        if (page->parent() == this) removeChild(page);
    }
    // remove() may have run during the slide. It cancels the frame handler too, so an inactive
    // frameSub_ means that swipes must stay off.
    if (frameSub_.active()) listenToSwipes();
}

// ---------------------------------------------------------------------------------------------
// Star replay

void YPSelectionScreen::showProperAnim() {
    // Drops the replay mark when there is nothing to light: no stars came from the last run, or
    // the letter already has 10. A phase that names no letter leaves the mark alone.
    RootStatics& S = GameStatics::S;
    const int letter = letterIndex(S.PHASE_OF_GAME);
    if (letter >= 0 && (S.GET_STAR_IN_LEVEL <= 0 || S.STAR[static_cast<std::size_t>(letter)] >= 10))
        S.TEMP_PHASE_OF_GAME = "";
}

// Finds the tile of the last letter on the first page only. If the letter is on another page,
// starMC and _starInt keep their values; after init() has reset them, that means no replay.
void YPSelectionScreen::detectMC() {
    const int letter = letterIndex(GameStatics::S.PHASE_OF_GAME);
    if (!mainMC || letter < 0) return;
    if (LetterTile* tile = mainMC->tile(letter)) {
        starMC = tile;
        _starInt = GameStatics::S.STAR[static_cast<std::size_t>(letter)];
    }
}

void YPSelectionScreen::showStarAnim() {
    sounds::play(SC::SOUND_STAR);
    detectMC();
    // The tile must be on the display, since starAll makes the same check and would not pass the
    // light on otherwise.
    if (letterIndex(GameStatics::S.PHASE_OF_GAME) < 0 || !starMC || !contains(starMC)) return;
    if (StarClip* first = starMC->starArray[0]) first->play();
}

// Passes the light along the tile. With a count of 3, star 1 reaches "nextOne" and starts star 2,
// star 2 starts star 3, and star 3 starts none because 4 is above the count.
void YPSelectionScreen::starAll(LetterTile* tile, int count) {
    if (!tile || !contains(tile)) return;
    for (int k = 1; k <= 10; ++k) {
        StarClip* star = tile->starArray[static_cast<std::size_t>(k - 1)];
        if (!star || star->currentLabel() != "nextOne") continue;
        // Moving the star off "nextOne" also keeps the next frame from handling it again.
        star->gotoAndStop(StarClip::kLitFrame);
        if (k + 1 <= count && k < 10)
            if (StarClip* after = tile->starArray[static_cast<std::size_t>(k)]) after->play();
    }
}

// ---------------------------------------------------------------------------------------------
// Letter pick

void YPSelectionScreen::afterClick(const std::string& code, const std::string& effect, int resumeStep) {
    RootStatics& S = GameStatics::S;
    S.PHASE_OF_GAME = code;
    playEffects(effect);
    // Set before addLevels, which falls back on this step when no unplayed one is found.
    S.currentLevel = resumeStep;
    // Stops a second tap from picking another letter while the first is being started.
    canClick = false;
    addLevels();
}

void YPSelectionScreen::addLevels() {
    RootStatics& S = GameStatics::S;
    S.GET_STAR_IN_LEVEL = 0;
    S.ACTUAL_PHASE_OF_GAME = S.PHASE_OF_GAME;
    // Handlers go before the root is asked to start the game, so no frame, tap or swipe acts on a
    // screen that is leaving.
    remove();
    sounds::stop(SC::SOUND_STAR);
    S.TEMP_PHASE_OF_GAME = S.PHASE_OF_GAME;
    // Settles the start step in currentLevel before the state is saved and the game starts.
    addLevelF();
    GameStatics::updateSharedObject();
    GameData::updateLevelInfoSharedObject();
    // The root's transition takes this screen off; nothing of it runs after this call.
    if (GameRoot* r = root()) r->startGame();
}

void YPSelectionScreen::addLevelF() {
    const int letter = letterIndex(GameStatics::S.PHASE_OF_GAME);
    // With no valid letter, currentLevel keeps the resume step from afterClick.
    if (letter < 0) return;
    const ProgressFlags::LetterFlags& f = GameData::playedFlags[letter];
    addLevel2F(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]);
}

void YPSelectionScreen::addLevel2F(const Flag& f1, const Flag& f2, const Flag& f3, const Flag& f4, const Flag& f5,
                                   const Flag& f6, const Flag& f7, const Flag& f8, const Flag& f9, const Flag& f10) {
    GameStatics::S.currentLevel = chooseStartStep({f1, f2, f3, f4, f5, f6, f7, f8, f9, f10}, GameStatics::S.currentLevel);
}

int YPSelectionScreen::chooseStartStep(const ProgressFlags::LetterFlags& played, int resumeStep) {
    // The index counts from 0 and the step from 1. If step 1 is switched off, step 2 is played and
    // step 3 has the flag "false", the loop returns at s = 2 with step 3.
    for (int s = 0; s < 10; ++s)
        if (!GameStatics::S.STEP_OFF[static_cast<std::size_t>(s)] && played[static_cast<std::size_t>(s)] == "false") return s + 1;
    return resumeStep;
}

int YPSelectionScreen::startStep(int letter) {
    // Guards both array reads below; a letter outside 0 to 25 gets the current step.
    if (letter < 0 || letter >= 26) return GameStatics::S.currentLevel;
    return chooseStartStep(GameData::playedFlags[letter], GameStatics::S.CURRENT_LEVEL[static_cast<std::size_t>(letter)]);
}

void YPSelectionScreen::playEffects(const std::string& effect) {
    if (effect == "swipe") {
        sounds::play(SC::SOUND_SWIPE);
    } else if (effect.size() == 1 && effect[0] >= 'a' && effect[0] <= 'z') {
        // "f" gives 5, which letterVoice turns into SOUND_E + 1. An effect that is neither "swipe"
        // nor a single small letter stays silent.
        sounds::play(letterVoice(effect[0] - 'a'));
    }
}
