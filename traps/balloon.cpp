/*
 * Releases copies of a template after random waits. OnFrame counts up to the current wait, calls
 * Release, then draws the next wait; Release picks the x position and passes balloonSpeed on to
 * the copy's BalloonPlayer, which does the climbing.
 */
#include "traps/balloon.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/random.hpp"
#include "traps/balloon_player.hpp"

namespace ember {

void Balloon::Describe(TypeBuilder<Balloon>& t) {
    t.Field("balloonPrefab", &Balloon::balloonPrefab)
        .Field("balloonSpeed", &Balloon::balloonSpeed)
        .Field("minDistance", &Balloon::minDistance)
        .Field("maxDistance", &Balloon::maxDistance)
        .Field("timeSinceLastBalloon", &Balloon::timeSinceLastBalloon)
        .Field("distanceToNextBalloon", &Balloon::distanceToNextBalloon)
        .Field("left", &Balloon::left)
        .Field("right", &Balloon::right);
}

void Balloon::OnFrame() {
    timeSinceLastBalloon += GetWorld().Clock().FrameTime();
    // With the default values, 3 is already beyond 0, so the first balloon leaves on the first
    // frame.
    if (timeSinceLastBalloon > distanceToNextBalloon) {
        Release();
        timeSinceLastBalloon = 0;
        distanceToNextBalloon = GetWorld().Get<Random>().Range(minDistance, maxDistance);
    }
}

void Balloon::Release() {
    Vector3 source = GetTransform().Position();
    float leftX = left ? left->Position().x : source.x;
    float rightX = right ? right->Position().x : source.x;
    // The range is relative to the source: at x 10 with markers at 7 and 14 it draws from -3 to 4,
    // and an offset of 2 gives x 12.
    float offset = GetWorld().Get<Random>().Range(leftX - source.x, rightX - source.x);
    if (!balloonPrefab) return;
    SceneObject& balloon =
        GetWorld().Clone(*balloonPrefab, Vector3(source.x + offset, source.y, 0), Quaternion(1, 0, 0, 0));
    if (auto* rising = balloon.GetComponent<BalloonPlayer>()) rising->speed = balloonSpeed;
}

EMBER_REGISTER_COMPONENT(Balloon);

}  // namespace ember
