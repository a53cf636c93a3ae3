#pragma once
#include <string>

#include "runtime/display/Container.h"

namespace launcher {

// What a second copy of the game on a data folder in use shows before it exits: a scene with
// the reason. A tap anywhere or the back key ends the program.
class FolderInUse : public rt::Container {
public:
    explicit FolderInUse(const std::string& dataDir);

    // The text it shows (also written to stderr).
    static std::string message(const std::string& dataDir);
};

}  // namespace launcher
