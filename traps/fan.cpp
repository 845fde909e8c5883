/*
 * Blows on a repeating cycle and pushes the player while on. OnFrame counts the off time and calls
 * Active, which schedules Stop, and Stop restarts the count. The trigger callbacks work only while
 * active is true: entry stores the player's body and lightens its gravity for a moment, and each
 * stay adds the force from Push.
 */
#include "traps/fan.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/particle_system.hpp"

namespace ember {

void Fan::Describe(TypeBuilder<Fan>& t) {
    t.Field("fuerzaVentilador", &Fan::fuerzaVentilador)
        .Field("jugadorRb", &Fan::jugadorRb)
        .Field("gravedadOriginal", &Fan::gravedadOriginal)
        .Field("Particles", &Fan::Particles).Required()
        .Field("cooldown", &Fan::cooldown)
        .Field("active", &Fan::active)
        .Field("anim", &Fan::anim)
        .Field("isParticlePlaying", &Fan::isParticlePlaying)
        .Field("left", &Fan::left)
        .Field("time", &Fan::time)
        .Field("fanSound", &Fan::fanSound)
        .Method("Active", &Fan::Active)
        .Method("Stop", &Fan::Stop)
        .Method("RestaurarGravedad", &Fan::RestaurarGravedad);
}

void Fan::OnStart() { anim.Reset(GetObject().GetComponent<Animator>()); }

void Fan::OnFrame() {
    cooldown += GetWorld().Clock().FrameTime();
    // The count goes on growing during the on phase, so isParticlePlaying is what prevents a
    // restart there. With the defaults, 4 is already past 3 and the fan starts on the first frame.
    if (time <= cooldown && !isParticlePlaying) Active();
}

void Fan::Active() {
    if (fanSound) fanSound->Play();
    isParticlePlaying = true;
    if (Particles) Particles->Play();
    if (anim) anim->SetTrigger("on");
    active = true;
    // Stop is the only thing that ends the on phase; the name must match the one registered in
    // Describe.
    InvokeLater("Stop", kOnSeconds);
}

void Fan::Stop() {
    if (fanSound) fanSound->Stop();
    isParticlePlaying = false;
    if (Particles) Particles->Stop();
    if (anim) anim->SetTrigger("off");
    // Zeroed at the end of the on phase, so the off time counts from here: 5 seconds on and 3 off
    // make a cycle of about 8.
    cooldown = 0;
    active = false;
}

void Fan::OnTriggerEnter(Collider& other) {
    if (!active || !other.GetObject().CompareTag(tags::kPlayer)) return;
    Rigidbody2D* body = other.GetObject().GetComponent<Rigidbody2D>();
    if (!body) return;
    jugadorRb.Reset(body);
    gravedadOriginal = body->gravityScale;
    body->gravityScale = kEntryGravity;
    InvokeLater("RestaurarGravedad", kGravityRestoreSeconds);
}

// Once a first entry has taken the body it is kept, so later on phases push without a new entry.
void Fan::OnTriggerStay(Collider& other) {
    if (!active || !jugadorRb || !other.GetObject().CompareTag(tags::kPlayer)) return;
    // The force goes to the stored body, not to one looked up from this contact.
    jugadorRb->AddForce(Push());
}

void Fan::RestaurarGravedad() {
    if (jugadorRb) jugadorRb->gravityScale = gravedadOriginal;
}

Vector2 Fan::Push() const {
    const Vector3 right = GetTransform().Right();
    // With left set and a force of 100000, an unturned fan (right is 1, 0) pushes by (-100000, 0);
    // turned so that its right is (0, -1), it pushes by (0, 100000), straight up.
    const float sign = left ? -1.0f : 1.0f;
    return Vector2(right.x, right.y) * (sign * fuerzaVentilador);
}

EMBER_REGISTER_COMPONENT(Fan);

}  // namespace ember
