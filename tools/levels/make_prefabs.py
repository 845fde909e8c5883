#!/usr/bin/env python3
"""Writes every prefab under data/prefabs/: the six player skins with their fireball pools, the
level's shared objects (tuning, sound manager, camera rig), rooms, doors, checkpoints, pickups,
the cinder slug, balloons, backdrop layers and clouds.

    python3 tools/levels/make_prefabs.py

Numbers that shape play (speeds, jump forces, pool sizes) live here, next to why they were chosen.
"""
from levelkit import (POOL, SFX, SKINS, WEAPONS, MUSIC_LEVEL, at, comp, controller, hurtbox, obj, sheet,
                      write_json)

# ---- the player ----

# The player's box: the mage is about 17 x 30 pixels (1 x 1.9 units); a slimmer box than the art
# lets it slip between tiles and cling to walls without its hat catching ledges.
PLAYER_BOX = [0.75, 1.5]
PLAYER_BOX_OFFSET = [0, 0.75]

MOVEMENT = {
    "groundLayer": ["Ground", "Platform"],
    "wallLayer": ["Wall"],
    # About one and a half tiles of run past the ledge at run speed 10.
    "coyoteTime": 0.15,
    "extraJumps": 1,
    # Force over one 0.02 s step on a body of mass 1: 10 units/s away from the wall (0.2 units in
    # the step, past the 0.1 wall test) and 18 units/s up, a full jump's speed.
    "wallJumpX": 500,
    "wallJumpY": 900,
    # 4.8 units along the ground in 0.2 s.
    "dashVelocity": 24,
    "dashTime": 0.2,
    "movement": "move",
    "jump": "jump",
    "dash": "dash",
    "jumpSound": SFX["jump"],
}

# Flight speed of each weapon's fireball (the shop's weapons throw faster ones).
FIREBALL_SPEED = [14, 16, 16, 18, 16, 14, 16, 18, 18, 18]


def fireball(weapon):
    return obj("Fireball", [
        comp("SpriteRenderer", sprite=sheet(f"fireball_{weapon}"), sortingOrder=20),
        comp("Animator", controller=controller(f"fireball_{weapon}")),
        comp("Rigidbody2D", bodyType=1, gravityScale=0, freezeRotation=True),
        comp("BoxCollider2D", isTrigger=True, size=[0.5, 0.5]),
        comp("Projectile", speed=FIREBALL_SPEED[weapon]),
    ], layer="PlayerFireball", active=False)


def fireball_prefabs():
    for weapon in range(WEAPONS):
        write_json(f"prefabs/fireballs/Fireball_{weapon}.prefab.json", fireball(weapon))


def player(skin):
    root = f"Player_{skin}"
    me = f"{root}/Player"
    holders = [obj(f"Weapon_{w}", children=[
        {"prefab": f"fireballs/Fireball_{w}", "name": f"Fireball_{i}"} for i in range(POOL)], active=False)
        for w in range(WEAPONS)]
    character = obj("Player", [
        comp("SpriteRenderer", sprite=sheet(f"player_{skin}"), sortingOrder=10),
        comp("Animator", controller=controller(f"player_{skin}")),
        comp("Rigidbody2D", mass=1, gravityScale=7, freezeRotation=True, interpolate=True),
        comp("BoxCollider2D", size=PLAYER_BOX, offset=PLAYER_BOX_OFFSET, friction=0),
        comp("PlayerMovement", dust=f"{me}/Dust", **MOVEMENT),
        comp("Health", iFramesDuration=1.0, numberofFlashes=3,
             components=[f"{me}:PlayerMovement", f"{me}:PlayerAttack"],
             deathSound=SFX["death"], hurtSound=SFX["hurt"]),
        comp("PlayerAttack", attackCooldown=0.3, firePoint=f"{me}/FirePoint",
             FireballHolder=[f"{root}/Fireballs/Weapon_{w}" for w in range(WEAPONS)],
             fireballSound=SFX["fireball"], attack="attack"),
        comp("PLayerRespawn", checkpointSound=SFX["checkpoint"]),
    ], [
        obj("Foot", [comp("AudioSource", clip=SFX["footstep"], volume=0.5, output="Effects"), comp("Foot")]),
        obj("FirePoint", transform=at(0.6, 0.95)),
        obj("Dust", [comp("ParticleSystem", looping=False, duration=0.2, burstCount=3, rateOverTime=0,
                          startLifetime=0.35, startSpeed=1.2, startSize=0.12, startColor="#a8714a",
                          gravityModifier=0.1, spreadAngle=70, maxParticles=24, randomSeed=3 + skin)],
            transform=at(0, 0.05)),
    ], tag="Player", layer="Player")
    return obj(root, children=[character, obj("Fireballs", children=holders)])


def players():
    """All six skins, the level's tuning and the skin switch, wired to each other."""
    skins = []
    for skin in range(SKINS):
        base = f"Player_{skin}"
        overrides = {"Player": {"PlayerMovement.VarsValues": "Players/Tuning",
                                "Health.VarsValues": "Players/Tuning"}}
        for w in range(WEAPONS):
            for i in range(POOL):
                overrides[f"Fireballs/Weapon_{w}/Fireball_{i}"] = {"Projectile.VarsValues": "Players/Tuning"}
        skins.append({"prefab": f"player/{base}", "overrides": overrides})
    return obj("Players", [comp("changePlayer", player=[f"Players/Player_{s}/Player" for s in range(SKINS)])],
               [{"prefab": "Tuning"}] + skins)


# ---- shared level objects ----

def tuning():
    return obj("Tuning", [comp("varValues")])


def sound_manager():
    return obj("SoundManager", [comp("AudioSource", output="Effects"), comp("SoundManager")], [
        # The level's track list (a level scene overrides it); a boss level's fight-start trigger
        # calls AudioMusic.StartFight with "fightMusic" set.
        obj("Music", [comp("AudioSource", loop=True, volume=0, output="Music", stream=True),
                      comp("AudioMusic", listaMusica=[MUSIC_LEVEL], audioSource="SoundManager/Music")]),
    ])


# Half the view's height in units, as the default zoom (defaults::kFov, which ShakeCamera applies on
# start) gives it: see docs/level_format.md, "Camera".
CAMERA_SIZE = 11


def camera_rig():
    return obj("CameraRig", children=[
        obj("Main Camera", [
            comp("Camera", orthographicSize=CAMERA_SIZE, backgroundColor="#140c1a"),
            comp("CameraController", aheadDistance=2, cameraSpeed=3),
        ], tag="MainCamera", transform={"position": [0, 0, -10]}),
        obj("CvCam", [
            comp("FollowCamera", orthographicSize=CAMERA_SIZE, damping=[0.25, 0.6], deadZone=[0.04, 0.25],
                 screenOffset=[0.45, 0.3]),
            comp("CameraNoise", positionAmplitude=[0.25, 0.25], rotationAmplitude=0.8, frequency=2.5),
            comp("ShakeCamera"),
        ], tag="CvCam", transform={"position": [0, 0, -10]}),
    ])


# ---- rooms and what stands in them ----

def checkpoint():
    return obj("Checkpoint", [
        comp("SpriteRenderer", sprite=sheet("checkpoint"), sortingOrder=5),
        comp("Animator", controller=controller("checkpoint")),
        comp("BoxCollider2D", isTrigger=True, size=[1.2, 2.0], offset=[0, 1.0]),
    ], tag="Checkpoint", layer="Zone")


def room():
    # Respawning tells the camera the checkpoint's parent, so a room's checkpoint is its child; a
    # room without one keeps it switched off.
    return obj("Room", [comp("Room")], [{"prefab": "Checkpoint", "active": False}])


def door():
    # Tagged as a zone, so fireballs pass through the doorway instead of bursting on it. It shows
    # the door sheet's open arch (frame 3), behind the player and the enemies.
    return obj("Door", [
        comp("SpriteRenderer", sprite=sheet("door", 3), sortingOrder=2),
        comp("BoxCollider2D", isTrigger=True, size=[1.0, 3.0], offset=[0, 1.5]),
        comp("Door"),
    ], tag="ActiveZone", layer="Zone")


def health_pickup():
    return obj("HealthPickup", [
        comp("SpriteRenderer", sprite=sheet("health_pickup"), sortingOrder=5),
        comp("Animator", controller=controller("health_pickup")),
        comp("BoxCollider2D", isTrigger=True, size=[0.8, 0.8]),
        comp("HealthCollectible", healthValue=1, pickupSound=SFX["pickup"]),
    ], tag="HealthCollectible", layer="Pickup")


SLUG_BOX = [1.6, 1.0]


def slug():
    """The cinder slug: the root walks the body between its edge markers."""
    from make_prefabs_aids import enemy_bar  # the health bar every enemy that can be hurt carries
    return obj("Slug", [
        comp("EnemyPatrol", leftEdge="Slug/LeftEdge", rightEdge="Slug/RightEdge", enemy="Slug/Body",
             speed=1.5, idleDuration=0.8, anim="Slug/Body"),
    ], [
        obj("LeftEdge", transform=at(-3, 0)),
        obj("RightEdge", transform=at(3, 0)),
        obj("Body", [
            comp("SpriteRenderer", sprite=sheet("enemy_slug"), sortingOrder=8),
            comp("Animator", controller=controller("enemy_slug")),
            comp("Rigidbody2D", bodyType=1, gravityScale=0, freezeRotation=True),
            comp("BoxCollider2D", size=SLUG_BOX, offset=[0, SLUG_BOX[1] / 2]),
            comp("Health", iFramesDuration=0.4, numberofFlashes=2, stars="Slug/Ash", enemyPatrol="Slug",
                 components=["Slug/Body/Hurtbox:EnemyDamage"], deathSound=SFX["explosion"], hurtSound=SFX["hit"]),
        ], [hurtbox(SLUG_BOX), enemy_bar("Slug/Body", 1.6)], tag="Enemy", layer="Enemy"),
        obj("Ash", [comp("ParticleSystem", playOnEnable=True, looping=False, duration=0.3, rateOverTime=0,
                         burstCount=16, startLifetime=0.8, startSpeed=2.0, startSize=0.18,
                         startColor="#7e6e86", gravityModifier=0.3, spreadAngle=160, maxParticles=32,
                         randomSeed=11)], active=False),
    ])


# ---- balloons ----

def globo():
    return obj("Globo", [
        comp("SpriteRenderer", sprite=sheet("globo"), sortingOrder=6),
        comp("Animator", controller=controller("globo")),
        comp("BoxCollider2D", isTrigger=True, size=[1.1, 1.5], offset=[0, 0.1]),
        comp("Globo", speed=1, amplitude=0.5, frequency=2, horizontalRange=2),
    ], tag="Globo")


def balloon_watcher():
    return obj("BalloonWatcher", [comp("GloboHandler")])


def balloon_source():
    rising = obj("Balloon", [
        comp("SpriteRenderer", sprite=sheet("balloon"), sortingLayer="Background", sortingOrder=30),
        comp("Animator", controller=controller("balloon")),
        comp("BalloonPlayer", time=9),
    ], tag="Balloon")
    return obj("BalloonSource", [
        comp("SpriteRenderer", sprite=sheet("balloon_source"), sortingOrder=4),
        comp("Animator", controller=controller("balloon_source")),
        comp("Balloon", balloonPrefab="BalloonSource/Templates/Balloon", balloonSpeed=1.5, minDistance=1.5,
             maxDistance=3.5, left="BalloonSource/Left", right="BalloonSource/Right"),
    ], [
        obj("Left", transform=at(-0.6, 1.6)),
        obj("Right", transform=at(0.6, 1.6)),
        # A switched-off holder keeps the template out of play; copies are made switched on.
        obj("Templates", children=[rising], active=False),
    ])


# ---- backdrop ----

BACKDROP = [  # sheet, parallax multiplier (1 moves with the camera), sorting order
    ("backdrop_sky", 1.0, -40),
    ("backdrop_far", 0.9, -30),
    ("backdrop_mid", 0.75, -20),
    ("backdrop_near", 0.55, -10),
]
BACKDROP_SCALE = 3  # 512 x 256 pixels at 16 per unit is 32 x 16 units; three times that fills the view


def backdrop_layer(name, multiplier, order):
    def picture():
        return comp("SpriteRenderer", sprite=sheet(name), sortingLayer="Background", sortingOrder=order)
    # One picture either side, so the layer covers the view wherever it has wrapped to.
    return obj(name, [picture(), comp("parallax", parallaxMultiplier=multiplier)], [
        obj("Left", [picture()], transform=at(-32, 0)),
        obj("Right", [picture()], transform=at(32, 0)),
    ], transform=at(0, 0, BACKDROP_SCALE))


def backdrop():
    return obj("Backdrop", children=[backdrop_layer(*layer) for layer in BACKDROP])


def cloud(index):
    return obj(f"Cloud_{index}", [
        comp("SpriteRenderer", sprite=sheet(f"cloud_{index}"), sortingLayer="Background", sortingOrder=-35,
             color=[1, 1, 1, 0.85]),
        comp("cloudScrip"),
    ])


def cloud_generator():
    return obj("CloudGenerator", [
        comp("cloudGenerator", clouds=[f"CloudGenerator/Templates/Cloud_{i}" for i in range(3)], spawnInterval=7,
             endPoint="CloudGenerator/End"),
    ], [
        obj("End", transform=at(72, 0)),
        obj("Templates", children=[cloud(i) for i in range(3)], active=False),
    ])


def main():
    fireball_prefabs()
    for skin in range(SKINS):
        write_json(f"prefabs/player/Player_{skin}.prefab.json", player(skin))
    write_json("prefabs/Players.prefab.json", players())
    for name, make in [("Tuning", tuning), ("SoundManager", sound_manager), ("CameraRig", camera_rig),
                       ("Checkpoint", checkpoint), ("Room", room), ("Door", door),
                       ("HealthPickup", health_pickup), ("enemies/Slug", slug), ("Globo", globo),
                       ("BalloonWatcher", balloon_watcher), ("BalloonSource", balloon_source),
                       ("Backdrop", backdrop), ("CloudGenerator", cloud_generator)]:
        write_json(f"prefabs/{name}.prefab.json", make())


if __name__ == "__main__":
    main()
