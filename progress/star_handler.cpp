/*
 * Turns three chest counts into a row of lit and unlit stars, with the percentage and rating rules
 * that the level result uses.
 */
#include "progress/star_handler.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "progress/level_rating.hpp"

namespace ember {

void StarHandler::Describe(TypeBuilder<StarHandler>& t) {
    t.Field("stars", &StarHandler::stars).Field("levelIndex", &StarHandler::levelIndex);
}

void StarHandler::starsAcheived(int chest1, int chest2, int chest3) {
    const rating::Rating& rated = rating::RatingFor(rating::ChestPercent(chest1, chest2, chest3));
    for (int index : rated.shown) {
        const auto at = static_cast<std::size_t>(index);
        // Nothing is switched off here, so the objects must start off. Six chests give 54.5
        // percent and switch on entries 0, 4 and 5.
        if (at < stars.size() && stars[at]) stars[at]->SetActive(true);
    }
}

EMBER_REGISTER_COMPONENT(StarHandler);

}  // namespace ember
