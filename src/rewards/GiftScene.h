#pragma once
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Tween.h"
#include "shell/PlaceholderScreen.h"

// What the toy and boat scenes share: back to the gifts, home, the selection and the
// gift button.
class GiftScene : public PlaceholderScreen {
public:
    void init() {}
    void remove() { unlisten(); }

protected:
    GiftScene();
    void addLeaveButtons();
};
