#include "app/windowed_front.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "app/game_runtime.hpp"
#include "app/screenshot.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/text_label.hpp"
#include "progress/ui_manager.hpp"
#include "save/stored_settings.hpp"
#include "platform/input/sdl_input_source.hpp"
#include "platform/render/detail/display_window.hpp"
#include "platform/render/detail/sdl_renderer.hpp"
#include "platform/render/display.hpp"
#include "platform/render/draw_pass.hpp"

namespace ember {

namespace {

using Clock = std::chrono::steady_clock;

// Sleeps out the rest of a frame begun at `start` so frames come `framesPerSecond` a second.
void LimitFrameRate(Clock::time_point start, int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    std::this_thread::sleep_until(start + length);
}

}  // namespace

void WindowedFront::FitScreen() { runtime_.Ui().SetScreenSize(window_.DrawableSize()); }

// The devices read SDL's whole queue, window events included: they report resizes here and a
// closed window as a quit. Pointer positions become drawable pixels, which high-DPI screens have
// more of than window points.
void WindowedFront::ConnectDevices() {
    PointerMapping mapping;
    mapping.mouse = [this](Vector2 point) {
        const Vector2 points = window_.WindowSize(), pixels = window_.DrawableSize();
        return Vector2(points.x > 0 ? point.x * pixels.x / points.x : point.x,
                       points.y > 0 ? point.y * pixels.y / points.y : point.y);
    };
    mapping.touch = [this](Vector2 fraction) { return fraction * window_.DrawableSize(); };
    plan_.devices->SetPointerMapping(std::move(mapping));
    plan_.devices->SetWindowListener([this](const WindowChange& change) {
        if (change.kind == WindowChange::Kind::Resized) FitScreen();
        // A player who switched away must not come back to a lost life.
        if (change.kind == WindowChange::Kind::FocusLost || change.kind == WindowChange::Kind::Minimized)
            UIManager::PauseRunningLevel(runtime_.GetWorld());
    });
    desktopKeys_ = std::make_unique<DesktopKeys>(*plan_.devices);
    runtime_.Input().SetSource(desktopKeys_.get());
}

void WindowedFront::RunDesktopCommands() {
    if (!desktopKeys_) return;
    for (DesktopCommand command : desktopKeys_->Commands()) {
        switch (command) {
            case DesktopCommand::ToggleFullScreen:
                window_.ToggleDesktopFullScreen();
                FitScreen();
                break;
            case DesktopCommand::Screenshot: SaveScreenshotToUserData(); break;
            case DesktopCommand::ToggleFrameTime:
                if (frameTimeOverlay_) {
                    runtime_.GetWorld().Destroy(*frameTimeOverlay_);
                    frameTimeOverlay_ = nullptr;
                } else {
                    World& world = runtime_.GetWorld();
                    SceneObject& overlay = world.CreateObject("FrameTimeOverlay");
                    auto& canvas = overlay.AddComponent<Canvas>();
                    canvas.designSize = {1280, 720};
                    canvas.matchHeight = 0.5f;
                    canvas.drawOrder = 100;
                    SceneObject& text = world.CreateObject("Text", &overlay);
                    auto& box = text.AddComponent<Rectangle>();
                    box.SetAnchors({0, 0}, {0, 0});
                    box.SetPivot({0, 0});
                    box.SetAnchoredPosition({8, 8});
                    box.SetSizeOffset({240, 20});
                    auto& label = text.AddComponent<TextLabel>();
                    label.SetFontSize(16);
                    label.SetAlignment(TextAlignment::BottomLeft);
                    world.KeepAcrossLoads(overlay);
                    frameTimeOverlay_ = &overlay;
                    FitScreen();
                }
                break;
        }
    }
}

void WindowedFront::SaveScreenshotToUserData() {
    const auto stamp = std::chrono::system_clock::now().time_since_epoch();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(stamp).count();
    const std::filesystem::path folder = runtime_.Settings().dataDir / "screenshots";
    const std::filesystem::path file = folder / ("emberline-" + std::to_string(millis) + ".png");
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const Vector2 size = window_.DrawableSize();
    std::string error;
    Log& log = runtime_.GetWorld().GetLog();
    if (SaveScreenshot(runtime_, file, static_cast<int>(size.x), static_cast<int>(size.y), error)) {
        log.Info("screenshot saved to " + file.string());
    } else {
        log.Warning("screenshot not saved (" + file.string() + "): " + error);
    }
}

void WindowedFront::ShowFrameTime(double seconds) {
    // A running average over about half a second, so the number can be read.
    frameTimeAverage_ += (seconds - frameTimeAverage_) * 0.03;
    if (!frameTimeOverlay_) return;
    SceneObject* text = runtime_.GetWorld().FindByPath("FrameTimeOverlay/Text");
    TextLabel* label = text ? text->GetComponent<TextLabel>() : nullptr;
    if (!label) return;
    const double ms = frameTimeAverage_ * 1000;
    char line[64];
    std::snprintf(line, sizeof line, "%.1f ms  %.0f fps", ms, ms > 0 ? 1000 / ms : 0.0);
    label->SetText(line);
}

bool WindowedFront::WatchWindow() {
    SDL_PumpEvents();
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitScreen();
    }
    return open;
}

int WindowedFront::Run() {
    Display& display = runtime_.GetDisplay();
    display.AttachDevice(&window_);
    // The runtime already warned about a stored entry the screen lacks.
    settings::ApplyStoredResolution(runtime_.GetStore(), display, nullptr);
    FitScreen();
    if (plan_.devices) ConnectDevices();
    detail::SdlRenderBackend backend(window_.Renderer(), runtime_.Settings().dataRoot, runtime_.GetWorld().GetLog());
    DrawPass pass(backend);

    // The game steps at one fixed frame time whatever the screen's rate, so a played run replays
    // exactly from its input (a kept best run, a ghost). Each drawn frame runs as many steps as
    // the time since the last one holds; a backlog beyond a few steps is dropped (the game slows
    // down on a very slow machine rather than lurching).
    const double step = plan_.frameSeconds.value_or(1.0 / 60.0);
    constexpr int kMostStepsPerDraw = 4;
    int frame = 0;
    double owed = step;  // the first drawn frame runs one step at once
    Clock::time_point last = Clock::now();
    bool running = true;
    while (running && (!plan_.frames || frame < *plan_.frames)) {
        const Clock::time_point start = Clock::now();
        const double seconds = std::chrono::duration<double>(start - last).count();
        last = start;
        if (frame > 0) owed += std::min(seconds, 0.25);
        int steps = 0;
        while (owed >= step && steps < kMostStepsPerDraw && (!plan_.frames || frame < *plan_.frames)) {
            if (plan_.stopRequested && plan_.stopRequested()) { running = false; break; }
            if (!plan_.devices && !WatchWindow()) { running = false; break; }
            // A quit (the window closed) is seen before its frame runs, as in the headless front.
            if (!runtime_.Input().BeginFrame(frame)) { running = false; break; }
            RunDesktopCommands();
            runtime_.GetWorld().RunFrame(step);
            ++frame;
            ++steps;
            owed -= step;
            if (plan_.afterFrame) plan_.afterFrame();
            if (runtime_.Control().QuitRequested()) { running = false; break; }
        }
        if (steps == kMostStepsPerDraw) owed = std::min(owed, step);
        if (!running) break;
        if (steps == 0) {
            // Nothing new to show: wait for the next step instead of drawing the same picture.
            std::this_thread::sleep_for(std::chrono::duration<double>(step - owed));
            continue;
        }
        ShowFrameTime(seconds > 0 ? seconds : step);
        pass.Draw(runtime_.GetWorld(), plan_.companion ? plan_.companion() : nullptr);
        window_.Present();
        LimitFrameRate(start, display.TargetFrameRate());
    }
    runtime_.Input().EndRun(frame);
    if (plan_.devices) {
        runtime_.Input().SetSource(nullptr);
        plan_.devices->SetWindowListener({});
    }
    desktopKeys_.reset();
    display.AttachDevice(nullptr);
    return frame;
}

}  // namespace ember
