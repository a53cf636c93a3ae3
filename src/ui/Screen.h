#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "art/Backgrounds.h"
#include "art/Icons.h"
#include "art/Palette.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Text.h"
#include "runtime/events/EventDispatcher.h"

// The base of the game's screens: a clip stopped on its first frame, its art built from the
// art kit's parts in 800 x 480 layout coordinates, and its taps: `on(name, action)` binds a
// click (or a press) on the child of that instance name, and `listen()`/`unlisten()` start
// and end that handling; `listen(type, &T::method)` runs one of the screen's own methods for
// an event (a screen that handles every press itself, as the reward screens do, listens so). A screen finds its root with `GameRoot::of(this)`
// (root/GameRoot.h); sounds go through `sounds::` (sound/Sounds.h).
class Screen : public rt::Clip {
public:
    using Action = std::function<void()>;
    enum class On { Click, Down };

protected:
    // A screen whose parts stand on the screen itself.
    explicit Screen(std::string name = {}, int totalFrames = 1);
    // A screen that itself stands at `origin` in the layout: its parts go on a child "page"
    // drawn back by `origin`, so the art always covers the stage as laid out.
    explicit Screen(rt::Point origin, int totalFrames = 1);

    // Where the screen's parts go: the page, or the screen itself.
    rt::Container& page() const { return *page_; }

    // ---- Parts (each added on top of the page)
    void addBackground(art::Scene scene);
    // A translucent layer over the whole stage that takes touches under `name`.
    rt::Container* addDimLayer(std::string name, double alpha = 0.55);
    // A card centred on (cx, cy); takes no touches.
    rt::Container* addPanel(double cx, double cy, double width, double height, art::Rgb colour = art::palette::white);
    // The large board of the small screens: a rounded card with a soft shadow, centred on
    // (cx, cy); takes no touches.
    void addBoard(double cx, double cy, double width, double height, art::Rgb colour = art::palette::white);
    // Text centred on x with its top at y (white text gets a dark rim); wrapped at
    // `wrapWidth` when it is above 0.
    rt::Text* addText(std::string text, double x, double y, double size, art::Rgb colour = art::palette::white,
                      double wrapWidth = 0);
    rt::Text* addTitle(std::string text, double y = 18);
    // A labelled button that takes touches under `name`.
    rt::Container* addButton(std::string name, std::string label, double x, double y,
                             art::Rgb colour = art::palette::orange, double width = 220, double height = 76);
    rt::Container* addRoundButton(std::string name, art::Icon icon, double x, double y,
                                  art::Rgb colour = art::palette::green, double size = 84);
    template <class T>
    T* put(const rt::Ref<T>& o, double x, double y) {
        o->x = x;
        o->y = y;
        return page_->add(o);
    }

    // ---- Taps
    // What a click (or a press) on the child of that instance name does; a later binding of
    // the same name replaces the earlier one.
    void on(const std::string& name, Action action, On when = On::Click);
    // Starts and ends the press and click handling.
    void listen();
    void unlisten();
    bool listening() const { return clickSub_.active(); }
    // Runs for every press and click on the screen: the action bound to the touched name.
    // A screen overrides it only to add what every tap does.
    virtual void handle(On when, const std::string& name);

    // ---- Events
    // Runs the screen's own `method` (of the screen's class T) for each event of `type` on
    // the screen, or on `source`, until the subscription ends or the screen is gone or
    // disposed. The method takes the event, the touched instance name or nothing.
    template <class M>
    rt::Subscription listen(std::string_view type, M method) {
        return listen(*this, type, method);
    }
    template <class M>
    rt::Subscription listen(rt::EventDispatcher& source, std::string_view type, M method);

    // ---- Frames
    // Runs `action` on the n-th frame from now (n >= 1); ends with the screen or when the
    // returned subscription is cancelled.
    rt::Subscription afterFrames(int n, Action action);
    // Runs `action` on every frame from the next one on, until the subscription ends.
    rt::Subscription everyFrame(Action action);

private:
    template <class M>
    struct MethodOf;
    template <class T, class... A>
    struct MethodOf<void (T::*)(A...)> {
        using Class = T;
    };

    rt::Container* page_ = nullptr;
    std::map<std::string, Action> clicks_, downs_;
    rt::Subscription clickSub_, downSub_;
};

template <class M>
rt::Subscription Screen::listen(rt::EventDispatcher& source, std::string_view type, M method) {
    using T = typename MethodOf<M>::Class;
    static_assert(std::is_base_of_v<Screen, T>, "a method of the screen's own class");
    T* self = static_cast<T*>(this);
    // Owned by the screen: dropped once it is gone or disposed, kept alive while it runs.
    return source.addEventListener(type, [self, method](rt::Event& e) {
        if constexpr (std::is_invocable_v<M, T*, rt::Event&>) (self->*method)(e);
        else if constexpr (std::is_invocable_v<M, T*, const std::string&>) (self->*method)(e.targetName());
        else (self->*method)();
    }, {.owner = this});
}
