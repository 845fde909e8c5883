#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class PathAgent;
template <class T>
class TypeBuilder;

/// The graphic of a path-following enemy: it faces the way the agent wants to go. The art faces
/// left at positive scale; a wish slower than kDeadZone keeps the last facing.
class EnemyGFX final : public Behaviour {
public:
    static constexpr float kDeadZone = 0.01f;  ///< units per second
    static constexpr float kScale = 5;

    Ref<PathAgent> aIPath;  ///< the agent that moves the enemy

    static void Describe(TypeBuilder<EnemyGFX>& t);
    void OnFrame() override;
};

}  // namespace ember
