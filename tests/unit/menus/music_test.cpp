/*
 * Checks how music is picked, faded in and carried from scene to scene. The first tests set up a
 * single music object and read its volume frame by frame, which gives exact values because the
 * frame length is fixed. The later ones load menu scenes that each bring a manager and an inactive
 * template, and follow the one object that has to survive every menu and vanish in a level.
 * Identity, volume and sound records together show that the track was neither replaced nor started
 * again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "menus/audio_music.hpp"
#include "menus/dont_dentroy.hpp"
#include "menus/manager_music.hpp"
#include "platform/core/tags.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/system/random.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

/// Eighth-second frames: a second of real time is exactly eight of them.
class MusicTest : public GameWorld {
protected:
    MusicTest() : GameWorld(kEighth, {"Start", "Selection", "Shop", "1Game"}) {}

    /// A music object with these tracks: its own source, fading over two seconds.
    AudioMusic& Music(SceneObject& object, std::vector<AssetRef<AudioClip>> tracks) {
        AudioSource& source = object.AddComponent<AudioSource>();
        source.loop = true;
        AudioMusic& music = object.AddComponent<AudioMusic>();
        music.listaMusica = std::move(tracks);
        music.audioSource = &source;
        return music;
    }
};

TEST_F(MusicTest, TheTrackRisesFromSilenceInRealTimeAlsoWhilePaused) {
    AudioMusic& music = Music(Staged("Music"), {Clip("only", 30)});
    // Scaled time stands still at 0, so a fade that used it would never leave silence.
    world.Clock().SetTimeScale(0);
    Live();
    std::vector<float> volumes;
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        volumes.push_back(music.audioSource->volume);
    }
    EXPECT_TRUE(music.audioSource->IsPlaying());
    EXPECT_EQ(music.currentTrack, 0);
    // Two seconds are 16 frames and the target is 0.3, so each frame adds 0.3 / 16. Eight frames
    // give 0.15 and sixteen give 0.3; the last four of the twenty show that the volume stops
    // there.
    EXPECT_FLOAT_EQ(volumes[0], 0.3f / 16) << "the first step runs in the frame of the start";
    EXPECT_FLOAT_EQ(volumes[7], 0.15f) << "half way after one second";
    EXPECT_EQ(volumes[15], 0.3f);
    EXPECT_EQ(volumes.back(), 0.3f) << "and stays there";
}

TEST_F(MusicTest, TheTrackIsPickedFromTheSeededRandomNumbers) {
    const std::vector<std::string> names = {"a", "b", "c"};
    std::vector<int> picks;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the object starts, so that the pick is the first number drawn. Any other
        // draw in between would put it out of step with the second generator below, which starts
        // from the same seed.
        world.Get<Random>().Seed(seed);
        AudioMusic& music =
            Music(Staged("Music" + std::to_string(seed)), {Clip("a", 30), Clip("b", 30), Clip("c", 30)});
        Live();
        Frames(1);
        ASSERT_GE(music.currentTrack, 0);
        ASSERT_LT(music.currentTrack, 3);
        EXPECT_EQ(music.audioSource->clip->Name(), names[static_cast<std::size_t>(music.currentTrack)]);
        Random same(seed);
        EXPECT_EQ(music.currentTrack, same.Range(0, 3)) << "seed " << seed;
        picks.push_back(music.currentTrack);
    }
    // The seeds are fixed, so this outcome is the same on every run and does not depend on luck.
    EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 3u) << "every track gets its turn";
}

TEST_F(MusicTest, AnEmptyTrackListPlaysNothingAndSaysWhere) {
    AudioMusic& music = Music(Staged("Silent"), {});
    Live();
    Frames(3);
    EXPECT_FALSE(music.audioSource->IsPlaying());
    // -1 means no track was picked; 0 would be the first one.
    EXPECT_EQ(music.currentTrack, -1);
    EXPECT_TRUE(Logged(LogLevel::Warning, "\"Silent\": field listaMusica"));
}

TEST_F(MusicTest, AFightSwitchesToItsTrackAndFadesItIn) {
    AudioMusic& music = Music(Staged("Music"), {Clip("level", 30)});
    music.fightMusic = Clip("boss", 30);
    Live();
    // Longer than the 16 frames of the fade, so the level track is at full volume. Only then does
    // the low volume after StartFight prove a new rise from silence.
    Frames(20);
    music.StartFight();
    EXPECT_EQ(music.audioSource->clip->Name(), "boss");
    EXPECT_FLOAT_EQ(music.audioSource->volume, 0.3f / 16) << "from silence, the first step at once";
    Frames(20);
    EXPECT_EQ(music.audioSource->volume, 0.3f);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"level", "boss"}));
}

/// Each menu scene holds the manager and the template of the music object; the shop also brings a
/// music object of its own, as a scene made before the manager existed might. The level has none.
class MenuMusicTest : public MusicTest {
protected:
    MenuMusicTest() {
        for (const char* scene : {"Start", "Selection", "Shop"}) {
            // The scene name is a pointer to a string literal, so the copy held by the lambda
            // stays valid after the loop has ended.
            AddScene(scene, [this, scene](SceneStage& stage) {
                SceneObject& holder = stage.CreateObject("Templates");
                // An inactive parent keeps the template from starting and playing; the manager
                // only needs it as a pattern.
                holder.SetActive(false);
                SceneObject& music = stage.CreateObject("MenuMusic", &holder);
                Music(music, {Clip("menu", 30), Clip("map", 30)});
                music.AddComponent<dontDentroy>();
                stage.CreateObject("Manager").AddComponent<ManagerMusic>().persistentObjectPrefab = &music;
                if (std::string(scene) == "Shop") {
                    // Active and already tagged, so on entering the shop it competes with the
                    // object kept from the earlier menus.
                    SceneObject& own = stage.CreateObject("OwnMusic");
                    own.SetTag(std::string(tags::kGameMusic));
                    Music(own, {Clip("shop", 30)});
                    own.AddComponent<dontDentroy>();
                }
            });
        }
        AddScene("1Game", [](SceneStage& stage) { stage.CreateObject("Level"); });
    }
    void Go(const char* scene) {
        world.Get<SceneManager>().LoadScene(scene);
        Frames(2);
    }
    std::vector<SceneObject*> MusicObjects() const { return world.FindAllWithTag(tags::kGameMusic); }
};

TEST_F(MenuMusicTest, OneTrackPlaysOnThroughTheMenusAndStopsInALevel) {
    Go("Start");
    ASSERT_EQ(MusicObjects().size(), 1u);
    SceneObject* first = MusicObjects()[0];
    AudioSource* source = first->GetComponent<AudioSource>();
    const std::string track = source->clip->Name();
    // With the two frames from Go this is more than the whole fade. Starting from full volume
    // makes a restarted fade visible in the next scenes.
    Frames(16);
    ASSERT_EQ(source->volume, 0.3f);

    Go("Selection");
    // An ASSERT because source points into this object: were it gone, the next line would read
    // through a dangling pointer.
    ASSERT_EQ(MusicObjects(), std::vector<SceneObject*>{first}) << "the manager found the kept one";
    EXPECT_EQ(source->volume, 0.3f) << "no new fade";
    Go("Shop");
    ASSERT_EQ(MusicObjects(), std::vector<SceneObject*>{first}) << "the shop's own music object went";
    const ManagerMusic* manager = world.FindFirst<ManagerMusic>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->audioMusicInstance.Get(), first->GetComponent<AudioMusic>()) << "not the newcomer's";
    EXPECT_EQ(source->clip->Name(), track);
    EXPECT_TRUE(source->IsPlaying());
    int menuPlays = 0;
    // A restart would add a second record under the same path, even with the volume unchanged.
    for (const SoundRecord& sound : SoundRecords()) menuPlays += sound.source == first->Path();
    EXPECT_EQ(menuPlays, 1) << "the track never started over";

    // Loaded without Go, which would run two frames; the music has to be gone after one.
    world.Get<SceneManager>().LoadScene("1Game");
    Frames(1);
    EXPECT_TRUE(MusicObjects().empty()) << "gone in the level's first frame";
}

}  // namespace
}  // namespace ember::test
