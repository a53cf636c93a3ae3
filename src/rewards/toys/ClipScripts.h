#pragma once
#include <array>
#include <string_view>

namespace rt {
class Clip;
}

// The frame scripts of the toy scenes' clips and of the games' clips, one row each: the
// sounds they play on fixed frames, the passes they count on the screen's loopCntH, the
// stretch they replay and what they tell the screen at their end. The scripts act only
// while the clip's parent is the toy scenes screen.
namespace toys {

// Which passes a sound plays on, by the screen's count before the pass is counted.
enum class When { Always, FirstPass, FirstAndThirdPass };

struct Cue {
    int frame = 0;  // 0: unused slot
    int sound = 0;
    When when = When::Always;
    bool stops = false;  // stops the sound instead
};

// What a clip tells the screen when it is done.
enum class Then { Nothing, Rest, AlienDone, AnswerDone };

// A pass is counted at `frame`: below `passes` the clip jumps back to `backTo` and plays
// (0: it plays on); at `passes` it stops `stopSound` (0: none), resets the count when
// `reset` and, when `ends`, stops and tells the screen `Then`; otherwise it plays on.
struct PassRule {
    int frame = 0;  // 0: the clip counts no passes
    bool stopsFirst = false;
    int passes = 0;
    int backTo = 0;
    int stopSound = 0;
    bool reset = false;
    bool ends = false;
};

struct ClipScript {
    std::string_view name;
    int frames;
    bool parks;  // frame 1 stops the clip
    int ani1;    // frame of the label "ani1", 0 for none
    std::array<Cue, 4> cues;
    PassRule pass;
    int endFrame;  // stops there and tells the screen `then`; 0: the pass rule ends it
    Then then;
};

// The row of a clip class by name; the program stops on an unknown name.
const ClipScript& script(std::string_view name);
// Every row, for tests.
std::array<std::string_view, 22> scriptedClips();

// Gives `clip` (made with the row's frame count) the row's label and scripts.
void addScripts(rt::Clip& clip, const ClipScript& row);

}  // namespace toys
