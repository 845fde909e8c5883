#pragma once
// The world gameplay tests run in: the real runtime (store in a fresh folder, the shipped bindings
// and physics layers, seeded random numbers, recorded audio, scenes and every frame system in the
// game's order), with input queued per frame and objects built before they go live. Each fixture
// picks its frame time; frames of a binary-exact length (1/8, 1/16 s) let timers end on whole
// frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game_runtime.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_events.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/animator.hpp"
#include "platform/scene/scene_build.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "player/sound_manager.hpp"
#include "tests/support/animator_kit.hpp"
#include "tests/support/queued_input.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember::test {

class GameWorld : public ::testing::Test {
protected:
    /// One fixed physics step.
    static constexpr double kDefaultFrame = 0.02;
    /// Exact in binary, so times add up without rounding.
    static constexpr double kEighth = 0.125;

    /// `frameSeconds`: the length of a frame unless a call says otherwise. `scenes`: the scene
    /// list; scenes added with AddScene are built in code.
    explicit GameWorld(double frameSeconds = kDefaultFrame, std::vector<std::string> scenes = {"Start"})
        : frame_(frameSeconds),
          runtime(std::make_unique<GameRuntime>(
              log, RuntimeSettings{ShippedData(), folder.Path() / "user", 1, std::nullopt},
              SceneList(std::move(scenes)))),
          world(runtime->GetWorld()),
          input(runtime->Actions()),
          physics(runtime->Physics()),
          store(&runtime->GetStore()) {
        log.SetEcho(false);
        runtime->Input().SetSource(&queued);
        runtime->Scenes().AddSource(codeScenes_);
    }
    ~GameWorld() override { runtime.reset(); }

    void TearDown() override {
        if (onlyInfo_) ExpectOnlyInfoLogged();
    }
    /// The setup of the gameplay component tests: no gravity (each velocity seen is the one a
    /// component set), the level's shared sound manager, and a test fails for any warning or
    /// error logged.
    void StillLevel() {
        physics.SetGravity({0, 0});
        AddSoundManager();
        onlyInfo_ = true;
    }

    static std::filesystem::path ShippedData() {
        const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "data";
    }

    World& W() { return world; }
    /// Runs `count` frames of `seconds` each (the fixture's frame time by default; 0 is a frame
    /// in which no time passes).
    void Frames(int count = 1, std::optional<double> seconds = std::nullopt) {
        for (int i = 0; i < count; ++i) {
            runtime->Input().BeginFrame(framesRun_++);
            world.RunFrame(seconds.value_or(frame_));
        }
    }
    /// A scene of that name, built by `builder` when loaded.
    void AddScene(std::string name, CodeSceneSource::Builder builder) {
        codeScenes_.Add(std::move(name), std::move(builder));
    }

    /// A live object at `position`.
    SceneObject& Make(const std::string& name, Vector3 position = {0, 0, 0}, SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    SceneObject& Make(const std::string& name, Vector2 position, SceneObject* parent = nullptr) {
        return Make(name, Vector3(position, 0), parent);
    }
    /// An object that gets no calls until it goes live: set its fields first. Roots are
    /// remembered for Live().
    SceneObject& Staged(const std::string& name, Vector3 position = {0, 0, 0}, SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateStagedObject(name, parent);
        object.GetTransform().SetPosition(position);
        if (!parent) staged_.push_back(&object);
        return object;
    }
    SceneObject& Staged(const std::string& name, Vector2 position, SceneObject* parent = nullptr) {
        return Staged(name, Vector3(position, 0), parent);
    }
    SceneObject& Staged(const std::string& name, SceneObject* parent) { return Staged(name, Vector3{0, 0, 0}, parent); }
    /// Makes every staged root not yet live live, in the order made.
    void Live() {
        world.MakeLive(staged_);
        staged_.clear();
    }
    /// Makes these roots live now (and forgets them for Live()).
    void Live(const std::vector<SceneObject*>& roots) {
        std::erase_if(staged_, [&](SceneObject* s) { return std::find(roots.begin(), roots.end(), s) != roots.end(); });
        world.MakeLive(roots);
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
    /// A static box on `layer`.
    SceneObject& Block(const std::string& name, Vector2 position, Vector2 size, int layer) {
        SceneObject& object = Make(name, position);
        object.SetLayer(layer);
        object.AddComponent<BoxCollider2D>().size = size;
        return object;
    }
    /// The level's shared sound manager, kept across scene loads as a level's is.
    SceneObject& AddSoundManager() {
        SceneObject& sounds = world.CreateObject("SoundManager");
        sounds.AddComponent<AudioSource>();
        sounds.AddComponent<SoundManager>();
        world.KeepAcrossLoads(sounds);
        return sounds;
    }
    /// An animator whose controller has these triggers and a "grounded" bool.
    Animator& AddAnimator(SceneObject& object, const std::vector<std::string>& triggers) {
        Animator& animator = object.AddComponent<Animator>();
        animator.controller = Controller({"grounded"}, triggers);
        return animator;
    }
    /// One press of `action` now, outside any frame: down in one input frame, up in the next.
    void Tap(const std::string& action) {
        InputFrame down;
        down.actions.push_back({ActionEvent::Kind::Press, action, {}});
        input.ApplyFrame(down);
        input.ApplyFrame(InputFrame{});
    }
    /// Starts over with a store that has no keys at all.
    void ForgetStored() {
        extraStore_ = std::make_unique<Store>(folder.Path() / ("store" + std::to_string(++storesMade_)), log);
        store = extraStore_.get();
        world.Provide<Store>(*store);
    }

    /// Names of the clips played so far, in order.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const SoundRecord& sound : runtime->Sources().sounds()) names.push_back(sound.clip);
        return names;
    }
    std::vector<SoundRecord> SoundRecords() const { return runtime->Sources().sounds(); }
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
    /// Fails the test for every warning or error logged: components report bad level data as
    /// errors and wrong animator or input names as warnings, and a test's own setup has neither.
    void ExpectOnlyInfoLogged() const {
        for (const LogEntry& entry : log.Entries()) EXPECT_TRUE(entry.level == LogLevel::Info) << entry.message;
    }

private:
    double frame_;
    bool onlyInfo_ = false;

protected:
    Log log;
    TempFolder folder{"emberline_game"};
    QueuedInput queued;
    std::unique_ptr<GameRuntime> runtime;
    World& world;
    InputSystem& input;
    PhysicsWorld& physics;
    /// The store the world provides (ForgetStored swaps it).
    Store* store;

private:
    int framesRun_ = 0;
    int storesMade_ = 0;
    std::unique_ptr<Store> extraStore_;
    CodeSceneSource codeScenes_;
    std::vector<SceneObject*> staged_;
    SceneObject* templates_ = nullptr;
};

}  // namespace ember::test
