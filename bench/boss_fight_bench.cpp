// One headless frame of the first boss's fight in full swing: level 7 built from its map, the player
// standing in the arena, the boss awake and walking at it, its homing ball out and its volleys'
// bullets in flight. No drawing: that is draw_bench. Goal: under 200 us on one core.
#include <benchmark/benchmark.h>

#include "shipped_level.hpp"
#include "bosses/boss1_attacks.hpp"
#include "bosses/gun_boss.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "player/health.hpp"

namespace ember {
namespace {

void Boss1FightFrame(benchmark::State& state) {
    bench::ShippedLevel level("7Game");
    if (!level.Problem().empty()) return state.SkipWithError(level.Problem().c_str());
    World& world = level.GetWorld();
    constexpr float kFrame = bench::ShippedLevel::kFrame;
    level.Run(30);
    SceneObject* player = world.FindWithTag("Player");
    SceneObject* body = world.FindByPath("Level/Boss/Boss1/Body");
    if (!player || !body) {
        state.SkipWithError("no player or boss in 7Game");
        return;
    }
    // Into the arena past its entry, which wakes the boss; invulnerable, so the fight goes on.
    player->GetTransform().SetPosition({53, 4.1f, 0});
    for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);
    player->GetTransform().SetPosition({60, 4.1f, 0});
    for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);
    Boss1Attacks* boss = body->GetComponent<Boss1Attacks>();
    Health* health = player->GetComponent<Health>();
    if (!boss || !health) {
        state.SkipWithError("the boss or the player lacks its component");
        return;
    }
    boss->cooldownTimerFireball = 11;
    boss->cooldownTimerFireballRanged = 6;
    world.RunFrame(kFrame);
    int shots = 0;
    for (auto _ : state) {
        health->invulnerable = true;
        world.RunFrame(kFrame);
    }
    for (const Ref<GunBoss>& gun : boss->guns) shots += gun ? gun->BulletsInFlight() : 0;
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["bullets"] = shots;
    state.counters["ballOut"] = boss->explode ? 0 : 1;
    state.counters["timeScale"] = world.Clock().TimeScale();
    state.counters["playerX"] = player->GetTransform().Position().x;
    state.counters["bossX"] = body->GetTransform().Position().x;
}

// Ten seconds of the boss walking up to the player: three volleys in the air and a homing ball out
// (the boss only attacks from a walking step, so the measure stops before it reaches the player).
BENCHMARK(Boss1FightFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace ember
