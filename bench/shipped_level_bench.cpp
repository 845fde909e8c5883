// One headless frame of each shipped level as a player meets it: the level built from its Tiled
// map with every enemy, trap, pickup and screen, two seconds in (its start-up calls over), the
// player standing still while enemies patrol and shoot and traps run. No drawing: that is
// draw_bench. Goal: well under a 60 Hz frame (16.7 ms) on one core.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "shipped_level.hpp"
#include "platform/core/world.hpp"

namespace ember {
namespace {

void ShippedLevelFrame(benchmark::State& state, const std::string& scene) {
    bench::ShippedLevel level(scene);
    if (!level.Problem().empty()) return state.SkipWithError(level.Problem().c_str());
    level.Run(120);
    World& world = level.GetWorld();
    for (auto _ : state) world.RunFrame(bench::ShippedLevel::kFrame);
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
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
