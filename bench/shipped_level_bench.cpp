// One headless frame of each shipped level as a player meets it: the level built from its Tiled
// map with every enemy, trap, pickup and screen, two seconds in (its start-up calls over), the
// player standing still while enemies patrol and shoot and traps run. No drawing: that is
// draw_bench. Goal: well under a 60 Hz frame (16.7 ms) on one core.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_runtime.hpp"
#include "platform/scene/scene_list.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

std::filesystem::path ShippedData() {
    const char* root = std::getenv("EMBERLINE_SOURCE_DIR");
    return std::filesystem::path(root ? root : EMBERLINE_SOURCE_ROOT) / "data";
}

void ShippedLevelFrame(benchmark::State& state, const std::string& scene) {
    const std::filesystem::path user = std::filesystem::temp_directory_path() / ("emberline-bench-" + scene);
    std::filesystem::remove_all(user);
    std::string error;
    std::optional<SceneList> scenes = SceneList::LoadGame(ShippedData(), error);
    if (!scenes) {
        state.SkipWithError(error.c_str());
        return;
    }
    Log log;
    log.SetEcho(false);
    GameRuntime runtime(log, RuntimeSettings{ShippedData(), user, 1, {}}, *scenes);
    runtime.GetStore().SetInt("dificulty", 2);
    if (!runtime.Scenes().LoadNow(scene)) {
        state.SkipWithError(("scene " + scene + " did not load").c_str());
        return;
    }
    constexpr float kFrame = 1.0f / 60;
    for (int i = 0; i < 120; ++i) runtime.GetWorld().RunFrame(kFrame);
    for (auto _ : state) runtime.GetWorld().RunFrame(kFrame);
    state.counters["objects"] = static_cast<double>(runtime.GetWorld().ObjectCount());
    std::filesystem::remove_all(user);
}

BENCHMARK_CAPTURE(ShippedLevelFrame, level1, std::string("1Game"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, level2, std::string("2Game"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, level3, std::string("3Game"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, level4, std::string("4Game"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, level5, std::string("5Game"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, level6, std::string("6Game"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, level8, std::string("8Game"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, level9, std::string("9Game"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, level10, std::string("10Game"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, level11, std::string("11Game"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, level12, std::string("12Game"))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
