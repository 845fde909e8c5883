#include "menus/dont_dentroy.hpp"

#include "menus/menu_music_scenes.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"

namespace ember {

void dontDentroy::Describe(TypeBuilder<dontDentroy>&) {}

void dontDentroy::OnCreate() {
    World& world = GetWorld();
    // The first music object stays; a newcomer goes at the end of the frame, so its track never
    // starts over the one already playing.
    if (world.FindAllWithTag(tags::kGameMusic).size() > 1) world.Destroy(GetObject());
    world.KeepAcrossLoads(GetObject());
}

void dontDentroy::OnFrame() {
    const SceneManager* scenes = GetWorld().Find<SceneManager>();
    if (scenes && !IsMenuMusicScene(scenes->ActiveSceneName())) GetWorld().Destroy(GetObject());
}

EMBER_REGISTER_COMPONENT(dontDentroy);

}  // namespace ember
