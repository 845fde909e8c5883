#include "menus/intro_story_gate.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "save/store_keys.hpp"

namespace ember {

void IntroStoryGate::Describe(TypeBuilder<IntroStoryGate>& t) {
    t.Field("levelIndex", &IntroStoryGate::levelIndex);
}

void IntroStoryGate::OnCreate() {
    Store& store = GetWorld().Get<Store>();
    const bool chosen = store.GetInt(keys::kActualLvl, 0) == levelIndex;
    if (!chosen || store.GetInt(keys::kIntroStorySeen, 0) != 0) {
        GetObject().SetActive(false);
        return;
    }
    // Told once: a restart or a later visit goes straight to the level.
    store.SetInt(keys::kIntroStorySeen, 1);
}

EMBER_REGISTER_COMPONENT(IntroStoryGate);

}  // namespace ember
