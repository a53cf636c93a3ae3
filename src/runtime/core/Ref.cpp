/*
 * Ends the life of counted objects and frees their weak blocks: whichever side lets go last, the
 * object or its last weak reference, deletes the block.
 */
#include "runtime/core/Ref.h"

namespace rt {

namespace {
std::int64_t g_live = 0;
}

std::int64_t RefCounted::liveObjects() noexcept { return g_live; }

RefCounted::RefCounted() noexcept { ++g_live; }

RefCounted::~RefCounted() { --g_live; }

void detail::dropWeak(WeakBlock* block) noexcept {
    if (--block->weakCount == 0 && !block->object) delete block;
}

detail::WeakBlock* RefCounted::weakBlock() {
    if (!weak_) {
        weak_ = new detail::WeakBlock;
        weak_->object = this;
    }
    return weak_;
}

void RefCounted::destroy() noexcept {
    if (weak_) {
        // Cleared before the delete, so weak references already read null while destructors run.
        weak_->object = nullptr;
        if (weak_->weakCount == 0) delete weak_;
        weak_ = nullptr;
    }
    delete this;
}

}  // namespace rt
