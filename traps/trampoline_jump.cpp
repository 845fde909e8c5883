/*
 * Bounces the player on collision, with a sound and an animation. The velocity is replaced, not
 * added to, so a long fall and a short hop are thrown up at the same speed.
 */
#include "traps/trampoline_jump.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/animator.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void trampolineJump::Describe(TypeBuilder<trampolineJump>& t) {
    t.Field("anim", &trampolineJump::anim)
        .Field("jumpForce", &trampolineJump::jumpForce)
        .Field("trampilineSfx", &trampolineJump::trampilineSfx);
}

// Any side counts: a touch from below or the side also throws the player up.
void trampolineJump::OnCollisionEnter(const Collision& collision) {
    if (!collision.GetObject().CompareTag(tags::kPlayer)) return;
    SoundManager::PlayShared(trampilineSfx);
    Rigidbody2D* body = collision.rigidbody;
    // Falls back to the object's own component when the collision carries no body; with neither,
    // the sound and animation still play.
    if (!body) body = collision.GetObject().GetComponent<Rigidbody2D>();
    if (body) body->SetVelocity({0, jumpForce});
    if (anim) anim->Play(kBounceState);
}

EMBER_REGISTER_COMPONENT(trampolineJump);

}  // namespace ember
