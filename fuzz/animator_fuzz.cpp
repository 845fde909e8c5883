// Animation data: the first byte chooses the reader, the rest is the file.
//   0: an animator controller (ParseAnimatorController). One that parses is played by an animator
//      for a few frames, its parameters poked between them, so clip lengths, speeds, exit times
//      and event times from the file meet the code that steps them.
//   1: a sprite sheet description (ParseSpriteSheet).
//   2: a PNG header, the only part of an image the loaders read (through a file).
// Controllers may use any sheet ending in ".json" (each is eight 16x16 frames) except
// "sprites/broken.json" (fails) and "sprites/missing.json"; sheets may use the images
// "sprites/bat.png" (128x16), "sprites/huge.png" (the largest size a PNG may have),
// "sprites/line.png" (1x65536) and any other ".png" (256x256) except "sprites/missing.png", so
// the shipped files read as they are.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_data_root.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animation_system.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/animator_controller_loader.hpp"
#include "platform/render/detail/png_header.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/sprite_sheet_loader.hpp"
#include "platform/render/state_behaviour_registry.hpp"
#include "platform/system/log.hpp"

namespace ember::fuzz {

/// A state behaviour with a field of every kind controller data may set.
class FuzzStateProbe final : public StateBehaviour {
public:
    int laps = 0;
    float movementSpeed = 1;
    bool loud = false;
    std::string label;
    Vector2 offset{0, 0};
    Vector3 home{0, 0, 0};
    Color tint;
    static void Describe(StateBehaviourBuilder<FuzzStateProbe>& t) {
        t.Field("laps", &FuzzStateProbe::laps)
            .Field("movementSpeed", &FuzzStateProbe::movementSpeed)
            .Field("loud", &FuzzStateProbe::loud)
            .Field("label", &FuzzStateProbe::label)
            .Field("offset", &FuzzStateProbe::offset)
            .Field("home", &FuzzStateProbe::home)
            .Field("tint", &FuzzStateProbe::tint);
    }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { animator.SetInteger("hp", laps); }
};
EMBER_REGISTER_STATE_BEHAVIOUR(FuzzStateProbe);

/// Takes clip events of every argument kind.
class FuzzEventSink final : public Component {
public:
    int calls = 0;
    static void Describe(TypeBuilder<FuzzEventSink>& t) {
        t.Method("Ping", &FuzzEventSink::Ping)
            .Method("Count", &FuzzEventSink::Count)
            .Method("Scale", &FuzzEventSink::Scale)
            .Method("Say", &FuzzEventSink::Say)
            .Method("Flag", &FuzzEventSink::Flag);
    }
    void Ping() { ++calls; }
    void Count(int) { ++calls; }
    void Scale(float) { ++calls; }
    void Say(std::string) { ++calls; }
    void Flag(bool) { ++calls; }
};
EMBER_REGISTER_COMPONENT(FuzzEventSink);

namespace {

constexpr std::string_view kBatSheet = R"({"image": "sprites/bat.png", "pixelsPerUnit": 16,
  "pivot": [0.5, 0], "frameWidth": 16, "frameHeight": 16})";

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

ImageSize ImageOf(std::string_view path) {
    if (path == "sprites/bat.png") return {128, 16, ""};
    if (path == "sprites/huge.png") return {0x7fffffff, 0x7fffffff, ""};
    if (path == "sprites/line.png") return {1, 65536, ""};
    if (path == "sprites/missing.png") return {0, 0, "cannot be read"};
    if (!EndsWith(path, ".png")) return {0, 0, "is not a PNG image"};
    return {256, 256, ""};
}

LoadResult<SpriteSheet> SheetOf(std::string_view path) {
    static const LoadResult<SpriteSheet> bat = ParseSpriteSheet("sprites/bat.json", kBatSheet, ImageOf);
    if (EndsWith(path, ".json") && path != "sprites/broken.json" && path != "sprites/missing.json") return bat;
    LoadResult<SpriteSheet> failed;
    failed.errors.push_back(std::string(path) + (path == "sprites/broken.json" ? ": broken" : ": cannot be read"));
    return failed;
}

void Poke(Animator& animator, const AnimatorController& controller, int frame) {
    for (const AnimatorParameter& parameter : controller.parameters) {
        switch (parameter.type) {
            case AnimatorParameterType::Trigger:
                if (frame % 2 == 0) animator.SetTrigger(parameter.name);
                break;
            case AnimatorParameterType::Bool:
                animator.SetBool(parameter.name, frame % 2 == 1);
                break;
            case AnimatorParameterType::Float:
                animator.SetFloat(parameter.name, static_cast<float>(frame * 3 - 10));
                break;
            case AnimatorParameterType::Int:
                animator.SetInteger(parameter.name, frame - 3);
                break;
        }
    }
}

void Play(const AssetRef<AnimatorController>& controller) {
    Log log;
    log.SetEcho(false);
    AnimationSystem animation;
    World world(log);
    world.Provide<AnimationSystem>(animation);
    world.AddSystem(animation);
    SceneObject& object = world.CreateStagedObject("Animated");
    object.AddComponent<SpriteRenderer>();
    object.AddComponent<FuzzEventSink>();
    object.AddComponent<Animator>().controller = controller;
    world.MakeLive({&object});
    // Short and long frames: a long one passes several loops and events at once.
    const double frames[] = {1.0 / 60, 1.0 / 60, 0.25, 1.0 / 60, 1.0 / 3, 0.0, 1.0 / 60, 0.1};
    for (int i = 0; i < static_cast<int>(std::size(frames)); ++i) {
        Poke(*object.GetComponent<Animator>(), *controller, i);
        if (i == 5 && !controller->states.empty())
            object.GetComponent<Animator>()->Play(controller->states.back().name, 0.5f);
        world.RunFrame(frames[i]);
    }
}

void Controller(std::string_view text) {
    LoadResult<AnimatorController> result = ParseAnimatorController("animations/fuzz.json", text, SheetOf);
    if (result.Ok() != result.errors.empty()) std::abort();  // an asset exactly when there is no problem
    if (result.Ok()) Play(result.asset);
}

void Sheet(std::string_view text) {
    LoadResult<SpriteSheet> result = ParseSpriteSheet("sprites/fuzz.json", text, ImageOf);
    if (result.Ok() != result.errors.empty()) std::abort();
}

void Png(std::string_view bytes) {
    static const FuzzDataRoot root("png");
    detail::ReadPngSize(root.Write("sprites/fuzz.png", bytes));
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            ember::fuzz::Controller(rest);
            break;
        case 1:
            ember::fuzz::Sheet(rest);
            break;
        default:
            ember::fuzz::Png(rest);
            break;
    }
    return 0;
}
