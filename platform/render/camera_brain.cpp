/*
 * Keeps two lists of raw pointers that it does not own, filled by Add and emptied by Remove.
 * Active scans the follow cameras afresh at each call, so a changed priority or enabled state
 * counts at once without sorting. Apply asks Active for the winner and writes its state to the
 * cameras.
 */
#include "platform/render/camera_brain.hpp"

#include <algorithm>

#include "platform/core/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/follow_camera.hpp"

namespace ember {

FollowCamera* CameraBrain::Active() const {
    const Entry* best = nullptr;
    for (const Entry& entry : followCameras_) {
        if (!entry.camera->IsActiveAndEnabled()) continue;
        // Order numbers are unique, so a tie has one winner: with priorities 10 and 10 and orders
        // 3 and 5, order 5 wins.
        if (!best || entry.camera->priority > best->camera->priority ||
            (entry.camera->priority == best->camera->priority && entry.order > best->order)) {
            best = &entry;
        }
    }
    return best ? best->camera : nullptr;
}

void CameraBrain::Apply() {
    FollowCamera* active = Active();
    if (!active) return;
    CameraPose pose = active->State();
    for (Camera* camera : cameras_) {
        if (!camera->followCameras || !camera->IsActiveAndEnabled()) continue;
        camera->orthographicSize = pose.orthographicSize;
        // On the follow camera's own object the camera already stands where it frames; moving it
        // by the shake would feed the shake back into the framing.
        if (&camera->GetObject() == &active->GetObject()) continue;
        Transform& transform = camera->GetTransform();
        // The pose has no depth, so the camera keeps its own z.
        transform.SetPosition(Vector3(pose.position, transform.Position().z));
        transform.SetRotation(QuaternionFromEuler({0, 0, pose.rotation}));
    }
}

void CameraBrain::Add(FollowCamera& camera) {
    // Removing first keeps one entry per camera and gives it a new highest order.
    Remove(camera);
    followCameras_.push_back({&camera, ++enabled_});
}

void CameraBrain::Remove(FollowCamera& camera) {
    std::erase_if(followCameras_, [&](const Entry& entry) { return entry.camera == &camera; });
}

void CameraBrain::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void CameraBrain::Remove(Camera& camera) { std::erase(cameras_, &camera); }

}  // namespace ember
