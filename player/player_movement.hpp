#pragma once
#include <cstdint>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"
#include "platform/input/input_action_ref.hpp"

namespace ember {

class Animator;
class BoxCollider2D;
class Foot;
class InputAction;
class InputSystem;
class ParticleSystem;
class Rigidbody2D;
class varValues;
template <class T>
class TypeBuilder;

/// The player's controller: running, ground, coyote, air and wall jumps, jump cut, dash, facing,
/// animator parameters, dust, footsteps and riding moving platforms.
class PlayerMovement final : public Behaviour {
public:
    /// Below this input magnitude the sprite does not turn.
    static constexpr float kDeadZone = 0.01f;
    /// Scale magnitude of the small player variant.
    static constexpr float kSmallScale = 0.23f;
    /// Gravity scale of ordinary movement.
    static constexpr float kMoveGravity = 7;
    /// How far the ground and wall casts reach, world units.
    static constexpr float kCastDistance = 0.1f;

    Ref<varValues> VarsValues;  ///< gives speed and jumpPower on start
    Ref<Foot> foot;             ///< among the player's children
    float speed = 0;            ///< world units per second per unit of input
    float jumpPower = 0;        ///< upward speed of a jump, world units per second
    LayerMask groundLayer;
    LayerMask wallLayer;
    Ref<Rigidbody2D> body;
    Ref<Animator> anim;
    Ref<BoxCollider2D> boxCollider;
    Vector2 movementInput{0, 0};  ///< this frame's movement action; only x is used
    Ref<ParticleSystem> dust;
    AssetRef<AudioClip> jumpSound;
    float coyoteTime = 0;     ///< seconds a ground jump stays allowed after leaving the ground
    float coyoteCounter = 0;  ///< seconds of grace left; may go below 0
    int extraJumps = 0;       ///< jumps allowed in the air before landing
    int jumpCounter = 0;      ///< air jumps left
    float wallJumpX = 0;      ///< horizontal part of the wall-jump force
    float wallJumpY = 0;      ///< vertical part of the wall-jump force
    float dashVelocity = 0;   ///< world units per second
    float dashTime = 0;       ///< seconds
    float gravity = 0;        ///< the body's gravity scale on start, restored after a dash
    bool doDash = true;       ///< a dash may start
    bool doMove = true;       ///< ordinary movement applies; false during a dash
    InputActionRef movement;  ///< the 2D movement action ("move")
    InputActionRef jump;      ///< the jump button action ("jump")
    /// Also dashes, besides the B key, so a gamepad can ("dash"); unset: the B key alone.
    InputActionRef dash;
    float jumpForce = 15;     ///< read by nothing
    float jumpTime = 0.5f;    ///< read by nothing

    static void Describe(TypeBuilder<PlayerMovement>& t);
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    /// Standing still on the ground, off any wall.
    bool canAttack();
    /// Starts the dust puff.
    void Dust();
    /// A footfall (animation events): plays the footstep while grounded.
    void steep();
    /// The jump action's performed callback.
    void PerformJump(const InputAction& context);
    /// A ground, coyote, air or wall jump, whichever applies; none when nothing is left.
    void Jump();
    /// Pushes the player up and away from the wall it faces.
    void WallJump();
    /// Box cast of the collider straight down against groundLayer.
    bool isGrounded() const;
    /// Box cast of the collider towards the side the sprite faces against wallLayer.
    bool onWall() const;

private:
    void Face(float x);
    void SetHorizontalVelocity(float vx);
    bool Cast(Vector2 direction, LayerMask mask) const;
    Routine Dash();
    /// The jump button let go this frame: the Space key, or anything else holding the jump action.
    bool JumpReleased(const InputSystem* input) const;
    bool DashPressed(const InputSystem* input) const;

    InputAction* jumpAction_ = nullptr;  // where PerformJump is subscribed, while enabled
    std::uint64_t jumpSubscription_ = 0;
};

}  // namespace ember
