/*
 * Moves a cloud right each frame and destroys its object beyond the end x.
 */
#include "player/cloud_scrip.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"

namespace ember {

void cloudScrip::Describe(TypeBuilder<cloudScrip>& t) {
    t.Field("_speed", &cloudScrip::_speed).Field("_endPosX", &cloudScrip::_endPosX);
}

void cloudScrip::startFloating(float speed, float endPosX) {
    _speed = speed;
    _endPosX = endPosX;
}

void cloudScrip::OnFrame() {
    // Scaling by frame time keeps the drift independent of frame rate: speed 2 over 0.5 s moves 1
    // unit.
    GetTransform().Translate({_speed * GetWorld().Clock().FrameTime(), 0, 0}, Space::World);
    if (GetTransform().Position().x > _endPosX) GetWorld().Destroy(GetObject());
}

EMBER_REGISTER_COMPONENT(cloudScrip);

}  // namespace ember
