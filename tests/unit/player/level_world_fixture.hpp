#pragma once
// A level-sized world for the player's attack, fireballs, checkpoints and the in-level screens:
// store, input, physics, recorded audio with a shared sound manager, and objects staged before
// they go live so their fields are set before their creation calls.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/recording_audio_backend.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_system.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/animator_controller.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "player/sound_manager.hpp"

namespace ember::test {

/// A state machine of one state ("Idle") with the given trigger parameters, for checking which
/// triggers a component sets. No animation system runs, so a trigger stays set once set.
inline AssetRef<AnimatorController> TriggerController(const std::vector<std::string>& triggers) {
    auto controller = std::make_shared<AnimatorController>();
    for (const std::string& name : triggers) {
        controller->parameters.push_back({name, AnimatorParameterType::Trigger});
    }
    controller->parameters.push_back({"grounded", AnimatorParameterType::Bool});
    AnimationClip clip;
    clip.name = "idle";
    clip.loop = true;
    controller->clips.push_back(std::move(clip));
    AnimatorState idle;
    idle.name = "Idle";
    controller->states.push_back(std::move(idle));
    return controller;
}

inline AssetRef<AudioClip> Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, 0.5f);
}

/// A folder of its own per test, removed when the test ends.
class TestFolder {
public:
    TestFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "emberline_level_" + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                           "_" + info->name();
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
    }
    ~TestFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class LevelWorld : public ::testing::Test {
protected:
    /// Exact in binary, so times add up without rounding.
    static constexpr double kDt = 0.125;

    LevelWorld() {
        log.SetEcho(false);
        world.Provide<Store>(*store);
        world.Provide<InputSystem>(input);
        world.Provide<PhysicsWorld>(physics);
        world.AddSystem(physics);
        attackAction = &input.AddAction("attack", ActionKind::Button);
        SceneObject& sounds = world.CreateObject("SoundManager");
        sounds.AddComponent<AudioSource>();
        sounds.AddComponent<SoundManager>();
        world.KeepAcrossLoads(sounds);
    }
    // Audio first, then the world, and physics after the world, as each asks.
    ~LevelWorld() override {
        audio.reset();
        worldOwner.reset();
    }

    /// An object that gets no calls until GoLive.
    SceneObject& Stage(std::string name, SceneObject* parent = nullptr) {
        return world.CreateStagedObject(std::move(name), parent);
    }
    /// Starts over with a store that has no keys at all.
    void ForgetStored() {
        storeOwner = std::make_unique<Store>(folder.Path() / std::to_string(++storesMade), log);
        store = storeOwner.get();
        world.Provide<Store>(*store);
    }
    void GoLive(const std::vector<SceneObject*>& roots) { world.MakeLive(roots); }
    Animator& AddAnimator(SceneObject& object, const std::vector<std::string>& triggers) {
        Animator& animator = object.AddComponent<Animator>();
        animator.controller = TriggerController(triggers);
        return animator;
    }
    void Frames(int count, double dt = kDt) {
        for (int i = 0; i < count; ++i) world.RunFrame(dt);
    }
    /// One press of the attack button: down in one input frame, up in the next.
    void PressAttack() {
        InputFrame down;
        down.actions.push_back({ActionEvent::Kind::Press, "attack", {}});
        input.ApplyFrame(down);
        input.ApplyFrame(InputFrame{});
    }
    /// Names of the clips played so far, in order.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const RecordedPlay& play : recorder.Plays()) names.push_back(play.clip);
        return names;
    }
    bool Logged(LogLevel level, std::string_view fragment) const {
        for (const LogEntry& entry : log.Entries()) {
            if (entry.level == level && entry.message.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    Log log;
    TestFolder folder;
    int storesMade = 0;
    std::unique_ptr<Store> storeOwner = std::make_unique<Store>(folder.Path() / "0", log);
    Store* store = storeOwner.get();
    InputSystem input{log};
    AudioMixer mixer;
    RecordingAudioBackend recorder;
    std::unique_ptr<World> worldOwner = std::make_unique<World>(log);
    World& world = *worldOwner;
    PhysicsWorld physics{world};
    std::unique_ptr<AudioSystem> audio = std::make_unique<AudioSystem>(world, mixer, recorder);
    InputAction* attackAction = nullptr;
};

}  // namespace ember::test
