#pragma once
#include <array>
#include <cstddef>
#include <memory>

#include "sound/CustomSound.h"

// A table of sound objects indexed directly by id. An id without an object, or outside the
// table, reads as null, so a caller can test before it uses the object.
template <std::size_t N>
class SoundSlots {
public:
    static constexpr int size() { return static_cast<int>(N); }
    CustomSound* operator[](int id) const {
        return id >= 0 && id < size() ? slots_[static_cast<std::size_t>(id)].get() : nullptr;
    }
    int filled() const {
        int n = 0;
        for (const auto& s : slots_) n += s != nullptr;
        return n;
    }

private:
    friend class YPSoundController;
    std::array<std::unique_ptr<CustomSound>, N> slots_;
};
