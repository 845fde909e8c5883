#!/usr/bin/env python3
"""Writes the prefabs of the caves and the ravine under data/prefabs/enemies/ (and the ravine's
backdrop, data/prefabs/BackdropRavine.prefab.json): the goblin (area
blow and thrown embers), the golem (two sight boxes), the slime with its homing ball, the bat, the
green wraith that releases bats, the ember wisp (waypoint flyer) and the rhino (a runner moved by
the path-finding agent).

    python3 tools/levels/make_prefabs_beasts.py

What a level must give each instance by override (the tuning object is Level/Actors/Players/Tuning):

  enemies/Goblin  "Body:Health.VarsValues", "Body:Goblin.VarsValues", "Body/Hurtbox:EnemyDamage.VarsValues"
                  (its touch); its zone's edges lie 4 units
                  either side of where it is placed (or give markers: "Body:Goblin.left"/"right")
  enemies/Golem   "Body:Health.VarsValues", "Body:GolemAttack.VarsValues", "Body/Hurtbox:EnemyDamage.VarsValues";
                  edges as the goblin's
  enemies/Slime   "Body:Health.VarsValues", "Body:EnemyDamage.VarsValues", "Ball/Glob:SlimeBallBody.VarsValues"
  enemies/Bat     "Health.VarsValues", "EnemyDamage.VarsValues"
  enemies/Wraith  "Health.VarsValues", "EnemyDamage.VarsValues", and the same two for the bats it
                  releases: "BatTemplate:Health.VarsValues", "BatTemplate:EnemyDamage.VarsValues"
  enemies/Wisp    "Body:Health.VarsValues", "Body:EnemyDamage.VarsValues",
                  "Body:patrol.movementPoints" (a JSON list of marker paths)
  enemies/Rhino   "GFX:Health.VarsValues", "GFX:EnemyDamage.VarsValues"

Without them an enemy starts with the prefab's health and logs an error, as the other enemies do.
"""
from levelkit import at, comp, controller, hurtbox, obj, sheet, write_json
from make_prefabs_aids import enemy_bar  # every enemy that can be hurt carries its bar
from make_prefabs_enemies import ENEMY_LAYER, SHOT_LAYER, ash, kinematic

SFX = {name: f"audio/sfx/{name}.wav" for name in (
    "goblin_slam", "goblin_throw", "golem_blow", "slime_shot", "slime_step", "slime_burst", "bat_flap",
    "bat_screech", "wraith_call", "rhino_snort", "beast_hurt", "beast_death", "hit")}
BEAST_HEALTH = dict(iFramesDuration=0.3, numberofFlashes=2, deathSound=SFX["beast_death"], hurtSound=SFX["beast_hurt"])
HELD = 0.4  # the goblin's and golem's components hold them at this scale


def trigger_box(size, offset=(0, 0)):
    return comp("BoxCollider2D", isTrigger=True, size=list(size), offset=list(offset))


def zone_edges(half=4):
    return [obj("LeftEdge", transform=at(-half, 0)), obj("RightEdge", transform=at(half, 0))]


def goblin():
    """Close up (3.5 units) it slams its torch-club on the ground in front of it; in the middle
    band (to 15 units) it throws an ember a second and a half; farther off it holds its zone. Its
    body is 1 x 1.6 units; the blow's box is 3 body widths, reaching 3 units ahead."""
    root = "Goblin"
    body = obj("Body", [
        comp("SpriteRenderer", sprite=sheet("enemy_goblin"), sortingOrder=8),
        comp("Animator", controller=controller("enemy_goblin")),
        comp("AudioSource", clip=SFX["goblin_throw"], output="Effects"),
        kinematic(),
        comp("BoxCollider2D", size=[1.0 / HELD, 1.6 / HELD], offset=[0, 0.8 / HELD]),
        comp("Goblin", ballCooldown=1.5, aoeCooldown=1.2, fireball=f"{root}/Ember", left=f"{root}/LeftEdge",
             right=f"{root}/RightEdge", range=3, colliderDistance=1.25, boxCollider=f"{root}/Body",
             playerLayer=["Player"], firepoint=f"{root}/Body/Hand", soundAttack=f"{root}/Body"),
        comp("Health", components=[f"{root}/Body:Goblin", f"{root}/Body/Hurtbox:EnemyDamage"], stars=f"{root}/Ash",
             **BEAST_HEALTH),
    ], [hurtbox([1.0 / HELD, 1.6 / HELD]), obj("Hand", transform=at(0.9 / HELD, 1.0 / HELD)),
        obj("Slam", [comp("AudioSource", clip=SFX["goblin_slam"], output="Effects")]),
        enemy_bar(f"{root}/Body", 2.0)],
        tag="Enemy", layer=ENEMY_LAYER, transform=at(0, 0, [HELD, HELD]))
    # The ember it copies for every throw; the player's fireballs burst on it ("FireballGoblin").
    ember = {"prefab": "enemies/EnemyFireball", "name": "Ember", "active": False, "tag": "FireballGoblin",
             "overrides": {".": {"FireballBoss2.speed": 7}}}
    return obj(root, children=[body, ember] + zone_edges() + [ash(31)])


def golem():
    """Sees 8.4 units ahead (6 body widths), walks at the player striking, holds its zone's edges;
    the blow lands only within 2.1 units (1.5 body widths). Patrols slowly while it sees nobody."""
    root = "Golem"
    body = obj("Body", [
        comp("SpriteRenderer", sprite=sheet("enemy_golem"), sortingOrder=8),
        comp("Animator", controller=controller("enemy_golem")),
        comp("AudioSource", clip=SFX["golem_blow"], output="Effects"),
        kinematic(),
        comp("BoxCollider2D", size=[1.4 / HELD, 2.2 / HELD], offset=[0, 1.1 / HELD]),
        comp("GolemAttack", range=6, colliderDistance=1.75, boxCollider=f"{root}/Body", range2=1.5,
             colliderDistance2=1.75, playerLayer=["Player"], attackSound=f"{root}/Body", left=f"{root}/LeftEdge",
             right=f"{root}/RightEdge", speed=1.5),
        comp("Health", components=[f"{root}/Body:GolemAttack", f"{root}/Body/Hurtbox:EnemyDamage"],
             stars=f"{root}/Ash", enemyPatrol=root, **BEAST_HEALTH),
    ], [hurtbox([1.4 / HELD, 2.2 / HELD]), enemy_bar(f"{root}/Body", 2.6)], tag="Enemy", layer=ENEMY_LAYER,
        transform=at(0, 0, [HELD, HELD]))
    patrol = comp("EnemyPatrol", leftEdge=f"{root}/LeftEdge", rightEdge=f"{root}/RightEdge", enemy=f"{root}/Body",
                  speed=1.0, idleDuration=1.5, anim=f"{root}/Body")
    return obj(root, [patrol], [body] + zone_edges() + [ash(32)])


def slime():
    """Creeps along its patrol; a player within 7 units draws its ball (one at a time, at most every
    five seconds), which homes at 3.5 units a second while the player stays within 8 units of it.
    Outrun it, or burst it with a fireball."""
    root = "Slime"
    body = obj("Body", [
        comp("SpriteRenderer", sprite=sheet("enemy_slime"), sortingOrder=8),
        comp("Animator", controller=controller("enemy_slime")),
        comp("AudioSource", clip=SFX["slime_shot"], output="Effects"),
        kinematic(),
        trigger_box([1.2, 1.1], [0, 0.55]),  # tall enough for a fireball to meet
        comp("EnemyDamage", sound=SFX["hit"]),
        comp("SlimeAttack", attackSound=f"{root}/Body", fireball=f"{root}/Ball"),
        comp("foot_slime", FootFX=f"{root}/Body/Feet"),
        comp("Health", components=[f"{root}/Body:SlimeAttack", f"{root}/Body:EnemyDamage"], stars=f"{root}/Ash",
             enemyPatrol=root, **BEAST_HEALTH),
    ], [obj("Feet", [comp("AudioSource", clip=SFX["slime_step"], output="Effects", volume=0.5)]),
        enemy_bar(f"{root}/Body", 1.5)], tag="Enemy", layer=ENEMY_LAYER)
    # The ball's own trigger is its reach; its first child the glob that hurts and bursts. The reach
    # is tagged so the player's fireballs and enemy shots fly through it; the glob as the body of a
    # homing ball, which a player's fireball bursts (switching the ball off).
    glob = obj("Glob", [
        comp("SpriteRenderer", sprite=sheet("slime_ball"), sortingOrder=12),
        comp("Animator", controller=controller("slime_ball")),
        trigger_box([0.6, 0.6]),
        comp("SlimeBallBody", sound=SFX["slime_burst"]),
    ], tag="FireballBoss", layer=SHOT_LAYER, transform=at(0, 0.6))
    ball = obj("Ball", [kinematic(), trigger_box([16, 16]), comp("AttractorFireballSlime", AttractorSpeed=3.5)],
               [glob], tag="ActiveZone", layer=SHOT_LAYER, active=False)
    patrol = comp("EnemyPatrol", leftEdge=f"{root}/LeftEdge", rightEdge=f"{root}/RightEdge", enemy=f"{root}/Body",
                  speed=1.2, idleDuration=1.0, anim=f"{root}/Body")
    return obj(root, [patrol], [body, ball] + zone_edges(3) + [ash(33)])


def bat_object(name="Bat"):
    """Hangs where it is placed; chases a player within 6 units at 4.5 units a second, flies home at
    3 once the player is 9 away. One hit point of contact damage per touch (the difficulty's)."""
    return obj(name, [
        comp("SpriteRenderer", sprite=sheet("enemy_bat"), sortingOrder=9),
        comp("Animator", controller=controller("enemy_bat")),
        comp("AudioSource", clip=SFX["bat_flap"], output="Effects", loop=True, volume=0.25),
        comp("batAudio"),
        kinematic(),
        trigger_box([0.9, 0.6]),
        comp("EnemyDamage", sound=SFX["hit"]),
        comp("bat"),
        comp("Health", components=[f"{name}:EnemyDamage"], iFramesDuration=0.2, numberofFlashes=1,
             deathSound=SFX["beast_death"], hurtSound=SFX["bat_screech"]),
    ], tag="Enemy", layer=ENEMY_LAYER)


def wraith():
    """Floats where it is placed, turns to the player and, with the player within 8 units, calls a
    bat out of its robe every ten seconds. The bat template is its switched-off child."""
    root = "Wraith"
    template = bat_object("BatTemplate")
    template["active"] = False
    template["components"][-1]["fields"]["components"] = ["Wraith/BatTemplate:EnemyDamage"]
    return obj(root, [
        comp("SpriteRenderer", sprite=sheet("enemy_wraith"), sortingOrder=8),
        comp("Animator", controller=controller("enemy_wraith")),
        comp("AudioSource", clip=SFX["wraith_call"], output="Effects"),
        kinematic(),
        trigger_box([1.2 / 0.5, 2.0 / 0.5]),
        comp("EnemyDamage", sound=SFX["hit"]),
        comp("WraithGreenAttack", bat=f"{root}/BatTemplate", distancePlayer=8, fireballSound=root),
        comp("Wraith"),
        comp("Health", components=[f"{root}:WraithGreenAttack", f"{root}:EnemyDamage"], stars=f"{root}/Ash",
             **BEAST_HEALTH),
    ], [template, enemy_bar(root, 2.6), ash(34)], tag="Enemy", layer=ENEMY_LAYER,
        transform=at(0, 0, [0.5, 0.5, 0.5]))


def wisp():
    """Drifts from waypoint to waypoint at 3 units a second, drawing each next one at random. The
    level gives the waypoints (markers) by "Body:patrol.movementPoints"."""
    root = "Wisp"
    return obj(root, children=[obj("Body", [
        comp("SpriteRenderer", sprite=sheet("enemy_wisp"), sortingOrder=9),
        comp("Animator", controller=controller("enemy_wisp")),
        kinematic(),
        trigger_box([1.0, 0.9]),
        comp("EnemyDamage", sound=SFX["hit"]),
        comp("patrol", movementSpeed=3, minDistance=0.2),
        comp("Health", components=[f"{root}/Body:patrol", f"{root}/Body:EnemyDamage"], stars=f"{root}/Ash",
             **BEAST_HEALTH),
    ], [enemy_bar(f"{root}/Body", 1.0)], tag="Enemy", layer=ENEMY_LAYER), ash(35)])


def rhino():
    """Runs at the player through the level's corridors on the path-finding agent (a walker 2 cells
    wide and 1 high that climbs one-cell steps), 4.5 units a second, re-planning twice a second; its
    graphic faces the way it wants to go. Hurts on touch."""
    root = "Rhino"
    gfx = obj("GFX", [
        comp("SpriteRenderer", sprite=sheet("enemy_rhino"), sortingOrder=8),
        comp("Animator", controller=controller("enemy_rhino")),
        comp("AudioSource", clip=SFX["rhino_snort"], output="Effects"),
        trigger_box([1.8 / 5, 1.2 / 5], [0, 0.6 / 5]),
        comp("EnemyDamage", sound=SFX["hit"]),
        comp("EnemyGFX", aIPath=root),
        comp("Health", components=[f"{root}:PathAgent", f"{root}/GFX:EnemyDamage"], stars=f"{root}/Ash",
             **BEAST_HEALTH),
    ], [enemy_bar(f"{root}/GFX", 1.6)], tag="Enemy", layer=ENEMY_LAYER, transform=at(0, 0, [5, 5, 5]))
    return obj(root, [
        kinematic(),
        comp("PathAgent", targetTag="Player", speed=4.5, repathPeriod=0.5, stoppingDistance=0.4, mode=1,
             size=[2, 1], stepHeight=1),
        comp("Run_Rhino"),
    ], [gfx, ash(36)])




# ---- the second world's backdrop ----

RAVINE_BACKDROP = [("backdrop_ravine_sky", 1.0, -40), ("backdrop_ravine_far", 0.9, -30),
                   ("backdrop_ravine_mid", 0.75, -20), ("backdrop_ravine_near", 0.55, -10)]


def ravine_backdrop():
    from make_prefabs import backdrop_layer
    return obj("BackdropRavine", children=[backdrop_layer(*layer) for layer in RAVINE_BACKDROP])


def main():
    for name, make in [("Goblin", goblin), ("Golem", golem), ("Slime", slime), ("Bat", bat_object),
                       ("Wraith", wraith), ("Wisp", wisp), ("Rhino", rhino)]:
        write_json(f"prefabs/enemies/{name}.prefab.json", make())
    write_json("prefabs/BackdropRavine.prefab.json", ravine_backdrop())


if __name__ == "__main__":
    main()
