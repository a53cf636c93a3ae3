#pragma once
// Intrusive, single-threaded reference counting with weak references.
#include <cstddef>
#include <cstdint>
#include <utility>

namespace rt {

class RefCounted;
template <class T>
class Ref;
template <class T, class... Args>
Ref<T> make(Args&&... args);

namespace detail {
// Shared between an object and its weak references; outlives the object
// while weak references remain.
struct WeakBlock {
    RefCounted* object = nullptr;
    std::uint32_t weakCount = 0;
};
// Drops one weak reference; the block goes with the last one once its object is gone.
void dropWeak(WeakBlock* block) noexcept;
}  // namespace detail

// An object starts with one reference, the creation hold, which make<T>() hands to the
// Ref it returns; so a constructor may take and drop references to itself (a jump that
// runs a frame script, a dispatch) without freeing the object under construction.
// Objects are made only by make<T>(): a plain new would never release that hold.
class RefCounted {
public:
    RefCounted() noexcept;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() noexcept { ++refs_; }
    void release() noexcept {
        if (--refs_ == 0) destroy();
    }
    std::uint32_t refCount() const noexcept { return refs_; }

    // Number of RefCounted objects alive; tests check it returns to its start value.
    static std::int64_t liveObjects() noexcept;

    detail::WeakBlock* weakBlock();

protected:
    virtual ~RefCounted();

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    static void* operator new(std::size_t size) { return ::operator new(size); }

public:
    static void operator delete(void* p) noexcept { ::operator delete(p); }

private:
    void destroy() noexcept;
    std::uint32_t refs_ = 1;
    detail::WeakBlock* weak_ = nullptr;
};

template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) noexcept : p_(p) { if (p_) p_->retain(); }
    Ref(const Ref& o) noexcept : p_(o.p_) { if (p_) p_->retain(); }
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) noexcept : p_(o.get()) { if (p_) p_->retain(); }
    ~Ref() { if (p_) p_->release(); }

    Ref& operator=(Ref o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    void reset() noexcept { Ref().swap(*this); }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.p_ == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    template <class U, class... Args>
    friend Ref<U> make(Args&&... args);
    struct Adopt {};
    // Takes over the creation hold of a new object.
    Ref(T* p, Adopt) noexcept : p_(p) {}
    T* p_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...), typename Ref<T>::Adopt{});
}

template <class T, class U>
Ref<T> refCast(const Ref<U>& r) noexcept {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

// Observes an object without keeping it alive; reads as null once it is gone.
template <class T>
class WeakRef {
public:
    WeakRef() noexcept = default;
    WeakRef(std::nullptr_t) noexcept {}
    WeakRef(T* p) { bind(p); }
    WeakRef(const Ref<T>& r) { bind(r.get()); }
    template <class U>
    WeakRef(const Ref<U>& r) { bind(r.get()); }
    WeakRef(const WeakRef& o) noexcept : block_(o.block_), ptr_(o.ptr_) { if (block_) ++block_->weakCount; }
    WeakRef(WeakRef&& o) noexcept : block_(std::exchange(o.block_, nullptr)), ptr_(std::exchange(o.ptr_, nullptr)) {}
    ~WeakRef() { unbind(); }

    WeakRef& operator=(WeakRef o) noexcept {
        std::swap(block_, o.block_);
        std::swap(ptr_, o.ptr_);
        return *this;
    }

    T* get() const noexcept { return (block_ && block_->object) ? ptr_ : nullptr; }
    Ref<T> lock() const noexcept { return Ref<T>(get()); }
    T* operator->() const noexcept { return get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    bool expired() const noexcept { return get() == nullptr; }
    void reset() noexcept { unbind(); }

private:
    void bind(T* p) {
        if (!p) return;
        block_ = static_cast<RefCounted*>(p)->weakBlock();
        ++block_->weakCount;
        ptr_ = p;
    }
    void unbind() noexcept {
        detail::WeakBlock* b = std::exchange(block_, nullptr);
        ptr_ = nullptr;
        if (b) detail::dropWeak(b);
    }
    detail::WeakBlock* block_ = nullptr;
    T* ptr_ = nullptr;
};

}  // namespace rt
