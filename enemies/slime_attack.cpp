/*
 * Runs one reusable ball. OnFrame weighs the player's distance, the time since the last launch and
 * whether the ball is active; Launch brings the ball back to the slime and switches it on. The
 * ball's active state is the record of a flight, so a ball that switches itself off is ready again
 * once the cooldown allows.
 */
#include "enemies/slime_attack.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {

void SlimeAttack::Describe(TypeBuilder<SlimeAttack>& t) {
    t.Field("attackSound", &SlimeAttack::attackSound)
        .Field("fireball", &SlimeAttack::fireball).Required()
        .Field("cooldownTimerFireball", &SlimeAttack::cooldownTimerFireball)
        .Field("explode", &SlimeAttack::explode)
        .Field("player", &SlimeAttack::player);
}

void SlimeAttack::OnStart() {
    player.Reset(GetWorld().FindWithTag(tags::kPlayer));
    if (!fireball) GetWorld().GetLog().Error(GetObject().Path() + ": field SlimeAttack.fireball: not set; the slime never attacks");
}

void SlimeAttack::OnFrame() {
    if (!player || !fireball) return;
    const float d = glm::length(player->GetTransform().Position() - GetTransform().Position());
    explode = !fireball->ActiveInScene();
    // Time also runs while the ball is out, so after a flight of more than 5 s the next launch can
    // follow at once. Starting from 0, the first launch waits as well.
    cooldownTimerFireball += GetWorld().Clock().FrameTime();
    if (cooldownTimerFireball > kLaunchCooldown && d < kLaunchDistance && explode) {
        Launch();
        return;
    }
    // Between 7 and 20 units neither rule applies: no ball is launched, and one in flight carries
    // on.
    if (d >= kRecallDistance && fireball->ActiveInScene()) fireball->SetActive(false);
}

void SlimeAttack::Launch() {
    // Local coordinates are copied unconverted, which puts the ball on the slime only while both
    // have the same parent.
    fireball->GetTransform().SetLocalPosition(GetTransform().LocalPosition());
    cooldownTimerFireball = 0;
    if (attackSound) attackSound->Play();
    // The body switches itself off when it bursts; a new ball needs it back, or the ball would
    // see it gone and switch itself off on its first frame.
    Transform& ball = fireball->GetTransform();
    if (ball.ChildCount() > 0) ball.GetChild(0).GetObject().SetActive(true);
    // Comes last, so that whatever runs on enabling finds the ball in place and its body on.
    fireball->SetActive(true);
}

EMBER_REGISTER_COMPONENT(SlimeAttack);

}  // namespace ember
