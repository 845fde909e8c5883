#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "touch/ui_control.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// On each on-screen control of a scene: at start, takes the placement of the record carrying the
/// control's own tag from the layout file. Without a file or a record it stays where the level
/// data put it.
class StartControlers final : public Behaviour {
public:
    static void Describe(TypeBuilder<StartControlers>& t);

    /// The layout read at start (runtime state).
    std::vector<UIControl> controlDataList;
    /// The tag of the control's own object, read at start.
    std::string ObjectTag;

    void OnStart() override;
};

}  // namespace ember
