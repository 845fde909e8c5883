/*
 * Checks which SoundManager is the shared one and where its effects play. A manager becomes
 * current as soon as it is added, and both the static PlayShared and a call through instance end
 * at its own source. Once the current one is destroyed, no other takes its place.
 */
#include <gtest/gtest.h>

#include "player/sound_manager.hpp"
#include "tests/support/game_world.hpp"

namespace ember {
namespace {

class SoundManagerTest : public test::GameWorld {
protected:
    SoundManagerTest() { StillLevel(); }
};

TEST_F(SoundManagerTest, TheLatestCreatedPlaysEveryEffectOverlapping) {
    SceneObject& object = Make("LevelSounds", {0, 0});
    AudioSource& source = object.AddComponent<AudioSource>();
    // The child's source exists before the manager is added, because both of its source references
    // are checked straight afterwards, with no frame between.
    AudioSource& music = Make("Music", {0, 0}, &object).AddComponent<AudioSource>();
    SoundManager& manager = object.AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::instance.Get(), &manager);
    EXPECT_EQ(manager.source.Get(), &source);
    EXPECT_EQ(manager.MusicSource.Get(), &music);
    SoundManager::PlayShared(test::Clip("coin"));
    SoundManager::instance->PlaySound(test::Clip("jump"));
    Frames();
    ASSERT_EQ(Sounds(), (std::vector<std::string>{"coin", "jump"}));
    for (const SoundRecord& play : SoundRecords()) EXPECT_EQ(play.source, "LevelSounds");
}

TEST_F(SoundManagerTest, NoneIsCurrentOnceTheCurrentOneIsGone) {
    world.Destroy(*world.FindByPath("SoundManager"));
    Frames();
    EXPECT_FALSE(SoundManager::instance);
    SoundManager::PlayShared(test::Clip("coin"));  // nothing to play it: skipped
    Frames();
    EXPECT_TRUE(Sounds().empty());
}

}  // namespace
}  // namespace ember
