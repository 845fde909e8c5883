#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace ember {

/// Something that finishes over several frames (an asynchronous scene load).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
};

/// What a suspended routine waits for.
enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, FixedStep, Operation };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;  // for the timed waits, as asked
    std::shared_ptr<const AsyncOperation> operation;
};

/// A resumable routine: a C++20 coroutine that returns Routine and co_awaits the waits below.
/// Start it with Behaviour::StartRoutine; the world resumes it when its wait is over.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the coroutine over to the scheduler, which then destroys it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Names a started routine, so that it can be stopped. Empty when the routine could not start.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// co_await WaitSeconds(1.5f): resumes after 1.5 s of game time (never while the time scale is 0).
inline detail::WaitAwaiter WaitSeconds(float seconds) { return {{WaitKind::GameSeconds, seconds, nullptr}}; }
/// co_await WaitRealSeconds(1.5f): resumes after 1.5 s of real time, whatever the time scale.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) {
    return {{WaitKind::RealSeconds, seconds, nullptr}};
}
/// co_await NextFrame(): resumes in the next frame, after the frame calls.
inline detail::WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, nullptr}}; }
/// co_await NextFixedStep(): resumes after the next fixed step's physics and contacts.
inline detail::WaitAwaiter NextFixedStep() { return {{WaitKind::FixedStep, 0, nullptr}}; }
/// co_await WaitFor(load): resumes once the operation is done.
inline detail::WaitAwaiter WaitFor(std::shared_ptr<const AsyncOperation> operation) {
    return {{WaitKind::Operation, 0, std::move(operation)}};
}

}  // namespace ember
