#pragma once
#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/core/math.hpp"

namespace ember {

class Rigidbody2D;
class Transform;
class World;

/// Smooth drawing of bodies that ask for it (Rigidbody2D::interpolate): just before a frame is
/// drawn, Apply moves each such body's transform to its pose between its last two physics steps,
/// by the part of a fixed step that has passed since the last one; right after, Restore puts back
/// exactly what the simulation left. The simulation, gameplay and headless runs never see the
/// drawn pose. Provide it to the world and add it as a system before the first frame (it keeps
/// the fixed-step remainder the same way the world does):
///     world.Provide<BodyInterpolation>(interpolation); world.AddSystem(interpolation);
class BodyInterpolation final : public FrameSystem {
public:
    explicit BodyInterpolation(World& world) : world_(world) {}
    BodyInterpolation(const BodyInterpolation&) = delete;
    BodyInterpolation& operator=(const BodyInterpolation&) = delete;

    /// How far the game is into the next fixed step, 0 to 1.
    float Alpha() const;
    /// Moves interpolating bodies to their drawn pose. A body whose transform code moved since
    /// the last step is left where code put it. Pair every Apply with a Restore.
    void Apply();
    /// Puts every transform Apply moved back exactly, bit for bit.
    void Restore();
    /// Bodies moved by the last Apply.
    int MovedCount() const { return static_cast<int>(saved_.size()); }

    // Step 1 of the frame (this frame's game time joins the remainder) and each fixed step.
    void PollInput() override;
    void StepPhysics(float seconds) override;

private:
    struct Saved {
        Transform* transform;
        Vector3 localPosition;
        Quaternion localRotation;
        bool turned;  // the rotation was changed too
    };

    void Move(Transform& transform, const Rigidbody2D& body);

    World& world_;
    double remainder_ = 0;
    float alpha_ = 0;
    std::vector<Saved> saved_;
};

}  // namespace ember
