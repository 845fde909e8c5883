#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;
class Transform;

/// A balloon source: releases rising balloons at random moments, at random points between its
/// `left` and `right` markers and at its own height.
class Balloon final : public Behaviour {
public:
    static void Describe(TypeBuilder<Balloon>& t);

    /// The template of a released balloon; it carries a BalloonPlayer.
    Ref<SceneObject> balloonPrefab;
    /// Climbing speed given to each balloon, world units per second.
    float balloonSpeed = 1;
    /// Bounds of the random wait between two balloons, seconds (both ends possible).
    float minDistance = 1;
    float maxDistance = 3;
    /// Seconds since the last release.
    float timeSinceLastBalloon = 3;
    /// The current wait, seconds; released once timeSinceLastBalloon is strictly beyond it.
    float distanceToNextBalloon = 0;
    /// The x range balloons appear in; a missing marker stands at the source's own x.
    Ref<Transform> left;
    Ref<Transform> right;

    void OnFrame() override;

private:
    void Release();
};

}  // namespace ember
