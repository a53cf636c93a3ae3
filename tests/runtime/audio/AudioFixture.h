/*
 * Builds synthetic recordings and returns mixer output as plain vectors, so that audio tests can
 * check samples by arithmetic. The builders fill interleaved stereo floats and move them into a
 * new asset; a test starts that asset on a mixer, pulls blocks through renderBlock and can reduce
 * them to one level with rms.
 */
#pragma once
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Log.h"
#include "support/LogCapture.h"

namespace audiotest {

constexpr int kRate = rt::SoundMixer::kSampleRate;

// A stereo sine with the same signal on both sides.
inline rt::Ref<rt::SoundAsset> sine(const std::string& name, double hz, double amplitude, double seconds) {
    // Rounded, so that a product just below a whole number does not lose a frame.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
    std::vector<float> s(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        s[2 * i] = s[2 * i + 1] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / kRate));
    return rt::make<rt::SoundAsset>(name, std::move(s));
}

// Left and right channels held at constant values, for exact level checks.
inline rt::Ref<rt::SoundAsset> constant(const std::string& name, float left, float right, double seconds) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
    std::vector<float> s(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        s[2 * i] = left;
        s[2 * i + 1] = right;
    }
    return rt::make<rt::SoundAsset>(name, std::move(s));
}

inline double rms(const std::vector<float>& v) {
    double sum = 0;
    for (float x : v) sum += double(x) * x;
    return v.empty() ? 0 : std::sqrt(sum / double(v.size()));
}

inline std::vector<float> renderBlock(rt::SoundMixer& mixer, int frames) {
    // Prefilled far outside full scale, so samples that render leaves unwritten fail the level
    // checks.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer.render(out.data(), frames);
    return out;
}

using testing_support::WarningCapture;

}  // namespace audiotest
