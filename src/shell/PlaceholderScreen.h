#pragma once
#include <functional>
#include <map>
#include <string>

#include "art/Backgrounds.h"
#include "art/Icons.h"
#include "art/Palette.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Text.h"
#include "runtime/events/EventDispatcher.h"

class Yoppa;

// The shared frame of the simple screens: a page of art in 800 x 480 layout coordinates,
// labelled buttons, and one press and one click handler that dispatch on the touched
// child's instance name. The screen stops on its first frame.
class PlaceholderScreen : public rt::Clip {
public:
    using Action = std::function<void()>;
    enum class On { Click, Down };

protected:
    // `origin` is where the screen itself stands in the layout (the page is drawn
    // back by it, so the art always covers the stage as laid out).
    explicit PlaceholderScreen(rt::Point origin = {}, int totalFrames = 1);

    // The holder of the screen's art, in layout coordinates.
    rt::Container& page() const { return *page_; }

    void addBackground(art::Scene scene);
    // A translucent layer over the whole stage that takes touches under `name`.
    rt::Container* addDimLayer(std::string name, double alpha = 0.55);
    // A rounded card centred on (cx, cy); takes no touches.
    rt::Container* addPanel(double cx, double cy, double width, double height, art::Rgb colour = art::palette::white);
    // White text with a dark outline, centred on x with its top at y.
    rt::Text* addText(std::string text, double x, double y, double size, art::Rgb colour = art::palette::white);
    rt::Text* addTitle(std::string text, double y = 18);
    rt::Container* addButton(std::string name, std::string label, double x, double y,
                             art::Rgb colour = art::palette::orange, double width = 220, double height = 76);
    rt::Container* addRoundButton(std::string name, art::Icon icon, double x, double y,
                                  art::Rgb colour = art::palette::green, double size = 84);

    // What a touch on the child of that instance name does.
    void on(const std::string& name, Action action, On when = On::Click);
    // Starts and ends the press and click handling.
    void listen();
    void unlisten();
    bool listening() const { return clickSub_.active(); }
    // Runs for every press or click on the screen; the default runs the action of the
    // touched name.
    virtual void handle(On when, const std::string& name);

    // Runs `action` on the n-th frame from now (n >= 1); ends with the screen or when the
    // returned subscription is cancelled.
    rt::Subscription afterFrames(int n, Action action);
    // Runs `action` on every frame from the next one on, until the subscription ends.
    rt::Subscription everyFrame(Action action);

    // The root this screen lies under, or null while it is not on the root.
    Yoppa* root() const;
    // Through the sound controller, when there is one.
    static void playSound(int id);
    static void setEffectsLevel(int percent);
    static void setMusicLevel(int percent);
    // One frame of the music fade of the instructions and the parents' area: while the
    // program is active and music is on, Sn goes down by 1 to 0 and sets the music level.
    static void fadeMusicStep();

private:
    rt::Container* page_ = nullptr;
    std::map<std::string, Action> clicks_, downs_;
    rt::Subscription clickSub_, downSub_;
};
