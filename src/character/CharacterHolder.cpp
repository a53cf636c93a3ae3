/*
 * Keeps a host's clips and their field names in two parallel lists and shows one clip at a time
 * inside pimmiMC. A clip must be added before showPimmi can find it. showPimmi makes the holder if
 * there is none yet and records the field in currentBaby, which current() and shownAtEnd() read.
 */
#include "character/CharacterHolder.h"

#include "character/CharacterClips.h"
#include "character/HostTable.h"
#include "runtime/core/Log.h"

rt::Clip& CharacterHolder::initPimmiHolder() {
    if (!pimmiMC) {
        pimmiMC = rt::make<rt::Clip>(1);
        pimmiMC->name = "pimmiMC";
        pimmiMC->x = kHolderX;
        pimmiMC->y = kHolderY;
        // A touch anywhere on Pimmi reports the holder.
        pimmiMC->mouseChildren = false;
    }
    if (pimmiMC->parent() != view_) view_->addChild(pimmiMC);
    return *pimmiMC;
}

rt::Clip* CharacterHolder::addPimmi(const std::string& field, rt::Ref<rt::Clip> clip) {
    // Leaving before either push_back keeps both lists the same length; index i must mean the same
    // clip in each.
    if (!clip) return nullptr;
    clip->scaleX = clip->scaleY = clipScale_;
    pimmiArray.push_back(clip);
    fields_.push_back(field);
    return clip.get();
}

rt::Clip* CharacterHolder::addPimmi(std::string_view className) {
    return addPimmi(character::fieldNameOf(className), character::makeCharacterClip(className));
}

rt::Clip* CharacterHolder::pimmi(std::string_view field) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i] == field) return pimmiArray[i].get();
    return nullptr;
}

bool CharacterHolder::showPimmi(std::string_view field) {
    rt::Clip* clip = pimmi(field);
    if (!clip) {
        rt::Log::warn("CharacterHolder: no clip kept as '" + std::string(field) + "'");
        return false;
    }
    // addChild takes a Ref, and this one also holds the clip while removeChildren empties the
    // holder.
    rt::Ref<rt::Clip> keep(clip);
    rt::Clip& holder = pimmiMC ? *pimmiMC : initPimmiHolder();
    holder.removeChildren();
    holder.addChild(keep);
    clip->gotoAndPlay(2);
    currentBaby = std::string(field);
    return true;
}

void CharacterHolder::parkAll() {
    for (auto& clip : pimmiArray)
        if (clip && view_->contains(clip.get())) clip->gotoAndStop(1);
}

bool CharacterHolder::hasEnded(std::string_view field) const {
    const rt::Clip* clip = pimmi(field);
    // A field with no clip counts as not ended.
    return clip && clip->currentFrame() >= clip->totalFrames();
}
