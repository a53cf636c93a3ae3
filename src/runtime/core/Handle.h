#pragma once
// Weak handles to objects that are not reference-counted (the ticker, the mixer), for
// objects that may outlive them: the object keeps an Anchor, and a Handle taken from it
// reads null once the object is gone.
#include <memory>

namespace rt {

template <class T>
class Anchor;

template <class T>
class Handle {
public:
    Handle() = default;
    T* get() const noexcept { return token_.expired() ? nullptr : object_; }
    T* operator->() const noexcept { return get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }

private:
    friend class Anchor<T>;
    Handle(T* object, const std::shared_ptr<const char>& token) : object_(object), token_(token) {}
    T* object_ = nullptr;
    std::weak_ptr<const char> token_;
};

template <class T>
class Anchor {
public:
    explicit Anchor(T* object) : object_(object), token_(std::make_shared<const char>()) {}
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;

    Handle<T> handle() const { return Handle<T>(object_, token_); }

private:
    T* object_;
    std::shared_ptr<const char> token_;
};

}  // namespace rt
