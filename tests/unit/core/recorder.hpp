#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/behaviour.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

/// A behaviour that journals each of its hooks as "<label>.<hook>" (label: the object's name unless
/// set) and then runs `react`, so a test can act from inside any hook.
class Recorder : public Behaviour {
public:
    std::string label;
    std::function<void(Recorder& self, std::string_view hook)> react;

    static void Describe(TypeBuilder<Recorder>& t);

    /// Journals "ping" (the method timed calls use).
    void Ping() { Note("ping"); }
    /// Journals `what`, then reacts to it.
    void Note(std::string_view what);
    std::string Label() const;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

}  // namespace ember
