#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Transform;
template <class T>
class TypeBuilder;

/// Keeps a widget over a point of the world: each late frame its transform is put at the main
/// camera's screen point of `target` plus `worldOffset`, and it is drawn unmirrored whatever the
/// objects above it are scaled by (an enemy that turns by a scale of -1 does not flip its bar).
/// Without a target or a main camera the widget stays where it is.
class ScreenAnchor final : public Behaviour {
public:
    Ref<Transform> target;          ///< the world object followed
    Vector2 worldOffset{0, 0};      ///< world units from its position (over an enemy's head)

    static void Describe(TypeBuilder<ScreenAnchor>& t);
    void OnLateFrame() override;
    /// Puts the widget where the next late frame would.
    void Follow();
};

}  // namespace ember
