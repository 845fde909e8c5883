#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/tile_map.hpp"
#include "platform/ui/text_label.hpp"
#include "tests/unit/traps/trap_world.hpp"
#include "traps/appear_laser.hpp"
#include "traps/appear_platform.hpp"
#include "traps/appear_spike.hpp"
#include "traps/core.hpp"
#include "traps/core_handler.hpp"
#include "traps/hidden_zone.hpp"
#include "traps/jeweler.hpp"
#include "traps/jeweler_joy.hpp"
#include "traps/open_door.hpp"

namespace ember {
namespace {

/// Every interactable, their triggers overlapping at the origin, with what they switch.
class InteractablesTest : public test::TrapWorld {
protected:
    // Wiring comes before MakeLive, so the components already have their references when they go
    // live. The starting flags matter: the laser and spikes start on and the platform off, which
    // decides what the first press does to each. The guard starts off so that the core can be
    // taken.
    InteractablesTest() {
        laserLever = &Interactable<AppearLaser>("LaserLever");
        laserLever->laser.Reset(&Thing("Laser", true));
        laserLever->baseLaser.Reset(&Thing("LaserBase", false));
        laserLever->switchSound.Reset(&Sound(*laserLever, "laser_switch"));
        platformLever = &Interactable<AppearPlatform>("PlatformLever");
        platformLever->platform.Reset(&Thing("Platform", false));
        platformLever->switchSFX = test::Clip("platform_switch");
        spikeLever = &Interactable<AppearSpike>("SpikeLever");
        spikeLever->spike.Reset(&Thing("Spikes", true));
        spikeLever->switchSFX = test::Clip("spike_switch");
        DoorSetUp();
        core = &Interactable<Core>("Core");
        core->enemy.Reset(&Thing("Guard", false));
        core->collectSound.Reset(&Sound(*core, "core"));
        JewelerSetUp();
        jewel = &Interactable<JewelerJoy>("Jewel");
        jewel->collectSound.Reset(&Sound(*jewel, "jewel"));
        world.MakeLive(staged_);
        player = &Player();
    }

    // The boxes share the origin and the action name, so one press reaches each component whose
    // trigger holds the player. The object also goes into staged_, which the constructor makes
    // live at the end.
    template <class T>
    T& Interactable(const std::string& name) {
        SceneObject& object = TriggerBox(name, {0, 0});
        staged_.push_back(&object);
        T& component = object.AddComponent<T>();
        component.collect.SetName("collect");
        return component;
    }
    // Parked at x 30, clear of the triggers at the origin. The flag is set while the object is
    // only staged, so it goes live in its starting state.
    SceneObject& Thing(const std::string& name, bool active) {
        SceneObject& object = Staged(name, {30, 0});
        object.SetActive(active);
        staged_.push_back(&object);
        return object;
    }
    AudioSource& Sound(Component& owner, const char* clip) {
        auto& source = owner.GetObject().AddComponent<AudioSource>();
        source.clip = test::Clip(clip);
        return source;
    }
    // The count label is a child of the key panel and is not added to staged_ itself.
    void DoorSetUp() {
        door = &Interactable<openDoor>("Door");
        door->lockDoor.Reset(&Thing("Bars", true));
        door->key.Reset(&Thing("Key", true));
        door->canvasObject.Reset(&Thing("KeyPanel", false));
        door->keyCount.Reset(&Staged("Count", {0, 0}, door->canvasObject.Get()).AddComponent<TextLabel>());
        door->doorSound.Reset(&Sound(*door, "door"));
    }
    // The jeweler watches its own LostJewel object, not the Jewel interactable of this fixture, so
    // taking that one does not change what the jeweler says.
    void JewelerSetUp() {
        jeweler = &Interactable<Jeweler>("Jeweler");
        jeweler->GetObject().AddComponent<Animator>().controller = test::Controller({}, {"joy", "idle"});
        jeweler->chest.Reset(&Thing("Chest", false));
        jeweler->Joy.Reset(&Thing("LostJewel", true));
        jeweler->textHelp.Reset(&Thing("Help", false));
        jeweler->textReward.Reset(&Thing("Reward", false));
        jeweler->textCrystal.Reset(&Thing("Crystal", false));
        jeweler->textVignette.Reset(&Thing("Vignette", false));
        jeweler->jewelerSound.Reset(&Sound(*jeweler, "jeweler"));
    }
    // Euler angles may come back as 0 to 360, so the upper half is mapped to negative degrees: 304
    // becomes -56 and 234 becomes -126.
    float LeverAngle(const Component& lever) const {
        float z = lever.GetTransform().EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // Reads the object's own flag, so a parent that is switched off makes no difference.
    bool Shown(const Ref<SceneObject>& object) const { return object->ActiveSelf(); }
    // Triggers are read like bools here. One that was set can still read true later, so a test
    // with two phases has to reset them in between.
    bool Trigger(const char* name) const { return jeweler->GetObject().GetComponent<Animator>()->GetBool(name); }
    void Inside() { MoveTo(player->GetObject(), {0, 0}); }
    void Outside() { MoveTo(player->GetObject(), kAway); }

    std::vector<SceneObject*> staged_;
    Health* player = nullptr;
    AppearLaser* laserLever = nullptr;
    AppearPlatform* platformLever = nullptr;
    AppearSpike* spikeLever = nullptr;
    openDoor* door = nullptr;
    Core* core = nullptr;
    Jeweler* jeweler = nullptr;
    JewelerJoy* jewel = nullptr;
};

// The player goes in first, so this also shows that leaving ends the hold on each interactable.
// The 60 frames give a wrongly scheduled call time to act.
TEST_F(InteractablesTest, APressOutsideEveryTriggerDoesNothing) {
    Inside();
    Outside();
    Press();
    Frames(60);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(Shown(laserLever->laser));
    EXPECT_FALSE(Shown(platformLever->platform));
    EXPECT_FALSE(spikeLever->active);
    EXPECT_FALSE(Shown(door->canvasObject));
    EXPECT_FALSE(Shown(jeweler->textVignette));
    EXPECT_TRUE(core->GetObject().ActiveSelf());
    EXPECT_TRUE(jewel->GetObject().ActiveSelf());
}

// For the three levers -126 degrees goes with the switched thing being on and -56 with it being
// off. The laser starts on, so its lever reaches -56 first, while the platform and spike levers go
// the other way.
TEST_F(InteractablesTest, OnePressWorksEveryInteractableHoldingThePlayer) {
    Inside();
    Press();
    EXPECT_FALSE(Shown(laserLever->laser));
    EXPECT_TRUE(Shown(laserLever->baseLaser));
    EXPECT_FLOAT_EQ(LeverAngle(*laserLever), -56);
    EXPECT_TRUE(Shown(platformLever->platform));
    EXPECT_NEAR(LeverAngle(*platformLever), -126, 1e-3);
    EXPECT_TRUE(spikeLever->active);
    EXPECT_TRUE(Shown(door->canvasObject));
    EXPECT_TRUE(Shown(jeweler->textVignette));
    // The core and the jewel are not switched off at once: the press only schedules Deactivate.
    EXPECT_TRUE(core->IsInvoking("Deactivate"));
    EXPECT_TRUE(jewel->IsInvoking("Deactivate"));
    // The door's clip is not in this list because a press only opens its panel; the sound comes
    // with a successful Unlock.
    for (const char* clip : {"laser_switch", "platform_switch", "spike_switch", "core", "jeweler", "jewel"})
        EXPECT_EQ(Played(clip), 1) << clip;
    Press();  // the levers go back
    EXPECT_TRUE(Shown(laserLever->laser));
    EXPECT_FALSE(Shown(laserLever->baseLaser));
    EXPECT_NEAR(LeverAngle(*laserLever), -126, 1e-3);
    EXPECT_FALSE(Shown(platformLever->platform));
    EXPECT_NEAR(LeverAngle(*platformLever), -56, 1e-3);
    EXPECT_FALSE(spikeLever->active);
}

// The component is disabled after the player has entered, so only its enabled flag can be what
// stops the press.
TEST_F(InteractablesTest, ASwitchedOffInteractableIgnoresPresses) {
    Inside();
    laserLever->SetEnabled(false);
    Press();
    EXPECT_TRUE(Shown(laserLever->laser));
    EXPECT_EQ(Played("laser_switch"), 0);
}

// One starting height of the spikes and the state a single switch must leave behind.
struct SpikeHeightCase {
    const char* name;
    float startHeight;
    float height;  // after one switch
    bool active;
    float angle;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const SpikeHeightCase& c, std::ostream* os) { *os << c.name; }

class SpikeLeverHeights : public InteractablesTest, public ::testing::WithParamInterface<SpikeHeightCase> {};

// Active is called directly, so neither the player nor a press is involved. The test compares the
// height with exactly 0: from 0 the spikes go to 0.07, and from the other heights they go to 0.
// The odd x and z of 0.3 and 0.2 show that the switch also puts both back to 0.
TEST_P(SpikeLeverHeights, OnlyExactlyZeroRaises) {
    const SpikeHeightCase& c = GetParam();
    spikeLever->spike->GetTransform().SetLocalPosition({0.3f, c.startHeight, 0.2f});
    spikeLever->Active();
    EXPECT_EQ(spikeLever->spike->GetTransform().LocalPosition(), Vector3(0, c.height, 0));
    EXPECT_EQ(spikeLever->active, c.active);
    EXPECT_NEAR(LeverAngle(*spikeLever), c.angle, 1e-3);
    Frames();
    EXPECT_EQ(Played("spike_switch"), 1);
}

// AlmostZero is the case that would fail if the height were compared with a tolerance: 1e-6 would
// then count as lowered and the spikes would rise.
INSTANTIATE_TEST_SUITE_P(Heights, SpikeLeverHeights,
                         ::testing::Values(SpikeHeightCase{"Lowered", 0, 0.07f, true, -126},
                                           SpikeHeightCase{"Raised", 0.07f, 0, false, -56},
                                           SpikeHeightCase{"Higher", 0.5f, 0, false, -56},
                                           SpikeHeightCase{"AlmostZero", 1e-6f, 0, false, -56},
                                           SpikeHeightCase{"Below", -0.2f, 0, false, -56}),
                         [](const auto& info) { return std::string(info.param.name); });

// The key is noticed in a frame, the text is rewritten on a press, and the bars open on Unlock.
// The three steps are separate, so the test checks the state after each. keyCollected is latched:
// it stays true when the key object comes back.
TEST_F(InteractablesTest, TheDoorPanelCountsTheKeyAndUnlocksOnlyWithIt) {
    Inside();
    Press();
    EXPECT_TRUE(Shown(door->canvasObject));
    EXPECT_EQ(door->keyCount->Text(), "0 / 1");
    door->Unlock();
    EXPECT_TRUE(Logged(LogLevel::Info, "cerrado"));
    EXPECT_FALSE(door->unlock);
    EXPECT_TRUE(Shown(door->lockDoor));
    EXPECT_TRUE(Shown(door->canvasObject));  // the panel stays up
    door->key->SetActive(false);              // taken
    Frames();
    EXPECT_TRUE(door->keyCollected);
    EXPECT_EQ(door->keyCount->Text(), "0 / 1");  // until the next press
    Press();
    EXPECT_EQ(door->keyCount->Text(), "1 / 1");
    door->key->SetActive(true);  // taken for good
    Frames();
    EXPECT_TRUE(door->keyCollected);
    Outside();
    EXPECT_TRUE(Shown(door->canvasObject));  // walking away leaves the panel up
    // The player is outside by now, so Unlock depends on the key and not on who stands in the
    // trigger.
    door->Unlock();
    EXPECT_TRUE(door->unlock);
    EXPECT_FALSE(Shown(door->lockDoor));
    EXPECT_FALSE(Shown(door->canvasObject));
    Frames();
    EXPECT_EQ(Played("door"), 1);
    Inside();
    Press();  // an open door shows no panel
    EXPECT_FALSE(Shown(door->canvasObject));
}

// The guard is switched on before the press, which must then neither play the clip nor schedule
// the switch-off.
TEST_F(InteractablesTest, ACoreStaysWhileItsEnemyLives) {
    core->enemy->SetActive(true);
    Inside();
    Press();
    EXPECT_FALSE(core->IsInvoking("Deactivate"));
    EXPECT_EQ(Played("core"), 0);
}

struct SecondPressCase {
    const char* name;
    bool jewel;    // JewelerJoy, else Core
    float delay;   // its switch-off delay
};

void PrintTo(const SecondPressCase& c, std::ostream* os) { *os << c.name; }

class SecondPress : public InteractablesTest, public ::testing::WithParamInterface<SecondPressCase> {};

// With the core's delay of 1 s a frame is 0.125 s. The first press makes the switch-off due at 1 s
// and the second, at 0.5 s, makes another due at 1.5 s. The object is off at 1 s, still on at
// 1.375 s after being brought back, and off again by 1.625 s. So the second call survives the
// first switch-off.
TEST_P(SecondPress, PlaysAgainAndSchedulesASecondSwitchOff) {
    const SecondPressCase& c = GetParam();
    // The two branches have different class types, so one is cast to the common base to give the
    // conditional a single type.
    Behaviour& taken = c.jewel ? static_cast<Behaviour&>(*jewel) : *core;
    const char* clip = c.jewel ? "jewel" : "core";
    const double frame = c.delay / 8;  // frames of an eighth of the delay
    Inside();
    Press(frame);   // first switch-off due one delay from here
    Frames(3, frame);
    Press(frame);   // half a delay later: a second
    EXPECT_EQ(Played(clip), 2);
    Frames(4, frame);
    EXPECT_FALSE(taken.GetObject().ActiveSelf());
    taken.GetObject().SetActive(true);  // brought back, only the second call switches it off again
    Frames(3, frame);
    EXPECT_TRUE(taken.GetObject().ActiveSelf());
    Frames(2, frame);
    EXPECT_FALSE(taken.GetObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Taken, SecondPress,
                         ::testing::Values(SecondPressCase{"Core", false, 1}, SecondPressCase{"Jewel", true, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The state of the Joy object chooses the branch: active means the help and crystal texts with the
// joy trigger, inactive means the reward text and chest with the idle trigger. The first half
// calls Show directly and the second gets there through a press.
TEST_F(InteractablesTest, TheJewelerAsksWhileTheJewelIsOutAndRewardsOnceItIsTaken) {
    Inside();
    jeweler->Show();
    EXPECT_TRUE(Trigger("joy"));
    EXPECT_FALSE(Trigger("idle"));
    EXPECT_TRUE(Shown(jeweler->textVignette));
    EXPECT_TRUE(Shown(jeweler->textHelp));
    EXPECT_TRUE(Shown(jeweler->textCrystal));
    EXPECT_FALSE(Shown(jeweler->textReward));
    EXPECT_FALSE(Shown(jeweler->chest));
    Outside();  // leaving hides every text and calms the jeweler
    EXPECT_TRUE(Trigger("idle"));
    for (const Ref<SceneObject>* text :
         {&jeweler->textVignette, &jeweler->textHelp, &jeweler->textCrystal, &jeweler->textReward})
        EXPECT_FALSE(Shown(*text));
    EXPECT_FALSE(jeweler->inTrigger);

    // Both triggers are cleared because leaving has set idle; otherwise the next checks could pass
    // on what the first half left behind.
    jeweler->GetObject().GetComponent<Animator>()->ResetTrigger("idle");
    jeweler->GetObject().GetComponent<Animator>()->ResetTrigger("joy");
    jeweler->Joy->SetActive(false);  // found
    Inside();
    Press();
    EXPECT_TRUE(Trigger("idle"));
    EXPECT_FALSE(Trigger("joy"));
    EXPECT_TRUE(Shown(jeweler->textVignette));
    EXPECT_TRUE(Shown(jeweler->textReward));
    EXPECT_TRUE(Shown(jeweler->chest));
    EXPECT_FALSE(Shown(jeweler->textHelp));
    EXPECT_FALSE(Shown(jeweler->textCrystal));
    Outside();
    EXPECT_FALSE(Shown(jeweler->textReward));
    EXPECT_TRUE(Shown(jeweler->chest));  // the chest stays
}

// ---- passive companions ----

class CoreHandlerTest : public test::TrapWorld {};

// The handler copies the enemy's position and the core follows as its child. Only the alpha
// changes, from 0 while the enemy is active to 255 once it is off, so the colour channels must
// keep their values.
TEST_F(CoreHandlerTest, TheCoreTravelsInvisiblyWithItsEnemyAndShowsWhereItFell) {
    SceneObject& enemy = Make("Enemy", {4, 2});
    SceneObject& handlerObject = Staged("Handler", {0, 0});
    SceneObject& coreObject = Staged("Core", {0, 0}, &handlerObject);
    coreObject.AddComponent<SpriteRenderer>().color = Color{0.2f, 0.4f, 0.6f, 1};
    auto& handler = handlerObject.AddComponent<CoreHandler>();
    handler.enemy.Reset(&enemy);
    handler.core.Reset(&coreObject);
    world.MakeLive({&handlerObject});
    Frames();
    const SpriteRenderer& sprite = *coreObject.GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite.color, (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(handlerObject.GetTransform().Position(), Vector3(4, 2, 0));
    enemy.GetTransform().SetPosition({7, 3, 0});
    Frames();
    EXPECT_EQ(coreObject.GetTransform().Position(), Vector3(7, 3, 0));
    enemy.SetActive(false);
    // The enemy is moved after it is switched off, so a handler that still followed it would end
    // at 20, 20 and not at 7, 3.
    enemy.GetTransform().SetPosition({20, 20, 0});
    Frames();
    EXPECT_EQ(sprite.color, (Color{0.2f, 0.4f, 0.6f, 255}));  // drawn fully opaque
    EXPECT_EQ(handlerObject.GetTransform().Position(), Vector3(7, 3, 0));
}

class HiddenZoneTest : public test::TrapWorld {};

// The two moves run one frame of 0.25 s each and take the alpha from 1 to 0.5. Three more frames
// would take off 0.75, so the value has to stop at 0. The fade runs on although the player has
// left, because playerEnter stays set.
TEST_F(HiddenZoneTest, TheWallFadesEvenIfThePlayerWalksStraightOut) {
    SceneObject& wall = Make("Wall", {0, 0});
    wall.AddComponent<TileMap>().color = Color{0.5f, 0.6f, 0.7f, 1};
    SceneObject& light = Make("Light", {0, 0});
    SceneObject& object = TriggerBox("HiddenZone", {0, 0});
    auto& zone = object.AddComponent<HiddenZone>();
    zone.wall.Reset(&wall);
    zone.Light.Reset(&light);
    world.MakeLive({&object});
    Health& walker = Player();
    // Ten frames with the player elsewhere show that the wall does not fade by itself.
    Frames(10);
    EXPECT_EQ(wall.GetComponent<TileMap>()->color.a, 1);
    MoveTo(walker.GetObject(), {0, 0}, 0.25);
    MoveTo(walker.GetObject(), kAway, 0.25);
    EXPECT_TRUE(zone.playerEnter);
    EXPECT_FALSE(light.ActiveSelf());
    EXPECT_FLOAT_EQ(zone.alphaValue, 0.5f);
    EXPECT_EQ(wall.GetComponent<TileMap>()->color, (Color{0.5f, 0.6f, 0.7f, 0.5f}));
    Frames(3, 0.25);
    EXPECT_EQ(zone.alphaValue, 0);  // and no lower
    EXPECT_EQ(wall.GetComponent<TileMap>()->color, (Color{0.5f, 0.6f, 0.7f, 0}));
    EXPECT_TRUE(zone.playerEnter);
}

}  // namespace
}  // namespace ember
