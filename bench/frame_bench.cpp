// One frame of a scene-sized world whose behaviours do nothing: the cost of the frame itself.
#include <benchmark/benchmark.h>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

class IdleA final : public Behaviour {
public:
    static void Describe(TypeBuilder<IdleA>&) {}
    void OnFrame() override {}
};
EMBER_REGISTER_COMPONENT(IdleA);

class IdleB final : public Behaviour {
public:
    static void Describe(TypeBuilder<IdleB>&) {}
    void OnFrame() override {}
};
EMBER_REGISTER_COMPONENT(IdleB);

// Not registered: the world cannot tell which hooks it overrides, so it calls all three.
class UnregisteredIdle final : public Behaviour {
public:
    void OnFrame() override {}
};

template <class First, class Second>
void RunFrames(benchmark::State& state) {
    Log log;
    log.SetEcho(false);
    World world(log);
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) {
        SceneObject& object = world.CreateObject("Object" + std::to_string(i));
        object.AddComponent<First>();
        object.AddComponent<Second>();
    }
    // Past the start calls and the first rebuild of the call lists: the steady state.
    for (int i = 0; i < 3; ++i) world.RunFrame(1.0 / 60);
    for (auto _ : state) world.RunFrame(1.0 / 60);
    state.counters["behaviours"] = 2.0 * objects;
}

void BM_FrameOfIdleBehaviours(benchmark::State& state) { RunFrames<IdleA, IdleB>(state); }
BENCHMARK(BM_FrameOfIdleBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameOfUnregisteredIdleBehaviours(benchmark::State& state) {
    RunFrames<UnregisteredIdle, UnregisteredIdle>(state);
}
BENCHMARK(BM_FrameOfUnregisteredIdleBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
