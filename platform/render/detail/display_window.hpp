#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/display.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace ember::detail {

/// The game's window and its renderer: an accelerated renderer if the system has one, else SDL's
/// software renderer on the window. High-DPI aware: the drawable may have more pixels than the
/// window has points. It is the DisplayDevice the Display service changes.
class DisplayWindow final : public DisplayDevice {
public:
    /// Opens a resizable window of width x height points titled `title`, with the PNG `icon` (an
    /// icon that cannot be loaded is skipped). nullptr with `error` set when there is no display
    /// or no renderer.
    static std::unique_ptr<DisplayWindow> Open(const std::string& title, int width, int height,
                                               const std::filesystem::path& icon, std::string& error);
    ~DisplayWindow() override;
    DisplayWindow(const DisplayWindow&) = delete;
    DisplayWindow& operator=(const DisplayWindow&) = delete;

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    /// The renderer's name ("opengl", "software", ...) and whether it is hardware.
    std::string RendererName() const;
    bool Accelerated() const { return accelerated_; }
    /// Shows what was drawn since the last call.
    void Present();
    /// Switches between the window and desktop full screen (the desktop's own mode, no mode change:
    /// F11 and Alt+Enter). Returns whether the window is now full screen.
    bool ToggleDesktopFullScreen();
    /// SDL's id of the window (window events name it).
    unsigned WindowId() const;

    std::vector<DisplayMode> Modes() const override;
    DisplayMode DesktopMode() const override;
    void ApplyResolution(int width, int height, bool fullScreen) override;
    Vector2 WindowSize() const override;
    Vector2 DrawableSize() const override;
    void SetVSync(bool on) override;

private:
    DisplayWindow() = default;
    int DisplayIndex() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool accelerated_ = false;
};

}  // namespace ember::detail
