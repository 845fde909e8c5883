// The frame order. Gameplay depends on it; it lives here and nowhere else.
#include <algorithm>

#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {
// Accumulated game time is a sum of floats; without this, 1/60 s frames would lose a step now and then.
constexpr double kStepEpsilon = 1e-7;
}  // namespace

void World::RunFrame(double realSeconds) {
    clock_.BeginFrame(realSeconds);
    log_.SetFrame(clock_.FrameCount());

    for (FrameSystem* system : systems_) system->PollInput();                    // 1. input
    for (FrameSystem* system : systems_) system->SwitchScene();                  // 2. scene switch
    RunPendingStarts();
    RunFixedSteps();                                                              // 3. fixed steps
    RunPendingStarts();
    CallEach(frameCalls_, [](Behaviour& b) { b.OnFrame(); });                     // 4. frame calls
    std::vector<SceneObject*> dueDestruction;
    scheduler_.RunDue(clock_, dueDestruction);                                    // 5. timed calls, routines
    for (SceneObject* object : dueDestruction) MarkForDestruction(*object);
    for (FrameSystem* system : systems_) system->AdvanceAnimators(clock_.FrameTime());  // 6. animators
    CallEach(lateFrameCalls_, [](Behaviour& b) { b.OnLateFrame(); });             // 7. late frame calls
    ProcessDestruction();                                                         // 8. destruction,
    for (FrameSystem* system : systems_) system->EndFrame();                      //    store commit, drawing
}

void World::RunFixedSteps() {
    if (clock_.TimeScale() <= 0) return;
    while (clock_.fixedAccumulator_ + kStepEpsilon >= GameClock::kFixedStep) {
        clock_.fixedAccumulator_ -= GameClock::kFixedStep;
        clock_.inFixedStep_ = true;
        RunPendingStarts();
        CallEach(fixedStepCalls_, [](Behaviour& b) { b.OnFixedStep(); });
        for (FrameSystem* system : systems_) system->StepPhysics(GameClock::kFixedStep);
        for (FrameSystem* system : systems_) system->DispatchContacts();
        scheduler_.RunFixedStepWaits(clock_);
        clock_.inFixedStep_ = false;
    }
}

void World::RunPendingStarts() {
    if (unstarted_.empty()) return;
    std::vector<Behaviour*> waiting = std::move(unstarted_);
    unstarted_.clear();
    // Creation order, which is scene order for a loaded scene.
    std::vector<Behaviour*> ready;
    for (Behaviour* behaviour : waiting) {
        if (behaviour->IsAlive() && !behaviour->started_ && behaviour->IsActiveAndEnabled()) {
            ready.push_back(behaviour);
        } else if (behaviour->IsAlive() && !behaviour->started_) {
            unstarted_.push_back(behaviour);
        }
    }
    for (Behaviour* behaviour : ready) {
        // An earlier start call may have switched this one off or destroyed it.
        if (!behaviour->IsAlive() || !behaviour->IsActiveAndEnabled() || behaviour->started_) {
            if (behaviour->IsAlive() && !behaviour->started_) unstarted_.push_back(behaviour);
            continue;
        }
        behaviour->started_ = true;
        behaviour->OnStart();
    }
}

template <class Hook>
void World::CallEach(const std::vector<Behaviour*>& list, Hook hook) {
    RebuildCallListsIfNeeded();
    // Index loop over a list that is not rebuilt until the next phase: objects made by a call
    // join in the next phase, and destroyed ones stay in memory until the end of the frame.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour& behaviour = *list[i];
        if (behaviour.started_ && behaviour.enabled_ && behaviour.IsAlive() && behaviour.GetObject().activeInScene_) {
            hook(behaviour);
        }
    }
}

void World::RebuildCallListsIfNeeded() {
    if (!callListsDirty_) return;
    callListsDirty_ = false;
    frameCalls_.clear();
    lateFrameCalls_.clear();
    fixedStepCalls_.clear();
    ForEachObject([&](SceneObject& object) {
        for (const auto& component : object.components_) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (!behaviour || !behaviour->IsAlive()) continue;
            if (behaviour->hooks_ & kHookFrame) frameCalls_.push_back(behaviour);
            if (behaviour->hooks_ & kHookLateFrame) lateFrameCalls_.push_back(behaviour);
            if (behaviour->hooks_ & kHookFixedStep) fixedStepCalls_.push_back(behaviour);
        }
        return true;
    });
}

}  // namespace ember
