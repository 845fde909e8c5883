#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/input/action_subscription.hpp"
#include "platform/input/input_action_ref.hpp"

namespace ember {

class SceneObject;
class Transform;
template <class T>
class TypeBuilder;

/// A movable box (pushed about by physics) that the player standing next to it sends back to
/// where it started with the collect action; a hint shows over it while the player is close.
class BaseBox2 final : public Behaviour {
public:
    /// Where the hint shows, from the box's position.
    static constexpr float kHintOffset = 2;

    LayerMask playerLayer{};
    Vector2 position{0, 0};          ///< the box's local position on start: its home
    float detectionWidth = 1;
    float detectionLength = 1;
    float gizmoOffsetX = 0;          ///< the area's centre from the box, turned with it
    float gizmoOffsetY = 0;
    Ref<SceneObject> vigneteObject;  ///< the hint
    InputActionRef collect;
    bool inTrigger = false;          ///< the player was next to the box at the last test
    Ref<Transform> boxTransform;     ///< its own, taken on start
    AssetRef<AudioClip> homeSfx;     ///< played through the shared sound manager as it goes home

    static void Describe(TypeBuilder<BaseBox2>& t);
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// True (and inTrigger set) when the first collider on the player's layers in the area around
    /// the box is tagged "Player".
    bool PlayerInSight();
    /// The collect action's performed callback: home again when the player is next to the box.
    void PerformCollect();

private:
    ActionSubscription collectSubscription_;
};

}  // namespace ember
