#pragma once
#include <string_view>
#include <vector>

#include "progress/ProgressFlags.h"

namespace rt {
class LocalStore;
}

// The played flags: for each letter and step, "true" once the step has been finished since
// the letter last started over, "false" while it has not. Mirrored in the local store
// "levelinfogamedata" (keys "a_1played" .. "z_10played"). All state is static; an
// instance only runs the load again and fills Aarray.
class GameData {
public:
    using Flag = ProgressFlags::Flag;
    static constexpr std::string_view kStoreName = "levelinfogamedata";

    // A_1played .. Z_10played; no value until initLevelInfoSharedObject runs.
    static ProgressFlags playedFlags;
    // The ten flags of letter A as init last found them; empty at start.
    static std::vector<Flag> Aarray;

    // Loads the flags again from the store (initLevelInfoSharedObject).
    GameData();

    // Opens the store. On a first run (no store file) every key and flag gets "false" and
    // nothing is written; otherwise every flag is loaded from its key and all keys are
    // written back at once (see ProgressFlags::open).
    static void initLevelInfoSharedObject();
    // Copies all flags into their keys and writes the store to the device.
    static void updateLevelInfoSharedObject();
    // Sets every flag to "false"; the store keeps its keys until the next update.
    static void resetLevelInfoSharedObject();
    // Sets the ten flags of one letter ('A'..'Z' or 'a'..'z') to "false"; the store is not
    // touched. Any other character changes nothing.
    static void resetAfterFinish(char letter);

    // Replaces Aarray by the current flags of letter A, step 1 first.
    void init();

    // The flag of a letter ('A'..'Z' or 'a'..'z') and a step (1..10): played('M', 7) is
    // M_7played.
    static Flag& played(char letter, int step) { return playedFlags.at(letter, step); }
    // The open store, or null before initLevelInfoSharedObject. Opening by name again
    // gives the same store for the run, so this never outlives the run's context.
    static rt::LocalStore* levelInfoData();

    // Back to the program-start state (flags without value, no store, empty Aarray), for
    // a new run in the same process.
    static void resetStatics();

private:
    static bool opened_;
};
