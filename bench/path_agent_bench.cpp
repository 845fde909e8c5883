// Path planning on a level-sized grid: 400 x 60 cells of floors, shelves, pillars and a ceiling,
// 20 agents (flyers and walkers) chasing one target and re-planning twice a second, frames of
// 1/60 s. Each benchmark iteration is one frame; the counters give the mean and the worst frame
// over the run, in CPU time of the frame (the worst includes the first period, where each agent
// makes its grid and first plan).
// Goal: under 200 us a frame on average and under 2 ms for the worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/navigation/path_agent.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 60;
constexpr int kAgents = 20;

// The frame's own CPU time: the machine is shared, and a worst frame in wall time would measure
// whoever else ran then.
double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

PathGrid LevelGrid() {
    PathGrid grid(kWidth, kHeight);
    std::mt19937 rng(7);
    grid.FillBox({0, 0}, {kWidth, 3});                       // the floor
    grid.FillBox({0, kHeight - 2}, {kWidth, kHeight});       // the ceiling
    for (int x = 12; x < kWidth - 8; x += 9) {
        const int y = 6 + static_cast<int>(rng() % 40);
        grid.FillBox({static_cast<float>(x), static_cast<float>(y)}, {x + 4.0f + rng() % 4, y + 1.0f});  // shelves
        if (rng() % 3 == 0) {                                 // pillars that leave a way over or under
            const float top = 3.0f + static_cast<float>(rng() % 30);
            grid.FillBox({x + 6.0f, 3}, {x + 7.0f, top});
        }
    }
    return grid;
}

void PathPlanningFrames(benchmark::State& state) {
    Log log;
    log.SetEcho(false);
    World world(log);
    const PathGrid grid = LevelGrid();
    SceneObject& target = world.CreateObject("Target");
    target.SetTag("Player");
    target.GetTransform().SetPosition({200.5f, 3, 0});
    std::vector<SceneObject*> staged;
    for (int i = 0; i < kAgents; ++i) {
        SceneObject& object = world.CreateStagedObject("Agent_" + std::to_string(i));
        const bool flying = i % 2 == 0;
        const float x = i < kAgents / 2 ? 5.5f + i * 3.0f : kWidth - 5.5f - (i - kAgents / 2) * 3.0f;
        object.GetTransform().SetPosition({x, flying ? 40.0f : 3.0f, 0});
        PathAgent& agent = object.AddComponent<PathAgent>();
        agent.mode = flying ? PathMode::Flying : PathMode::Walking;
        agent.size = {1, flying ? 1.0f : 2.0f};
        agent.speed = 0;  // the agents stay where they are, so every plan crosses the level
        agent.repathPeriod = 0.5f;
        agent.UseGrid(grid);
        staged.push_back(&object);
    }
    world.MakeLive(staged);
    double total = 0, worst = 0;
    long frames = 0;
    for (auto _ : state) {
        const double begin = ThreadMicros();
        world.RunFrame(1.0 / 60);
        const double us = ThreadMicros() - begin;
        total += us;
        worst = std::max(worst, us);
        ++frames;
    }
    state.counters["mean_us"] = total / static_cast<double>(std::max(frames, 1L));
    state.counters["worst_us"] = worst;
}

BENCHMARK(PathPlanningFrames)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
