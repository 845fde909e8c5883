/*
 * Copies the body's local scale each frame, sign included, so that the objects under this one flip
 * with it; without a body nothing changes.
 */
#include "enemies/enemy_fireball_holder.hpp"

#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

void EnemyFireballHolder::Describe(TypeBuilder<EnemyFireballHolder>& t) {
    t.Field("enemy", &EnemyFireballHolder::enemy);
}

void EnemyFireballHolder::OnFrame() {
    if (const Transform* body = enemy.Get()) GetTransform().SetLocalScale(body->LocalScale());
}

EMBER_REGISTER_COMPONENT(EnemyFireballHolder);

}  // namespace ember
