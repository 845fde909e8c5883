#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

namespace ember {

class Collider;
class SceneObject;
template <class T>
class TypeBuilder;

/// Sends the player to `portalDestination` half a second after it steps in. A portal that the
/// player has just been sent to (the destination or an object above it carries one) ignores the
/// player for `cooldown` seconds, so a pair whose exits lie in each other's mouths does not throw
/// the player back and forth for ever; one portal has at most one jump pending.
class Portal final : public Behaviour {
public:
    static constexpr float kTeleportDelay = 0.5f;

    Ref<SceneObject> portalDestination;  ///< where the player is sent (its x and y; z becomes 0)
    AssetRef<AudioClip> teleportSfx;     ///< played once on the shared sound manager's source
    Ref<SceneObject> player;             ///< found on start by the tag "Player"
    float cooldown = 1;                  ///< seconds an arrival portal ignores the player

    static void Describe(TypeBuilder<Portal>& t);
    void OnStart() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    Routine Teleport();
    /// True while this portal ignores the player (a jump is pending, or one just arrived here).
    bool Resting() const;

private:
    void RestUntil(double gameTime);

    bool pending_ = false;
    double restingUntil_ = -1;
};

}  // namespace ember
