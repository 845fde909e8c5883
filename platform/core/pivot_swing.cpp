/*
 * Places a transform by turning a remembered rest pose about a pivot; until Hold has been called,
 * SwingTo and Release do nothing.
 */
#include "platform/core/pivot_swing.hpp"

#include <cmath>

#include "platform/core/transform.hpp"

namespace ember {

void PivotSwing::Hold(const Transform& transform, Vector3 pivot) {
    restPosition_ = transform.Position();
    restRotation_ = transform.Rotation();
    pivot_ = pivot;
    holding_ = true;
}

void PivotSwing::SwingTo(Transform& transform, float degrees) const {
    if (!holding_) return;
    const Quaternion turn = QuaternionFromEuler(Vector3(0, 0, degrees));
    // Works from the rest pose, so repeated calls do not add up. With the pivot at the origin,
    // rest (0, -1, 0) turned by 90 degrees gives (1, 0, 0).
    transform.SetPosition(pivot_ + turn * (restPosition_ - pivot_));
    transform.SetRotation(turn * restRotation_);
}

void PivotSwing::Release(Transform& transform) const {
    // Holding stays set afterwards, so SwingTo can start again from the same pose.
    if (!holding_) return;
    transform.SetPosition(restPosition_);
    transform.SetRotation(restRotation_);
}

float PivotSwing::Angle(float amplitudeDegrees, float angularFrequency, double seconds) {
    return amplitudeDegrees * static_cast<float>(std::sin(static_cast<double>(angularFrequency) * seconds));
}

}  // namespace ember
