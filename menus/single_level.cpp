/*
 * Overwrites the stored star count of one level and then loads the star panel's scene; a negative
 * level index stops the press before the store is touched.
 */
#include "menus/single_level.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "save/store_keys.hpp"

namespace ember {

void SingleLevel::Describe(TypeBuilder<SingleLevel>& t) {
    t.Field("currentStarsNum", &SingleLevel::currentStarsNum)
        .Field("levelIndex", &SingleLevel::levelIndex)
        .Method("PressStarsButton", &SingleLevel::PressStarsButton)
        .Method("BackButton", &SingleLevel::BackButton);
}

void SingleLevel::PressStarsButton(int starsNum) {
    if (levelIndex < 0) {
        // No level has a negative number; writing a key for one would only add junk to the store.
        GetWorld().GetLog().Error("SingleLevel \"" + GetObject().Path() + "\": field levelIndex: " +
                                  std::to_string(levelIndex) + " is not a level number; nothing is stored");
        // The scene is not reloaded either, so the panel stays open.
        return;
    }
    Store& store = GetWorld().Get<Store>();
    const std::string key = keys::LevelStarsKey(levelIndex);
    // Zeroing first makes the comparison below run against 0, so a lower count can replace a
    // higher one: 3 stored and 1 pressed gives 1. A press of -1 leaves 0.
    store.SetInt(key, 0);
    currentStarsNum = starsNum;
    if (store.GetInt(key, 0) < starsNum) store.SetInt(key, starsNum);
    // Read back from the store, so the log shows the kept value, not the pressed one.
    GetWorld().GetLog().Info(std::to_string(store.GetInt(key, starsNum)));
    BackButton();
}

void SingleLevel::BackButton() {
    GetWorld().Get<SceneManager>().LoadScene(kStarPanelScene);
}

EMBER_REGISTER_COMPONENT(SingleLevel);

}  // namespace ember
