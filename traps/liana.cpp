#include "traps/liana.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void Liana::Describe(TypeBuilder<Liana>& t) {
    t.Field("startPoint", &Liana::startPoint)
        .Field("endPoint", &Liana::endPoint)
        .Field("swingSpeed", &Liana::swingSpeed)
        .Field("maxSwingAngle", &Liana::maxSwingAngle)
        .Field("isSwinging", &Liana::isSwinging)
        .Field("jump", &Liana::jump)
        .Field("letGoSpeed", &Liana::letGoSpeed)
        .Field("grabSfx", &Liana::grabSfx)
        .Method("LetGo", &Liana::LetGo);
}

void Liana::OnStart() {
    if (!startPoint) startPoint.Reset(&GetTransform());
}

void Liana::OnEnable() {
    jumpSubscription_.Listen(*this, jump, [this] {
        if (isSwinging) LetGo();
    });
}

// Switched off (or unloaded with its scene), it lets go of nothing: a rider under it may be going
// with it, and moving an object that is being taken down would keep it alive.
void Liana::OnDisable() {
    jumpSubscription_.Stop();
    isSwinging = false;
    rider_.Reset();
    riderBody_.Reset();
    swing_.Forget();
}

float Liana::AngleAt(double seconds, float direction) const {
    return direction * PivotSwing::Angle(maxSwingAngle, swingSpeed, seconds);
}

// The swing counts from the grab and starts the way the player was going, so catching the liana
// never snaps it to some angle of a swing that was already under way.
void Liana::OnFrame() {
    if (!isSwinging) return;
    const double t = GetWorld().Clock().GameTime() - grabbedAt_;
    swing_.SwingTo(GetTransform(), AngleAt(t, direction_));
    Hold();
}

// Physics moves the rider between frames; each step puts it back on its grip, at rest.
void Liana::OnFixedStep() {
    if (isSwinging) Hold();
}

void Liana::Hold() {
    if (!rider_) return;
    rider_->SetPosition(GetTransform().TransformPoint(grip_));
    rider_->SetRotation(Quaternion(1, 0, 0, 0));
    if (riderBody_) riderBody_->SetVelocity({0, 0});
}

void Liana::OnTriggerEnter(Collider& other) {
    if (isSwinging || !other.GetObject().CompareTag(tags::kPlayer)) return;
    Transform& player = other.GetObject().GetTransform();
    riderBody_.Reset(other.GetObject().GetComponent<Rigidbody2D>());
    const float vx = riderBody_ ? riderBody_->Velocity().x : 0;
    direction_ = vx < 0 ? -1.0f : 1.0f;
    swing_.Hold(GetTransform(), startPoint ? startPoint->Position() : GetTransform().Position());
    grabbedAt_ = GetWorld().Clock().GameTime();
    isSwinging = true;
    player.SetParent(&GetTransform());
    rider_.Reset(&player);
    grip_ = GetTransform().InverseTransformPoint(player.Position());
    SoundManager::PlayShared(grabSfx);
    Hold();
}

void Liana::OnTriggerExit(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    EndSwing();
}

void Liana::LetGo() {
    Ref<Rigidbody2D> body = riderBody_;
    EndSwing();
    if (body) body->SetVelocity({body->Velocity().x, letGoSpeed});
}

void Liana::EndSwing() {
    if (!isSwinging) return;
    isSwinging = false;
    if (rider_) {
        if (rider_->Parent() == &GetTransform()) rider_->SetParent(nullptr);
        rider_->SetRotation(Quaternion(1, 0, 0, 0));
    }
    rider_.Reset();
    riderBody_.Reset();
    swing_.Release(GetTransform());
    swing_.Forget();
}

EMBER_REGISTER_COMPONENT(Liana);

}  // namespace ember
