// What drawing a real level costs, and the first load of every shipped level.
//
// LevelDraw: the software-rendered 1280 x 720 frame of each shipped level two seconds in (the
// player standing still), as a screenshot or the window's software fallback draws it.
// LevelFloor: a bare SDL software frame of the same size making the same number of copies of the
// same on-screen rectangles, each a plain unscaled, unblended copy from one opaque texture: what
// the frame could not cost less than while it copies every pixel it now does. The counters give
// the copies and how many times their pixels cover the screen (drawnScreens: what is copied once
// hidden rows are left out; blendedScreens: how much of that blends). Goal: LevelDraw within 1.3x of LevelFloor.
// LevelZoomCopies: the memory scaled copies hold after the camera zoomed through a few sizes.
// LevelGhost/off|on: one whole frame of the level as a window runs it (the step, then the software
// draw), without and with the ghost of a best run beside the player; LevelGhostStep the step alone
// (headless). Goal: the ghost's frame within 1.3x of the frame without it.
// LevelFirstLoad: building the level's scene from its files in a fresh runtime, no frame run.
// Goal: under 30 ms.
//
// Levels are the scene list's "<n>Game" scenes, so new levels are measured without touching this.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/game_runtime.hpp"
#include "shipped_level.hpp"
#include "app/ghost_run.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/detail/sdl_renderer.hpp"
#include "platform/render/draw_pass.hpp"
#include "platform/scene/scene_list.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.0f / 60;
constexpr int kWarmFrames = 120;  // two seconds: start-up calls over, enemies under way

using bench::ShippedData;

std::optional<SceneList> ShippedScenes(std::string& error) {
    return SceneList::LoadGame(ShippedData(), error);
}

/// A shipped level run two seconds in on a picture-sized screen.
class LevelRun {
public:
    explicit LevelRun(const std::string& scene) : level_(scene) {
        if (!Loaded()) return;
        level_.Run(kWarmFrames);
        level_.Runtime().Ui().SetScreenSize({kWidth, kHeight});
    }
    bool Loaded() const { return level_.Problem().empty(); }
    GameRuntime& Runtime() { return level_.Runtime(); }

private:
    bench::ShippedLevel level_;
};

/// A software picture of the picture's size and the draw pass that paints a world into it.
struct LevelPicture {
    explicit LevelPicture(World& world)
        : picture(kWidth, kHeight), backend(picture.Renderer(), ShippedData(), world.GetLog()), pass(backend) {}
    detail::OffscreenPicture picture;
    detail::SdlRenderBackend backend;
    DrawPass pass;
};

/// The on-screen rectangles of the textured quads in `list`, clipped to the picture.
std::vector<SDL_Rect> CopiedRectangles(const DrawList& list) {
    std::vector<SDL_Rect> rects;
    const SDL_Rect screen{0, 0, kWidth, kHeight};
    for (const DrawCommand& command : list.Commands()) {
        if (command.kind != DrawCommand::Kind::Triangles || command.texture == 0) continue;
        for (int i = command.firstIndex; i + 6 <= command.firstIndex + command.indexCount; i += 6) {
            const DrawVertex* v = list.Vertices().data() + list.Indices()[i];
            float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
            for (int k = 1; k < 4; ++k) {
                x0 = std::min(x0, v[k].position.x), x1 = std::max(x1, v[k].position.x);
                y0 = std::min(y0, v[k].position.y), y1 = std::max(y1, v[k].position.y);
            }
            const SDL_Rect quad{int(std::lround(x0)), int(std::lround(y0)), int(std::lround(x1 - x0)),
                                int(std::lround(y1 - y0))};
            SDL_Rect inside;
            if (SDL_IntersectRect(&quad, &screen, &inside)) rects.push_back(inside);
        }
    }
    return rects;
}

/// The copies' count and how many screens of pixels they cover, as the benchmark's counters.
void CountCopies(benchmark::State& state, const std::vector<SDL_Rect>& rects) {
    double pixels = 0;
    for (const SDL_Rect& r : rects) pixels += double(r.w) * r.h;
    state.counters["copies"] = double(rects.size());
    state.counters["screens"] = pixels / (double(kWidth) * kHeight);
}

void LevelDraw(benchmark::State& state, const std::string& scene) {
    LevelRun run(scene);
    if (!run.Loaded()) return state.SkipWithError(("scene " + scene + " did not load").c_str());
    World& world = run.Runtime().GetWorld();
    LevelPicture level(world);
    DrawPass& pass = level.pass;
    const detail::SdlRenderBackend& backend = level.backend;
    pass.Draw(world);  // textures, glyphs and scaled copies made before the clock runs
    for (auto _ : state) {
        pass.Draw(world);
        benchmark::DoNotOptimize(level.picture.Pixel(0, 0));  // the software renderer's queue flushed
    }
    CountCopies(state, CopiedRectangles(pass.List()));
    // What the backend copied after leaving out what opaque copies hide.
    state.counters["drawnScreens"] = double(backend.CopiedPixels()) / (double(kWidth) * kHeight);
    state.counters["blendedScreens"] = double(backend.BlendedPixels()) / (double(kWidth) * kHeight);
    state.counters["tiles"] = pass.Stats().tiles;
    state.counters["sprites"] = pass.Stats().sprites;
}

// Scaled copies a level keeps while the camera zooms out (a window made smaller rescales alike):
// drawn at orthographic sizes 15 to 23 in steps of 2, the counter is the most they held between
// frames.
void LevelZoomCopies(benchmark::State& state, const std::string& scene) {
    LevelRun run(scene);
    if (!run.Loaded()) return state.SkipWithError(("scene " + scene + " did not load").c_str());
    World& world = run.Runtime().GetWorld();
    Camera* camera = Camera::Main(world);
    if (!camera) return state.SkipWithError("the level has no main camera");
    LevelPicture level(world);
    DrawPass& pass = level.pass;
    const detail::SdlRenderBackend& backend = level.backend;
    detail::OffscreenPicture& picture = level.picture;
    const float size = camera->orthographicSize;
    std::size_t peak = 0;
    for (auto _ : state) {
        for (float zoom : {0.0f, 2.0f, 4.0f, 6.0f, 8.0f}) {
            camera->orthographicSize = size + zoom;
            pass.Draw(world);
            peak = std::max(peak, backend.ScaledPixels());
        }
        benchmark::DoNotOptimize(picture.Pixel(0, 0));
    }
    camera->orthographicSize = size;
    state.counters["peakCopiesMiB"] = double(peak) * 4 / (1 << 20);
}

void LevelFloor(benchmark::State& state, const std::string& scene) {
    std::vector<SDL_Rect> rects;
    {
        LevelRun run(scene);
        if (!run.Loaded()) return state.SkipWithError(("scene " + scene + " did not load").c_str());
        LevelPicture level(run.Runtime().GetWorld());
        level.pass.Draw(run.Runtime().GetWorld());
        rects = CopiedRectangles(level.pass.List());
    }
    detail::OffscreenPicture picture(kWidth, kHeight);
    SDL_Renderer* renderer = picture.Renderer();
    // One opaque source as big as the picture: every copy takes its own pixels, unscaled.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(source, nullptr, 0xff806040u);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source);
    SDL_FreeSurface(source);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const SDL_Rect& r : rects) SDL_RenderCopy(renderer, texture, &r, &r);
        benchmark::DoNotOptimize(picture.Pixel(0, 0));
    }
    SDL_DestroyTexture(texture);
    CountCopies(state, rects);
}

/// A ghost walking ahead of the player: its pose two seconds in, moved a little every frame.
std::unique_ptr<GhostView> WalkingGhost(World& world) {
    const SceneObject* player = world.FindWithTag(tags::kPlayer);
    if (!player) return nullptr;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "emberline-bench-ghost.run";
    {
        std::ofstream out(file, std::ios::binary);
        GhostPose pose = PoseOf(*player);
        for (int i = 0; i < 600; ++i, pose.position.x += 0.05f) out << FormatPose(pose);
    }
    auto ghost = std::make_unique<GhostView>(world.Get<AssetLibrary>(), world.GetLog());
    const bool loaded = ghost->Load(file);
    std::filesystem::remove(file);
    return loaded ? std::move(ghost) : nullptr;
}

void LevelGhost(benchmark::State& state, const std::string& scene, bool withGhost, bool draw) {
    LevelRun run(scene);
    if (!run.Loaded()) return state.SkipWithError(("scene " + scene + " did not load").c_str());
    World& world = run.Runtime().GetWorld();
    std::unique_ptr<GhostView> ghost = withGhost ? WalkingGhost(world) : nullptr;
    if (withGhost && !ghost) return state.SkipWithError("no player to take the ghost's pose from");
    LevelPicture level(world);
    level.pass.Draw(world, ghost ? &ghost->Companion() : nullptr);
    int frame = 0;
    for (auto _ : state) {
        world.RunFrame(kFrame);
        if (ghost) ghost->ShowFrame(frame++ % 600);
        if (draw) {
            level.pass.Draw(world, ghost ? &ghost->Companion() : nullptr);
            benchmark::DoNotOptimize(level.picture.Pixel(0, 0));
        }
    }
}

void LevelFirstLoad(benchmark::State& state, const std::string& scene) {
    std::string error;
    std::optional<SceneList> scenes = ShippedScenes(error);
    if (!scenes) return state.SkipWithError(error.c_str());
    const std::filesystem::path user = std::filesystem::temp_directory_path() / ("emberline-first-load-" + scene);
    for (auto _ : state) {
        // A fresh runtime each time, so nothing a previous load read is still cached.
        state.PauseTiming();
        std::filesystem::remove_all(user);
        Log log;
        log.SetEcho(false);
        auto runtime = std::make_unique<GameRuntime>(log, RuntimeSettings{ShippedData(), user, 1, {}}, *scenes);
        runtime->GetStore().SetInt("dificulty", 2);
        state.ResumeTiming();
        const bool loaded = runtime->Scenes().LoadNow(scene);
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
        if (!loaded) return state.SkipWithError(("scene " + scene + " did not load").c_str());
    }
    std::filesystem::remove_all(user);
}

// Registered before the benchmark library reads its flags, one of each per shipped level.
[[maybe_unused]] const bool registered = [] {
    std::string error;
    std::optional<SceneList> scenes = ShippedScenes(error);
    if (!scenes) return false;
    const std::regex level(R"((\d+)Game)");
    for (const std::string& scene : scenes->Names()) {
        if (!std::regex_match(scene, level)) continue;
        const std::string name = "level" + scene.substr(0, scene.size() - 4);
        benchmark::RegisterBenchmark(("LevelDraw/" + name).c_str(), LevelDraw, scene)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LevelFloor/" + name).c_str(), LevelFloor, scene)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LevelZoomCopies/" + name).c_str(), LevelZoomCopies, scene)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LevelFirstLoad/" + name).c_str(), LevelFirstLoad, scene)
            ->Unit(benchmark::kMillisecond);
        for (bool on : {false, true}) {
            const std::string ghost = on ? "/on" : "/off";
            benchmark::RegisterBenchmark(("LevelGhost/" + name + ghost).c_str(), LevelGhost, scene, on, true)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("LevelGhostStep/" + name + ghost).c_str(), LevelGhost, scene, on, false)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace ember
