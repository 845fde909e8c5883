#!/usr/bin/env python3
"""Writes the enemies' prefabs under data/prefabs/enemies/: the knight (melee), the archer (ranged,
with its pool of bolts), the bomber (thrower, with its two bombs), the spikeball (simple mover), and
the shots on their own: Bolt, Arrow (the arrow trap's pool), Bomb and EnemyFireball (the template the
goblin and the first boss copy).

    python3 tools/levels/make_prefabs_enemies.py

What a level must give each instance by override (the tuning object is Level/Actors/Players/Tuning,
the player the object tagged "Player" under Level/Actors/Players):

  enemies/Knight    "Body:Health.VarsValues", "Body:MeleeEnemy.VarsValues",
                    "Body/Hurtbox:EnemyDamage.VarsValues"
  enemies/Archer    "Body:Health.VarsValues", "Body/Hurtbox:EnemyDamage.VarsValues"
  enemies/Bomber    "Body:Health.VarsValues", "Body/Hurtbox:EnemyDamage.VarsValues",
                    "BombRight:EnemyDamage.VarsValues", "BombLeft:EnemyDamage.VarsValues",
                    "BombRight:Throwable.player", "BombLeft:Throwable.player"
  enemies/Arrow     "EnemyProjectile.VarsValues" (set by whoever holds the pool: the arrow trap)
  enemies/Spikeball nothing (its damage is its own number)
  enemies/Bolt, enemies/EnemyFireball: nothing (their damage is their own number)

Without its VarsValues an enemy's Health starts with the prefab's startingHealth and logs an error;
a shot without it keeps its own damage and logs an error. The patrol edges are the root's children
LeftEdge / RightEdge; a level moves them with "LeftEdge": {"position": [...]}. Every body that can
be hurt carries its health bar (make_prefabs_aids.enemy_bar), hidden until the first hit.
"""
from levelkit import SFX, at, comp, controller, hurtbox, obj, sheet, write_json
from make_prefabs_aids import enemy_bar

ENEMY_LAYER = "Enemy"            # 11
SHOT_LAYER = "EnemyProjectile"   # 13

# Enemies' bodies: the box is the figure inside its frame (frames are 32 x 40 px at 16 px a unit,
# 2 x 2.5 units, pivot at the feet), so the box stands on the pivot.
KNIGHT_BOX = [1.0, 1.8]
ARCHER_BOX = [1.0, 1.8]
# The thrower is drawn at 8 px a unit because its component holds it at half scale; the box is
# given before that scale, so 2 x 3 here is 1 x 1.5 units in the level.
BOMBER_BOX = [2.0, 3.0]
HAND_Y = 0.75                # where the bomber's bombs leave from, above its feet
SPIKEBALL_BOX = [1.0, 1.0]   # pivot in the centre
SHOT_BOX = [0.5, 0.5]

ENEMY_HEALTH = dict(iFramesDuration=0.4, numberofFlashes=2, deathSound=SFX["explosion"], hurtSound=SFX["hit"])

ARCHER_POOL = 3


def kinematic():
    # Moved by code; a body makes its triggers meet the level's static tiles.
    return comp("Rigidbody2D", bodyType=1, gravityScale=0, freezeRotation=True)


def ash(seed):
    """The puff left where an enemy died (Health.stars)."""
    return obj("Ash", [comp("ParticleSystem", playOnEnable=True, looping=False, duration=0.3, rateOverTime=0,
                            burstCount=16, startLifetime=0.8, startSpeed=2.0, startSize=0.18,
                            startColor="#7e6e86", gravityModifier=0.3, spreadAngle=160, maxParticles=32,
                            randomSeed=seed)], active=False)


def edges():
    return [obj("LeftEdge", transform=at(-3, 0)), obj("RightEdge", transform=at(3, 0))]


def patrol(root, speed, idle):
    return comp("EnemyPatrol", leftEdge=f"{root}/LeftEdge", rightEdge=f"{root}/RightEdge", enemy=f"{root}/Body",
                speed=speed, idleDuration=idle, anim=f"{root}/Body")


def box(size, centred=False):
    offset = [0, 0] if centred else [0, size[1] / 2]
    return comp("BoxCollider2D", size=size, offset=offset)


# ---- the knight ----

def knight():
    """Walks its patrol and strikes a player in its sight box. The box is 1.5 body widths wide,
    pushed 1.5 x 0.6 = 0.9 forward: it reaches from 0.15 to 1.65 units in front of the knight's
    centre, about the sword's sweep in the attack frames."""
    root = "Knight"
    body = obj("Body", [
        comp("SpriteRenderer", sprite=sheet("enemy_knight"), sortingOrder=8),
        comp("Animator", controller=controller("enemy_knight")),
        kinematic(),
        box(KNIGHT_BOX),
        comp("MeleeEnemy", attackCooldown=1.2, range=1.5, colliderDistance=0.6, boxCollider=f"{root}/Body",
             playerLayer=["Player"], attackSound=SFX["melee_swing"]),
        comp("Health", components=[f"{root}/Body:MeleeEnemy", f"{root}/Body/Hurtbox:EnemyDamage"],
             stars=f"{root}/Ash", enemyPatrol=root, **ENEMY_HEALTH),
    ], [hurtbox(KNIGHT_BOX), enemy_bar(f"{root}/Body", 2.3)], tag="Enemy", layer=ENEMY_LAYER)
    # The body first: the patrol and the health refer to it by path, and enemies find a body so.
    return obj(root, [patrol(root, speed=2.0, idle=1.0)], [body] + edges() + [ash(21)])


# ---- the archer and its bolts ----

def bolt():
    # Keeps its own damage of 1: the ranged shot is not tuned by difficulty.
    return obj("Bolt", [
        comp("SpriteRenderer", sprite=sheet("enemy_bolt"), sortingOrder=12),
        comp("Animator", controller=controller("enemy_bolt")),
        kinematic(),
        comp("BoxCollider2D", isTrigger=True, size=SHOT_BOX),
        comp("EnemyProjectile2", Speed=7, resetTime=3, damage=1),
    ], layer=SHOT_LAYER, active=False)


def archer():
    """Shoots every 2.5 s wherever the player is. Three bolts of 3 s flight cover the period with one
    to spare. The holder (second child) keeps the bolts out of the body, so they fly on by themselves
    once shot; each bolt finds the body as the first child of the holder's parent."""
    root = "Archer"
    body = obj("Body", [
        comp("SpriteRenderer", sprite=sheet("enemy_archer"), sortingOrder=8),
        comp("Animator", controller=controller("enemy_archer")),
        comp("AudioSource", clip=SFX["enemy_shot"], output="Effects"),
        kinematic(),
        box(ARCHER_BOX),
        comp("RangedScript", attackCooldown=2.5, firepoint=f"{root}/Body/FirePoint",
             fireballs=[f"{root}/Fireballs/Bolt_{i}" for i in range(ARCHER_POOL)], fireballSound=f"{root}/Body"),
        comp("Health", components=[f"{root}/Body:RangedScript", f"{root}/Body/Hurtbox:EnemyDamage"],
             stars=f"{root}/Ash", enemyPatrol=root, **ENEMY_HEALTH),
    ], [obj("FirePoint", transform=at(0.6, 0.95)), hurtbox(ARCHER_BOX), enemy_bar(f"{root}/Body", 2.3)],
        tag="Enemy", layer=ENEMY_LAYER)
    holder = obj("Fireballs", [comp("EnemyFireballHolder", enemy=f"{root}/Body")],
                 [{"prefab": "enemies/Bolt", "name": f"Bolt_{i}"} for i in range(ARCHER_POOL)])
    return obj(root, [patrol(root, speed=1.5, idle=1.5)], [body, holder] + edges() + [ash(22)])


# ---- the bomber and its bombs ----

def bomb():
    # The arc is Throwable's; the harm is EnemyDamage's (the difficulty's enemy damage, by VarsValues).
    return obj("Bomb", [
        comp("SpriteRenderer", sprite=sheet("enemy_bomb"), sortingOrder=12),
        comp("Animator", controller=controller("enemy_bomb")),
        kinematic(),
        comp("BoxCollider2D", isTrigger=True, size=SHOT_BOX),
        # 7.7 x 1.3 = 10 units a second across: a throw over 6 units lands in 0.6 s.
        comp("Throwable", speed=7.7),
        comp("EnemyDamage", sound=SFX["explosion"]),
    ], layer=SHOT_LAYER, active=False)


def bomber():
    """Stands still and lobs a bomb at the player's side whenever none is in flight there. The
    bombs are the body's siblings, not its children: the thrower's half scale and mirroring must not
    shrink or flip them. Their `enemy` is the body's Hand, 0.75 units up: a bomb starts and returns
    there, and the arc from the feet would meet the ground under the thrower at once. The Hand goes
    off and away with the body, so the bombs still see their thrower gone."""
    root = "Bomber"
    body = obj("Body", [
        comp("SpriteRenderer", sprite=sheet("enemy_bomber"), sortingOrder=8),
        comp("Animator", controller=controller("enemy_bomber")),
        comp("AudioSource", clip=SFX["throw"], output="Effects"),
        kinematic(),
        box(BOMBER_BOX),
        comp("EnemyThrowable", projectileRight=f"{root}/BombRight", projectileLeft=f"{root}/BombLeft",
             fireballSound=f"{root}/Body"),
        comp("Health", components=[f"{root}/Body:EnemyThrowable", f"{root}/Body/Hurtbox:EnemyDamage"],
             stars=f"{root}/Ash", **ENEMY_HEALTH),
    ], [obj("Hand", transform=at(0, HAND_Y / 0.5)), hurtbox(BOMBER_BOX), enemy_bar(f"{root}/Body", 1.9)],
        tag="EnemyThrowable", layer=ENEMY_LAYER,
        transform=at(0, 0, [0.5, 0.5]))
    bombs = [{"prefab": "enemies/Bomb", "name": name, "transform": at(0, HAND_Y),
              "overrides": {".": {"Throwable.enemy": f"{root}/Body/Hand"}}}
             for name in ("BombRight", "BombLeft")]
    return obj(root, children=[body] + bombs + [ash(23)])


# ---- the spikeball ----

def spikeball():
    """Rolls 3 units either side of where it is placed and hurts on touch (1 hit point, not tuned)."""
    return obj("Spikeball", [
        comp("SpriteRenderer", sprite=sheet("enemy_spikeball"), sortingOrder=8),
        comp("Animator", controller=controller("enemy_spikeball")),
        kinematic(),
        comp("BoxCollider2D", isTrigger=True, size=SPIKEBALL_BOX),
        comp("Enemy", movementDistance=3, speed=3, damage=1),
    ], layer=ENEMY_LAYER)


# ---- shots that others hold ----

def arrow():
    """The arrow trap's shot: flies along its own x (the trap turns it), 10 units a second for at most
    4 s, and hurts by the difficulty's enemy damage."""
    return obj("Arrow", [
        comp("SpriteRenderer", sprite=sheet("arrow"), sortingOrder=12),
        comp("Animator", controller=controller("arrow")),
        kinematic(),
        comp("BoxCollider2D", isTrigger=True, size=[0.8, 0.25]),
        comp("EnemyProjectile", Speed=10, resetTime=4),
    ], layer=SHOT_LAYER, active=False)


def enemy_fireball():
    """The template copied for each straight fireball; the shooter sets its direction."""
    return obj("EnemyFireball", [
        comp("SpriteRenderer", sprite=sheet("enemy_fireball"), sortingOrder=12),
        comp("Animator", controller=controller("enemy_fireball")),
        kinematic(),
        comp("BoxCollider2D", isTrigger=True, size=SHOT_BOX),
        comp("FireballBoss2", speed=6, damage=1),
    ], layer=SHOT_LAYER)


def main():
    for name, make in [("Knight", knight), ("Archer", archer), ("Bomber", bomber), ("Spikeball", spikeball),
                       ("Bolt", bolt), ("Arrow", arrow), ("Bomb", bomb), ("EnemyFireball", enemy_fireball)]:
        write_json(f"prefabs/enemies/{name}.prefab.json", make())


if __name__ == "__main__":
    main()
