/*
 * Runs the jigsaw from the break-up to the finished elephant. stepFrame starts the break-apart
 * clip once; after that stepDown begins a drag, and onMove or onUp ends it through
 * removeDragObject on a hit or resetDragObject on a miss. A drag hides the tray piece and moves a
 * separate proxy, while piece_ and targetObject remember which piece it is. The fifth hit switches
 * the clip to the dance and starts a chain of two zooms and a sparkle.
 */
#include "minigames/elephant/YPMiniStep_Elephant.h"

#include "art/Backgrounds.h"
#include "effects/StarGlow.h"
#include "sound/SoundIds.h"
#include "steps/framework/HeldTween.h"
#include "steps/framework/LevelTable.h"
#include "sound/Sounds.h"

namespace {

const LevelRegistry::Entry<YPMiniStep_Elephant> kEntry;

// The result points into the constant kPieces array, so it may be kept in piece_; other names give
// null.
const elephant::Piece* pieceOf(std::string_view trayName) {
    for (const elephant::Piece& p : elephant::kPieces)
        if (p.tray == trayName) return &p;
    return nullptr;
}

}  // namespace

YPMiniStep_Elephant::YPMiniStep_Elephant() : MiniGameStep(kLevel) {
    name = "elephantGame";
    stop();
}

void YPMiniStep_Elephant::stepArt() {
    auto background = art::background(art::Scene::Meadow);
    background->name = "clickArea";
    addChild(background);
    elephantClip = rt::make<elephant::ElephantJigsaw>();
    elephantClip->name = "elephant";
    elephantClip->x = elephant::kCentre.x;
    elephantClip->y = elephant::kCentre.y;
    elephantClip->scaleX = elephantClip->scaleY = elephant::kRestScale;
    addChild(elephantClip);
    elephantClip->gotoAndStop("breakAnim");
    // Added after the elephant clip so that a dragged proxy passes in front of it.
    for (const elephant::Piece& p : elephant::kPieces) addChild(elephant::proxy(p));
    effects = rt::make<StarGlow>();
    effects->name = "effects";
    addChild(effects);
}

void YPMiniStep_Elephant::stepFrame() {
    if (canStart && startDelayOver()) {
        canStart = false;
        // Frame 1 stops the clip, so playing has to begin at frame 2.
        if (auto* breaking = elephantClip->childAs<rt::Clip>("elephant")) breaking->gotoAndPlay(2);
    }
}

rt::DisplayObject* YPMiniStep_Elephant::proxyOf(const elephant::Piece& piece) const {
    return getChildByName(piece.proxy);
}

void YPMiniStep_Elephant::stepDown(rt::PointerEvent& e) {
    rt::DisplayObject* target = e.targetObject();
    const elephant::Piece* piece = target ? pieceOf(target->name) : nullptr;
    if (piece && target->parent() == elephantClip.get()) attachDragObject(*piece, *target);
}

void YPMiniStep_Elephant::attachDragObject(const elephant::Piece& piece, rt::DisplayObject& tray) {
    rt::DisplayObject* proxy = proxyOf(piece);
    // Nothing is hidden or remembered until the drag has really begun, so a refused start leaves
    // the tray piece where it was.
    if (!proxy || !drag_.start(*proxy, canPick)) return;
    proxy->visible = true;
    tray.visible = false;
    targetObject = &tray;
    piece_ = &piece;
}

void YPMiniStep_Elephant::onMove(rt::PointerEvent& e) {
    (void)e;
    if (drag_.leftArea()) resetDragObject();
}

void YPMiniStep_Elephant::onUp(rt::PointerEvent& e) {
    if (!canPick || !drag_.active()) return;
    if (checkObject({e.stageX, e.stageY}))
        removeDragObject();
    else
        resetDragObject();
}

bool YPMiniStep_Elephant::checkObject(rt::Point stagePoint) const {
    return piece_ && minigames::DragPlay::holds(elephantClip->getChildByName(piece_->image), stagePoint);
}

void YPMiniStep_Elephant::removeDragObject() {
    // The proxy is fetched before the drag ends, because dragObject() asks drag_ for it.
    rt::DisplayObject* proxy = dragObject();
    drag_.end(true);
    ++jigsawCount;
    if (proxy) proxy->x = kPlacedProxyX;
    // piece_ is set here because checkObject has just tested it. The tray piece stays hidden and
    // this image takes its place.
    if (rt::DisplayObject* image = elephantClip->getChildByName(piece_->image)) image->visible = true;
    if (jigsawCount == static_cast<int>(elephant::kPieces.size())) {
        jigsawCount = 0;
        elephantClip->gotoAndStop("elephantAnim");
        zoomObjAnim();
    }
}

void YPMiniStep_Elephant::resetDragObject() {
    // Has to be looked up before piece_ is cleared below.
    rt::DisplayObject* proxy = piece_ ? proxyOf(*piece_) : nullptr;
    if (targetObject) {
        targetObject->visible = true;
        if (auto* tray = dynamic_cast<rt::Container*>(targetObject.get())) tray->mouseChildren = false;
    }
    targetObject = nullptr;
    piece_ = nullptr;
    drag_.end(false);
    if (proxy) proxy->x = kMissedProxyX;
}

void YPMiniStep_Elephant::zoomTo(double scale, void (YPMiniStep_Elephant::*done)()) {
    // Both axes run for the same time, but just the X tween gets `done`, so the next step is
    // started once. Each tween starts from the current scale, which lets the way back begin where
    // the way up ended.
    holdTween(*this, zoomX,
              rt::make<rt::Tween>(elephantClip, rt::TweenProp::ScaleX, &rt::ease::None::easeNone, elephantClip->scaleX,
                                  scale, kZoomSeconds),
              done);
    zoomY = rt::make<rt::Tween>(elephantClip, rt::TweenProp::ScaleY, &rt::ease::None::easeNone, elephantClip->scaleY,
                                scale, kZoomSeconds);
}

void YPMiniStep_Elephant::zoomObjAnim() {
    zoomTo(kZoomPeak, &YPMiniStep_Elephant::onTweenFinishMyScaleObj);
    sounds::play(SoundIds::SOUND_ELEPHANTANIM);
}

void YPMiniStep_Elephant::onTweenFinishMyScaleObj() {
    zoomTo(elephant::kRestScale, &YPMiniStep_Elephant::onTweenFinishMyScaleObj2);
}

void YPMiniStep_Elephant::onTweenFinishMyScaleObj2() {
    effects->x = kSparkleAt.x;
    effects->y = kSparkleAt.y;
    effects->gotoAndPlay(2);
}
