/*
 * Sizes the box collider to the camera's view again each frame, so it follows changes of zoom or
 * aspect. Nothing happens while either reference is missing.
 */
#include "player/camara_parallax.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/camera.hpp"

namespace ember {

void CamaraParallax::Describe(TypeBuilder<CamaraParallax>& t) {
    t.Field("cam", &CamaraParallax::cam)
        .Field("camBox", &CamaraParallax::camBox)
        .Field("sizeX", &CamaraParallax::sizeX)
        .Field("sizeY", &CamaraParallax::sizeY)
        .Field("ratio", &CamaraParallax::ratio);
}

void CamaraParallax::OnCreate() {
    if (!cam) cam = GetObject().GetComponent<Camera>();
    if (!camBox) camBox = GetObject().GetComponent<BoxCollider2D>();
}

void CamaraParallax::OnFrame() {
    if (!cam || !camBox) return;
    // orthographicSize counts as half the view's height here: 5 with a ratio of 1.5 gives a 15 by
    // 10 box.
    sizeY = 2 * cam->orthographicSize;
    ratio = cam->Aspect();
    sizeX = sizeY * ratio;
    camBox->size = Vector2(sizeX, sizeY);
}

EMBER_REGISTER_COMPONENT(CamaraParallax);

}  // namespace ember
