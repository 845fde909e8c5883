#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Transform;

/// One background layer: follows part of the main camera's motion and jumps by its own width when
/// the camera has run past it, so it repeats endlessly both ways.
class parallax final : public Behaviour {
public:
    static void Describe(TypeBuilder<parallax>& t);

    /// 0 to 1: how much of the camera's motion the layer follows (1: infinitely far, 0: in place).
    float parallaxMultiplier = 0;
    /// The main camera's transform, taken on start.
    Ref<Transform> cameraTransform;
    /// The camera's position at the last late frame.
    Vector3 previousCameraPosition{0, 0, 0};
    /// Width of the layer's sprite, world units (scale included), taken on start.
    float spriteWidth = 0;
    /// The x the layer is centred on; moves by spriteWidth at each wrap.
    float startPosition = 0;

    void OnStart() override;
    void OnLateFrame() override;

    /// How far the layer jumps to follow a camera at x: +spriteWidth, -spriteWidth or 0, with
    /// `start` (the layer's startPosition) moved to match.
    static float Wrap(float cameraX, float multiplier, float width, float& start);

private:
    float SpriteWidth() const;
};

}  // namespace ember
