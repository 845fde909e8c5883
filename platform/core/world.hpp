#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/frame_system.hpp"
#include "platform/core/game_clock.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/scheduler.hpp"
#include "platform/system/assertion.hpp"

namespace ember {

class Log;

/// Owns every scene object and runs the frame. Gameplay reaches the runtime through it
/// (GetWorld() on any component): the clock, the log, and the services modules provide.
class World final {
public:
    explicit World(Log& log);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Log& GetLog() const { return log_; }
    GameClock& Clock() { return clock_; }
    const GameClock& Clock() const { return clock_; }

    /// Makes `service` reachable by its type (the store, physics, input, audio...). Not owned.
    template <class T>
    void Provide(T& service) { services_[typeid(T)] = &service; }
    /// The service of type T, or nullptr when none was provided.
    template <class T>
    T* Find() const;
    /// The service of type T; asking for one that was never provided is a programming error.
    template <class T>
    T& Get() const;
    /// Adds a module to the frame; modules run in the order they were added.
    void AddSystem(FrameSystem& system) { systems_.push_back(&system); }
    void RemoveSystem(FrameSystem& system);

    // ---- objects ----
    /// A new active object, live at once: components added later get their calls immediately.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// A new object of a scene being built: no calls until MakeLive, so every component of the
    /// scene exists before the first creation call.
    SceneObject& CreateStagedObject(std::string name, SceneObject* parent = nullptr);
    /// Makes staged roots (and everything below them) part of the running scene, in order.
    void MakeLive(const std::vector<SceneObject*>& stagedRoots);
    /// A deep copy of `original` (components by their registered fields). References into the
    /// copied hierarchy point to the copy; others are kept. The copy is live and a root unless
    /// `parent` is given.
    SceneObject& Clone(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& Clone(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                       SceneObject* parent = nullptr);
    /// Destroys the object and everything below it at the end of this frame, or at the end of
    /// the first frame `delaySeconds` of game time from now.
    void Destroy(SceneObject& object, float delaySeconds = 0);
    /// Removes one component at the end of this frame (not the transform).
    void Destroy(Component& component);
    /// The root object `object` belongs to survives scene loads from now on.
    void KeepAcrossLoads(SceneObject& object);
    /// Destroys now, with their calls, every object not kept across loads (a scene switch).
    void ClearScene();
    /// Destroys now, with their calls, every object, kept ones included (shutting down while the
    /// services the objects use still exist).
    void DestroyEverything();

    // ---- finding (scene order: the scene's roots depth first, then the kept objects) ----
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    /// The object at "Root/Child/Grandchild", active or not.
    SceneObject* FindByPath(std::string_view path) const;
    template <class T>
    T* FindFirst(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const;
    /// Visits live objects depth first in scene order; return false from `visit` to skip the children.
    void ForEachObject(const std::function<bool(SceneObject&)>& visit) const;
    const std::vector<SceneObject*>& SceneRoots() const { return roots_; }
    const std::vector<SceneObject*>& KeptRoots() const { return keptRoots_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    // ---- the frame ----
    /// Runs one whole frame of `realSeconds` (the frame order lives here and nowhere else).
    void RunFrame(double realSeconds);
    Scheduler& GetScheduler() { return scheduler_; }

private:
    friend class SceneObject;
    friend class Component;
    SceneObject& NewObject(std::string name, SceneObject* parent, bool live);
    void Attach(SceneObject& object, SceneObject* parent);
    void Detach(SceneObject& object);
    void SetPersistent(SceneObject& object, bool persistent);
    void OnComponentAdded(Component& component);
    void RefreshActivation(SceneObject& object);
    void UpdateActiveFlags(SceneObject& object, std::vector<SceneObject*>& changed);
    void RunActivationCalls(SceneObject& object);
    void RunDeactivationCalls(SceneObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void MarkLive(SceneObject& object);
    void RecomputeActiveFlags(SceneObject& object);
    void RunActivationCallsTree(SceneObject& object);
    SceneObject& CloneStaged(const SceneObject& original);
    void GoLive(SceneObject& stagedRoot, SceneObject* parent);
    void MarkForDestruction(SceneObject& object);
    void ProcessDestruction();
    void DestroyTree(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void FreeDestroyed();
    void RebuildCallListsIfNeeded();
    void RunPendingStarts();
    template <class Hook>
    void CallEach(const std::vector<Behaviour*>& list, Hook hook);
    void RunFixedSteps();

    Log& log_;
    GameClock clock_;
    Scheduler scheduler_;
    std::unordered_map<std::type_index, void*> services_;
    std::vector<FrameSystem*> systems_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<SceneObject*> keptRoots_;
    std::vector<SceneObject*> stagedRoots_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    bool freeNeeded_ = false;
    std::vector<Behaviour*> unstarted_;
    std::vector<Behaviour*> frameCalls_;
    std::vector<Behaviour*> lateFrameCalls_;
    std::vector<Behaviour*> fixedStepCalls_;
    bool callListsDirty_ = true;
};

template <class T>
T* World::Find() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
T& World::Get() const {
    T* service = Find<T>();
    EMBER_ASSERT(service, "service was never provided to the world");
    return *service;
}

template <class T>
T* World::FindFirst(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject([&](SceneObject& object) {
        if (found || (!includeInactive && !object.ActiveInScene())) return false;
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> World::FindAll(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject([&](SceneObject& object) {
        if (!includeInactive && !object.ActiveInScene()) return false;
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return true;
    });
    return found;
}

}  // namespace ember
