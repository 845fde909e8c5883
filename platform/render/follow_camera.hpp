#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Transform;

/// Where a follow camera puts the cameras it drives: position (noise included), z angle, size.
struct CameraPose {
    Vector2 position{0, 0};
    float rotation = 0;          ///< degrees about z
    float orthographicSize = 5;  ///< half the view's height, world units
};

/// A camera operator: it moves its own object to keep a target framed, and the cameras that follow
/// follow cameras (Camera::followCameras) take its pose and size while it is the live one of
/// highest priority (see CameraBrain). Each late frame it frames `follow` (or `lookAt` when there
/// is no follow target): the target should sit at `screenOffset` of the picture; while it stays
/// within the dead zone around that place the camera holds, beyond it the camera closes the gap,
/// damped per axis. A CameraNoise on the same object shakes the pose it hands on (not its own
/// transform, so the shake never drifts the framing). Units: world units, seconds, fractions of
/// the picture.
class FollowCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<FollowCamera>& t);

    /// The transform to keep framed; none: the camera holds still (unless `lookAt` is set).
    Ref<Transform> follow;
    /// Framed when there is no follow target. An orthographic 2D view never tilts, so with both set
    /// the follow target frames the picture.
    Ref<Transform> lookAt;
    /// Half the view's height in world units handed to the cameras (the zoom setting writes it).
    float orthographicSize = 5;
    /// Among live follow cameras the highest wins; equal ones: the one enabled last.
    int priority = 10;
    /// Added to the target's position (world units).
    Vector2 followOffset{0, 0};
    /// Seconds to close most (99%) of the gap, per axis; 0 follows at once.
    Vector2 damping{0.5f, 0.5f};
    /// Where the target sits in the picture: (0.5, 0.5) is the centre, (0, 0) the lower-left corner.
    Vector2 screenOffset{0.5f, 0.5f};
    /// Width and height of the zone around screenOffset, in fractions of the picture, within which
    /// the target moves without the camera following.
    Vector2 deadZone{0, 0};
    /// Keeps the picture inside the rectangle from `boundsMin` to `boundsMax` (world units; a level
    /// gives its map's extent), so no window shape shows the void beyond the level. An axis on which
    /// the picture is wider than the rectangle centres on it.
    bool confine = false;
    Vector2 boundsMin{0, 0};
    Vector2 boundsMax{0, 0};

    /// The pose the driven cameras take now.
    CameraPose State() const;
    /// Jumps to frame the target exactly, without damping (after a teleport or a respawn).
    void SnapToTarget();

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    friend class CameraBrain;
    Transform* Target() const;
    /// Where the camera's centre must be for the target to sit at screenOffset.
    Vector2 DesiredCentre(const Transform& target) const;
    Vector2 ViewSize() const;
    /// `centre` moved the least so that the picture lies within the bounds (unchanged unless confined).
    Vector2 Confined(Vector2 centre) const;
    void Frame(float seconds);

    bool snapPending_ = true;
};

}  // namespace ember
