/*
 * Turns rows of a constant table into frame scripts on a clip, so that the clip can play sounds,
 * repeat a stretch and report its end without a class of its own for that logic. A clip's
 * constructor fetches its row by name with script() and hands it to addScripts(), which adds
 * closures per frame. When a frame runs, its closure looks up the clip's parent, reads or raises
 * that screen's loopCntH and calls back into the screen. The count belongs to the screen and not
 * to the clip, so successive clips share it.
 */
#include "rewards/toys/ClipScripts.h"

#include <cassert>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "rewards/ActivityScreen.h"
#include "runtime/core/Log.h"
#include "runtime/display/Clip.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace toys {

namespace {

using SC = SoundIds;
using W = When;
using T = Then;

// Take PimmiCandyActivity: at frame 35 the count becomes 1, then 2, and the clip jumps back to 6
// both times. The third visit stops the slurp, clears the count and plays on to 44, where the end
// script reports Rest. PimmiRockerActivity has no jump: it plays on until frame 15 comes round a
// fourth time and ends there.
constexpr ClipScript kScripts[] = {
    // The toy scenes, in the order of their gifts.
    {"PimmiCandyActivity", 44, true, 6, {{{11, SC::SOUND_SLURP}}}, {35, true, 3, 6, SC::SOUND_SLURP, true, false}, 44, T::Rest},
    {"PimmiPhoneActivity", 74, true, 0, {}, {}, 74, T::Rest},
    {"PimmiRockerActivity", 24, false, 0, {{{2, SC::SOUND_ROCKER}}}, {15, false, 4, 0, SC::SOUND_ROCKER, false, true}, 0, T::Rest},
    {"PimmiCupcakeActivity", 93, true, 0, {{{9, SC::SOUND_SLURP}, {55, SC::SOUND_SLURP}}}, {}, 93, T::Rest},
    {"PimmiRatleActivity", 20, false, 0, {}, {15, false, 6, 0, 0, false, true}, 0, T::Rest},
    {"PimmiRing", 18, false, 0, {}, {13, false, 8, 0, 0, false, true}, 0, T::Rest},
    {"PimmiEatingCotton", 40, false, 0, {{{10, SC::SOUND_SLURP}}}, {34, false, 2, 0, 0, false, true}, 0, T::Rest},
    {"PimmiShakers", 24, false, 0, {}, {21, false, 4, 0, 0, false, true}, 0, T::Rest},
    {"PimmiRibbon", 59, false, 10, {{{20, SC::SOUND_RIBBON}}}, {48, true, 3, 10, 0, true, false}, 59, T::Rest},
    {"PimmiTeddyActivity", 20, false, 0, {}, {13, false, 5, 0, 0, false, true}, 0, T::Rest},
    {"PimmiJuiceActivity", 85, false, 0, {{{10, SC::SOUND_DRINK}, {76, SC::SOUND_DRINK, W::Always, true}}}, {}, 85,
     T::Rest},
    {"PimmiCarActivity", 25, true, 0, {{{2, SC::SOUND_TOYHORN, W::FirstAndThirdPass}}}, {25, false, 3, 2, 0, true, true},
     0, T::Rest},
    {"PimmiDrumActivity", 47, false, 20, {{{18, SC::SOUND_DRUM, W::FirstPass}}},
     {36, true, 3, 20, SC::SOUND_DRUM, true, false}, 47, T::Rest},
    // The alien's animations and Pimmi's answers.
    {"Alien1", 48, false, 0, {{{8, SC::SOUND_ALIENANIM1}}}, {}, 48, T::AlienDone},
    {"Alien2", 23, false, 8, {{{5, SC::SOUND_ALIENANIM2, W::FirstPass}}}, {17, true, 2, 8, 0, true, false}, 23,
     T::AlienDone},
    {"Alien3", 66, false, 0, {{{7, SC::SOUND_ALIENANIM3}, {36, SC::SOUND_ALIENANIM3}}}, {}, 66, T::AlienDone},
    {"Pimmi1", 39, false, 0, {{{9, SC::SOUND_PIMMIANIM2}}}, {}, 39, T::AnswerDone},
    {"Pimmi2", 27, false, 0, {{{8, SC::SOUND_PIMMIANIM1}}}, {}, 27, T::AnswerDone},
    {"Pimmi3", 59, false, 0, {{{7, SC::SOUND_PIMMIANIM2}, {38, SC::SOUND_PIMMIANIM2}}}, {}, 59, T::AnswerDone},
    // Pimmi playing the ball: each stops on its last frame, where the screen finds it.
    {"PimmiFootball1", 31, true, 0, {{{19, SC::SOUND_BALLCAUGHT}}}, {}, 31, T::Nothing},
    {"PimmiFootball2", 45, true, 0,
     {{{19, SC::SOUND_BALLHIT}, {27, SC::SOUND_BALLBOUNCE1}, {34, SC::SOUND_BALLBOUNCE2}, {43, SC::SOUND_BALLBOUNCE3}}},
     {}, 45, T::Nothing},
    {"PimmiFootball3", 45, false, 0,
     {{{23, SC::SOUND_BALLHIT}, {29, SC::SOUND_BALLBOUNCE1}, {36, SC::SOUND_BALLBOUNCE2}, {43, SC::SOUND_BALLBOUNCE3}}},
     {}, 45, T::Nothing},
};

// Null when the clip has no parent or its parent is another kind of object; the scripts then leave
// sounds and count alone.
ActivityScreen* hostOf(const rt::Clip& clip) { return dynamic_cast<ActivityScreen*>(clip.parent()); }

// The count starts at 0, so the third pass is count 2. The car's horn at frame 2 sounds on laps
// one and three, because the lap is counted later, at frame 25.
bool soundsNow(When when, int count) {
    switch (when) {
        case When::Always: return true;
        case When::FirstPass: return count == 0;
        case When::FirstAndThirdPass: return count == 0 || count == 2;
    }
    return false;
}

void tell(ActivityScreen& host, Then then) {
    switch (then) {
        case Then::Rest: host.setPimmiToNormal(); break;
        case Then::AlienDone: host.alienActivity(); break;
        case Then::AnswerDone: host.clickAgain(); break;
        case Then::Nothing: break;
    }
}

}  // namespace

// The reference points into the constant table and stays valid for the whole run. Constructors
// call this before their base class exists, to learn the frame count, so there is no way to carry
// on without a row.
const ClipScript& script(std::string_view name) {
    for (const ClipScript& row : kScripts)
        if (row.name == name) return row;
    rt::Log::error("toy clip without a script row: " + std::string(name));
    std::abort();
}

std::array<std::string_view, 22> scriptedClips() {
    // The header fixes the array's size, so adding a row without changing it there fails to
    // compile.
    static_assert(std::size(kScripts) == 22);
    std::array<std::string_view, 22> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kScripts[i].name;
    return names;
}

// Call this once per clip, while it is being built. The closures hold a plain pointer to the clip
// that stores them; a counted reference would make the clip keep itself alive.
void addScripts(rt::Clip& clip, const ClipScript& row) {
    assert(clip.totalFrames() == row.frames);
    if (row.ani1 > 0) clip.addLabel(row.ani1, "ani1");
    // One script per frame: the parts of a frame run in the order they are added.
    std::map<int, std::vector<std::function<void()>>> parts;
    rt::Clip* self = &clip;
    for (const Cue& cue : row.cues) {
        if (cue.frame == 0) continue;
        parts[cue.frame].push_back([self, cue] {
            // The parent is looked up when the frame runs, since a clip under construction has
            // none yet.
            ActivityScreen* host = hostOf(*self);
            if (!host || !soundsNow(cue.when, host->loopCntH)) return;
            if (cue.stops) {
                sounds::stop(cue.sound);
            } else {
                sounds::play(cue.sound);
            }
        });
    }
    if (const PassRule pass = row.pass; pass.frame > 0) {
        const Then then = row.then;
        // Added after the cues, so a cue on the same frame would still see the count from before
        // this pass.
        parts[pass.frame].push_back([self, pass, then] {
            // This comes before the host test: a clip with stopsFirst halts here even without a
            // host.
            if (pass.stopsFirst) self->stop();
            ActivityScreen* host = hostOf(*self);
            if (!host) return;
            if (++host->loopCntH < pass.passes) {
                if (pass.backTo > 0) {
                    self->gotoAndPlay(pass.backTo);
                } else if (pass.stopsFirst) {
                    self->play();
                }
                return;
            }
            if (pass.stopSound > 0) sounds::stop(pass.stopSound);
            // Without the reset, the next clip to count would start from this clip's total.
            if (pass.reset) host->loopCntH = 0;
            if (!pass.ends) {
                self->play();
                return;
            }
            self->stop();
            tell(*host, then);
        });
    }
    // The clip stops here even when there is no screen to tell.
    if (row.endFrame > 0) {
        const Then then = row.then;
        parts[row.endFrame].push_back([self, then] {
            self->stop();
            if (ActivityScreen* host = hostOf(*self)) tell(*host, then);
        });
    }
    for (auto& [frame, list] : parts) {
        if (list.size() == 1) {
            clip.addFrameScript(frame, std::move(list.front()));
        } else {
            // A clip gets a single script for a frame, so several parts are wrapped in one closure
            // that runs them in order.
            clip.addFrameScript(frame, [list = std::move(list)] {
                for (const auto& part : list) part();
            });
        }
    }
}

}  // namespace toys
