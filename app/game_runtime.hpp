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
#include "platform/physics/physics_world.hpp"
#include "platform/render/animation_system.hpp"
#include "platform/render/particle_simulation.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/scene_list.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/store/store.hpp"
#include "platform/system/application_control.hpp"
#include "platform/system/platform_identity.hpp"
#include "platform/system/random.hpp"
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
};

/// The running game without its front: the world, its services and its frame systems, set up in
/// one place. Fronts own one and drive World::RunFrame.
///
/// Services (World::Find/Get): Store, Random, PlatformIdentity, ApplicationControl, WebAddress, SceneManager, AssetLibrary,
/// InputSystem, PhysicsWorld, AnimationSystem, ParticleSimulation, UiSystem, AudioSystem, AudioMixer.
/// Frame systems, in order: audio (it joins when made), InputPump, SceneManager, physics, animators,
/// particles, UI, and the store commit last.
class GameRuntime final {
public:
    /// `log` must outlive the runtime.
    GameRuntime(Log& log, const RuntimeSettings& settings, SceneList scenes);
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    World& GetWorld() { return world_; }
    Store& GetStore() { return store_; }
    SceneManager& Scenes() { return scenes_; }
    InputPump& Input() { return input_; }
    InputSystem& Actions() { return actions_; }
    /// Quit requests from gameplay; fronts stop after the frame that asked.
    ApplicationControl& Control() { return control_; }
    /// Opens nothing until a windowed front calls SetOpenBrowser(true).
    WebAddress& Web() { return web_; }
    PhysicsWorld& Physics() { return physics_; }
    UiSystem& Ui() { return ui_; }
    /// What modules add to reports and traces (sounds, body velocities).
    const ReportSources& Sources() const { return reportSources_; }
    const RuntimeSettings& Settings() const { return settings_; }

private:
    void LoadBindings(Log& log);
    void LoadLayers(Log& log);
    void ConnectTouchControls();

    RuntimeSettings settings_;
    // Services are declared before the world: objects still use them while the world shuts down.
    Store store_;
    Random random_;
    PlatformIdentity platform_;
    ApplicationControl control_;
    WebAddress web_;
    ReportSources reportSources_;
    AssetLibrary assets_;
    InputSystem actions_;
    AnimationSystem animation_;
    ParticleSimulation particles_;
    AudioMixer mixer_;
    RecordingAudioBackend audioBackend_;
    World world_;
    AudioSystem audio_;
    PhysicsWorld physics_;
    UiSystem ui_;
    GameScenes sceneSources_;
    SceneManager scenes_;
    InputPump input_;
    StoreCommitSystem storeCommit_;
};

}  // namespace ember
