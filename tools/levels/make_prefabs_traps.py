#!/usr/bin/env python3
"""Writes the trap and interactable prefabs under data/prefabs/traps/.

    python3 tools/levels/make_prefabs_traps.py

Hazards sit on the Zone layer (it meets the Player and Enemy layers and is never switched off by
the invulnerability after a hit) and carry the tag "traps", so player fireballs and enemy shots
fly through them. Trigger sizes are in world units; the art is 16 pixels a unit.

What a level must give each instance (Tiled object properties; paths written in a map start at
its Level root, e.g. "Level/Actors/Players/Tuning"; an object-type property works too):

  traps/Firetrap       nothing (damage, activationDelay, activeTime may be tuned: "Firetrap.damage")
  traps/FiretrapPlate  "Firetrap2.parent" = the Firetrap instance it fires
  traps/ArrowTrap      "Arrows/Arrow_0:EnemyProjectile.VarsValues" ... "Arrows/Arrow_3:..." = the
                       tuning object. It shoots along +x: turn the object 180 degrees to shoot left
                       (the arrows fly along their own x axis; mirroring does not turn them).
  traps/Saw            nothing
  traps/SwingBlade     ":EnemyDamage.VarsValues" on the root ("EnemyDamage.VarsValues") = the tuning
  traps/Lava           nothing
  traps/DeathPit       nothing (a solid kill floor: the player dies once, on the hit)
  traps/LeverSpikes    "Mount/Spikes:DamageEnemyTrap.VarsValues" = the tuning. The spikes stand 3 units
                       right of the lever, sunk into the floor the instance stands on; mirror the
                       object for spikes on the left.
  traps/LaserLever     "Laser/Beam:EnemyDamage.VarsValues" = the tuning. The beam starts on.
  traps/PlatformLever  nothing. The platform starts off.
  traps/LockedDoor     "openDoor.key" = the traps/Key instance
  traps/Key            nothing
  traps/Core           "CoreHandler.enemy" and "Core:Core.enemy" = the enemy body that guards it
                       (for enemies/Knight, its "Body" child)
  traps/Jeweler        "Jeweler.Joy" = the traps/Jewel instance; "Jeweler.chest" = the reward chest
                       (a progress/Chest* instance placed with "active" = false)
  traps/Jewel          nothing
  traps/HiddenZone     "HiddenZone.wall" = the tile layer object that covers the secret
                       (e.g. "Level/HiddenWall")

Every interactable reads the input action "collect".
"""
from levelkit import SFX, at, comp, controller, image, label, menu_button, obj, rect, sheet, write_json

TRAPS = "traps"
ZONE = "Zone"
COLLECT = "collect"
DESIGN = [1280, 720]

# The handle's angles (the lever art points left from its pivot): off and on.
LEVER_OFF = -56
LEVER_ON = -126


def trigger(size, offset=(0, 0)):
    return comp("BoxCollider2D", isTrigger=True, size=list(size), offset=list(offset))


def effects(clip=None, **fields):
    if clip is not None:
        fields["clip"] = clip
    return comp("AudioSource", output="Effects", **fields)


# ---- damage traps ----

def firetrap():
    # A jet 1 unit wide: stepping into its 3-unit column starts the warning.
    return obj("Firetrap", [
        comp("SpriteRenderer", sprite=sheet("firetrap"), sortingOrder=6),
        comp("Animator", controller=controller("firetrap")),
        trigger([0.8, 2.8], [0, 1.4]),
        comp("Firetrap", damage=1, activationDelay=0.6, activeTime=1.5, fireTrapSound=SFX["fire_trap"]),
    ], tag=TRAPS, layer=ZONE)


def firetrap_plate():
    return obj("FiretrapPlate", [
        comp("SpriteRenderer", sprite=sheet("pressure_plate", 0), sortingOrder=6),
        trigger([0.9, 0.4], [0, 0.2]),
        comp("Firetrap2"),
    ], tag=TRAPS, layer=ZONE)


ARROWS = 4  # a shot every 1.5 s and 4 s of flight: three are out at most, the fourth spare


def arrow_trap():
    root = "ArrowTrap"
    return obj(root, [
        comp("SpriteRenderer", sprite=sheet("arrow_trap"), sortingOrder=6),
        effects(SFX["arrow_shot"], volume=0.7),
        comp("ArrowTrap", attackCooldown=1.5, firePoint=f"{root}/FirePoint",
             arrows=[f"{root}/Arrows/Arrow_{i}" for i in range(ARROWS)]),
    ], [
        obj("FirePoint", transform=at(0.7, 0.5)),
        obj("Arrows", children=[{"prefab": "enemies/Arrow", "name": f"Arrow_{i}"} for i in range(ARROWS)]),
    ], tag=TRAPS)


def saw():
    # Kinematic, so the moving trigger keeps reporting contacts as it travels.
    return obj("Saw", [
        comp("SpriteRenderer", sprite=sheet("saw"), sortingOrder=7),
        comp("Animator", controller=controller("saw")),
        comp("Rigidbody2D", bodyType=1, gravityScale=0, freezeRotation=True),
        trigger([1.6, 1.6]),
        effects(SFX["saw_loop"], loop=True, volume=0.45),
        comp("SawHorizontal", movementDistance=2, speed=2.5, damage=1),
        comp("sawAudio", hurtSfx=SFX["saw_hurt"]),
    ], tag=TRAPS, layer=ZONE)


def swing_blade():
    # The root is the hinge (the art's pivot is the top of the chain); the blade's box is at the
    # chain's end. With a 3-unit pendulum a push of 90 degrees a second swings it about 50 degrees
    # each way.
    return obj("SwingBlade", [
        comp("SpriteRenderer", sprite=sheet("swing_blade"), sortingOrder=7),
        comp("Rigidbody2D", bodyType=1, gravityScale=0),
        trigger([1.6, 1.0], [0, -3.4]),
        effects(SFX["blade_swoosh"], volume=0.6),
        comp("SwingBlade", speed=90),
        comp("PendulumHinge", gravity=9.81, length=3),
        comp("EnemyDamage"),
    ], tag=TRAPS, layer=ZONE)


LAVA_WIDTH = 4


def lava():
    pieces = [obj(f"Surface_{i}", [comp("SpriteRenderer", sprite=sheet("lava"), sortingOrder=8),
                                   comp("Animator", controller=controller("lava"))],
                  transform=at(i - (LAVA_WIDTH - 1) / 2, 0)) for i in range(LAVA_WIDTH)]
    return obj("Lava", [
        trigger([LAVA_WIDTH, 0.8], [0, -0.1]),
        effects(SFX["lava_loop"], loop=True, volume=0.4),
        comp("lava", damage=1, hurtSfx=SFX["lava_hurt"]),
    ], pieces, tag=TRAPS, layer=ZONE)


def death_pit():
    # A solid floor under the pit rather than a trigger: the player dies on the hit, once, instead of
    # again on every step it lies in the zone.
    return obj("DeathPit", [comp("BoxCollider2D", size=[8, 1]), comp("DeadFall")])


# ---- levers ----

def lever(component, angle, extra=()):
    """The handle: it turns, and its square trigger (about the pivot) is where collect works."""
    return obj("Lever", [
        comp("SpriteRenderer", sprite=sheet("lever_handle"), sortingOrder=6),
        trigger([2.4, 2.4]),
    ] + list(extra) + [component], transform={"position": [0, 0.6], "rotation": angle}, layer=ZONE, tag=TRAPS)


def lever_base():
    return obj("Base", [comp("SpriteRenderer", sprite=sheet("lever_base"), sortingOrder=5)])


SPIKES = 3
# The spike lever raises its spikes to a local height of 0.07; the mount's height scale makes that
# 0.56 units, a little more than the spikes are tall, and the spikes' own scale undoes it for drawing.
SPIKE_MOUNT_SCALE = 8


def lever_spikes():
    root = "LeverSpikes"
    pieces = [obj(f"Spike_{i}", [comp("SpriteRenderer", sprite=sheet("spikes"), sortingOrder=-5)],
                  transform=at(i - (SPIKES - 1) / 2, 0)) for i in range(SPIKES)]
    spikes = obj("Spikes", [
        trigger([SPIKES - 0.1, 0.4], [0, 0.2]),
        comp("DamageEnemyTrap", appearSpike=f"{root}/Lever"),
    ], pieces, tag=TRAPS, layer=ZONE, transform={"position": [0, 0], "scale": [1, 1 / SPIKE_MOUNT_SCALE]})
    return obj(root, children=[
        lever_base(),
        lever(comp("AppearSpike", spike=f"{root}/Mount/Spikes", switchSFX=SFX["switch"], collect=COLLECT),
              LEVER_OFF),
        # Lowered, the spikes lie just under the floor, drawn behind its tiles.
        obj("Mount", children=[spikes], transform={"position": [3, -0.56], "scale": [1, SPIKE_MOUNT_SCALE]}),
    ])


BEAM_LENGTH = 6


def laser_lever():
    root = "LaserLever"
    beam = obj("Beam", [
        comp("SpriteRenderer", sprite=sheet("laser_beam"), sortingOrder=7),
        comp("Animator", controller=controller("laser_beam")),
        trigger([1, 0.3]),
        comp("EnemyDamage"),
    ], tag=TRAPS, layer=ZONE, transform={"position": [BEAM_LENGTH / 2 + 0.5, 0], "scale": [BEAM_LENGTH, 1]})
    return obj(root, children=[
        lever_base(),
        lever(comp("AppearLaser", laser=f"{root}/Laser/Beam", baseLaser=f"{root}/Laser/Emitter",
                   switchSound=f"{root}/Lever", collect=COLLECT),
              LEVER_ON, [effects(SFX["switch"])]),
        obj("Laser", children=[
            obj("Emitter", [comp("SpriteRenderer", sprite=sheet("laser_base"), sortingOrder=7)], active=False),
            beam,
        ], transform=at(2, 0.75)),
    ])


def platform_lever():
    root = "PlatformLever"
    return obj(root, children=[
        lever_base(),
        lever(comp("AppearPlatform", platform=f"{root}/Platform", switchSFX=SFX["switch"], collect=COLLECT),
              LEVER_OFF),
        obj("Platform", [
            comp("SpriteRenderer", sprite=sheet("appear_platform"), sortingOrder=4),
            comp("BoxCollider2D", size=[3, 0.5]),
        ], layer="Platform", active=False, transform=at(4, 2.5)),
    ])


# ---- the locked door and its key ----

def key_panel(root):
    """The key panel: a small screen overlay with the key count and the unlock button."""
    base = f"{root}/KeyPanel/Panel"
    unlock = menu_button("Unlock", "Unlock", f"{base}/Unlock",
                         [{"target": root, "component": "openDoor", "method": "Unlock"}],
                         f"{root}/KeyPanel", pos=(0, -50), size=(192, 56), font=24)
    return obj("KeyPanel", [comp("Canvas", designSize=DESIGN, matchHeight=0.5, drawOrder=5), effects()], [
        obj("Panel", [rect(anchor=(0.5, 0.5), pos=(0, 120), size=(360, 210)),
                      comp("Image", color="#ffffff", sprite=sheet("ui_key_panel"), pointerTarget=True)], [
            image("KeyIcon", sheet("key", 0), anchor=(0.5, 0.5), pos=(-60, 40), size=(48, 48)),
            label("Count", "0 / 1", font=28, anchor=(0.5, 0.5), pos=(40, 40), size=(140, 48)),
            unlock,
        ]),
    ], active=False)


def locked_door():
    root = "LockedDoor"
    return obj(root, [
        trigger([3, 3], [0, 1.5]),
        effects(SFX["door_open"]),
        comp("openDoor", lockDoor=f"{root}/Bars", collect=COLLECT, canvasObject=f"{root}/KeyPanel",
             keyCount=f"{root}/KeyPanel/Panel/Count", doorSound=root),
    ], [
        obj("Bars", [comp("SpriteRenderer", sprite=sheet("locked_door"), sortingOrder=5),
                     comp("BoxCollider2D", size=[1, 3], offset=[0, 1.5])], layer="Wall"),
        key_panel(root),
    ], tag="ActiveZone", layer=ZONE)


def key():
    return obj("Key", [
        comp("SpriteRenderer", sprite=sheet("key"), sortingOrder=6),
        comp("Animator", controller=controller("key")),
        trigger([0.8, 0.8]),
        comp("KeyPickup", pickupSound=SFX["key_pickup"]),
    ], tag=TRAPS, layer="Pickup")


# ---- the core, the jeweler and the jewel ----

def core():
    root = "Core"
    return obj(root, [comp("CoreHandler", core=f"{root}/Core")], [
        obj("Core", [
            comp("SpriteRenderer", sprite=sheet("core"), sortingOrder=9),
            comp("Animator", controller=controller("core")),
            trigger([1.4, 1.4], [0, 0.5]),
            effects(SFX["core_collect"]),
            comp("Core", collect=COLLECT, collectSound=f"{root}/Core"),
        ], tag=TRAPS, layer=ZONE, transform=at(0, 0.5)),
    ])


def speech(root):
    """What the jeweler says, on its own screen overlay: a bubble and three lines, all hidden at first."""
    def line(name, text):
        entry = label(name, text, font=24, anchor=(0.5, 0), pos=(0, 150), size=(620, 60))
        entry["active"] = False
        return entry
    return obj("Speech", [comp("Canvas", designSize=DESIGN, matchHeight=0.5, drawOrder=4)], [
        obj("Vignette", [rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 100), size=(680, 170)),
                         comp("Image", color="#ffffff", sprite=sheet("ui_key_panel"), pointerTarget=False)],
            active=False),
        line("Help", "I lost my jewel somewhere in these caves..."),
        line("Crystal", "A blue crystal, bright as a flame. Bring it back!"),
        line("Reward", "My jewel! Take this chest, friend."),
    ])


def jeweler():
    root = "Jeweler"
    texts = f"{root}/Speech"
    return obj(root, [
        comp("SpriteRenderer", sprite=sheet("jeweler"), sortingOrder=6),
        comp("Animator", controller=controller("jeweler")),
        trigger([3, 2.5], [0, 1.2]),
        effects(SFX["jeweler_voice"]),
        comp("Jeweler", textHelp=f"{texts}/Help", textReward=f"{texts}/Reward", textCrystal=f"{texts}/Crystal",
             textVignette=f"{texts}/Vignette", collect=COLLECT, jewelerSound=root),
    ], [speech(root)], tag="Jeweler", layer=ZONE)


def jewel():
    return obj("Jewel", [
        comp("SpriteRenderer", sprite=sheet("jewel"), sortingOrder=6),
        comp("Animator", controller=controller("jewel")),
        trigger([1.2, 1.2]),
        effects(SFX["jewel_collect"]),
        comp("JewelerJoy", collectSound="Jewel", collect=COLLECT),
    ], tag=TRAPS, layer=ZONE)


def hidden_zone():
    return obj("HiddenZone", [
        trigger([4, 3], [0, 1.5]),
        comp("HiddenZone", Light="HiddenZone/Light", disappearRate=1),
    ], [
        obj("Light", [comp("SpriteRenderer", sprite=sheet("hidden_light"), sortingOrder=12), comp("LightHidden")],
            transform=at(0, 1.5)),
    ], tag="ActiveZone", layer=ZONE)


def sign():
    """A signpost's lesson: walking by shows a panel with its text and the key or button of its
    action (Sign.text, Sign.hint and Sign.action are the level's). The post itself is drawn by the
    map's decor layer."""
    root = "Sign"
    return obj(root, [
        # 3 wide: signs 3.75 apart never show two panels at once.
        trigger([3, 4], [0, 2]),
        comp("Sign", panel=f"{root}/Panel", label=f"{root}/Panel/Box/Text"),
    ], [
        obj("Panel", [comp("Canvas", designSize=DESIGN, matchHeight=0.5, drawOrder=4)], [
            obj("Box", [rect(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -96), size=(760, 64)),
                        comp("Image", color="#ffffff", sprite=sheet("ui_key_panel"), pointerTarget=False)], [
                label("Text", "", font=24, anchor=(0.5, 0.5), pos=(0, 0), size=(720, 40)),
            ]),
        ], active=False),
    ], tag="ActiveZone", layer=ZONE)


PREFABS = [
    ("Firetrap", firetrap), ("FiretrapPlate", firetrap_plate), ("ArrowTrap", arrow_trap), ("Saw", saw),
    ("SwingBlade", swing_blade), ("Lava", lava), ("DeathPit", death_pit), ("LeverSpikes", lever_spikes),
    ("LaserLever", laser_lever), ("PlatformLever", platform_lever), ("LockedDoor", locked_door), ("Key", key),
    ("Core", core), ("Jeweler", jeweler), ("Jewel", jewel), ("HiddenZone", hidden_zone),
    ("Sign", sign),
]


def main():
    for name, make in PREFABS:
        write_json(f"prefabs/traps/{name}.prefab.json", make())


if __name__ == "__main__":
    main()
