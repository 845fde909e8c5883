// One headless frame of the first boss's fight in full swing: level 7 built from its map, the player
// standing in the arena, the boss awake and walking at it, its homing ball out and its volleys'
// bullets in flight. No drawing: that is draw_bench. Goal: under 200 us on one core.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_runtime.hpp"
#include "bosses/boss1_attacks.hpp"
#include "bosses/gun_boss.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/scene/scene_list.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "player/health.hpp"

namespace ember {
namespace {

std::filesystem::path ShippedData() {
    const char* root = std::getenv("EMBERLINE_SOURCE_DIR");
    return std::filesystem::path(root ? root : EMBERLINE_SOURCE_ROOT) / "data";
}

void Boss1FightFrame(benchmark::State& state) {
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "emberline-bench-boss1";
    std::filesystem::remove_all(user);
    std::string error;
    std::optional<SceneList> scenes = SceneList::Load(ShippedData() / "scenes" / "scene_list.json", error);
    if (!scenes) {
        state.SkipWithError(error.c_str());
        return;
    }
    Log log;
    log.SetEcho(false);
    GameRuntime runtime(log, RuntimeSettings{ShippedData(), user, 1, {}}, *scenes);
    runtime.GetStore().SetInt("dificulty", 2);
    if (!runtime.Scenes().LoadNow("7Game")) {
        state.SkipWithError("scene 7Game did not load");
        return;
    }
    World& world = runtime.GetWorld();
    constexpr float kFrame = 1.0f / 60;
    for (int i = 0; i < 30; ++i) world.RunFrame(kFrame);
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
    std::filesystem::remove_all(user);
}

// Ten seconds of the boss walking up to the player: three volleys in the air and a homing ball out
// (the boss only attacks from a walking step, so the measure stops before it reaches the player).
BENCHMARK(Boss1FightFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace ember
