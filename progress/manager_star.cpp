/*
 * Shows the star total by adding up the stored rating of each level on every frame, so a changed
 * rating appears without a call from whoever stored it. It only reads the store.
 */
#include "progress/manager_star.hpp"

#include <string>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"
#include "progress/level_rating.hpp"
#include "save/store_keys.hpp"

namespace ember {

void ManagerStar::Describe(TypeBuilder<ManagerStar>& t) {
    t.Field("starsText", &ManagerStar::starsText).Method("UpdateStarsUI", &ManagerStar::UpdateStarsUI);
}

void ManagerStar::OnFrame() {
    UpdateStarsUI();
}

void ManagerStar::UpdateStarsUI() {
    const Store& store = GetWorld().Get<Store>();
    int sum = 0;
    // A level without a stored rating adds 0: ratings of 3 and 2 alone show as "5/39".
    for (int level = 1; level <= rating::kLevels; ++level) sum += store.GetInt(keys::LevelStarsKey(level), 0);
    if (starsText) {
        starsText->SetText(std::to_string(sum) + "/" + std::to_string(rating::kLevels * rating::kMaxStars));
    }
}

EMBER_REGISTER_COMPONENT(ManagerStar);

}  // namespace ember
