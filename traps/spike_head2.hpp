#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
class Health;
class Transform;
class varValues;
struct Collision;
template <class T>
class TypeBuilder;

/// A spiked weight hanging over the player's path: it drops once the player comes within
/// `detectionDistance` and stays where it lands. It hurts the player it hits.
class SpikeHead2 final : public Behaviour {
public:
    static constexpr float kGroundProbe = 0.5f;  ///< how far under itself it looks for the ground

    Ref<Transform> player;          ///< found on start by the tag "Player"
    float detectionDistance = 5;
    float dropSpeed = 2;            ///< units per second
    LayerMask groundLayer{};        ///< what it lands on
    Ref<varValues> VarsValues;      ///< the damage is its damageEnenemy
    bool isDropping = false;
    Ref<Health> playerHealth;       ///< remembered at each hit
    bool activeSfx = false;         ///< the drop sound has played (once in the head's life)
    Ref<AudioSource> fireballSound; ///< the drop sound
    bool landed = false;            ///< it has come down on the ground

    static void Describe(TypeBuilder<SpikeHead2>& t);
    void OnStart() override;
    void OnFixedStep() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace ember
