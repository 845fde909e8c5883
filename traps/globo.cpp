/*
 * Each frame sets the balloon's height from a sine of game time, then steps it sideways and turns
 * it at the ends of a range around the position taken on start. Both steps read and write the same
 * transform but change different axes, so neither disturbs the other.
 */
#include "traps/globo.hpp"

#include <cmath>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"

namespace ember {

void Globo::Describe(TypeBuilder<Globo>& t) {
    t.Field("speed", &Globo::speed)
        .Field("amplitude", &Globo::amplitude)
        .Field("frequency", &Globo::frequency)
        .Field("horizontalRange", &Globo::horizontalRange)
        .Field("startPos", &Globo::startPos)
        .Field("movingRight", &Globo::movingRight)
        .Field("anim", &Globo::anim)
        .Method("Explode", &Globo::Explode)
        .Method("Deactivate", &Globo::Deactivate);
}

void Globo::OnStart() {
    anim = GetObject().GetComponent<Animator>();
    startPos = GetTransform().Position();
}

void Globo::OnFrame() {
    Bob();
    Drift();
}

// The phase is the game's clock, not the balloon's age: balloons of one frequency bob together.
void Globo::Bob() {
    Vector3 position = GetTransform().Position();
    double t = GetWorld().Clock().GameTime();
    // Computed afresh from startPos, never added up, so the height cannot creep: with startPos.y 2
    // and amplitude 1 it stays between 1 and 3.
    position.y = startPos.y + static_cast<float>(std::sin(t * frequency)) * amplitude;
    GetTransform().SetPosition(position);
}

void Globo::Drift() {
    float step = speed * GetWorld().Clock().FrameTime();
    Vector3 position = GetTransform().Position();
    position.x += movingRight ? step : -step;
    GetTransform().SetPosition(position);
    // Sets the direction instead of flipping it, so a balloon still past the edge after a shorter
    // step is not sent outward again.
    if (position.x >= startPos.x + horizontalRange) {
        movingRight = false;
    } else if (position.x <= startPos.x - horizontalRange) {
        movingRight = true;
    }
}

void Globo::Explode() {
    if (anim) anim->SetTrigger("Explode");
}

void Globo::Deactivate() { GetObject().SetActive(false); }

EMBER_REGISTER_COMPONENT(Globo);

}  // namespace ember
