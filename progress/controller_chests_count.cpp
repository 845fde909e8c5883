#include "progress/controller_chests_count.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/type_registry.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/text_label.hpp"
#include "player/var_values.hpp"
#include "save/store_keys.hpp"

namespace ember {
namespace {

void Show(const Ref<TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string OfTotal(int count, int total) {
    return std::to_string(count) + " / " + std::to_string(total);
}

int CountTagged(const World& world, std::string_view tag) {
    return static_cast<int>(world.FindAllWithTag(tag).size());
}

}  // namespace

void ControllerChestsCount::Describe(TypeBuilder<ControllerChestsCount>& t) {
    t.Field("VarsValues", &ControllerChestsCount::VarsValues)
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
        .Field("levelIndex", &ControllerChestsCount::levelIndex)
        .Method("UpdateChest", &ControllerChestsCount::UpdateChest)
        .Method("updateCoin", &ControllerChestsCount::updateCoin);
}

void ControllerChestsCount::OnStart() {
    totalCoin = 0;
    const World& world = GetWorld();
    chest1Total = CountTagged(world, tags::kChest1);
    chest2Total = CountTagged(world, tags::kChest2);
    chest3Total = CountTagged(world, tags::kChest3);
    coinCount = CountTagged(world, tags::kCoin);
    Show(chest1, "0 / " + std::to_string(chest1Total));
    Show(chest2, "0 / " + std::to_string(chest2Total));
    Show(chest3, "0 / " + std::to_string(chest3Total));
    Show(coin, "0");
}

void ControllerChestsCount::UpdateChest(int chestNumber) {
    int* counts[] = {&chest1Count, &chest2Count, &chest3Count};
    if (chestNumber >= 1 && chestNumber <= 3) {
        int& count = *counts[chestNumber - 1];
        ++count;
        GetWorld().Get<Store>().SetInt(keys::RunChestKey(chestNumber, levelIndex), count);
    }
    ShowChests();
}

void ControllerChestsCount::ShowChests() {
    Show(chest1, OfTotal(chest1Count, chest1Total));
    Show(chest2, OfTotal(chest2Count, chest2Total));
    Show(chest3, OfTotal(chest3Count, chest3Total));
}

void ControllerChestsCount::updateCoin() {
    totalCoin += CoinWorth();
    Show(coin, std::to_string(totalCoin));
    GetWorld().Get<Store>().SetInt(keys::RunCoinsKey(levelIndex), totalCoin);
}

int ControllerChestsCount::CoinWorth() const {
    const varValues* values = VarsValues.Get();
    if (!values) {
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": field ControllerChestsCount.VarsValues: not set; a coin is worth 1");
        return 1;
    }
    // Only the whole part of the reward counts: 0.5 adds nothing, 1.5 adds one.
    return 1 + static_cast<int>(values->coinReward);
}

EMBER_REGISTER_COMPONENT(ControllerChestsCount);

}  // namespace ember
