/*
 * Builds the preloader's picture once in the constructor and then animates the title alone, by
 * scaling its letters in poseFrame. Pimmi is a clip with her own 16-frame timeline, so stopping
 * this one does not freeze her. The frame script on the last frame stops the clip and hands
 * control to the MainClass parent.
 */
#include "launcher/PreloaderAnimation.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "art/Character.h"
#include "art/Letters.h"
#include "art/Palette.h"
#include "launcher/BarDisplay.h"
#include "launcher/MainClass.h"
#include "runtime/time/Easing.h"

namespace launcher {

namespace {

constexpr std::string_view kTitle = "Letter Friends";
constexpr double kTitleSize = 60, kTitleY = 100, kTitleCentreX = 335, kLetterGap = 4, kWordGap = 30;

// Pimmi waving hello on a loop of her own, so she goes on after the clip has stopped.
class WavingPimmi : public rt::Clip {
public:
    WavingPimmi() : rt::Clip(16) {
        mouseEnabled = false;
        mouseChildren = false;
        pimmi_ = add(art::pimmi(art::Pose::Wave));
    }

protected:
    void poseFrame(int frame) override { pimmi_->setPose(frame <= 8 ? art::Pose::Wave : art::Pose::WaveBack); }

private:
    art::Pimmi* pimmi_;
};

}  // namespace

PreloaderAnimation::PreloaderAnimation() : rt::Clip(kTotalFrames) {
    // The title: one colourful letter shape each, laid out on one line.
    struct Glyph {
        std::string text;
        double width;
    };
    std::vector<Glyph> glyphs;
    double total = 0;
    // The widths are summed first because the line can be centred only when its full length is
    // known.
    for (char ch : kTitle) {
        if (ch == ' ') {
            glyphs.push_back({"", kWordGap});
        } else {
            const art::GlyphOutline o = art::glyphOutline(std::string(1, ch), kTitleSize, art::GlyphAnchor::Baseline);
            glyphs.push_back({std::string(1, ch), o.ink.width + kLetterGap});
        }
        total += glyphs.back().width;
    }
    // For a total of 500 the line starts at 335 - 250 = 85.
    double x = kTitleCentreX - total / 2;
    std::size_t colour = 0;
    for (const Glyph& g : glyphs) {
        if (!g.text.empty()) {
            art::LetterStyle style;
            // The colour index moves on for letters but not for the space, so the rainbow runs on
            // unbroken across the words.
            style.colour = art::kRainbow[colour++ % art::kRainbow.size()];
            auto letter = art::letterShape(g.text, kTitleSize, style);
            letter->x = x + g.width / 2;
            letter->y = kTitleY;
            titleLetters_.push_back(addChild(letter));
        }
        x += g.width;
    }

    auto pimmi = rt::make<WavingPimmi>();
    pimmi->name = "pimmi";
    pimmi->x = 104;
    pimmi->y = 452;
    pimmi->scaleX = pimmi->scaleY = 0.82;
    addChild(pimmi);

    auto blocks = rt::make<PreloaderBar>(PreloaderBar::Role::Blocks);
    blocks->name = "bar1";
    auto bar = rt::make<PreloaderBar>(PreloaderBar::Role::Bar);
    bar->name = "bar";
    for (auto* b : {blocks.get(), bar.get()}) {
        b->x = kBarX;
        b->y = kBarY;
    }
    addChild(blocks);
    addChild(bar);

    addFrameScript(kTotalFrames, [this] {
        stop();
        // Under a parent that is not a MainClass the clip just stops.
        if (auto* l = dynamic_cast<MainClass*>(parent())) l->playBar1();
    });
    poseFrame(1);
}

void PreloaderAnimation::poseFrame(int frame) {
    for (std::size_t i = 0; i < titleLetters_.size(); ++i) {
        // Letters start 0.55 frames apart and grow for 4 frames. The last of the 13 has i = 12, so
        // it starts after 6.6 frames: t is 0.1 on frame 8 and reaches 1 on frame 12, where the
        // clip stops.
        const double t = std::clamp((frame - 1 - i * 0.55) / 4.0, 0.0, 1.0);
        const double s = rt::ease::Back::easeOut(t, 0, 1, 1);
        titleLetters_[i]->scaleX = titleLetters_[i]->scaleY = s;
        titleLetters_[i]->visible = t > 0;
    }
}

}  // namespace launcher
