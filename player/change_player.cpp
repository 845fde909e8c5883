/*
 * Reads the stored skin index once, on creation, and switches on the player object at that
 * position in the list.
 */
#include "player/change_player.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "save/store_keys.hpp"

namespace ember {

void changePlayer::Describe(TypeBuilder<changePlayer>& t) {
    t.Field("player", &changePlayer::player);
}

void changePlayer::OnCreate() {
    const int skin = GetWorld().Get<Store>().GetInt(keys::kEquipedSkin, 0);
    for (std::size_t i = 0; i < player.size(); ++i) {
        // Empty entries are skipped; an index outside the list matches nothing and leaves all
        // objects off.
        if (SceneObject* object = player[i].Get()) object->SetActive(static_cast<int>(i) == skin);
    }
}

EMBER_REGISTER_COMPONENT(changePlayer);

}  // namespace ember
