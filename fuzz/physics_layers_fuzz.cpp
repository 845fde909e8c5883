// The physics layers file (data/physics/layers.json): ApplyLayerSettings and CheckLayerSettings
// read only files, so each input is written to one first. What is sound in a file is applied to
// a physics world even when other parts are wrong, so the names and ignored pairs it sets must
// leave the world usable: a step runs after them.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_data_root.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/layer_settings.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/system/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ember;
    static const fuzz::FuzzDataRoot root("physics_layers");
    std::filesystem::path file =
        root.Write("physics/layers.json", std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> checked = CheckLayerSettings(file, "data/physics/layers.json");
    Log log;
    log.SetEcho(false);
    auto world = std::make_unique<World>(log);
    std::vector<std::string> applied;
    {
        PhysicsWorld physics(*world);
        world->AddSystem(physics);
        world->Provide<PhysicsWorld>(physics);
        applied = ApplyLayerSettings(file, physics);
        world->RunFrame(GameClock::kFixedStep);
    }
    // The check and the game read the same file the same way.
    if (checked.size() != applied.size()) std::abort();
    return 0;
}
