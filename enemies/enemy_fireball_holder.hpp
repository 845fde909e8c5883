#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Transform;
template <class T>
class TypeBuilder;

/// Parent of a ranged enemy's shots: mirrors with the enemy body each frame, so shots start on the
/// side the body faces yet fly on by themselves once released.
class EnemyFireballHolder final : public Behaviour {
public:
    Ref<Transform> enemy;  ///< the enemy body whose local scale is copied

    static void Describe(TypeBuilder<EnemyFireballHolder>& t);
    void OnFrame() override;
};

}  // namespace ember
