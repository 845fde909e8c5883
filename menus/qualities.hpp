#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Dropdown;

/// The graphics quality list: its entry is the display's quality level, applied and stored on
/// start and on every change.
class Qualities final : public Behaviour {
public:
    static void Describe(TypeBuilder<Qualities>& t);

    Ref<Dropdown> dropdown;
    int quality = 0;  ///< the level last applied

    /// Bound to the list's change.
    void adjustQuality();

    void OnStart() override;
};

}  // namespace ember
