#pragma once
#include <string>

#include "art/Backgrounds.h"
#include "art/Icons.h"
#include "art/Palette.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Text.h"
#include "runtime/events/EventDispatcher.h"

// The common frame of the small secondary screens (credits, settings, tutorial, pause): a
// full background, a board in the middle, and one tap handler that switches on the instance
// name of the touched part. The screen stops on its single frame.
class SideScreen : public rt::Clip {
protected:
    SideScreen(std::string name, art::Scene scene);

    // Starts and ends the tap handling.
    void listenForTaps();
    void stopTaps();
    bool listeningForTaps() const { return tapSub_.active(); }
    virtual void onTap(const std::string& part) = 0;

    // A rounded card centred on (cx, cy), with a soft shadow; takes no touches.
    void addBoard(double cx, double cy, double width, double height, art::Rgb colour = art::palette::white);
    // Text centred on x with its top at y; white text gets a dark rim.
    rt::Text* addLabel(std::string text, double x, double y, double size, art::Rgb colour = art::palette::ink,
                       double wrapWidth = 0);
    rt::Container* addRoundButton(std::string name, art::Icon icon, double x, double y, art::Rgb colour,
                                  double size = 80);
    rt::Container* addWordButton(std::string name, std::string label, double x, double y, art::Rgb colour,
                                 double width = 220, double height = 76);
    template <class T>
    T* put(const rt::Ref<T>& o, double x, double y) {
        o->x = x;
        o->y = y;
        return add(o);
    }

    // Through the sound controller, when there is one.
    static void playSound(int id);
    static void setMusicLevel(int percent);
    static void setEffectsLevel(int percent);

private:
    rt::Subscription tapSub_;
};
