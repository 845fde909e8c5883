/*
 * Moves a balloon upwards every frame while two delayed calls end its life: OnStart schedules
 * Explode, which plays the burst and schedules Explode2, which destroys the object.
 */
#include "traps/balloon_player.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"

namespace ember {

namespace {
constexpr float kBurstSeconds = 1;
}

void BalloonPlayer::Describe(TypeBuilder<BalloonPlayer>& t) {
    t.Field("speed", &BalloonPlayer::speed)
        .Field("explosionDistance", &BalloonPlayer::explosionDistance)
        .Field("time", &BalloonPlayer::time)
        .Field("anim", &BalloonPlayer::anim)
        .Method("Explode", &BalloonPlayer::Explode)
        .Method("Explode2", &BalloonPlayer::Explode2);
}

void BalloonPlayer::OnStart() {
    // The name must match the one registered in Describe. With time at 15, the burst starts at 15
    // seconds and the object goes at about 16.
    InvokeLater("Explode", time);
    anim = GetObject().GetComponent<Animator>();
}

void BalloonPlayer::OnFrame() {
    // World space keeps the climb vertical even if the balloon is rotated.
    GetTransform().Translate({0, speed * GetWorld().Clock().FrameTime(), 0}, Space::World);
}

void BalloonPlayer::Explode() {
    if (anim) anim->SetTrigger("Explode");
    InvokeLater("Explode2", kBurstSeconds);
}

void BalloonPlayer::Explode2() { GetWorld().Destroy(GetObject()); }

EMBER_REGISTER_COMPONENT(BalloonPlayer);

}  // namespace ember
