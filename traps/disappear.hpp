#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

namespace ember {

class SceneObject;
class SpriteRenderer;
class Transform;
template <class T>
class TypeBuilder;

/// A platform that stays `secondsToCount` seconds, flashes red for 2 seconds, vanishes, and comes
/// back `secondsToCount` seconds after the flashing began. Whatever rides on it (its first child)
/// is put under `parent` as it vanishes, so a player standing on it drops instead of vanishing
/// with it. Put this on an object other than the platform: switching the platform off would stop it.
class Disappear final : public Behaviour {
public:
    static constexpr int kFlashes = 3;
    static constexpr float kFlashSeconds = 2;

    Ref<SceneObject> platform;          ///< what vanishes
    Ref<SpriteRenderer> spriteRend;     ///< the platform's, taken on start
    float secondsCounter = 0;           ///< seconds since the last switch
    Ref<SceneObject> objectChildren;    ///< the object last taken off the platform
    Ref<Transform> parent;              ///< where that object goes (the scene's root when empty)
    float secondsToCount = 0;           ///< the period of the cycle
    AssetRef<AudioClip> crumbleSfx;     ///< played as the flashing begins
    AssetRef<AudioClip> returnSfx;      ///< played as the platform comes back

    static void Describe(TypeBuilder<Disappear>& t);
    void OnStart() override;
    void OnFrame() override;

    Routine Flash();
};

}  // namespace ember
