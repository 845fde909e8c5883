#pragma once
#include <cstdint>
#include <memory>

namespace ember {

namespace detail {
/// Shared between an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};
}  // namespace detail

/// Base of scene objects and components: a unique id and a life token that handles watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the whole run, never reused; scene files may refer to objects by it.
    std::int64_t InstanceId() const { return instanceId_; }
    /// False once destruction has taken effect (the object may still be in memory for a moment).
    bool IsAlive() const { return life_->alive; }

protected:
    /// Called by the owner when destruction takes effect: every handle reads as empty from now on.
    void MarkDead() { life_->alive = false; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<detail::LifeToken> life_;
    std::int64_t instanceId_;
};

/// A handle to an object or component that reads as empty once its target is destroyed.
/// Copying a handle is cheap; it never keeps its target alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    /// The target, or nullptr when none was set or it has been destroyed.
    T* Get() const { return (token_ && token_->alive) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset(T* target = nullptr) {
        target_ = target;
        token_ = target ? static_cast<const Object*>(target)->life_ : nullptr;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<detail::LifeToken> token_;
};

}  // namespace ember
