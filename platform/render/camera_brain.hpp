#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/frame_system.hpp"

namespace ember {

class Camera;
class FollowCamera;

/// Hands the pose and size of the live follow camera of highest priority to every camera that
/// follows follow cameras. Provide it to the world and add it as a system before scenes load:
///     world.Provide<CameraBrain>(brain); world.AddSystem(brain);
/// Cameras leave it when they are disabled, so it must outlive the world's objects.
/// The active follow camera applies itself at its late frame call (so late-frame gameplay such
/// as parallax layers that come after it see this frame's camera); the brain applies again at
/// the frame's end, after every late call and destruction.
class CameraBrain final : public FrameSystem {
public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain&) = delete;
    CameraBrain& operator=(const CameraBrain&) = delete;

    /// The live follow camera of highest priority (the one enabled last among equals), or nullptr.
    FollowCamera* Active() const;
    /// Gives every enabled camera that follows follow cameras the active one's pose and size;
    /// with no live follow camera, cameras keep their own.
    void Apply();

    void EndFrame() override { Apply(); }

    // ---- kept up by the components themselves ----
    void Add(FollowCamera& camera);
    void Remove(FollowCamera& camera);
    void Add(Camera& camera);
    void Remove(Camera& camera);

private:
    struct Entry {
        FollowCamera* camera;
        std::uint64_t order;
    };

    std::vector<Entry> followCameras_;
    std::vector<Camera*> cameras_;
    std::uint64_t enabled_ = 0;
};

}  // namespace ember
