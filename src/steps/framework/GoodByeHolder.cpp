/*
 * Swaps the two clips by field name; currentBaby records the last one started, and clipAtEnd
 * relies on it.
 */
#include "steps/framework/GoodByeHolder.h"

rt::Clip* GoodByeHolder::clipOf(std::string_view field) const {
    if (field == "pimmiGoodBye") return pimmiGoodBye.get();
    if (field == "pimmiNormal") return pimmiNormal.get();
    return nullptr;
}

void GoodByeHolder::showClip(std::string_view field) {
    // Holds a reference of its own while the holder is emptied.
    rt::Ref<rt::Clip> clip(clipOf(field));
    if (!clip) return;
    // Without a holder the clip still starts and currentBaby still changes.
    if (pimmiMC) {
        pimmiMC->removeChildren();
        pimmiMC->addChild(clip);
    }
    clip->gotoAndPlay(2);
    currentBaby = std::string(field);
}

void GoodByeHolder::parkClips(const rt::Container& host) {
    for (const auto& clip : pimmiArray) {
        if (clip && host.contains(clip.get())) clip->gotoAndStop(1);
    }
}

bool GoodByeHolder::clipAtEnd(std::string_view field) const {
    const rt::Clip* clip = clipOf(field);
    return clip && currentBaby == field && clip->atLastFrame();
}
