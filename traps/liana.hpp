#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/pivot_swing.hpp"
#include "platform/input/action_subscription.hpp"
#include "platform/input/input_action_ref.hpp"

namespace ember {

class Collider;
class Rigidbody2D;
class Transform;
template <class T>
class TypeBuilder;

/// A liana that catches the player and swings while it hangs on. It hangs from `startPoint` and
/// swings about it in the plane of the level; the player holds on where it grabbed and lets go
/// with the jump action (or by leaving the liana's trigger).
class Liana final : public Behaviour {
public:
    Ref<Transform> startPoint;   ///< the top, where the liana hangs from
    Ref<Transform> endPoint;     ///< the bottom end
    float swingSpeed = 1;        ///< angular frequency of the swing, radians per second
    float maxSwingAngle = 45;    ///< amplitude, degrees
    bool isSwinging = false;
    InputActionRef jump;         ///< lets go
    float letGoSpeed = 12;       ///< upward speed of the player when it lets go with a jump
    AssetRef<AudioClip> grabSfx; ///< played through the shared sound manager as it catches the player

    static void Describe(TypeBuilder<Liana>& t);
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The swing's angle `seconds` after the grab, for a swing that began towards `direction`.
    float AngleAt(double seconds, float direction) const;
    /// Lets go of the player: unparented, upright, thrown up at `letGoSpeed`.
    void LetGo();

private:
    void Hold();
    void EndSwing();

    PivotSwing swing_;
    Ref<Transform> rider_;
    Ref<Rigidbody2D> riderBody_;
    Vector3 grip_{0, 0, 0};   // the rider's position in the liana's own frame
    double grabbedAt_ = 0;
    float direction_ = 1;
    ActionSubscription jumpSubscription_;
};

}  // namespace ember
