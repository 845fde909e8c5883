#include "platform/render/body_interpolation.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/system/assertion.hpp"

namespace ember {

namespace {
// Farther than this from its body, a transform was moved by code after the step.
constexpr float kMovedByCode = 1e-4f;

float LerpDegrees(float from, float to, float t) {
    float delta = std::remainder(to - from, 360.0f);
    return from + delta * t;
}
}  // namespace

float BodyInterpolation::Alpha() const {
    return static_cast<float>(std::clamp(remainder_ / GameClock::kFixedStep, 0.0, 1.0));
}

void BodyInterpolation::PollInput() { remainder_ += world_.Clock().FrameTime(); }

void BodyInterpolation::StepPhysics(float seconds) { remainder_ -= seconds; }

void BodyInterpolation::Apply() {
    EMBER_ASSERT(saved_.empty(), "Apply twice without Restore");
    alpha_ = Alpha();
    // Only `this` is captured, so the visitor fits in the std::function without allocating.
    world_.ForEachObject([this](SceneObject& object) {
        if (!object.ActiveInScene()) return false;
        if (Rigidbody2D* body = object.GetComponent<Rigidbody2D>()) Move(object.GetTransform(), *body);
        return true;
    });
}

void BodyInterpolation::Move(Transform& transform, const Rigidbody2D& body) {
    if (!body.interpolate || !body.Enabled() || !body.InSimulation()) return;
    const Vector3 now = transform.Position();
    if (glm::length(ToVector2(now) - body.Position()) > kMovedByCode) return;
    const Quaternion localRotation = transform.LocalRotation();
    saved_.push_back({&transform, transform.LocalPosition(), localRotation, false});
    transform.SetPosition(Vector3(glm::mix(body.PreviousPosition(), body.Position(), alpha_), now.z));
    // Setting a rotation normalises it, which does not always give back the same bits: turn
    // only bodies whose rotation will come back exactly, so the simulation never sees a change.
    if (body.PreviousRotation() != body.Rotation() && glm::normalize(localRotation) == localRotation) {
        Vector3 euler = transform.EulerAngles();
        euler.z = LerpDegrees(body.PreviousRotation(), body.Rotation(), alpha_);
        transform.SetRotation(QuaternionFromEuler(euler));
        saved_.back().turned = true;
    }
}

void BodyInterpolation::Restore() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        it->transform->SetLocalPosition(it->localPosition);
        if (it->turned) it->transform->SetLocalRotation(it->localRotation);
    }
    saved_.clear();
}

}  // namespace ember
