#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/recording_audio_backend.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_events.hpp"
#include "platform/input/input_system.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/animation_system.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "player/sound_manager.hpp"

namespace ember::test {

/// Hands the input system whatever the test queued for the next frame.
class QueuedInput final : public InputSource {
public:
    InputFrame next;
    InputFrame Poll(int) override { return std::exchange(next, InputFrame{}); }
};

/// A sound clip made in code.
inline AssetRef<AudioClip> Clip(const char* name) {
    return std::make_shared<AudioClip>(name, 0.2f);
}

/// An animator controller with the given bool and trigger parameters and one state per clip name;
/// the first state plays first.
inline AssetRef<AnimatorController> Controller(const std::vector<std::string>& bools,
                                               const std::vector<std::string>& triggers,
                                               const std::vector<std::string>& states = {"Idle"}) {
    auto controller = std::make_shared<AnimatorController>();
    for (const std::string& name : bools)
        controller->parameters.push_back({name, AnimatorParameterType::Bool});
    for (const std::string& name : triggers)
        controller->parameters.push_back({name, AnimatorParameterType::Trigger});
    auto frame = std::make_shared<Sprite>("sprites/test.png", PixelRect{0, 0, 1, 1}, Vector2(0.5f, 0), 16.0f);
    for (const std::string& name : states) {
        AnimationClip clip;
        clip.name = name;
        clip.frames = {frame};
        clip.loop = true;
        controller->clips.push_back(clip);
        AnimatorState state;
        state.name = name;
        state.clip = static_cast<int>(controller->clips.size()) - 1;
        controller->states.push_back(state);
    }
    return controller;
}

/// A world with physics (no gravity unless a test sets it), input, animation, recorded audio,
/// a store in a fresh folder and a shared sound manager. Each frame is one fixed step.
class GameplayWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    GameplayWorld() {
        log.SetEcho(false);
        world.AddSystem(input);
        world.Provide<InputSystem>(input);
        input.SetSource(&queued);
        world.AddSystem(physics);
        world.Provide<PhysicsWorld>(physics);
        physics.SetGravity({0, 0});
        world.AddSystem(animation);
        world.Provide<AnimationSystem>(animation);
        world.Provide<Store>(*store);
        audio = std::make_unique<AudioSystem>(world, mixer, recorder);
        SceneObject& sounds = world.CreateObject("SoundManager");
        sounds.AddComponent<AudioSource>();
        sounds.AddComponent<SoundManager>();
    }
    // Audio goes first, then the world; physics, animation and input outlive it.
    ~GameplayWorld() override {
        audio.reset();
        worldOwner_.reset();
        store.reset();
        std::filesystem::remove_all(folder_);
    }

    // The components report bad level data as errors and wrong animator or input names as
    // warnings; a test's own setup has neither.
    void TearDown() override {
        for (const LogEntry& entry : log.Entries()) {
            EXPECT_TRUE(entry.level == LogLevel::Info) << entry.message;
        }
    }

    void Step(int frames = 1, double seconds = kFrame) {
        for (int i = 0; i < frames; ++i) world.RunFrame(seconds);
    }
    SceneObject& Make(const std::string& name, Vector2 position, SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateObject(name, parent);
        object.GetTransform().SetPosition(Vector3(position, 0));
        return object;
    }
    SceneObject& Staged(const std::string& name, Vector2 position, SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateStagedObject(name, parent);
        object.GetTransform().SetPosition(Vector3(position, 0));
        return object;
    }
    /// A static box on `layer`.
    SceneObject& Block(const std::string& name, Vector2 position, Vector2 size, int layer) {
        SceneObject& object = Make(name, position);
        object.SetLayer(layer);
        object.AddComponent<BoxCollider2D>().size = size;
        return object;
    }
    /// Names of the clips played so far, in order.
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> names;
        for (const RecordedPlay& play : recorder.Plays()) names.push_back(play.clip);
        return names;
    }

    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("emberline_gameplay_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Log log;
    RecordingAudioBackend recorder;
    AudioMixer mixer;
    QueuedInput queued;
    InputSystem input{log};
    AnimationSystem animation;
    std::unique_ptr<Store> store = std::make_unique<Store>(folder_, log);
    std::unique_ptr<World> worldOwner_ = std::make_unique<World>(log);
    World& world = *worldOwner_;
    PhysicsWorld physics{world};
    std::unique_ptr<AudioSystem> audio;
};

}  // namespace ember::test
