#!/usr/bin/env python3
"""Writes the second boss's fight, data/prefabs/bosses/Boss2Fight.prefab.json: the frost oracle
with its attack cycle, its ring of orbs, its contact hurtbox and health bar; the templates of its
shard, dart, orb, beam and teleport flash; the teleport area, the two laser spots and the point it
returns to after a laser; and the laser countdown on screen. Also the blinking
laser of the approach, data/prefabs/bosses/BlinkingLaser.prefab.json, where a player first meets
the beam.

    python3 tools/levels/make_prefabs_boss2.py

The fight's root is the container the attacks are made under (Boss2Controller.Parent). Placed on
an arena floor, its local x runs from the left laser spot (0) to the right one (27, the beam's
length); at a spot the oracle hovers half a unit over the floor, so its beam sweeps the floor up to
1.15 units: a player on a step 2 units high stands clear of it.

What a level must give it by override (the tuning object is Level/Actors/Players/Tuning):
  "Boss:Health.VarsValues", "Boss/Hurtbox:EnemyDamage.VarsValues",
  "Templates/Shard:Boss2Attack1.VarsValues", "Templates/Dart:Boss2Attack3.VarsValues",
  "BossHealthBar/Bar:healthManger.VarsValues"   (the tuning)
  "Boss:Boss2Controller.rewards"   what the boss's death switches on (a JSON list of paths)
and it should start switched off, woken by an arena entry (bosses/ArenaEntry) that also starts its
track (audio/music/boss2.ogg) and, at its death, the sting (audio/sfx/boss2_victory.wav).
"""
from levelkit import SFX, at, comp, controller, hurtbox, obj, rect, sheet, stretch, write_json
from make_prefabs_aids import DESIGN, bar_images
from make_prefabs_enemies import ENEMY_LAYER, SHOT_LAYER, kinematic

ROOT = "Boss2Fight"
SOUND = {name: f"audio/sfx/{name}.wav" for name in (
    "boss2_throw", "boss2_homing", "boss2_countdown", "boss2_teleport", "boss2_orb_hit", "boss2_hurt",
    "boss2_death", "boss2_victory", "boss2_beam")}
BEAM_LENGTH = 27   # Boss2Controller::kLaserReach
HOVER = 0.8        # the oracle's origin over the floor where it rests
SPOT_Y = 0.5       # and at the laser spots: the beam sweeps the floor up to 1.15, under a 2-high step
BODY = [1.2, 2.1]  # its solid box before its scale of 2, standing on its origin
TELEPORT_Y = (0.4, 0.6)  # the random teleports' lowest height over the floor, and the band's height


def trigger_box(size, offset=(0, 0)):
    return comp("BoxCollider2D", isTrigger=True, size=list(size), offset=list(offset))


def shot(name, art, size, tag, component):
    return obj(name, [comp("SpriteRenderer", sprite=sheet(art), sortingOrder=13),
                      comp("Animator", controller=controller(art)), kinematic(), trigger_box(size), component],
               tag=tag, layer=SHOT_LAYER)


def templates():
    """Switched off under a switched-off holder; the boss copies them. The shard's and the dart's
    boxes reach a unit high, their glow's height, so a fireball thrown at them from the floor meets
    them on their way down to the player's feet."""
    beam = obj("Beam", [
        comp("SpriteRenderer", sprite=sheet("boss2_beam"), sortingOrder=14),
        comp("Animator", controller=controller("boss2_beam")),
        comp("AudioSource", clip=SOUND["boss2_beam"], output="Effects", volume=0.5),
        kinematic(),
        # The picture runs from its origin along +x; the controller's scale of 13.5 (mirrored from
        # the left spot) makes it the arena's width.
        trigger_box([2, 0.1], [1, 0]),
        comp("varValues"),
        comp("Laser"),
    ], layer=SHOT_LAYER)
    flash = obj("Flash", [comp("SpriteRenderer", sprite=sheet("boss2_flash"), sortingOrder=15),
                          comp("Animator", controller=controller("boss2_flash"))])
    return obj("Templates", children=[
        shot("Shard", "boss2_shard", [0.8, 1.0], "Boss2AttackFireball", comp("Boss2Attack1", speed=6)),
        shot("Dart", "boss2_dart", [0.8, 1.0], "Boss2AttackFireball",
             comp("Boss2Attack3", movementSpeed=4.5, maxLifeTime=5)),
        shot("Orb", "boss2_orb", [0.6, 0.6], "DefensiveFireballBoss2",
             comp("DefensiveDamageBoss", sound=SOUND["boss2_orb_hit"])),
        beam, flash], active=False)


def boss():
    body = f"{ROOT}/Boss"
    return obj("Boss", [
        comp("SpriteRenderer", sprite=sheet("boss2"), sortingOrder=8),
        comp("Animator", controller=controller("boss2")),
        kinematic(),
        comp("BoxCollider2D", size=BODY, offset=[0, BODY[1] / 2]),
        comp("Health", components=[f"{body}:Boss2Controller", f"{body}/Hurtbox:EnemyDamage"],
             iFramesDuration=0.2, numberofFlashes=1, deathSound=SOUND["boss2_death"], hurtSound=SOUND["boss2_hurt"]),
        comp("Boss2Controller", attack1Prefab=f"{ROOT}/Templates/Shard", attack3Prefab=f"{ROOT}/Templates/Dart",
             teleportArea=f"{ROOT}/TeleportArea", teleportArea1=f"{ROOT}/Spot1", teleportArea2=f"{ROOT}/Spot2",
             laserPrefab=f"{ROOT}/Templates/Beam", laserDuration=3, teleportPositionAfterLaser=f"{ROOT}/AfterLaser",
             countdownText=f"{ROOT}/Countdown/Digits", Parent=ROOT, wallMask=["Ground", "Player"],
             # Room for the body and the orbs circling it: a teleport never lands them on the player.
             clearance=[7, 5.6], teleportEffect=f"{ROOT}/Templates/Flash",
             throwSound=SOUND["boss2_throw"], volleySound=SOUND["boss2_homing"],
             countdownSound=SOUND["boss2_countdown"], teleportSound=SOUND["boss2_teleport"]),
    ], [
        hurtbox(BODY),
        # The ring hangs under the oracle's scale of 2; half scale keeps the orbs their own size.
        obj("Ring", [comp("Boss2AttackDefensive", defensiveBallPrefab=f"{ROOT}/Templates/Orb", numberOfBalls=6,
                          radius=2.2, rotationSpeed=100, timeBetweenRegeneration=10)],
            transform=at(0, 0, [0.5, 0.5, 0.5])),
    ], tag="BOSS", layer=ENEMY_LAYER, transform=at(BEAM_LENGTH / 2, HOVER, [2, 2, 2]))


def spot(name, x):
    return obj(name, children=[obj("Rune", [comp("SpriteRenderer", sprite=sheet("boss2_spot"), sortingOrder=5),
                                            comp("Animator", controller=controller("boss2_spot"))],
                                   transform=at(0, -SPOT_Y + 0.3))], transform=at(x, SPOT_Y))


def countdown():
    """The laser's countdown, big in the upper middle of the screen in a frost ring; the ring shows
    and hides with the digits."""
    return obj("Countdown", [comp("Canvas", designSize=DESIGN, matchHeight=0.5, drawOrder=3)], [
        obj("Digits", [rect(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -84), size=(144, 144)),
                       comp("TextLabel", text="", fontSize=96, color="#e0f6f8", alignment=4, wrap=False,
                            pointerTarget=False)], [
            obj("Rune", [stretch(), comp("Image", color="#ffffff", sprite=sheet("boss2_countdown"),
                                         pointerTarget=False)]),
        ], active=False),
    ])


def health_bar():
    root = f"{ROOT}/BossHealthBar"
    return obj("BossHealthBar", [comp("Canvas", designSize=DESIGN, matchHeight=0.5, drawOrder=2)], [
        obj("Bar", [
            rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 28), size=(480, 22)),  # under the fight, clear of the counters
            comp("healthManger", playerHealth=f"{ROOT}/Boss", enemy=f"{ROOT}/Boss", totalhealthbar=f"{root}/Bar/Total",
                 currenthealBar=f"{root}/Bar/Current"),
        ], bar_images("#8cd0e0")),
    ])


def fight():
    return obj(ROOT, children=[
        templates(),
        # The teleport area: its picture's bounds hold the random teleports (drawn clear), low
        # enough that a fireball thrown from the floor still meets the oracle; its trigger marks
        # the arena, which the player's fireballs fly through.
        obj("TeleportArea", [comp("SpriteRenderer", sprite=sheet("boss2_area"), color="#ffffff00"),
                             trigger_box([1, 1])],
            tag="AreaBoss2", transform=at(BEAM_LENGTH / 2, TELEPORT_Y[0] + TELEPORT_Y[1] / 2,
                                          [BEAM_LENGTH - 7, TELEPORT_Y[1], 1])),
        spot("Spot1", 0), spot("Spot2", BEAM_LENGTH),
        obj("AfterLaser", transform=at(BEAM_LENGTH / 2, HOVER)),
        boss(),
        countdown(),
        health_bar(),
    ])


def blinking_laser(length=8):
    """A beam hanging `length` units down from its emitter in a ceiling: off a second (the emitter
    glowing), then on two, in turn. It hurts by the tuning of its own varValues."""
    root = "BlinkingLaser"
    return obj(root, [comp("LaserAttack2", laser=f"{root}/Beam", laserBase=f"{root}/Emitter",
                           laserActivoDuracion=2, cooldownDuracion=1)], [
        obj("Emitter", [comp("SpriteRenderer", sprite=sheet("laser_base"), sortingOrder=7)],
            transform={"position": [0, 0], "rotation": [0, 0, -90]}),  # its muzzle pointing down
        obj("Beam", [
            comp("SpriteRenderer", sprite=sheet("laser_beam"), sortingOrder=7),
            comp("Animator", controller=controller("laser_beam")),
            comp("AudioSource", clip=SOUND["boss2_beam"], output="Effects", volume=0.25),
            kinematic(),
            trigger_box([1, 0.3]),
            comp("varValues"),
            comp("Laser"),
        ], tag="traps", layer=SHOT_LAYER, active=False,
            transform={"position": [0, -length / 2], "rotation": [0, 0, 90], "scale": [length, 1]}),
    ])


def main():
    write_json(f"prefabs/bosses/{ROOT}.prefab.json", fight())
    write_json("prefabs/bosses/BlinkingLaser.prefab.json", blinking_laser())


if __name__ == "__main__":
    main()
