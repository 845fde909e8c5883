/*
 * Runs a platform through a cycle of standing, flashing and being away. OnFrame measures equal
 * periods and, at the end of each, either starts Flash or brings the platform back, depending on
 * whether it is switched on. Flash runs alongside the timer and does the actual switching off.
 */
#include "traps/disappear.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void Disappear::Describe(TypeBuilder<Disappear>& t) {
    t.Field("platform", &Disappear::platform).Required()
        .Field("spriteRend", &Disappear::spriteRend)
        .Field("secondsCounter", &Disappear::secondsCounter)
        .Field("objectChildren", &Disappear::objectChildren)
        .Field("parent", &Disappear::parent)
        .Field("secondsToCount", &Disappear::secondsToCount)
        .Field("crumbleSfx", &Disappear::crumbleSfx)
        .Field("returnSfx", &Disappear::returnSfx);
}

void Disappear::OnStart() {
    if (platform) spriteRend.Reset(platform->GetComponent<SpriteRenderer>());
}

void Disappear::OnFrame() {
    if (!platform) return;
    secondsCounter += GetWorld().Clock().FrameTime();
    if (secondsCounter < secondsToCount) return;
    if (platform->ActiveSelf()) {
        SoundManager::PlayShared(crumbleSfx);
        StartRoutine(Flash());
    } else {
        SoundManager::PlayShared(returnSfx);
        platform->SetActive(true);
    }
    // Restarts as the flashing begins, not when the platform vanishes: with a period of 5, it
    // flashes at 5, vanishes at about 7 and returns at about 10. The period must be longer than
    // the flashing, or the next check finds the platform still on and starts a second Flash.
    secondsCounter = 0;
}

Routine Disappear::Flash() {
    // 2 seconds over 3 flashes of two halves gives about 0.33 seconds per colour.
    constexpr float kHalfFlash = kFlashSeconds / (kFlashes * 2);
    for (int i = 0; i < kFlashes; ++i) {
        if (spriteRend) spriteRend->color = Color{1, 0, 0, 0.5f};
        co_await WaitSeconds(kHalfFlash);
        if (spriteRend) spriteRend->color = Color{1, 1, 1, 1};
        co_await WaitSeconds(kHalfFlash);
    }
    // Checked again because the platform may have gone during the waits.
    if (!platform) co_return;
    Transform& deck = platform->GetTransform();
    if (deck.ChildCount() > 0) {
        Transform& rider = deck.GetChild(0);
        objectChildren.Reset(&rider.GetObject());
        rider.SetParent(parent.Get());
    }
    platform->SetActive(false);
}

EMBER_REGISTER_COMPONENT(Disappear);

}  // namespace ember
