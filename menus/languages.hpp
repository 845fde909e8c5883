#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Dropdown;
template <class T>
class TypeBuilder;

/// The language drop-down: shows the stored language and, every frame, stores the chosen one and
/// makes it the game's language, so every open text changes with the choice.
class languages final : public Behaviour {
public:
    static void Describe(TypeBuilder<languages>& t);

    /// Its entries are the ten languages in the order of the stored numbers; an empty list is
    /// filled with their own names on creation.
    Ref<Dropdown> dropdown;
    /// The language number last applied.
    int identifier = 0;
    /// The stored number, read on creation.
    int language = 0;

    void OnCreate() override;
    void OnFrame() override;

private:
    void SetLanguage(int identifier);
};

}  // namespace ember
