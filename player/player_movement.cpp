/*
 * Drives the player's Rigidbody2D from input each frame, while jumps arrive separately through the
 * action's callback. OnFrame turns the sprite, then goes through the wall hold, the dash lock and
 * ordinary running in that order, and either of the first two ends the frame early. Jump relies on
 * coyoteCounter and jumpCounter, which OnFrame refills on the ground. Dash is a routine that spans
 * frames and uses doMove to hold off ordinary running. The sprite's x scale doubles as the facing
 * direction for wall checks, wall jumps and dashes.
 */
#include "player/player_movement.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_action.hpp"
#include "platform/input/input_system.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/system/log.hpp"
#include "player/foot.hpp"
#include "player/sound_manager.hpp"
#include "player/var_values.hpp"

namespace ember {

void PlayerMovement::Describe(TypeBuilder<PlayerMovement>& t) {
    t.Field("VarsValues", &PlayerMovement::VarsValues)
        .Field("foot", &PlayerMovement::foot)
        .Field("speed", &PlayerMovement::speed)
        .Field("jumpPower", &PlayerMovement::jumpPower)
        .Field("groundLayer", &PlayerMovement::groundLayer)
        .Field("wallLayer", &PlayerMovement::wallLayer)
        .Field("body", &PlayerMovement::body)
        .Field("anim", &PlayerMovement::anim)
        .Field("boxCollider", &PlayerMovement::boxCollider)
        .Field("movementInput", &PlayerMovement::movementInput)
        .Field("dust", &PlayerMovement::dust)
        .Field("jumpSound", &PlayerMovement::jumpSound)
        .Field("coyoteTime", &PlayerMovement::coyoteTime)
        .Field("coyoteCounter", &PlayerMovement::coyoteCounter)
        .Field("extraJumps", &PlayerMovement::extraJumps)
        .Field("jumpCounter", &PlayerMovement::jumpCounter)
        .Field("wallJumpX", &PlayerMovement::wallJumpX)
        .Field("wallJumpY", &PlayerMovement::wallJumpY)
        .Field("dashVelocity", &PlayerMovement::dashVelocity)
        .Field("dashTime", &PlayerMovement::dashTime)
        .Field("gravity", &PlayerMovement::gravity)
        .Field("doDash", &PlayerMovement::doDash)
        .Field("doMove", &PlayerMovement::doMove)
        .Field("movement", &PlayerMovement::movement)
        .Field("jump", &PlayerMovement::jump)
        .Field("dash", &PlayerMovement::dash)
        .Field("jumpForce", &PlayerMovement::jumpForce)
        .Field("jumpTime", &PlayerMovement::jumpTime)
        .Method("canAttack", &PlayerMovement::canAttack)
        .Method("Dust", &PlayerMovement::Dust)
        .Method("steep", &PlayerMovement::steep);
}

void PlayerMovement::OnCreate() {
    const SceneObject& self = GetObject();
    foot.Reset(self.GetComponentInChildren<Foot>());
    body.Reset(self.GetComponent<Rigidbody2D>());
    anim.Reset(self.GetComponent<Animator>());
    boxCollider.Reset(self.GetComponent<BoxCollider2D>());
}

void PlayerMovement::OnStart() {
    const SceneObject& self = GetObject();
    foot.Reset(self.GetComponentInChildren<Foot>());
    body.Reset(self.GetComponent<Rigidbody2D>());
    anim.Reset(self.GetComponent<Animator>());
    // Taken before OnFrame overwrites the scale with kMoveGravity, so Dash has the starting value
    // to put back.
    if (body) gravity = body->gravityScale;
    if (const varValues* values = VarsValues.Get()) {
        speed = values->playerSpeed;
        jumpPower = static_cast<float>(values->playerJump);
    } else {
        GetWorld().GetLog().Error(self.Path() +
                                  ": field PlayerMovement.VarsValues: not set; speed and jump "
                                  "keep the level data's values");
    }
}

// Subscribed only while enabled, so a dead player (movement switched off) ignores the jump action.
void PlayerMovement::OnEnable() {
    // The action is kept so that OnDisable unsubscribes from the very one used here, without a
    // second lookup.
    jumpAction_ = jump.Get(GetWorld());
    if (!jumpAction_) return;
    jumpSubscription_ =
        jumpAction_->Subscribe(*this, [this](const InputAction& context) { PerformJump(context); });
}

void PlayerMovement::OnDisable() {
    if (jumpAction_) jumpAction_->Unsubscribe(jumpSubscription_);
    jumpAction_ = nullptr;
}

void PlayerMovement::OnFrame() {
    if (!body) return;
    const InputAction* move = movement.Get(GetWorld());
    movementInput = move ? move->ReadVector2() : Vector2(0, 0);
    const float x = movementInput.x;
    Face(x);
    if (x != 0) Dust();
    if (anim) {
        anim->SetBool("run", x != 0);
        anim->SetBool("grounded", isGrounded());
    }
    const InputSystem* input = GetWorld().Find<InputSystem>();
    // Read after Face, which may have set a new horizontal speed, so cutting the jump keeps that
    // speed.
    const Vector2 v = body->Velocity();
    // Letting go early shortens the jump: an upward speed of 12 drops to 6 at once. A falling
    // player is left alone.
    if (JumpReleased(input) && v.y > 0)
        body->SetVelocity({v.x, v.y * 0.5f});
    // Touching a wall cancels gravity and motion, so the player hangs there. Returning here also
    // leaves coyoteCounter and jumpCounter as they were, so a wall does not refill air jumps.
    if (onWall()) {
        body->gravityScale = 0;
        body->SetVelocity({0, 0});
        return;
    }
    // A dash sets the gravity scale to 0; going on from here would put it back to 7 in the middle
    // of the dash.
    if (!doMove) return;
    body->gravityScale = kMoveGravity;
    SetHorizontalVelocity(speed * x);
    // Air time eats into the grace period: with coyoteTime 0.2, a press 0.15 seconds after walking
    // off a ledge still counts as a ground jump.
    if (!isGrounded()) {
        coyoteCounter -= GetWorld().Clock().FrameTime();
        return;
    }
    coyoteCounter = coyoteTime;
    jumpCounter = extraJumps;
    // Reached only on the ground and off walls, so a dash cannot start in the air. `body` was
    // checked above, which is why Dash uses it unchecked until its wait.
    if (DashPressed(input) && doDash) StartRoutine(Dash());
}

bool PlayerMovement::JumpReleased(const InputSystem* input) const {
    // Space is polled directly as well, so it cuts a jump even when the jump action is not found.
    if (input && input->GetKeyboard().WasReleasedThisFrame("Space")) return true;
    const InputAction* action = jump.Get(GetWorld());
    return action && action->WasLetGoThisFrame();
}

bool PlayerMovement::DashPressed(const InputSystem* input) const {
    if (input && input->GetKeyboard().WasPressedThisFrame("B")) return true;
    if (dash.Name().empty()) return false;  // optional: level data without it dashes by B alone
    const InputAction* action = dash.Get(GetWorld());
    return action && action->WasPressedThisFrame();
}

// Turning keeps the magnitude 1 of the ordinary player; any other magnitude is the small variant.
void PlayerMovement::Face(float x) {
    if (x <= kDeadZone && x >= -kDeadZone) return;
    SetHorizontalVelocity(x * speed);
    Transform& transform = GetTransform();
    const float sx = transform.LocalScale().x;
    // The exact comparison works because this method itself writes exactly 1 or -1. With x = 0.5,
    // a scale of -0.23 becomes (0.23, 0.23, 1) and a scale of -1 becomes (1, 1, 1).
    const float size = (sx == 1 || sx == -1) ? 1.0f : kSmallScale;
    const float side = x > 0 ? 1.0f : -1.0f;
    transform.SetLocalScale(Vector3(side * size, size, 1));
}

// Callers must have checked `body`. The vertical speed is carried over so that running does not
// disturb a jump or a fall.
void PlayerMovement::SetHorizontalVelocity(float vx) {
    body->SetVelocity({vx, body->Velocity().y});
}

bool PlayerMovement::canAttack() {
    return movementInput.x == 0 && isGrounded() && !onWall();
}

void PlayerMovement::Dust() {
    if (dust) dust->Play();
}

void PlayerMovement::steep() {
    if (isGrounded() && foot) foot->playFoot();
}

void PlayerMovement::PerformJump(const InputAction& context) {
    (void)context;
    Jump();
}

void PlayerMovement::Jump() {
    Dust();
    if (!body) return;
    const bool wall = onWall();
    // With extraJumps 1, a ground jump leaves jumpCounter at 1, a press in the air takes it to 0,
    // and the next press stops here.
    if (coyoteCounter <= 0 && !wall && jumpCounter <= 0) return;
    SoundManager::PlayShared(jumpSound);
    // A wall takes priority over the other jumps and spends neither the coyote time nor an air
    // jump.
    if (wall) {
        WallJump();
        return;
    }
    const Vector2 v = body->Velocity();
    if (isGrounded() || coyoteCounter > 0) {
        body->SetVelocity({v.x, jumpPower});
    } else if (jumpCounter > 0) {
        body->SetVelocity({v.x, jumpPower});
        --jumpCounter;
    }
    // Ends the grace period, so a further press in the air has to spend an air jump instead of
    // passing as another ground jump.
    coyoteCounter = 0;
}

void PlayerMovement::WallJump() {
    const float sx = GetTransform().LocalScale().x;
    const float side = sx < 0 ? -1.0f : 1.0f;  // a zero scale counts as facing right
    // The minus sign pushes away from the faced wall: facing right with wallJumpX 300 gives -300.
    // `side` is 1 or -1, so the small variant gets the same force as the ordinary player.
    body->AddForce({-side * wallJumpX, wallJumpY}, ForceMode::Force);
}

bool PlayerMovement::isGrounded() const {
    return Cast({0, -1}, groundLayer);
}

bool PlayerMovement::onWall() const {
    // The sign of the scale picks the side, so a wall behind the player is not noticed until Face
    // turns the sprite.
    return Cast({GetTransform().LocalScale().x, 0}, wallLayer);
}

bool PlayerMovement::Cast(Vector2 direction, LayerMask mask) const {
    // Without a collider the player counts as neither grounded nor on a wall, so jumps are not
    // refilled and no dash starts.
    if (!boxCollider) return false;
    const Bounds2D bounds = boxCollider->Bounds();
    const PhysicsWorld& physics = GetWorld().Get<PhysicsWorld>();
    return static_cast<bool>(physics.BoxCast(bounds.center, bounds.size, 0, direction, kCastDistance, mask));
}

Routine PlayerMovement::Dash() {
    doDash = false;
    doMove = false;
    body->gravityScale = 0;
    // The signed scale gives the direction and also scales the speed: with dashVelocity 20, a
    // scale of -1 gives -20 and 0.23 gives 4.6.
    body->SetVelocity({dashVelocity * GetTransform().LocalScale().x, 0});
    if (anim) anim->SetTrigger("Dash");
    co_await WaitSeconds(dashTime);
    doDash = true;
    doMove = true;
    // The body may have gone during the wait, so it is checked again.
    if (body) body->gravityScale = gravity;
}

void PlayerMovement::OnCollisionEnter(const Collision& collision) {
    // As a child of the platform, the player is carried along by its movement.
    if (collision.GetObject().CompareTag(tags::kMovingPlatform)) {
        GetTransform().SetParent(&collision.GetTransform());
    }
}

// Any exit lets go, a wall's included: a player who touches a wall on a platform rides on unparented.
void PlayerMovement::OnCollisionExit(const Collision& collision) {
    (void)collision;
    GetTransform().SetParent(nullptr);
}

EMBER_REGISTER_COMPONENT(PlayerMovement);

}  // namespace ember
