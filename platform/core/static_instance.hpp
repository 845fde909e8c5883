#pragma once
#include "platform/core/object.hpp"

namespace ember {

/// Read-only handle to the current `T`, kept by `T` as a static member. Reads as empty before one
/// is set and once that one is destroyed; only `T` can set it, everyone else only reads.
template <class T>
class StaticInstance {
public:
    StaticInstance() = default;
    StaticInstance(const StaticInstance&) = delete;
    StaticInstance& operator=(const StaticInstance&) = delete;

    /// The current one, or nullptr.
    T* Get() const { return ref_.Get(); }
    T* operator->() const { return ref_.Get(); }
    explicit operator bool() const { return ref_.Get() != nullptr; }

private:
    friend T;
    /// Makes `target` the current one; nullptr empties the handle.
    void Set(T* target) { ref_.Reset(target); }

    Ref<T> ref_;
};

}  // namespace ember
