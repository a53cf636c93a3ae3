#pragma once
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"

// The iris circle: a filled disc centred on its origin.
class Circle : public rt::Clip {
public:
    static constexpr double kDiameter = 120;
    Circle();
};

// Plays one iris transition: shows a copy of the incoming picture through the root's
// circle and grows the circle by 0.6 scale per frame until it is 1000 pixels wide.
class YPMyTransitionManager : public rt::Clip {
public:
    YPMyTransitionManager();
    void init(const rt::Ref<rt::BitmapData>& picture, int code);
    void run();

    int typeNumber = 0;
    rt::Ref<rt::Bitmap> bim1;
    rt::WeakRef<Circle> mainCircle;

private:
    void onFrame();
    rt::Subscription frameSub_;
};
