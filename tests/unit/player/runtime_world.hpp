#pragma once
// A fully wired runtime (store in a fresh folder, the shipped bindings, seeded random numbers,
// recorded audio, scenes, quit and web-address services) for camera, room, balloon and menu
// components, with input queued per frame and objects built before they go live.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game_runtime.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_events.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/animator_controller.hpp"
#include "platform/render/sprite.hpp"
#include "platform/scene/scene_build.hpp"
#include "platform/system/log.hpp"

namespace ember::test {

/// Hands the runtime whatever the test queued for the next frame.
class NextFrameInput final : public InputSource {
public:
    InputFrame next;
    InputFrame Poll(int) override { return std::exchange(next, InputFrame{}); }
};

/// A sound clip made in code.
inline AssetRef<AudioClip> NamedClip(const std::string& name) { return std::make_shared<AudioClip>(name, 0.5f); }

/// A state machine of one state with the given triggers; nothing consumes them, so a trigger
/// stays set once set.
inline AssetRef<AnimatorController> TriggersOnly(const std::vector<std::string>& triggers) {
    auto controller = std::make_shared<AnimatorController>();
    for (const std::string& name : triggers) controller->parameters.push_back({name, AnimatorParameterType::Trigger});
    AnimationClip clip;
    clip.name = "idle";
    clip.frames = {std::make_shared<Sprite>("sprites/test.png", PixelRect{0, 0, 1, 1}, Vector2(0.5f, 0), 16.0f)};
    clip.loop = true;
    controller->clips.push_back(clip);
    AnimatorState state;
    state.name = "Idle";
    controller->states.push_back(state);
    return controller;
}

class RuntimeWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    /// `scenes`: the scene list; scenes added with AddScene are built in code.
    explicit RuntimeWorld(std::vector<std::string> scenes = {"Start"}) {
        log.SetEcho(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "emberline_g3_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
                           info->name();
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder_);
        runtime = std::make_unique<GameRuntime>(
            log, RuntimeSettings{ShippedData(), folder_ / "user", 1, std::nullopt}, SceneList(std::move(scenes)));
        runtime->Input().SetSource(&input);
        runtime->Scenes().AddSource(codeScenes_);
    }
    ~RuntimeWorld() override {
        runtime.reset();
        std::filesystem::remove_all(folder_);
    }

    static std::filesystem::path ShippedData() {
        const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "data";
    }

    World& W() { return runtime->GetWorld(); }
    void Frames(int count = 1, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            runtime->Input().BeginFrame(framesRun_++);
            W().RunFrame(seconds);
        }
    }
    /// A scene of that name, built by `builder` when loaded.
    void AddScene(std::string name, CodeSceneSource::Builder builder) {
        codeScenes_.Add(std::move(name), std::move(builder));
    }

    /// A live object at `position`.
    SceneObject& Make(const std::string& name, Vector3 position = {0, 0, 0}, SceneObject* parent = nullptr) {
        SceneObject& object = W().CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    /// An object that gets no calls until Live(): set its fields first.
    SceneObject& Staged(const std::string& name, Vector3 position = {0, 0, 0}, SceneObject* parent = nullptr) {
        SceneObject& object = W().CreateStagedObject(name, parent);
        object.GetTransform().SetPosition(position);
        if (!parent) staged_.push_back(&object);
        return object;
    }
    /// Makes every staged root live, in the order made.
    void Live() {
        W().MakeLive(staged_);
        staged_.clear();
    }
    /// An inactive holder whose children are templates: active themselves, so copies of them
    /// (roots) are active, while the templates themselves take no part.
    SceneObject& Templates() {
        if (!templates_) {
            templates_ = &Make("Templates");
            templates_->SetActive(false);
        }
        return *templates_;
    }

    /// Names of the clips played so far, in order.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const SoundRecord& sound : runtime->Sources().sounds()) names.push_back(sound.clip);
        return names;
    }
    bool Logged(LogLevel level, std::string_view fragment) const {
        for (const LogEntry& entry : log.Entries()) {
            if (entry.level == level && entry.message.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    int Count(LogLevel level) const {
        int count = 0;
        for (const LogEntry& entry : log.Entries()) count += entry.level == level;
        return count;
    }

    Log log;
    NextFrameInput input;
    std::unique_ptr<GameRuntime> runtime;

private:
    std::filesystem::path folder_;
    int framesRun_ = 0;
    CodeSceneSource codeScenes_;
    std::vector<SceneObject*> staged_;
    SceneObject* templates_ = nullptr;
};

}  // namespace ember::test
