#pragma once
#include <string>
#include <string_view>

namespace rt {

class EventDispatcher;
class DisplayObject;

// Event type names. Game code may define its own (a list item event, a tween's finish).
namespace events {
inline constexpr std::string_view ENTER_FRAME = "enterFrame";
inline constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
inline constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr std::string_view ACTIVATE = "activate";
inline constexpr std::string_view DEACTIVATE = "deactivate";
inline constexpr std::string_view COMPLETE = "complete";
inline constexpr std::string_view ERROR = "error";
inline constexpr std::string_view EXITING = "exiting";
}  // namespace events

class Event {
public:
    Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    // The target as a display object, or null.
    DisplayObject* targetObject() const;
    // Instance name of the target; "" when unnamed or not a display object.
    std::string targetName() const;

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() { if (cancelable_) prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }
    bool propagationStopped() const { return stopped_; }
    bool immediateStopped() const { return stoppedNow_; }

private:
    friend class EventDispatcher;
    friend class DisplayObject;
    friend class Ticker;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

// A key on the keyboard or the device; the back key is what the game handles.
class KeyEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";
    enum class Key { Back, Other };
    KeyEvent(std::string_view type, Key key, int code = 0) : Event(type, false, true), key(key), code(code) {}
    Key key;
    int code;
};

}  // namespace rt
