#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ember {

/// Names a callback added to a CallbackList, so that it can be removed again.
using CallbackId = std::uint64_t;

/// The code listeners of a widget event (a click, a changed value). Callbacks run in the order they
/// were added; one may add or remove callbacks while the list is being invoked: removed ones are
/// skipped at once, added ones run from the next invocation on.
template <class... Args>
class CallbackList final {
public:
    using Function = std::function<void(Args...)>;

    /// Adds `callback` (must not be empty); the id removes it again.
    CallbackId Add(Function callback) {
        entries_.push_back({nextId_, std::make_shared<Function>(std::move(callback))});
        return nextId_++;
    }
    /// Removes the callback `id`; an unknown or already removed id is ignored.
    void Remove(CallbackId id) {
        for (Entry& entry : entries_) {
            if (entry.id == id) entry.function.reset();
        }
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (Entry& entry : entries_) entry.function.reset();
        if (depth_ == 0) Compact();
    }
    std::size_t Size() const {
        std::size_t live = 0;
        for (const Entry& entry : entries_) live += entry.function != nullptr;
        return live;
    }
    bool Empty() const { return Size() == 0; }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Hold the function: a callback may grow the list and move the entries.
            std::shared_ptr<Function> function = entries_[i].function;
            if (function) (*function)(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Entry {
        CallbackId id;
        std::shared_ptr<Function> function;  // empty once removed
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& entry) { return entry.function == nullptr; });
    }

    std::vector<Entry> entries_;
    CallbackId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace ember
