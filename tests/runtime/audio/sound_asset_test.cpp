// Decoding sound files into 48 kHz stereo, and the silence that stands in for a bad file.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "AudioFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace audiotest;

class SoundAssetTest : public testing::Test {
protected:
    void SetUp() override { dir = scratch_.path(); }

    // Writes `frames` of a 441 Hz sine at amplitude 0.5; channel c is scaled by 1/(c+1)
    // so that the sides can be told apart.
    std::string write(const std::string& file, int format, int rate, int channels, int frames) {
        const std::string path = (dir / file).string();
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_TRUE(f) << sf_strerror(nullptr);
        if (!f) return path;
        std::vector<float> s(static_cast<std::size_t>(frames) * channels);
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c)
                s[static_cast<std::size_t>(i * channels + c)] =
                    static_cast<float>(0.5 / (c + 1) * std::sin(2 * std::numbers::pi * 441 * i / rate));
        EXPECT_EQ(sf_writef_float(f, s.data(), frames), frames);
        sf_close(f);
        return path;
    }

    static float peak(const rt::SoundAsset& a, int side) {
        float p = 0;
        for (std::size_t i = 0; i < a.frames(); ++i) p = std::max(p, std::fabs(a.sample(i, side)));
        return p;
    }

    testing_support::TempDir scratch_{"sound_asset_test"};
    fs::path dir;
};

TEST_F(SoundAssetTest, FilesBecome48kAtTheirChannelCountAndDuration) {
    struct Case {
        const char* file;
        int format, rate, channels, frames;
    };
    const Case cases[] = {
        {"mono22k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 22050},
        {"stereo44k.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 44100 / 2},
        {"stereo48k.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 4800},
        {"quad16k.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 16000, 4, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WarningCapture warnings;
        auto a = rt::SoundAsset::load("Word", write(c.file, c.format, c.rate, c.channels, c.frames));
        EXPECT_TRUE(warnings.lines.empty());
        EXPECT_EQ(a->name(), "Word");
        const double seconds = double(c.frames) / c.rate;
        // The resampler may trim a few frames at the edges; never more than a millisecond.
        EXPECT_NEAR(double(a->frames()), seconds * kRate, kRate / 1000.0);
        EXPECT_NEAR(a->lengthMs(), seconds * 1000, 1.0);
        // Two bytes a sample, mono kept mono, the front pair of more.
        EXPECT_EQ(a->channels(), std::min(c.channels, 2));
        EXPECT_EQ(a->bytes(), a->frames() * std::size_t(a->channels()) * 2);
        EXPECT_NEAR(peak(*a, 0), 0.5, 0.03);
        EXPECT_NEAR(peak(*a, 1), c.channels == 1 ? 0.5 : 0.25, 0.03);
    }
}

TEST_F(SoundAssetTest, FileAt48kIsKeptSampleForSample) {
    auto a = rt::SoundAsset::load("Exact", write("exact.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 480));
    ASSERT_EQ(a->frames(), 480u);
    for (int i = 0; i < 480; ++i) {
        const double s = 0.5 * std::sin(2 * std::numbers::pi * 441 * i / 48000.0);
        // To the nearest 16-bit step.
        ASSERT_NEAR(a->sample(std::size_t(i), 0), s, 0.5 / 32768) << i;
        ASSERT_NEAR(a->sample(std::size_t(i), 1), s / 2, 0.5 / 32768) << i;
    }
}

TEST_F(SoundAssetTest, MissingOrBrokenFileGivesSilenceAndOneWarning) {
    { std::ofstream(dir / "broken.ogg") << "OggS but not really a sound file"; }
    { std::ofstream(dir / "empty.wav"); }
    const std::string paths[] = {(dir / "missing.ogg").string(), (dir / "broken.ogg").string(),
                                 (dir / "empty.wav").string(), dir.string()};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        WarningCapture warnings;
        auto a = rt::SoundAsset::load("MissingSound", path);
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find("MissingSound"), std::string::npos);
        EXPECT_EQ(a->name(), "MissingSound");
        EXPECT_EQ(a->frames(), std::size_t(kRate / 10));
        EXPECT_TRUE(std::all_of(a->pcm().begin(), a->pcm().end(), [](std::int16_t x) { return x == 0; }));
    }
}

TEST_F(SoundAssetTest, SilenceAndOddSampleCounts) {
    EXPECT_EQ(rt::SoundAsset::silence("S", 0.5)->frames(), std::size_t(kRate / 2));
    EXPECT_EQ(rt::SoundAsset::silence("S", -1)->frames(), 0u);
    // A half frame at the end is dropped rather than read past.
    EXPECT_EQ(rt::make<rt::SoundAsset>("Odd", std::vector<float>(7, 0.1f))->pcm().size(), 6u);

    // An empty asset plays as an already finished channel, not as a busy mixer.
    rt::SoundMixer mixer;
    auto ch = mixer.start(rt::SoundAsset::silence("Empty", 0), 0, 9999, {});
    ASSERT_TRUE(ch);
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(mixer.activeChannels(), 0);
}

}  // namespace
