#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/render_backend.hpp"

namespace ember {

class ParticleSimulation;

/// One mode a screen can show: pixels and refresh rate (Hz).
struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

/// The window side of the display settings, given by the windowed front. Calls come from the
/// frame loop's thread.
class DisplayDevice {
public:
    virtual ~DisplayDevice() = default;
    /// The screen's full-screen modes, in the platform's order (largest first), without repeats.
    virtual std::vector<DisplayMode> Modes() const = 0;
    /// The screen's own mode (its desktop resolution).
    virtual DisplayMode DesktopMode() const = 0;
    /// Resizes the window, or switches the screen to that mode in full screen.
    virtual void ApplyResolution(int width, int height, bool fullScreen) = 0;
    /// The window's size in screen points and its drawing surface in pixels (larger on high-DPI
    /// screens).
    virtual Vector2 WindowSize() const = 0;
    virtual Vector2 DrawableSize() const = 0;
    virtual void SetVSync(bool on) = 0;
};

/// The display settings (a world service): the screen's modes, resolution and full screen, the
/// target frame rate, the quality level, and the order of sorting layers. Headless, it has one mode
/// of the picture size (--size) and settings are kept but change no window.
class Display final {
public:
    /// The quality levels by index; the stored default is 3, "High".
    static constexpr std::string_view kQualityNames[] = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    static constexpr int kQualityLevels = 6;
    static constexpr int kDefaultQuality = 3;

    /// A display with no window: one mode of `pixels` at 60 Hz, which is also its drawable size.
    explicit Display(Vector2 pixels = {1280, 720});
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The window that resolution, full screen and vsync act on; nullptr to go back to none. Not
    /// owned; detach it before it goes.
    void AttachDevice(DisplayDevice* device);
    bool HasWindow() const { return device_ != nullptr; }
    /// Receives the particle multiplier of the quality levels (applied at once and on every change).
    void SetParticles(ParticleSimulation* particles);

    // ---- resolution ----
    /// The screen's full-screen modes (headless: the picture size at 60 Hz).
    std::vector<DisplayMode> Modes() const;
    /// The resolution the game is shown at: the full-screen mode while full screen, else the
    /// screen's desktop mode (headless: the last SetResolution, at first the picture size).
    DisplayMode CurrentResolution() const;
    /// Window size in screen points, and the pixels drawn (what cameras and widgets lay out for).
    Vector2 WindowSize() const;
    Vector2 DrawableSize() const;
    /// Sizes the window (or the full-screen mode) to width x height pixels, both > 0 (others are
    /// ignored); the refresh rate stays the screen's.
    void SetResolution(int width, int height, bool fullScreen);
    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool fullScreen);

    // ---- pacing ----
    /// Frames per second the windowed front aims at; 0 or less: as fast as vsync allows. 60 at first.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    /// Wait for the screen's refresh before showing a frame (on at first).
    bool VSync() const { return vsync_; }
    void SetVSync(bool on);

    // ---- quality ----
    int QualityLevel() const { return quality_; }
    /// Clamped to 0 .. kQualityLevels - 1. Changes the particle multiplier and texture filtering.
    void SetQualityLevel(int level);
    static std::string_view QualityName(int level);
    /// Particles per system as a multiple of its maxParticles at a level: 0.25 to 2.
    static float ParticleScaleFor(int level);
    /// Pixel art stays sharp (nearest) up to "High", the default; "Very High" and "Ultra" smooth it
    /// (linear).
    static TextureFilter FilterFor(int level);
    TextureFilter Filter() const { return FilterFor(quality_); }

    // ---- sorting layers ----
    /// Sorting layer names, drawn first to last. At first: "Background", "Default", "Foreground".
    const std::vector<std::string>& SortingLayers() const { return sortingLayers_; }
    void SetSortingLayers(std::vector<std::string> names) { sortingLayers_ = std::move(names); }
    /// The place of `name` in the list; a name that is not listed sorts as "Default" (or 0).
    int SortingLayerRank(std::string_view name) const;

private:
    Vector2 pixels_;
    DisplayMode requested_;
    DisplayDevice* device_ = nullptr;
    ParticleSimulation* particles_ = nullptr;
    bool fullScreen_ = false;
    bool vsync_ = true;
    int targetFrameRate_ = 60;
    int quality_ = kDefaultQuality;
    std::vector<std::string> sortingLayers_{"Background", "Default", "Foreground"};
};

}  // namespace ember
