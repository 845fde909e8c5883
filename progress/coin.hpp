#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Collider;
class ControllerChestsCount;
template <class T>
class TypeBuilder;

/// A fixed coin: the player takes it by touching its trigger.
class coin final : public Behaviour {
public:
    AssetRef<AudioClip> pickupSound;
    Ref<ControllerChestsCount> chest;  ///< the level's counter

    static void Describe(TypeBuilder<coin>& t);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
