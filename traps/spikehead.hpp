#pragma once
#include <vector>

#include "enemies/enemy_damage.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/math.hpp"

namespace ember {

class Animator;
class Collider;
template <class T>
class TypeBuilder;

/// A spiked block that watches along its four axes and, once rested, slams towards the player who
/// crosses one of them within `range`, until its trigger touches anything. It hurts the player
/// as EnemyDamage does.
class Spikehead final : public EnemyDamage {
public:
    float speed = 0;                    ///< the slam moves destination * speed per second
    float range = 0;                    ///< how far it looks, and the slam vector's length
    float checkDelay = 0;               ///< seconds of rest after a slam begins
    LayerMask playerLayer{};            ///< what counts as the player for the look-out
    Vector3 destination{0, 0, 0};       ///< the slam vector
    float checkTimer = 0;               ///< seconds rested since the last slam began
    bool attaking = false;              ///< a slam is under way
    /// Right, left, up, down times range, in the world; four from the start.
    std::vector<Vector3> directions = std::vector<Vector3>(4, Vector3(0, 0, 0));
    AssetRef<AudioClip> impactSound;    ///< played when a slam ends against something
    Ref<Animator> anim;                 ///< optional; its bool "slam" follows `attaking`

    static void Describe(TypeBuilder<Spikehead>& t);
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void CalculateDirections();
    void CheckForPlayer();
    void Stop();
};

}  // namespace ember
