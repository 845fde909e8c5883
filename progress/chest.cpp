/*
 * Opens a chest on the collect action and throws its items out over time. Trigger enter and exit
 * keep `inTrigger` current, and the action's callback checks it together with `itemPicked`. Open
 * then plays the animation, counts the chest and starts the routine that clones the items.
 * OnEnable and OnDisable start and stop listening for the action.
 */
#include "progress/chest.hpp"

#include <string_view>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_action.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/animator.hpp"
#include "platform/system/log.hpp"
#include "player/sound_manager.hpp"
#include "progress/controller_chests_count.hpp"

namespace ember {

void chest::Describe(TypeBuilder<chest>& t) {
    t.Field("chestController", &chest::chestController).Required()
        .Field("pickupSound", &chest::pickupSound)
        .Field("anim", &chest::anim)
        .Field("chestItem", &chest::chestItem)
        .Field("chestT", &chest::chestT)
        .Field("chestDelay", &chest::chestDelay)
        .Field("itemPicked", &chest::itemPicked)
        .Field("itemAmount", &chest::itemAmount)
        .Field("itemCount", &chest::itemCount)
        .Field("inTrigger", &chest::inTrigger)
        .Field("collect", &chest::collect);
}

void chest::OnStart() {
    anim.Reset(GetObject().GetComponent<Animator>());
    chestT.Reset(&GetTransform());
}

void chest::OnEnable() {
    collectSubscription_.Listen(*this, collect, [this] { PerformCollect(); });
}

void chest::OnDisable() { collectSubscription_.Stop(); }

void chest::OnTriggerEnter(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = true;
}

void chest::OnTriggerExit(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = false;
}

void chest::PerformCollect() {
    // Open sets `itemPicked` and nothing here clears it, so pressing again while items are still
    // coming out does nothing.
    if (!inTrigger || itemPicked) return;
    Open();
}

void chest::Open() {
    if (anim) anim->Play("openChest");
    CountOpened();
    itemPicked = true;
    StartRoutine(GetChestItem());
}

void chest::CountOpened() {
    const SceneObject& self = GetObject();
    const std::string_view kinds[] = {tags::kChest1, tags::kChest2, tags::kChest3};
    int kind = 0;
    // The loop ends at the first matching tag, and k is also the number given to the counter: a
    // match on kinds[1] reports 2.
    for (int k = 1; k <= 3 && kind == 0; ++k) {
        if (self.CompareTag(kinds[k - 1])) kind = k;
    }
    if (kind == 0) return;  // another tag counts nothing
    // A missing counter costs only the count; Open still goes on to throw the items out.
    if (ControllerChestsCount* counter = chestController.Get()) {
        counter->UpdateChest(kind);
    } else {
        GetWorld().GetLog().Error(self.Path() +
                                  ": field chest.chestController: not set; the chest was not counted");
    }
}

Routine chest::GetChestItem() {
    SoundManager::PlayShared(pickupSound);
    // The wait comes before each item, the first included: from a count of 0, an amount of 3 and a
    // delay of 0.5 give copies at about 0.5, 1.0 and 1.5 s. An amount of zero throws nothing.
    while (itemCount < itemAmount) {
        co_await WaitSeconds(chestDelay);
        // Ends the routine when the template is missing, so the error is not logged again for each
        // remaining item.
        if (!ThrowItem()) co_return;
        ++itemCount;
    }
}

bool chest::ThrowItem() {
    const SceneObject* item = chestItem.Get();
    if (!item) {
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": field chest.chestItem: not set; nothing thrown out");
        return false;
    }
    const Vector3 at = chestT ? chestT->Position() : GetTransform().Position();
    // The copy appears at the chest's x and 2 units higher, with z set to 0 whatever the chest's
    // own depth.
    GetWorld().Clone(*item, Vector3(at.x, at.y + 2, 0), Quaternion(1, 0, 0, 0));
    return true;
}

EMBER_REGISTER_COMPONENT(chest);

}  // namespace ember
