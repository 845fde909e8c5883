#include "enemies/wraith_green_attack.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"
#include "platform/scene/type_registry.hpp"
#include "platform/system/log.hpp"

namespace ember {

namespace {
constexpr const char* kAttackState = "attack";
}

void WraithGreenAttack::Describe(TypeBuilder<WraithGreenAttack>& t) {
    t.Field("player", &WraithGreenAttack::player)
        .Field("bat", &WraithGreenAttack::bat)
        .Field("itemCount", &WraithGreenAttack::itemCount)
        .Field("anim", &WraithGreenAttack::anim)
        .Field("cooldownTimerFireball", &WraithGreenAttack::cooldownTimerFireball)
        .Field("distancePlayer", &WraithGreenAttack::distancePlayer)
        .Field("active", &WraithGreenAttack::active)
        .Field("fireballSound", &WraithGreenAttack::fireballSound)
        .Method("SpawnBat", &WraithGreenAttack::SpawnBat)
        .Method("DeactivateWraith", &WraithGreenAttack::DeactivateWraith);
}

void WraithGreenAttack::OnStart() {
    player.Reset(GetWorld().FindWithTag(tags::kPlayer));
    anim.Reset(GetObject().GetComponent<Animator>());
}

void WraithGreenAttack::OnFrame() {
    cooldownTimerFireball += GetWorld().Clock().FrameTime();
    if (!player) return;
    const Vector3 here = GetTransform().Position();
    const Vector3 there = player->GetTransform().Position();
    const float d = glm::length(there - here);
    const float sx = there.x < here.x ? -kFacingScale : kFacingScale;
    GetTransform().SetLocalScale({sx, kFacingScale, kFacingScale});
    if (d < distancePlayer && active && itemCount <= 0 && cooldownTimerFireball > kReleaseCooldown) {
        // The attack is asked for on every frame until its event releases the bat; its sound
        // plays once, as it begins, not on each of those frames.
        if (anim && anim->CurrentStateName() == kAttackState) return;
        if (fireballSound) fireballSound->Play();
        if (anim) anim->Play(kAttackState);
    }
}

void WraithGreenAttack::SpawnBat() {
    if (!bat) {
        GetWorld().GetLog().Error(GetObject().Path() + ": field WraithGreenAttack.bat: not set; no bat is released");
        return;
    }
    const Vector3 here = GetTransform().Position();
    SceneObject& released = GetWorld().Clone(*bat, Vector3(here.x, here.y, 0), Quaternion(1, 0, 0, 0));
    released.SetActive(true);
    cooldownTimerFireball = 0;
}

void WraithGreenAttack::DeactivateWraith() { active = false; }

EMBER_REGISTER_COMPONENT(WraithGreenAttack);

}  // namespace ember
