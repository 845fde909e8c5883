/*
 * Compares the object's tag with a fixed list; both shot classes ask this before counting a
 * contact as a hit.
 */
#include "enemies/enemy_shot_pass_through.hpp"

#include <array>
#include <string_view>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"

namespace ember {
namespace {

// Any tag not listed, the player's included, stops a shot. Keep the size equal to the number of
// entries.
constexpr std::array<std::string_view, 13> kPassThrough = {
    tags::kChest1, tags::kChest2,  tags::kChest3,     tags::kCoin,    tags::kCheckpoint,
    tags::kHealthCollectible,      tags::kTraps,      tags::kStarChest, tags::kFan,
    tags::kBalloon, tags::kActiveZone, tags::kJeweler, tags::kBoxFireTrap,
};

}  // namespace

bool EnemyShotPassesThrough(const SceneObject& other) {
    for (std::string_view tag : kPassThrough) {
        if (other.CompareTag(tag)) return true;
    }
    return false;
}

}  // namespace ember
