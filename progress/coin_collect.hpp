#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Collider;
class ControllerChestsCount;
class Rigidbody2D;
struct Collision;
template <class T>
class TypeBuilder;

/// A coin that may have a body of its own (one thrown out of a chest), or one of the coins of a
/// star chest: taking one of those removes the star chest with every coin still in it.
class CoinCollect final : public Behaviour {
public:
    AssetRef<AudioClip> pickupSound;
    Ref<ControllerChestsCount> chest;  ///< the level's counter
    Ref<Rigidbody2D> rb;               ///< the coin's own body, if it has one; taken on creation

    static void Describe(TypeBuilder<CoinCollect>& t);
    void OnCreate() override;
    /// A coin with a body is taken when it hits the player.
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
