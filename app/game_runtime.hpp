#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/game_scenes.hpp"
#include "app/input_pump.hpp"
#include "app/report_sources.hpp"
#include "app/store_commit_system.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/recording_audio_backend.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/user_bindings.hpp"
#include "platform/locale/localization.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/animation_system.hpp"
#include "platform/render/body_interpolation.hpp"
#include "platform/render/camera_brain.hpp"
#include "platform/render/display.hpp"
#include "platform/render/particle_simulation.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/scene_list.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/store/store.hpp"
#include "platform/system/application_control.hpp"
#include "platform/system/permissions.hpp"
#include "platform/system/platform_identity.hpp"
#include "platform/system/random.hpp"
#include "platform/system/user_data_folder.hpp"
#include "platform/system/web_address.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember {

class Log;

/// How a run's runtime is set up.
struct RuntimeSettings {
    std::filesystem::path dataRoot;  ///< the game's data files
    std::filesystem::path dataDir;   ///< the store and save.json
    std::uint64_t seed = Random::kDefaultSeed;
    std::optional<RuntimePlatform> platform;  ///< unset: the build's own
    /// Pixels of the picture: the window's drawable, or headless the --size of screenshots.
    Vector2 screenSize{1280, 720};
    /// The sound device of a windowed run (not owned; it must outlive the runtime). Every play is
    /// recorded for the report as well. nullptr: recording only (headless).
    AudioBackend* audioDevice = nullptr;
};

/// The running game without its front: the world, its services and its frame systems, set up in
/// one place. Fronts own one and drive World::RunFrame.
///
/// Services (World::Find/Get): Store, Random, PlatformIdentity, Permissions, UserDataFolder, ApplicationControl, WebAddress, Localization, SceneManager, AssetLibrary,
/// InputSystem, PhysicsWorld, AnimationSystem, ParticleSimulation, UiSystem, AudioSystem, AudioMixer,
/// Display, CameraBrain, BodyInterpolation.
/// Frame systems, in order: audio (it joins when made), InputPump, SceneManager, physics, animators,
/// particles, UI, interpolation, the camera brain, and the store commit last.
class GameRuntime final {
public:
    /// `log` must outlive the runtime.
    GameRuntime(Log& log, const RuntimeSettings& settings, SceneList scenes);
    /// Ends every object's life while the systems below the world still exist.
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    World& GetWorld() { return world_; }
    Store& GetStore() { return store_; }
    /// Sends the stored volumes, frame rate, quality, display mode and game speed to the mixer,
    /// display and clock: done at construction, and again by whoever writes keys before the first
    /// scene (the command line's --pref).
    void ApplyStoredChoices();
    SceneManager& Scenes() { return scenes_; }
    InputPump& Input() { return input_; }
    InputSystem& Actions() { return actions_; }
    /// Quit requests from gameplay; fronts stop after the frame that asked.
    ApplicationControl& Control() { return control_; }
    /// Opens nothing until a windowed front calls SetOpenBrowser(true).
    WebAddress& Web() { return web_; }
    PhysicsWorld& Physics() { return physics_; }
    Localization& GetLocalization() { return localization_; }
    /// Selects the stored language; done at construction, and again when the store is written
    /// before the first scene (--pref).
    void ApplyStoredLanguage();
    UiSystem& Ui() { return ui_; }
    Display& GetDisplay() { return display_; }
    /// What modules add to reports and traces (sounds, body velocities).
    const ReportSources& Sources() const { return reportSources_; }
    const RuntimeSettings& Settings() const { return settings_; }

private:
    /// Hands every call to the recording and, when there is one, to the sound device.
    class AudioFanOut final : public AudioBackend {
    public:
        AudioFanOut(RecordingAudioBackend& recording, AudioBackend* device) : recording_(recording), device_(device) {}
        void Play(const VoiceStart& start) override { Each([&](AudioBackend& b) { b.Play(start); }); }
        void SetGain(VoiceId voice, float gain) override { Each([&](AudioBackend& b) { b.SetGain(voice, gain); }); }
        void Stop(VoiceId voice) override { Each([&](AudioBackend& b) { b.Stop(voice); }); }
        void Release(VoiceId voice) override { Each([&](AudioBackend& b) { b.Release(voice); }); }
        void Pause(VoiceId voice) override { Each([&](AudioBackend& b) { b.Pause(voice); }); }
        void Resume(VoiceId voice) override { Each([&](AudioBackend& b) { b.Resume(voice); }); }

    private:
        template <class Call>
        void Each(Call call) {
            call(recording_);
            if (device_) call(*device_);
        }
        RecordingAudioBackend& recording_;
        AudioBackend* device_;
    };

    void LoadBindings(Log& log);
    ShippedBindings shippedBindings_;
    void LoadLayers(Log& log);
    void ConnectTouchControls();

    RuntimeSettings settings_;
    // Services are declared before the world: objects still use them while the world shuts down.
    Store store_;
    Random random_;
    PlatformIdentity platform_;
    Permissions permissions_;
    UserDataFolder userData_;
    ApplicationControl control_;
    WebAddress web_;
    Localization localization_;
    ReportSources reportSources_;
    AssetLibrary assets_;
    InputSystem actions_;
    AnimationSystem animation_;
    ParticleSimulation particles_;
    AudioMixer mixer_;
    RecordingAudioBackend audioBackend_;
    AudioFanOut audioOut_;
    Display display_;
    CameraBrain cameraBrain_;
    World world_;
    AudioSystem audio_;
    PhysicsWorld physics_;
    UiSystem ui_;
    BodyInterpolation interpolation_;
    GameScenes sceneSources_;
    SceneManager scenes_;
    InputPump input_;
    StoreCommitSystem storeCommit_;
};

}  // namespace ember
