#pragma once
#include <vector>

#include "runtime/display/Clip.h"

namespace launcher {

// The preloader's backdrop (`mc2`): a sunny meadow with clouds drifting by, on a loop.
class PreloaderScenery : public rt::Clip {
public:
    PreloaderScenery();

protected:
    void poseFrame(int frame) override;

private:
    struct Cloud {
        rt::DisplayObject* shape;
        double startX;
    };
    std::vector<Cloud> clouds_;
};

}  // namespace launcher
