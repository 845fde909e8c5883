#!/usr/bin/env python3
"""Writes the prefabs of the movement aids and spike heads (data/prefabs/traps/), of the movable
box, the pressure plate and the boss's health bar (data/prefabs/enemies/), and gives the enemies'
prefabs their health bar (`enemy_bar`, used by make_prefabs_enemies.py).

    python3 tools/levels/make_prefabs_aids.py

What a level must give each instance (paths in a map start at its Level root):

  traps/Fan              nothing. It blows along its +x: turn it -90 in Tiled (90 in the world)
                         for a shaft that lifts. Its air column is "BoxCollider2D.size" / ".offset"
                         (6 x 2 units from its mouth by default; the particles reach as far).
  traps/Trampoline       nothing ("trampolineJump.jumpForce", 24 by default: a rise of 4.2 units)
  traps/MovingPlatform   nothing; its deck rides from the instance's point to its "Right" child
                         (6 units on) and back. For other ends give "movingPlatform.startPoint"
                         (the right end) and "movingPlatform.endPoint" (the left end) as markers.
  traps/Liana            nothing; it hangs 5 units down from the instance's point.
  traps/Portal, traps/PortalB
                         "Portal.portalDestination" = the other portal's "Exit" child
                         (e.g. "Level/Traps/PortalB/Exit"). Stand them on the floor.
  traps/VanishingPlatform nothing ("Disappear.secondsToCount", 3.5 s by default)
  traps/Spikehead        "Spikehead.VarsValues" = the tuning
  traps/SpikeHeadDrop    "SpikeHead2.VarsValues" = the tuning
  enemies/Box            nothing; its home is where it is placed.
  enemies/Plate          "BaseBox.active" = the target (a door's bars, a laser beam); for a
                         target that a press switches off, "BaseBox.laser" = true.
  traps/PlateGate        nothing: bars across a passage, solid while they are on; a plate's target
                         (with "BaseBox.laser" = true, so pressing the plate takes them away).
  enemies/BossHealthBar  a child of the boss: "Bar:healthManger.playerHealth", "Bar:healthManger.enemy",
                         "Bar:healthManger.VarsValues".
"""
from levelkit import SFX, at, comp, controller, obj, rect, sheet, stretch, write_json

TRAPS = "traps"
ZONE = "Zone"
BOX_LAYER = "Box"
DESIGN = [1280, 720]
AID_SFX = {name: f"audio/sfx/{name}.wav" for name in (
    "trampoline", "portal", "platform_crumble", "platform_return", "liana_grab", "spike_slam", "spike_hurt",
    "spike_drop", "box_home", "fan_loop")}

FAN_REACH = 6  # units of air column in front of the fan


def kinematic():
    return comp("Rigidbody2D", bodyType=1, gravityScale=0, freezeRotation=True)


def fan():
    root = "Fan"
    # Force per physics step on the player (mass 1, gravity 7 x 9.81): 100 lifts it at 31 units/s^2
    # against its weight, and once out of the column its weight takes over again.
    return obj(root, [
        comp("SpriteRenderer", sprite=sheet("fan"), sortingOrder=7),
        comp("Animator", controller=controller("fan")),
        comp("AudioSource", clip=AID_SFX["fan_loop"], loop=True, volume=0.35, output="Effects"),
        comp("BoxCollider2D", isTrigger=True, size=[FAN_REACH, 2], offset=[FAN_REACH / 2 + 0.5, 0]),
        comp("Fan", fuerzaVentilador=100, Particles=f"{root}/Air", fanSound=root, left=False, time=3, cooldown=4),
    ], [
        # Particles leave along their object's up: turned to the fan's +x.
        obj("Air", [comp("ParticleSystem", looping=True, duration=1, rateOverTime=24, startLifetime=FAN_REACH / 7,
                         startSpeed=7, startSize=0.14, startColor="#e0f6f8", spreadAngle=20, maxParticles=64,
                         randomSeed=41)],
            transform={"position": [0.6, 0], "rotation": -90}),
    ], tag="Fan", layer=ZONE)


def trampoline():
    root = "Trampoline"
    return obj(root, [
        comp("SpriteRenderer", sprite=sheet("trampoline"), sortingOrder=6),
        comp("Animator", controller=controller("trampoline")),
        comp("BoxCollider2D", size=[1.8, 0.45], offset=[0, 0.45]),
        comp("trampolineJump", anim=root, jumpForce=24, trampilineSfx=AID_SFX["trampoline"]),
    ], tag=TRAPS, layer="Platform")


def moving_platform():
    root = "MovingPlatform"
    return obj(root, [
        comp("movingPlatform", platform=f"{root}/Deck", startPoint=f"{root}/Right", endPoint=f"{root}/Left",
             speed=3, idleDuration=1, solidLayers=["Ground", "Wall"]),
    ], [
        obj("Deck", [
            comp("SpriteRenderer", sprite=sheet("moving_platform"), sortingOrder=5),
            comp("Animator", controller=controller("moving_platform")),
            kinematic(),
            comp("BoxCollider2D", size=[3, 0.4], offset=[0, 0.15]),
        ], tag="movingPlatform", layer="Platform"),
        obj("Left", transform=at(0, 0)),
        obj("Right", transform=at(6, 0)),
    ])


def liana():
    root = "Liana"
    # The catch: the lower two thirds of the vine. A player grabbed there swings about the top.
    return obj(root, [
        comp("SpriteRenderer", sprite=sheet("liana"), sortingOrder=9),
        comp("BoxCollider2D", isTrigger=True, size=[1.0, 3.0], offset=[0, -3.2]),
        comp("Liana", startPoint=root, endPoint=f"{root}/End", swingSpeed=2.2, maxSwingAngle=38, jump="jump",
             letGoSpeed=13, grabSfx=AID_SFX["liana_grab"]),
    ], [obj("End", transform=at(0, -5))], tag=TRAPS, layer=ZONE)


def portal(name, art):
    # The root is the portal's middle, 1.25 over the floor; its exit is at the floor.
    return obj(name, [
        comp("SpriteRenderer", sprite=sheet(art), sortingOrder=4),
        comp("Animator", controller=controller(art)),
        comp("BoxCollider2D", isTrigger=True, size=[0.8, 2.0]),
        comp("Portal", teleportSfx=AID_SFX["portal"], cooldown=1.0),
    ], [obj("Exit", transform=at(0, -1.2))], tag=TRAPS, layer=ZONE, transform=at(0, 1.25))


def vanishing_platform():
    root = "VanishingPlatform"
    # The component lives on the root: switching the deck off would stop its own routines.
    return obj(root, [
        comp("Disappear", platform=f"{root}/Deck", secondsToCount=3.5, crumbleSfx=AID_SFX["platform_crumble"],
             returnSfx=AID_SFX["platform_return"]),
    ], [
        obj("Deck", [
            comp("SpriteRenderer", sprite=sheet("vanishing_platform"), sortingOrder=5),
            comp("Animator", controller=controller("vanishing_platform")),
            kinematic(),
            comp("BoxCollider2D", size=[2.9, 0.5]),
        ], tag="movingPlatform", layer="Platform"),
    ])


def spikehead():
    # Looks 6 units along each axis; slams at 2 x 6 = 12 units a second; rests 1.5 s after each slam.
    return obj("Spikehead", [
        comp("SpriteRenderer", sprite=sheet("spikehead"), sortingOrder=7),
        comp("Animator", controller=controller("spikehead")),
        kinematic(),
        comp("BoxCollider2D", isTrigger=True, size=[1.8, 1.8]),
        comp("Spikehead", speed=2, range=6, checkDelay=1.5, playerLayer=["Player"], sound=AID_SFX["spike_hurt"],
             impactSound=AID_SFX["spike_slam"], anim="Spikehead"),
    ], tag=TRAPS, layer=ZONE)


def spikehead_drop():
    root = "SpikeHeadDrop"
    # The root is 0.44 over the spikes' tips, so the half-unit probe finds the floor as they touch it.
    return obj(root, [
        comp("SpriteRenderer", sprite=sheet("spikehead_drop"), sortingOrder=7),
        kinematic(),
        comp("BoxCollider2D", size=[1.1, 1.44], offset=[0, 0.28]),
        comp("AudioSource", clip=AID_SFX["spike_drop"], volume=0.8, output="Effects"),
        comp("SpikeHead2", detectionDistance=4, dropSpeed=7, groundLayer=["Ground", "Platform"],
             fireballSound=root),
    ], tag=TRAPS, layer=ZONE)


def box():
    root = "Box"
    return obj(root, [
        comp("SpriteRenderer", sprite=sheet("crate"), sortingOrder=6),
        comp("Rigidbody2D", mass=2, gravityScale=4, freezeRotation=True),
        comp("BoxCollider2D", size=[1, 1], friction=0.6),
        comp("BaseBox2", playerLayer=["Player"], detectionWidth=4.0, detectionLength=1.4, vigneteObject=f"{root}/Hint",
             collect="collect", homeSfx=AID_SFX["box_home"]),
    ], [
        obj("Hint", [comp("SpriteRenderer", sprite=sheet("box_hint"), sortingOrder=13)], active=False),
    ], tag="Box", layer=BOX_LAYER)


def plate():
    root = "Plate"
    # Two plate tests: one works the target, one shows the plate pressed.
    area = dict(playerLayer=["Player"], boxLayer=[BOX_LAYER], detectionWidth=1.0, detectionLength=0.5,
                gizmoOffsetY=0.3)
    return obj(root, [
        comp("SpriteRenderer", sprite=sheet("pressure_plate", 0), sortingOrder=6),
        comp("BaseBox", laser=False, pressSfx=SFX["plate_click"], **area),
        comp("BaseBox", laser=False, active=f"{root}/Pressed", **area),
    ], [
        obj("Pressed", [comp("SpriteRenderer", sprite=sheet("pressure_plate", 1), sortingOrder=7)], active=False),
    ], tag=TRAPS)


def plate_gate():
    return obj("PlateGate", [
        comp("SpriteRenderer", sprite=sheet("locked_door"), sortingOrder=5),
        comp("BoxCollider2D", size=[1, 3], offset=[0, 1.5]),
    ], layer="Wall")


# ---- health bars ----

BAR_SIZE = (56, 8)


def bar_images(fill_color):
    return [
        obj("Total", [stretch(), comp("Image", color="#2a1020", sprite=sheet("ui_healthbar_fill"), fillMode=1,
                                      pointerTarget=False)]),
        obj("Current", [stretch((1, 1)), comp("Image", color=fill_color, sprite=sheet("ui_healthbar_fill"),
                                              fillMode=1, pointerTarget=False)]),
    ]


def enemy_bar(body_path, height):
    """The bar over an enemy's head: a screen overlay under the body, kept `height` units over the
    body's feet and unmirrored, hidden until the enemy is first hurt."""
    bar = f"{body_path}/HealthBar/Bar"
    return obj("HealthBar", [comp("Canvas", designSize=DESIGN, matchHeight=0.5, drawOrder=-1)], [
        obj("Bar", [
            rect(anchor=(0, 0), pivot=(0.5, 0.5), size=BAR_SIZE),
            comp("ScreenAnchor", target=body_path, worldOffset=[0, height]),
            comp("HealthBarEnemy", playerHealth=body_path, totalhealthbar=f"{bar}/Total",
                 currenthealBar=f"{bar}/Current"),
        ], bar_images("#e8602e")),
    ])


def boss_health_bar():
    root = "BossHealthBar"
    return obj(root, [comp("Canvas", designSize=DESIGN, matchHeight=0.5, drawOrder=2)], [
        obj("Bar", [
            rect(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -24), size=(480, 22)),
            comp("healthManger", totalhealthbar=f"{root}/Bar/Total", currenthealBar=f"{root}/Bar/Current"),
        ], bar_images("#c2402a")),
    ])


PREFABS = [
    ("traps/Fan", fan), ("traps/Trampoline", trampoline), ("traps/MovingPlatform", moving_platform),
    ("traps/Liana", liana), ("traps/Portal", lambda: portal("Portal", "portal_a")),
    ("traps/PortalB", lambda: portal("PortalB", "portal_b")), ("traps/VanishingPlatform", vanishing_platform),
    ("traps/Spikehead", spikehead), ("traps/SpikeHeadDrop", spikehead_drop), ("traps/PlateGate", plate_gate),
    ("enemies/Box", box), ("enemies/Plate", plate), ("enemies/BossHealthBar", boss_health_bar),
]


def main():
    for name, make in PREFABS:
        write_json(f"prefabs/{name}.prefab.json", make())


if __name__ == "__main__":
    main()
