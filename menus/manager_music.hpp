#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioMusic;
class SceneObject;
template <class T>
class TypeBuilder;

/// Makes sure the menu music object exists: finds the one kept from an earlier menu scene, or
/// makes one from the template, tags it "GameMusic" and keeps it across scene loads.
class ManagerMusic final : public Behaviour {
public:
    /// The music object to copy when none exists; a template (under an inactive holder).
    Ref<SceneObject> persistentObjectPrefab;
    /// The music object found or made.
    Ref<SceneObject> persistentObjectInstance;
    /// Its AudioMusic.
    Ref<AudioMusic> audioMusicInstance;

    static void Describe(TypeBuilder<ManagerMusic>& t);
    void OnCreate() override;
};

}  // namespace ember
