/*
 * Pins which sound manager is current and which audio source its effects leave by. Sounds are
 * requested through the static call or the shared instance, a frame is stepped, and the plays
 * recorded by the fixture's world are compared by clip and source name.
 */
#include <gtest/gtest.h>

#include "player/sound_manager.hpp"
#include "tests/unit/player/gameplay_world.hpp"

namespace ember {
namespace {

using SoundManagerTest = test::GameplayWorld;

TEST_F(SoundManagerTest, TheLatestCreatedPlaysEveryEffectOverlapping) {
    SceneObject& object = Make("LevelSounds", {0, 0});
    AudioSource& source = object.AddComponent<AudioSource>();
    AudioSource& music = Make("Music", {0, 0}, &object).AddComponent<AudioSource>();
    SoundManager& manager = object.AddComponent<SoundManager>();
    // The world already holds a manager under the path "SoundManager"; the one added last takes
    // over.
    EXPECT_EQ(SoundManager::instance.Get(), &manager);
    EXPECT_EQ(manager.source.Get(), &source);
    EXPECT_EQ(manager.MusicSource.Get(), &music);
    SoundManager::PlayShared(test::Clip("coin"));
    SoundManager::instance->PlaySound(test::Clip("jump"));
    Step();
    ASSERT_EQ(PlayedClips(), (std::vector<std::string>{"coin", "jump"}));
    for (const RecordedPlay& play : recorder.Plays()) EXPECT_EQ(play.source, "LevelSounds");
}

TEST_F(SoundManagerTest, NoneIsCurrentOnceTheCurrentOneIsGone) {
    world.Destroy(*world.FindByPath("SoundManager"));
    Step();
    EXPECT_FALSE(SoundManager::instance);
    SoundManager::PlayShared(test::Clip("coin"));  // nothing to play it: skipped
    Step();
    EXPECT_TRUE(PlayedClips().empty());
}

}  // namespace
}  // namespace ember
