#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class TextLabel;

/// Names the chosen level on the difficulty screen: on start, "{n}" in the label's text becomes
/// the stored "actualLvl" (the text itself is level data, "Level {n}").
class LevelTitle final : public Behaviour {
public:
    static void Describe(TypeBuilder<LevelTitle>& t);

    /// The label whose "{n}" is replaced.
    Ref<TextLabel> label;

    void OnStart() override;
};

}  // namespace ember
