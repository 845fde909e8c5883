#pragma once
#include <vector>

#include "platform/render/animator_controller.hpp"

namespace ember {

/// The current values of one animator's parameters, indexed like its controller's list.
/// Callers pass valid indices of the right type (the animator resolves names first).
class AnimatorParameters final {
public:
    /// Every value back to the controller's default; triggers unset.
    void Reset(const AnimatorController& controller);

    float Float(int index) const { return values_[Slot(index)].number; }
    int Int(int index) const { return values_[Slot(index)].integer; }
    /// A bool's value, or whether a trigger is set.
    bool Flag(int index) const { return values_[Slot(index)].flag; }
    void SetFloat(int index, float value) { values_[Slot(index)].number = value; }
    void SetInt(int index, int value) { values_[Slot(index)].integer = value; }
    void SetFlag(int index, bool value) { values_[Slot(index)].flag = value; }

    bool Holds(const AnimatorCondition& condition) const;
    bool AllHold(const std::vector<AnimatorCondition>& conditions) const;
    /// Unsets the triggers these conditions name: a transition that fires uses them up.
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);

private:
    struct Value {
        float number = 0;
        int integer = 0;
        bool flag = false;
    };
    static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }
    std::vector<Value> values_;
};

}  // namespace ember
