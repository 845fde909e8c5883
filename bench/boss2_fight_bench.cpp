// One headless frame of the second boss's fight in full swing: level 13 built from its map, the
// player in the arena, the oracle awake with its ring of orbs, a laser on its countdown and then
// burning, a thrown shard and three homing darts in flight. No drawing: that is draw_bench. Goal:
// under 200 us on one core.
#include <benchmark/benchmark.h>

#include "shipped_level.hpp"
#include "bosses/boss2_attack1.hpp"
#include "bosses/boss2_attack_defensive.hpp"
#include "bosses/boss2_controller.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "player/health.hpp"

namespace ember {
namespace {

void Boss2FightFrame(benchmark::State& state) {
    bench::ShippedLevel level("13Game");
    if (!level.Problem().empty()) return state.SkipWithError(level.Problem().c_str());
    World& world = level.GetWorld();
    constexpr float kFrame = bench::ShippedLevel::kFrame;
    level.Run(30);
    SceneObject* player = world.FindWithTag("Player");
    if (!player) {
        state.SkipWithError("no player in 13Game");
        return;
    }
    // Through the door and past the arena's entry, which wakes the oracle.
    for (const float x : {110.0f, 115.0f, 118.0f, 121.0f}) {
        player->GetTransform().SetPosition({x, 6.1f, 0});
        for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);
    }
    SceneObject* body = world.FindByPath("Level/Enemies/Boss2Fight/Boss");
    Boss2Controller* boss = body ? body->GetComponent<Boss2Controller>() : nullptr;
    Health* health = player->GetComponent<Health>();
    if (!boss || !health || !body->ActiveInScene()) {
        state.SkipWithError("the oracle did not wake, or lacks its controller");
        return;
    }
    // Every attack at once: the laser's countdown, a throw and a volley, beside the ring.
    boss->canAttack = false;
    boss->LaserAttack();
    const Vector3 at = body->GetTransform().Position();
    SceneObject& shard = world.Clone(*boss->attack1Prefab, at, Quaternion(1, 0, 0, 0), &boss->Parent->GetObject());
    shard.GetComponent<Boss2Attack1>()->targetPosition = player->GetTransform().Position();
    shard.SetActive(true);
    for (int i = 0; i < 3; ++i) {
        SceneObject& dart = world.Clone(*boss->attack3Prefab, at + Vector3(0, static_cast<float>(i), 0),
                                        Quaternion(1, 0, 0, 0), &boss->Parent->GetObject());
        dart.SetActive(true);
    }
    world.RunFrame(kFrame);
    for (auto _ : state) {
        health->invulnerable = true;
        world.RunFrame(kFrame);
    }
    const Boss2AttackDefensive* ring = body->GetComponentInChildren<Boss2AttackDefensive>();
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["orbs"] = ring ? ring->LiveBallCount() : 0;
    state.counters["beam"] = boss->beam ? 1 : 0;
    state.counters["timeScale"] = world.Clock().TimeScale();
}

// Five seconds of fight: the laser's three-second countdown, then two of its beam's three seconds,
// with the darts homing the whole time.
BENCHMARK(Boss2FightFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
}  // namespace ember
