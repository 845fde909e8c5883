#include "app/game_runtime.hpp"

#include "app/game_file_kinds.hpp"

#include "platform/input/binding_set.hpp"
#include "platform/physics/layer_settings.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/scene/data_file_kinds.hpp"
#include "platform/system/log.hpp"
#include "save/store_keys.hpp"
#include "save/store_ranges.hpp"
#include "save/assists.hpp"
#include "save/stored_settings.hpp"

namespace ember {

GameRuntime::GameRuntime(Log& log, const RuntimeSettings& settings, SceneList scenes)
    : settings_(settings),
      store_(settings.dataDir, log),
      random_(settings.seed),
      permissions_(platform_, log),
      userData_(settings.dataDir),
      control_(log),
      web_(log, false),
      localization_(settings.dataRoot, log),
      assets_(settings.dataRoot),
      actions_(log),
      mixer_(AudioMixer::LoadOrDefault(settings.dataRoot / "audio" / "mixer.json", log)),
      audioOut_(audioBackend_, settings.audioDevice),
      display_(settings.screenSize),
      world_(log),
      audio_(world_, mixer_, audioOut_),
      physics_(world_),
      ui_(world_),
      interpolation_(world_),
      sceneSources_(settings.dataRoot, assets_, LayerLookupOf(physics_)),
      scenes_(world_, std::move(scenes)),
      storeCommit_(store_) {
    // A tampered or out-of-date store must not put the game outside its ranges.
    keys::ClampStoredValues(store_, log);
    ApplyStoredChoices();
    if (settings.platform) platform_.Override(*settings.platform);
    ApplyStoredLanguage();
    GameFileKinds().AddLoadersTo(assets_);
    LoadBindings(log);
    LoadLayers(log);

    world_.Provide<Store>(store_);
    world_.Provide<Random>(random_);
    world_.Provide<PlatformIdentity>(platform_);
    world_.Provide<Permissions>(permissions_);
    world_.Provide<UserDataFolder>(userData_);
    world_.Provide<ShippedBindings>(shippedBindings_);
    world_.Provide<ApplicationControl>(control_);
    world_.Provide<WebAddress>(web_);
    world_.Provide<Localization>(localization_);
    world_.Provide<SceneManager>(scenes_);
    world_.Provide<AssetLibrary>(assets_);
    world_.Provide<InputSystem>(actions_);
    world_.Provide<AnimationSystem>(animation_);
    world_.Provide<ParticleSimulation>(particles_);
    world_.Provide<PhysicsWorld>(physics_);
    world_.Provide<UiSystem>(ui_);
    world_.Provide<Display>(display_);
    world_.Provide<CameraBrain>(cameraBrain_);
    world_.Provide<BodyInterpolation>(interpolation_);
    // The level map's pages are filled from it.
    world_.Provide<LevelList>(sceneSources_.Levels(world_));
    ui_.SetScreenSize(settings.screenSize);
    display_.SetParticles(&particles_);
    sceneSources_.AttachTo(scenes_);

    // The frame systems, in the order the world calls them within each step.
    input_.SetConsumer([this](const InputFrame& frame) { actions_.ApplyFrame(frame); });
    world_.AddSystem(input_);
    world_.AddSystem(scenes_);
    world_.AddSystem(physics_);
    world_.AddSystem(animation_);
    world_.AddSystem(particles_);
    world_.AddSystem(ui_);
    world_.AddSystem(interpolation_);
    world_.AddSystem(cameraBrain_);
    actions_.SetPointerHandler(&ui_);
    ConnectTouchControls();
    // The audio system joined the frame when it was made; the store commits last.
    world_.AddSystem(storeCommit_);

    reportSources_.sounds = [this] {
        std::vector<SoundRecord> sounds;
        for (const RecordedPlay& play : audioBackend_.Plays()) {
            sounds.push_back({play.frame, play.clip, play.source, play.volume, play.group});
        }
        return sounds;
    };
    reportSources_.velocity = [](const SceneObject& object) -> std::optional<Vector2> {
        const Rigidbody2D* body = object.GetComponent<Rigidbody2D>();
        if (!body) return std::nullopt;
        return body->Velocity();
    };
}

// What the player chose last plays from the first scene, not only once the settings open.
void GameRuntime::ApplyStoredChoices() {
    settings::ApplyStoredSettings(store_, mixer_, display_);
    settings::ApplyStoredResolution(store_, display_, &world_.GetLog());
    world_.Clock().SetGameSpeed(Assists::Read(store_).gameSpeed);
}

void GameRuntime::LoadLayers(Log& log) {
    // Every problem reported for the layer file becomes one log line; none stops start-up.
    for (const std::string& error : ApplyLayerSettings(settings_.dataRoot / "physics" / "layers.json", physics_)) {
        log.Error(error);
    }
}

void GameRuntime::ConnectTouchControls() {
    ui_.SetActionValueHook([this](std::string_view action, Vector2 value) { actions_.SetVirtualValue(action, value); });
    ui_.SetActionButtonHook([this](std::string_view action, bool down) { actions_.SetVirtualButton(action, down); });
}

void GameRuntime::ApplyStoredLanguage() {
    // The language the player chose last time; a number this version does not know keeps the one shown.
    localization_.SelectLocale(store_.GetInt(keys::kLanguageNumber, defaults::kLanguageNumber));
}

GameRuntime::~GameRuntime() {
    // Objects' disable calls reach the UI, physics and audio systems, which are members made after
    // the world and so gone before it; end the objects first.
    world_.DestroyEverything();
}

void GameRuntime::LoadBindings(Log& log) {
    std::vector<std::string> errors;
    std::optional<BindingSet> bindings = BindingSet::Load(settings_.dataRoot / "input" / "bindings.json", errors);
    for (const std::string& error : errors) log.Error(error);
    if (!bindings) return;
    actions_.ApplyBindings(*bindings);
    shippedBindings_.set = *bindings;
    // The player's own keys and buttons, made on the settings screen, over the shipped ones.
    if (std::optional<BindingSet> own = LoadUserBindings(settings_.dataDir, log)) {
        ApplyUserBindings(*own, actions_, log);
    }
}

}  // namespace ember
