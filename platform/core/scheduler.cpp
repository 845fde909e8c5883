/*
 * Runs delayed method calls, coroutines and delayed destruction against the game clock. A started
 * routine runs at once to its first wait, which is then recorded in its entry; RunDue or
 * RunFixedStepWaits later tests that wait and resumes it. Stopping only marks an entry, and Sweep
 * frees marked coroutines when none is being resumed. Objects due for destruction are handed to
 * the caller, not destroyed here.
 */
#include "platform/core/scheduler.hpp"

#include <algorithm>

#include "platform/core/behaviour.hpp"
#include "platform/core/game_clock.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {
// Times are sums of float frame times; this keeps a wait of exactly 1 s from slipping a frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Entries hold bare coroutine handles, which free nothing by themselves, so routines still waiting
// must be destroyed here.
Scheduler::~Scheduler() {
    for (RoutineEntry& entry : routines_) {
        if (entry.coroutine) entry.coroutine.destroy();
    }
}

void Scheduler::InvokeLater(Behaviour& owner, const MethodInfo& method, double dueGameTime, int frame) {
    // The order number both identifies the call while it is pending and settles ties between calls
    // due at the same time.
    calls_.push_back({Ref<Behaviour>(owner), &method, dueGameTime, frame, nextOrder_++});
}

void Scheduler::CancelInvoke(const Behaviour& owner, std::string_view method) {
    std::erase_if(calls_, [&](const TimedCall& call) {
        // An empty method name matches every pending call of the owner.
        return call.owner.Get() == &owner && (method.empty() || call.method->name == method);
    });
}

bool Scheduler::IsInvoking(const Behaviour& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const TimedCall& call) {
        return call.owner.Get() == &owner && (method.empty() || call.method->name == method);
    });
}

void Scheduler::DestroyLater(SceneObject& object, double dueGameTime) {
    destroys_.push_back({Ref<SceneObject>(object), dueGameTime});
}

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine, const GameClock& clock) {
    RoutineEntry entry;
    entry.handle = {nextRoutineId_++};
    entry.owner = Ref<Behaviour>(owner);
    // The reference tells whether the owner still exists; the plain address lets StopAllOf match
    // entries without asking that.
    entry.ownerAddress = &owner;
    entry.coroutine = routine.Release();
    // A routine without a coroutine gets an empty handle and no entry.
    if (!entry.coroutine) return {};
    RoutineHandle handle = entry.handle;
    routines_.push_back(std::move(entry));
    // Resume through the index: the routine may start others, which can move the vector.
    Resume(routines_.back(), clock);
    Sweep();
    return handle;
}

// Marks only, because the routine may be the one calling this, and a coroutine that is not
// suspended must not be destroyed.
void Scheduler::Stop(RoutineHandle handle) {
    for (RoutineEntry& entry : routines_) {
        if (entry.handle == handle) entry.stopped = true;
    }
}

void Scheduler::StopAllOf(const Behaviour& owner) {
    for (RoutineEntry& entry : routines_) {
        if (entry.ownerAddress == &owner) entry.stopped = true;
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const RoutineEntry& e) { return e.handle == handle && !e.stopped; });
}

void Scheduler::ForgetOwner(const Behaviour& owner) {
    StopAllOf(owner);
    // Matches through the reference, so this has to run while references to the owner still
    // resolve to it.
    std::erase_if(calls_, [&](const TimedCall& call) { return call.owner.Get() == &owner; });
}

void Scheduler::Resume(RoutineEntry& entry, const GameClock& clock) {
    // Copied before resuming, since `entry` may dangle once the routine has started others and the
    // vector has grown.
    std::uint64_t id = entry.handle.id;
    Routine::Handle coroutine = entry.coroutine;
    ++resumeDepth_;
    coroutine.resume();
    --resumeDepth_;
    // The vector may have grown while the routine ran; find the entry again.
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& e) { return e.handle.id == id; });
    if (it == routines_.end()) return;
    if (it->coroutine.done()) {
        if (auto failure = it->coroutine.promise().failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                log_.Error("a routine of " + std::string(it->ownerAddress->TypeName()) + " failed: " + error.what());
            } catch (...) {
                log_.Error("a routine of " + std::string(it->ownerAddress->TypeName()) + " failed");
            }
        }
        it->stopped = true;
        return;
    }
    Arm(*it, clock);
}

// Takes over the wait the routine has just yielded and notes when it began. The promise's wait is
// reset so that it cannot be taken for the next one. At game time 2.0, a wait of 1.5 game seconds
// is due at 3.5; real-time waits are measured on the other clock.
void Scheduler::Arm(RoutineEntry& entry, const GameClock& clock) {
    entry.wait = std::move(entry.coroutine.promise().wait);
    entry.coroutine.promise().wait = {};
    entry.frame = clock.FrameCount();
    entry.fixedStep = fixedSteps_;
    if (entry.wait.kind == WaitKind::GameSeconds) entry.due = clock.GameTime() + entry.wait.seconds;
    if (entry.wait.kind == WaitKind::RealSeconds) entry.due = clock.RealTime() + entry.wait.seconds;
}

bool Scheduler::IsWaitOver(const RoutineEntry& entry, const GameClock& clock) const {
    // No wait ends in the frame it began, as with the host: a zero wait means "next frame".
    if (clock.FrameCount() <= entry.frame) return false;
    switch (entry.wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return clock.GameTime() + kTimeEpsilon >= entry.due;
        case WaitKind::RealSeconds: return clock.RealTime() + kTimeEpsilon >= entry.due;
        // A wait on a null operation counts as finished, so the routine goes on in the next frame.
        case WaitKind::Operation: return !entry.wait.operation || entry.wait.operation->IsDone();
        // Fixed-step waits are ended by RunFixedStepWaits, which counts steps rather than frames.
        case WaitKind::FixedStep: return false;
    }
    return false;
}

void Scheduler::RunTimedCalls(const GameClock& clock) {
    auto isDue = [&](const TimedCall& call) {
        return clock.FrameCount() > call.frame && clock.GameTime() + kTimeEpsilon >= call.due;
    };
    // Due calls are copied out first, because the methods run below may add or cancel calls and so
    // change calls_. A call added meanwhile is not in this batch.
    std::vector<TimedCall> due;
    for (const TimedCall& call : calls_) {
        if (isDue(call)) due.push_back(call);
    }
    if (due.empty()) return;
    // Earliest due time first, then the order of request: calls (due 2.0, order 7), (2.0, order 4)
    // and (1.5, order 9) run as 9, 4, 7.
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (TimedCall& call : due) {
        // Still pending? An earlier call of this frame may have cancelled it.
        auto pending = std::find_if(calls_.begin(), calls_.end(), [&](const TimedCall& c) { return c.order == call.order; });
        if (pending == calls_.end()) continue;
        // Removed before it runs, so the method can schedule itself again and IsInvoking no longer
        // counts this call.
        calls_.erase(pending);
        if (Behaviour* owner = call.owner.Get()) call.method->call(*owner, {});
    }
}

void Scheduler::RunDue(const GameClock& clock, std::vector<SceneObject*>& toDestroy) {
    RunTimedCalls(clock);
    // The count is taken once, so routines started during the loop, which have already run to
    // their first wait, are not visited. Indexes stay valid because new entries go to the end and
    // Sweep removes nothing while a routine is being resumed.
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineEntry& entry = routines_[i];
        if (entry.stopped || entry.wait.kind == WaitKind::FixedStep) continue;
        if (!entry.owner) {
            entry.stopped = true;
            continue;
        }
        if (IsWaitOver(entry, clock)) Resume(entry, clock);
    }
    Sweep();
    for (auto it = destroys_.begin(); it != destroys_.end();) {
        if (clock.GameTime() + kTimeEpsilon >= it->due) {
            // An object that is already gone just loses its entry.
            if (SceneObject* object = it->object.Get()) toDestroy.push_back(object);
            it = destroys_.erase(it);
        } else {
            ++it;
        }
    }
}

void Scheduler::RunFixedStepWaits(const GameClock& clock) {
    // Counted before the loop, so a routine that began waiting when the count was 4 resumes now at
    // 5. If it waits again, it records 5 and stays put until 6. With no frame test, several steps
    // in one frame can each resume it.
    ++fixedSteps_;
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineEntry& entry = routines_[i];
        if (entry.stopped || entry.wait.kind != WaitKind::FixedStep) continue;
        if (!entry.owner) {
            entry.stopped = true;
            continue;
        }
        if (fixedSteps_ > entry.fixedStep) Resume(entry, clock);
    }
    Sweep();
}

void Scheduler::Sweep() {
    // A routine that stops itself, or starts another, is still on the stack: sweep once it yields.
    if (resumeDepth_ > 0) return;
    for (RoutineEntry& entry : routines_) {
        if (entry.stopped && entry.coroutine) {
            entry.coroutine.destroy();
            entry.coroutine = {};
        }
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.coroutine; });
}

}  // namespace ember
