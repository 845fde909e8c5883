/*
 * Keeps the running tally of one level's chests and coins. Start-up counts the tagged objects to
 * get the totals; after that UpdateChest and updateCoin raise a member, rewrite the labels and put
 * the new tally in the store under keys built from levelIndex. The members lead and the store
 * follows: no count is read back here. UiHandlerLevel reads those keys when the level ends, so
 * both components need the same levelIndex.
 */
#include "progress/controller_chests_count.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/text_label.hpp"
#include "player/var_values.hpp"
#include "progress/count_labels.hpp"
#include "save/store_keys.hpp"

namespace ember {

void ControllerChestsCount::Describe(TypeBuilder<ControllerChestsCount>& t) {
    t.Field("VarsValues", &ControllerChestsCount::VarsValues).Required()
        .Field("chest1", &ControllerChestsCount::chest1)
        .Field("chest2", &ControllerChestsCount::chest2)
        .Field("chest3", &ControllerChestsCount::chest3)
        .Field("coin", &ControllerChestsCount::coin)
        .Field("chest1Count", &ControllerChestsCount::chest1Count)
        .Field("chest2Count", &ControllerChestsCount::chest2Count)
        .Field("chest3Count", &ControllerChestsCount::chest3Count)
        .Field("chest1Total", &ControllerChestsCount::chest1Total)
        .Field("chest2Total", &ControllerChestsCount::chest2Total)
        .Field("chest3Total", &ControllerChestsCount::chest3Total)
        .Field("coinCount", &ControllerChestsCount::coinCount)
        .Field("totalCoin", &ControllerChestsCount::totalCoin)
        .Field("levelIndex", &ControllerChestsCount::levelIndex).Required()
        .Method("UpdateChest", &ControllerChestsCount::UpdateChest)
        .Method("updateCoin", &ControllerChestsCount::updateCoin);
}

void ControllerChestsCount::OnStart() {
    totalCoin = 0;
    const World& world = GetWorld();
    // Counted once, so a chest that leaves the scene during the run still belongs to the total
    // shown.
    chest1Total = count_labels::CountTagged(world, tags::kChest1);
    chest2Total = count_labels::CountTagged(world, tags::kChest2);
    chest3Total = count_labels::CountTagged(world, tags::kChest3);
    coinCount = count_labels::CountTagged(world, tags::kCoin);
    // This sets labels only; the stored run keys are zeroed by UiHandlerLevel::OnCreate.
    count_labels::Show(chest1, count_labels::OfTotal(0, chest1Total));
    count_labels::Show(chest2, count_labels::OfTotal(0, chest2Total));
    count_labels::Show(chest3, count_labels::OfTotal(0, chest3Total));
    count_labels::Show(coin, "0");
}

void ControllerChestsCount::UpdateChest(int chestNumber) {
    // The order must follow the kinds: chest number 2 picks entry 1, which is chest2Count.
    int* counts[] = {&chest1Count, &chest2Count, &chest3Count};
    if (chestNumber >= 1 && chestNumber <= 3) {
        int& count = *counts[chestNumber - 1];
        ++count;
        // Writes the whole count, not a step: the second chest of a kind stores 2, whatever the
        // key held before.
        GetWorld().Get<Store>().SetInt(keys::RunChestKey(chestNumber, levelIndex), count);
    }
    ShowChests();
}

void ControllerChestsCount::ShowChests() {
    count_labels::Show(chest1, count_labels::OfTotal(chest1Count, chest1Total));
    count_labels::Show(chest2, count_labels::OfTotal(chest2Count, chest2Total));
    count_labels::Show(chest3, count_labels::OfTotal(chest3Count, chest3Total));
}

void ControllerChestsCount::updateCoin() {
    // The reward's fraction is dropped for each coin, not from the sum: with a reward of 1.5, four
    // coins add 2 each and give 8, not 10.
    totalCoin += CoinWorth();
    count_labels::Show(coin, std::to_string(totalCoin));
    GetWorld().Get<Store>().SetInt(keys::RunCoinsKey(levelIndex), totalCoin);
}

int ControllerChestsCount::CoinWorth() const {
    const varValues* values = VarsValues.Get();
    if (!values) {
        // Reported again at each pickup while the field is unset; the coin still counts.
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": field ControllerChestsCount.VarsValues: not set; a coin is worth 1");
        return 1;
    }
    // Only the whole part of the reward counts: 0.5 adds nothing, 1.5 adds one.
    return 1 + static_cast<int>(values->coinReward);
}

EMBER_REGISTER_COMPONENT(ControllerChestsCount);

}  // namespace ember
