#include "shell/IrisTransition.h"

#include "runtime/core/Context.h"
#include "runtime/display/Shape.h"
#include "shell/ScreenTable.h"
#include "shell/Yoppa.h"
#include "runtime/time/Ticker.h"

Circle::Circle() : rt::Clip(1) {
    auto disc = rt::make<rt::Shape>();
    disc->graphics.beginFill(0xFFFFFF);
    disc->graphics.drawCircle(0, 0, kDiameter / 2);
    disc->graphics.endFill();
    addChild(disc);
}

YPMyTransitionManager::YPMyTransitionManager() : rt::Clip(1) { name = "transitionManager"; }

void YPMyTransitionManager::init(const rt::Ref<rt::BitmapData>& picture, int code) {
    typeNumber = code;
    // The incoming screen's snapshot is shown as it is (the root draws it afresh only after
    // this transition has gone); a copy would hold a second frame of the same pixels.
    bim1 = rt::make<rt::Bitmap>(rt::ctx().picturesSeen() ? picture : rt::make<rt::BitmapData>(900, 600, true, 0x00000000));
    addChild(bim1);
    Yoppa* root = Yoppa::of(this);
    if (root && root->circle) {
        mainCircle = rt::WeakRef<Circle>(root->circle.get());
        root->circle->mouseEnabled = false;
        root->circle->mouseChildren = false;
        bim1->setMask(root->circle);
    }
}

void YPMyTransitionManager::run() {
    Yoppa::S.transitionIsPlaying = true;
    frameSub_ = addEventListener(rt::events::ENTER_FRAME, [this](rt::Event&) {
        onFrame();
    }, {.owner = this});
}

void YPMyTransitionManager::onFrame() {
    Circle* c = mainCircle.get();
    if (!c) return;
    c->scaleX += 0.6;
    c->scaleY += 0.6;
    if (Circle::kDiameter * c->scaleX < 1000) return;
    c->x = -1000;
    c->y = -1000;
    frameSub_.cancel();
    if (auto* root = dynamic_cast<Yoppa*>(parent())) root->removeTransition(typeNumber);
}

// ---------------------------------------------------------------------------------------------
// The root's side

void Yoppa::playTransition(int code) {
    // One transition at a time: a running one ends before the next starts.
    if (transitionManager) removeTransition(transitionManager->typeNumber);

    circle = rt::make<Circle>();
    addChild(circle);
    circle->x = 400;
    circle->y = 240;
    transitionManager = rt::make<YPMyTransitionManager>();
    // Nobody looks at the snapshots of a headless run past its last shot.
    const bool seen = rt::ctx().picturesSeen();
    if (seen) bmpData2->draw(*this);
    S.transitionIsPlaying = true;

    if (rt::DisplayObject* incoming = screens::incomingOf(*this, code); incoming && seen) bmpData1->draw(*incoming);
    const unsigned iris = screens::irisOf(code);
    for (const screens::ScreenRow& row : screens::screenTable())
        if (row.takesOff & iris) takeOffScreenOf(row);

    bmpHolder = rt::make<rt::Bitmap>(bmpData2);
    addChildAt(bmpHolder, 0);
    addChild(transitionManager);
    transitionManager->init(bmpData1, code);
    transitionManager->run();
    // The incoming screen's clips play while the iris opens.
    if (rt::DisplayObject* incoming = screens::incomingOf(*this, code)) rt::ctx().ticker().keepLive(incoming);
}

void Yoppa::playTransition2(int code) { playTransition(code); }

void Yoppa::removeTransition(int code) {
    if (circle) {
        if (circle->parent() == this) removeChild(circle.get());
        circle = nullptr;
    }
    S.transitionIsPlaying = false;
    if (rt::DisplayObject* incoming = screens::incomingOf(*this, code)) {
        rt::Ref<rt::DisplayObject> keep(incoming);
        rt::ctx().ticker().dropLive(incoming);
        if (incoming->parent() != this) addChildAt(keep, 0);
        else setChildIndex(incoming, 0);
    }
    if (bmpHolder) {
        if (bmpHolder->parent() == this) removeChild(bmpHolder.get());
        bmpHolder = nullptr;
    }
    if (transitionManager) {
        auto m = transitionManager;
        transitionManager = nullptr;
        m->dispose();
    }
}
