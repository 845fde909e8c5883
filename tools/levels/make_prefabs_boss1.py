#!/usr/bin/env python3
"""Writes the first boss, data/prefabs/bosses/Boss1.prefab.json: the Cinder Warden with its four
guns, its homing ball and the bullet its guns copy.

    python3 tools/levels/make_prefabs_boss1.py

The warden walks at 2.5 units a second after the player, pausing 0.8 s before each turn. Its body
is 2.4 x 3.2 units on its feet (a double jump clears it); its maul strikes a player within about
2.5 units in front of it, once every 1.6 s. Every 5 s its guns fire: two level ones 1.9 units up,
which fly over a standing player and hit a jumping one, and two at 35 degrees from its shoulders.
Every 10 s, when the last is gone, it casts a homing ball that closes on the player at 4 units a
second while the player stays within 12 units of it, for 7 s at most; a player's fireball bursts it.

What a level must give an instance by override (the tuning object is Level/Actors/Players/Tuning):
  "Body:Health.VarsValues", "Body:Boss1Attacks.VarsValues", "Body/Hurtbox:EnemyDamage.VarsValues",
  "Ball/Core:FireballBoss.VarsValues", "Body/BossHealthBar/Bar:healthManger.VarsValues", and
  "Body:Boss1Attacks.rewards" (a JSON list of object paths switched on by its death).
The boss waits switched off ("active" false) until an arena entry (bosses/BossArenaEntry) wakes it.

Also data/prefabs/bosses/RewardLedge.prefab.json, a ledge the boss's death switches on, and
data/prefabs/bosses/ArenaEntry.prefab.json, the trigger that starts the fight.
"""
from levelkit import at, comp, controller, hurtbox, obj, sheet, write_json
from make_prefabs_enemies import ENEMY_LAYER, SHOT_LAYER, kinematic

ROOT = "Boss1"
BODY = (2.4, 3.2)
SFX = {name: f"audio/sfx/{name}.wav" for name in (
    "boss1_strike", "boss1_volley", "boss1_cast", "boss1_ball_hit", "boss1_hurt", "boss1_death")}
# Guns: name, local position on the body (units, feet at 0), angle of fire in degrees.
GUNS = [("Gun_Right", (0.3, 1.9), 0), ("Gun_Left", (-0.3, 1.9), 180), ("Gun_RightHigh", (0.6, 3.0), 35),
        ("Gun_LeftHigh", (-0.6, 3.0), 145)]
BULLET_SPEED = 6
BULLET_DAMAGE = 1


def trigger_box(size, offset=(0, 0)):
    return comp("BoxCollider2D", isTrigger=True, size=list(size), offset=list(offset))


def gun(name, position, angle):
    transform = at(*position)
    transform["rotation"] = angle
    return obj(name, [comp("SpriteRenderer", sprite=sheet("boss1_gun"), sortingOrder=9),
                      comp("GunBoss", bullet=f"{ROOT}/Bullet:FireballBoss2", Boss=f"{ROOT}/Body")],
               transform=transform)


def health_bar():
    bar = f"{ROOT}/Body/BossHealthBar/Bar"
    return {"prefab": "enemies/BossHealthBar", "name": "BossHealthBar",
            "overrides": {"Bar": {"healthManger.playerHealth": f"{ROOT}/Body", "healthManger.enemy": f"{ROOT}/Body",
                                  "healthManger.totalhealthbar": f"{bar}/Total",
                                  "healthManger.currenthealBar": f"{bar}/Current"}}}


def body():
    guns = [f"{ROOT}/Body/{name}:GunBoss" for name, _, _ in GUNS]
    return obj("Body", [
        comp("SpriteRenderer", sprite=sheet("boss1"), sortingOrder=8),
        comp("Animator", controller=controller("boss1")),
        kinematic(),
        comp("BoxCollider2D", size=list(BODY), offset=[0, BODY[1] / 2]),
        comp("Boss1Attacks", enemy=f"{ROOT}/Body", speed=2.5, idleDuration=0.8, attackCooldown=1.6, range=1.2,
             colliderDistance=0.9, boxCollider=f"{ROOT}/Body", playerLayer=["Player"],
             attackSound=SFX["boss1_strike"], rangedSound=SFX["boss1_cast"], volleySound=SFX["boss1_volley"],
             fireball=f"{ROOT}/Ball", guns=guns),
        comp("Health", components=[f"{ROOT}/Body:Boss1Attacks", f"{ROOT}/Body/Hurtbox:EnemyDamage"],
             iFramesDuration=0.25, numberofFlashes=2, deathSound=SFX["boss1_death"], hurtSound=SFX["boss1_hurt"]),
    ], [hurtbox(BODY)] + [gun(*g) for g in GUNS] + [health_bar()], tag="BOSS", layer=ENEMY_LAYER)


def ball():
    # The reach is tagged so fireballs and enemy shots fly through it; the core is the body of a
    # homing ball, which a player's fireball bursts (switching the whole ball off).
    core = obj("Core", [
        comp("SpriteRenderer", sprite=sheet("boss1_ball"), sortingOrder=12),
        comp("Animator", controller=controller("boss1_ball")),
        trigger_box([0.8, 0.8]),
        comp("FireballBoss", spiketrap=SFX["boss1_ball_hit"]),
    ], tag="FireballBoss", layer=SHOT_LAYER, transform=at(0, 0.8))
    return obj("Ball", [kinematic(), trigger_box([24, 24]),
                        comp("AttractorFireballSlime", AttractorSpeed=4, lifetime=7)],
               [core], tag="ActiveZone", layer=SHOT_LAYER, active=False)


def bullet():
    return obj("Bullet", [
        comp("SpriteRenderer", sprite=sheet("boss1_bullet"), sortingOrder=12),
        comp("Animator", controller=controller("boss1_bullet")),
        kinematic(),
        trigger_box([0.4, 0.3]),
        comp("FireballBoss2", speed=BULLET_SPEED, damage=BULLET_DAMAGE),
    ], layer=SHOT_LAYER, active=False)


def boss1():
    return obj(ROOT, children=[body(), ball(), bullet()])


def reward_ledge():
    """A ledge of ember-stone, 3 x 0.5 units, centred on its position: the way out of the arena,
    switched off until the boss falls."""
    return obj("RewardLedge", [comp("SpriteRenderer", sprite=sheet("appear_platform"), sortingOrder=6),
                               comp("BoxCollider2D", size=[3, 0.5])], tag="TileMap", layer="Ground")


def arena_entry():
    """The arena's mouth: a tall trigger that wakes the boss and starts the fight's music. Tagged so
    the player's fireballs fly through it. A level gives "BossArenaEntry.boss" (the boss's Health),
    "BossArenaEntry.wake" (the boss), the track and the sting, and the trigger's size."""
    return obj("ArenaEntry", [comp("BoxCollider2D", isTrigger=True, size=[1, 16], offset=[0, 8]),
                              comp("BossArenaEntry")], tag="ActiveZone", layer="Zone")


def main():
    write_json("prefabs/bosses/Boss1.prefab.json", boss1())
    write_json("prefabs/bosses/RewardLedge.prefab.json", reward_ledge())
    write_json("prefabs/bosses/ArenaEntry.prefab.json", arena_entry())


if __name__ == "__main__":
    main()
