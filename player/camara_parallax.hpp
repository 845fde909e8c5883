#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class BoxCollider2D;
class Camera;

/// Keeps the box collider on a camera's object the size of that camera's view, every frame.
class CamaraParallax final : public Behaviour {
public:
    static void Describe(TypeBuilder<CamaraParallax>& t);

    /// The camera on the same object, taken on creation when unset.
    Ref<Camera> cam;
    /// The box collider on the same object, taken on creation when unset.
    Ref<BoxCollider2D> camBox;
    /// The view's width and height, world units.
    float sizeX = 0;
    float sizeY = 0;
    /// The picture's width over its height, in pixels.
    float ratio = 0;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace ember
