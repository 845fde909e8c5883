/*
 * Sets a blade turning at the start, then restores its angular velocity when it has slowed within
 * a set zone. OnFrame reads the angle and the turning direction and decides whether Push is due.
 */
#include "traps/swing_blade.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace ember {

void SwingBlade::Describe(TypeBuilder<SwingBlade>& t) {
    t.Field("soundFX", &SwingBlade::soundFX)
        .Field("rb", &SwingBlade::rb)
        .Field("leftLimit", &SwingBlade::leftLimit)
        .Field("rightLimit", &SwingBlade::rightLimit)
        .Field("speed", &SwingBlade::speed);
}

void SwingBlade::OnStart() {
    soundFX.Reset(GetObject().GetComponent<AudioSource>());
    rb.Reset(GetObject().GetComponent<Rigidbody2D>());
    if (rb) rb->SetAngularVelocity(speed);
}

// Left pushes compare z against leftLimit from above: a positive limit (the default 0.3) never
// lets the left side push.
void SwingBlade::OnFrame() {
    if (!rb) return;
    const float z = GetTransform().Rotation().z;
    const float w = rb->AngularVelocity();
    // With speed 90, a blade at z 0.1 turning at 60 is set to 90; the test w < speed then bars
    // another push until it slows.
    if (z > 0 && z < rightLimit && w > 0 && w < speed)
        Push(speed);
    else if (z < 0 && z > leftLimit && w < 0 && w > -speed)
        Push(-speed);
}

void SwingBlade::Push(float angularVelocity) {
    if (soundFX) soundFX->Play();
    // No test of rb is needed here, since OnFrame returns early without one.
    rb->SetAngularVelocity(angularVelocity);
}

EMBER_REGISTER_COMPONENT(SwingBlade);

}  // namespace ember
