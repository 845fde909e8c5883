#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

namespace ember {

class Behaviour;
class GameClock;
class Log;
class SceneObject;
struct MethodInfo;

/// Timed calls and routines of every behaviour; the world drives it at fixed points of the frame.
class Scheduler final {
public:
    explicit Scheduler(Log& log) : log_(log) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void InvokeLater(Behaviour& owner, const MethodInfo& method, double dueGameTime, int frame);
    void CancelInvoke(const Behaviour& owner, std::string_view method);
    bool IsInvoking(const Behaviour& owner, std::string_view method) const;
    /// Destroys `object` at the end of the first frame whose game time reaches `dueGameTime`.
    void DestroyLater(SceneObject& object, double dueGameTime);

    /// Runs the routine until its first wait; a routine that ends at once gets a handle all the same.
    RoutineHandle Start(Behaviour& owner, Routine routine, const GameClock& clock);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RoutineCount() const { return routines_.size(); }

    /// Frame step 5: due timed calls, then routines whose wait is over (not fixed-step waits).
    void RunDue(const GameClock& clock, std::vector<SceneObject*>& toDestroy);
    /// After each fixed step's contacts: routines that waited for a fixed step.
    void RunFixedStepWaits(const GameClock& clock);
    /// Forgets everything owned by a behaviour that is being destroyed.
    void ForgetOwner(const Behaviour& owner);

private:
    struct TimedCall {
        Ref<Behaviour> owner;
        const MethodInfo* method;
        double due;
        int frame;
        std::uint64_t order;
    };
    struct RoutineEntry {
        RoutineHandle handle;
        Ref<Behaviour> owner;
        const Behaviour* ownerAddress;
        Routine::Handle coroutine;
        RoutineWait wait;
        double due = 0;
        int frame = 0;
        std::uint64_t fixedStep = 0;
        bool stopped = false;
    };
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double due;
    };
    void Resume(RoutineEntry& entry, const GameClock& clock);
    void Arm(RoutineEntry& entry, const GameClock& clock);
    bool IsWaitOver(const RoutineEntry& entry, const GameClock& clock) const;
    void Sweep();
    void RunTimedCalls(const GameClock& clock);

    Log& log_;
    std::vector<TimedCall> calls_;
    std::vector<RoutineEntry> routines_;
    std::vector<DelayedDestroy> destroys_;
    std::uint64_t nextOrder_ = 1;
    std::uint64_t nextRoutineId_ = 1;
    std::uint64_t fixedSteps_ = 0;
    int resumeDepth_ = 0;
};

}  // namespace ember
