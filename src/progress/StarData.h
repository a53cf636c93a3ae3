#pragma once
#include <string_view>

#include "progress/ProgressFlags.h"

namespace rt {
class LocalStore;
}

// The star flags: for each letter and step, "true" once the star that finishing the step
// earns its letter has been counted, "false" while it has not. Mirrored in the local store
// "starinfodata" (keys "a_1s" .. "z_10s"). Class-level state only.
class StarData {
public:
    using Flag = ProgressFlags::Flag;
    static constexpr std::string_view kStoreName = "starinfodata";

    // A_1s .. Z_10s; no value until initStarInfoSharedObject runs.
    static ProgressFlags starFlags;

    StarData() = delete;

    // Opens the store. On a first run (no store file) every key and flag gets "false" and
    // nothing is written; otherwise every flag is loaded from its key and written back with
    // updateStarInfoData (see ProgressFlags::open). A file that loads without a single
    // readable flag (`{}`) counts as lost: every flag "false", nothing written back, and the
    // root rebuilds the flags from its star counts.
    static void initStarInfoSharedObject();
    // Whether the last init read the flags from a file (neither a first run nor a lost file).
    static bool flagsRead() { return flagsRead_; }
    // Copies all flags into their keys and writes the store to the device.
    static void updateStarInfoData();
    // Sets every flag to "false"; the store keeps its keys until the next update.
    static void resetStarData();

    // The flag of a letter ('A'..'Z' or 'a'..'z') and a step (1..10): star('B', 3) is B_3s.
    static Flag& star(char letter, int step) { return starFlags.at(letter, step); }
    // Whether the star of a letter's place (0 = A .. 25 = Z) and a step (1..10) has been
    // counted: its flag is not "false". False outside those ranges.
    static bool counted(int place, int step);
    // The open store, or null before initStarInfoSharedObject.
    static rt::LocalStore* starInfoData();

    // Back to the program-start state (flags without value, no store), for a new run in
    // the same process.
    static void resetStatics();

private:
    static bool opened_;
    static bool flagsRead_;
};
