/*
 * Looks for the music object by tag and clones the template only when none is found, so returning
 * to a menu scene does not start a second one.
 */
#include "menus/manager_music.hpp"

#include "menus/audio_music.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {

void ManagerMusic::Describe(TypeBuilder<ManagerMusic>& t) {
    t.Field("persistentObjectPrefab", &ManagerMusic::persistentObjectPrefab)
        .Field("persistentObjectInstance", &ManagerMusic::persistentObjectInstance)
        .Field("audioMusicInstance", &ManagerMusic::audioMusicInstance);
}

void ManagerMusic::OnCreate() {
    World& world = GetWorld();
    SceneObject* music = world.FindWithTag(tags::kGameMusic);
    if (!music) {
        if (!persistentObjectPrefab) {
            world.GetLog().Warning("ManagerMusic \"" + GetObject().Path() +
                                   "\": field persistentObjectPrefab: not set and no music object exists, "
                                   "so no menu music plays");
            return;
        }
        music = &world.Clone(*persistentObjectPrefab);
        // The tag is what the search above looks for, so the next ManagerMusic finds this copy
        // instead of making another.
        music->SetTag(std::string(tags::kGameMusic));
        world.KeepAcrossLoads(*music);
    }
    // Both paths meet here, so the two fields are filled whether the object was found or made.
    persistentObjectInstance = music;
    audioMusicInstance = music->GetComponent<AudioMusic>();
}

EMBER_REGISTER_COMPONENT(ManagerMusic);

}  // namespace ember
