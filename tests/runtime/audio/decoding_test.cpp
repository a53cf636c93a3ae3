// Recordings opened from their headers: decoded off the game thread, streamed, kept within a
// budget, and never decoded by a mixer that nobody hears.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>

#include "AudioFixture.h"
#include "runtime/audio/SoundDecoder.h"
#include "runtime/core/Context.h"
#include "support/TempDir.h"

namespace {

using namespace audiotest;

class DecodingTest : public testing::Test {
protected:
    void TearDown() override { rt::SoundDecoder::shared().wait(); }

    // `seconds` of a 441 Hz sine at 0.5 (the second channel at 0.25) in a new file.
    std::string write(const std::string& file, int format, int rate, int channels, double seconds) {
        const std::string path = dir.path() + "/" + file;
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_TRUE(f) << sf_strerror(nullptr);
        if (!f) return path;
        const auto frames = static_cast<sf_count_t>(seconds * rate);
        std::vector<float> s(static_cast<std::size_t>(frames * channels));
        for (sf_count_t i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c)
                s[static_cast<std::size_t>(i * channels + c)] =
                    static_cast<float>(0.5 / (c + 1) * std::sin(2 * std::numbers::pi * 441 * double(i) / rate));
        EXPECT_EQ(sf_writef_float(f, s.data(), frames), frames);
        sf_close(f);
        return path;
    }
    std::string wav(const std::string& name, double seconds) {
        return write(name + ".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, kRate, 1, seconds);
    }

    // Renders `frames` in blocks of `block`, letting the decoder catch up before each one.
    static std::vector<float> renderAll(rt::SoundMixer& mixer, std::size_t frames, int block) {
        std::vector<float> out;
        while (out.size() < frames * 2) {
            rt::SoundDecoder::shared().wait();
            auto b = renderBlock(mixer, block);
            out.insert(out.end(), b.begin(), b.end());
        }
        out.resize(frames * 2);
        return out;
    }

    testing_support::TempDir dir{"decoding_test"};
};

TEST_F(DecodingTest, StreamedLoopEqualsTheWholeRecordingPassAfterPass) {
    struct Case {
        const char* file;
        int format, rate, channels;
        double seconds, startMs;
    };
    // Past the ring's size, at 48 kHz and resampled, from the start and from an offset.
    const Case cases[] = {
        {"tune44k.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 0.9, 0},
        {"tune22k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.5, 0},
        {"tune48k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2, 0.45, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = write(c.file, c.format, c.rate, c.channels, c.seconds);
        auto whole = rt::SoundAsset::load("Whole", path);
        auto streamed = rt::SoundAsset::open("Streamed", path, true);
        ASSERT_EQ(streamed->frames(), whole->frames()) << "the header gives the decoded length";
        ASSERT_EQ(streamed->channels(), whole->channels());
        EXPECT_FALSE(streamed->decoded());

        rt::SoundMixer a, b;
        a.start(whole, c.startMs, 2, {});
        auto ch = b.start(streamed, c.startMs, 2, {});
        const std::size_t frames = 3 * whole->frames();  // past both loop boundaries
        const auto expected = renderAll(a, frames, 1000);
        const auto got = renderAll(b, frames, 1000);
        ASSERT_EQ(got.size(), expected.size());
        std::size_t firstDiff = got.size();
        for (std::size_t i = 0; i < got.size() && firstDiff == got.size(); ++i)
            if (got[i] != expected[i]) firstDiff = i;
        EXPECT_EQ(firstDiff, got.size()) << "first different sample at frame " << firstDiff / 2 << " of "
                                         << whole->frames() << " a pass";
        EXPECT_GT(rms(got), 0.1);
        EXPECT_FALSE(ch->playing());
        EXPECT_FALSE(streamed->decoded()) << "a stream never holds the whole recording";
    }
}

TEST_F(DecodingTest, BudgetLetsTheLeastRecentlyPlayedGoButNeverAPlayingOne) {
    // Half a second of mono is 48000 bytes: the budget holds two.
    rt::SoundMixer mixer;
    mixer.setBudget(100000);
    auto a = rt::SoundAsset::open("A", wav("a", 0.5));
    auto b = rt::SoundAsset::open("B", wav("b", 0.5));
    auto c = rt::SoundAsset::open("C", wav("c", 0.5));
    ASSERT_EQ(a->decodedBytes(), 48000u);

    auto loop = mixer.start(a, 0, 9999, {});
    mixer.start(b, 0, 0, {})->stop();
    rt::SoundDecoder::shared().wait();
    EXPECT_TRUE(a->decoded());
    EXPECT_TRUE(b->decoded());

    // C needs room: B goes, though A was played first, since A is still playing.
    mixer.start(c, 0, 0, {});
    rt::SoundDecoder::shared().wait();
    EXPECT_TRUE(a->decoded());
    EXPECT_FALSE(b->decoded());
    EXPECT_TRUE(c->decoded());
    EXPECT_EQ(mixer.keptBytes(), 96000u);

    // With every kept one playing the budget gives way rather than free a playing sound.
    mixer.start(b, 0, 0, {});
    rt::SoundDecoder::shared().wait();
    EXPECT_TRUE(a->decoded() && b->decoded() && c->decoded());
    EXPECT_EQ(mixer.keptBytes(), 144000u);

    // Once A stops it is the first to go; a replayed recording is decoded again.
    loop->stop();
    mixer.stopAll();
    mixer.prefetch(rt::SoundAsset::open("D", wav("d", 0.5)));
    rt::SoundDecoder::shared().wait();
    EXPECT_FALSE(a->decoded());
    EXPECT_LE(mixer.keptBytes(), mixer.budget());
    mixer.start(a, 0, 0, {});
    rt::SoundDecoder::shared().wait();
    EXPECT_TRUE(a->decoded());
    EXPECT_NEAR(renderBlock(mixer, 480)[0 + 2 * 100], a->sample(100, 0), 1e-6);
}

TEST_F(DecodingTest, SilentMixerDecodesNothingAndKeepsTimeByTheHeaders) {
    const std::size_t before = rt::decodedSampleBytes();
    rt::SoundMixer mixer;
    mixer.setSilent(true);
    mixer.setMasterVolume(1);
    auto word = rt::SoundAsset::open("Word", wav("word", 0.25));
    auto tune = rt::SoundAsset::open("Tune", write("tune.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 0.5), true);
    mixer.prefetch(word);
    auto w = mixer.start(word, 0, 0, {});
    auto t = mixer.start(tune, 0, 1, {});
    // A device open on a muted run hears nothing, whatever the master volume says.
    const auto out = renderBlock(mixer, 6000);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0; }));
    rt::SoundDecoder::shared().wait();
    EXPECT_FALSE(word->decoded());
    EXPECT_EQ(rt::decodedSampleBytes(), before);
    EXPECT_EQ(mixer.keptBytes(), 0u);

    // The voices end on the frame the headers give (whole milliseconds here), rendered or advanced.
    ASSERT_EQ(word->frames(), 12000u);
    ASSERT_EQ(tune->frames(), 24000u);
    mixer.advanceSilently(124);
    EXPECT_TRUE(w->playing());
    mixer.advanceSilently(1);
    EXPECT_FALSE(w->playing());
    mixer.advanceSilently(749);
    EXPECT_TRUE(t->playing());
    mixer.advanceSilently(1);
    EXPECT_FALSE(t->playing());
}

TEST_F(DecodingTest, HeadlessAndMutedContextsAreSilent) {
    struct Case {
        bool headless, mute, silent;
    };
    for (Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}, Case{true, true, true}}) {
        rt::Settings s;
        s.dataDir = dir.path() + "/data";
        s.headless = c.headless;
        s.mute = c.mute;
        rt::Context ctx(s);
        EXPECT_EQ(ctx.mixer().silent(), c.silent) << "headless " << c.headless << " mute " << c.mute;
    }
}

TEST_F(DecodingTest, ShippedRecordingsHaveTheirDecodedLengthInTheHeader) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(TEST_ASSETS_DIR) / "sounds";
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".ogg") files.push_back(e.path());
    ASSERT_GT(files.size(), 100u);
    std::sort(files.begin(), files.end());
    // A spread of them (a whole decode of all is slow under the sanitizers), and every track.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string stem = files[i].stem().string();
        const bool track = stem.find("Ingame") == 0 || stem.find("SelectionBG") == 0 || stem == "WelcomeSound";
        if (i % 40 != 0 && !track) continue;
        SCOPED_TRACE(stem);
        auto opened = rt::SoundAsset::open(stem, files[i].string());
        auto loaded = rt::SoundAsset::load(stem, files[i].string());
        EXPECT_EQ(opened->frames(), loaded->frames());
        EXPECT_EQ(opened->channels(), loaded->channels());
    }
}

}  // namespace
