/*
 * Holds the display settings and hands them on to whatever is attached. Each setter stores its
 * value first and then forwards it if a window device or particle simulation is present, so the
 * settings also work with neither. Attaching either one sends it the stored vsync or particle
 * scale at once, so attach and set may come in either order.
 */
#include "platform/render/display.hpp"

#include <algorithm>

#include "platform/render/particle_simulation.hpp"

namespace ember {

namespace {
constexpr float kParticleScales[Display::kQualityLevels] = {0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
}  // namespace

// pixels_ is declared before requested_, so requested_ is built from the size already raised to at
// least 1 x 1.
Display::Display(Vector2 pixels)
    : pixels_(glm::max(pixels, Vector2(1, 1))),
      requested_{static_cast<int>(pixels_.x), static_cast<int>(pixels_.y), 60} {}

void Display::AttachDevice(DisplayDevice* device) {
    device_ = device;
    if (device_) device_->SetVSync(vsync_);
}

void Display::SetParticles(ParticleSimulation* particles) {
    particles_ = particles;
    if (particles_) particles_->SetMaxParticlesScale(ParticleScaleFor(quality_));
}

std::vector<DisplayMode> Display::Modes() const {
    if (device_) return device_->Modes();
    return {DisplayMode{static_cast<int>(pixels_.x), static_cast<int>(pixels_.y), 60}};
}

DisplayMode Display::CurrentResolution() const {
    if (!device_) return requested_;
    if (!fullScreen_) return device_->DesktopMode();
    // The desktop mode supplies the refresh rate; its size is then replaced by that of the drawing
    // surface.
    DisplayMode mode = device_->DesktopMode();
    Vector2 size = device_->DrawableSize();
    mode.width = static_cast<int>(size.x);
    mode.height = static_cast<int>(size.y);
    return mode;
}

Vector2 Display::WindowSize() const { return device_ ? device_->WindowSize() : pixels_; }

Vector2 Display::DrawableSize() const { return device_ ? device_->DrawableSize() : pixels_; }

void Display::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) return;
    requested_.width = width;
    requested_.height = height;
    fullScreen_ = fullScreen;
    if (device_) device_->ApplyResolution(width, height, fullScreen);
}

void Display::SetFullScreen(bool fullScreen) {
    if (fullScreen == fullScreen_) return;
    // requested_ is left alone here, which is what lets the window return to its earlier size
    // after full screen.
    fullScreen_ = fullScreen;
    if (!device_) return;
    // Going full screen keeps the window's size as the mode; coming back keeps the last request.
    Vector2 size = fullScreen ? device_->DrawableSize()
                              : Vector2(static_cast<float>(requested_.width), static_cast<float>(requested_.height));
    device_->ApplyResolution(static_cast<int>(size.x), static_cast<int>(size.y), fullScreen);
}

void Display::SetVSync(bool on) {
    vsync_ = on;
    if (device_) device_->SetVSync(on);
}

void Display::SetQualityLevel(int level) {
    quality_ = std::clamp(level, 0, kQualityLevels - 1);
    if (particles_) particles_->SetMaxParticlesScale(ParticleScaleFor(quality_));
}

std::string_view Display::QualityName(int level) {
    return kQualityNames[std::clamp(level, 0, kQualityLevels - 1)];
}

// The clamp keeps the index inside the table: level 9 reads entry 5 and gives 2.0.
float Display::ParticleScaleFor(int level) { return kParticleScales[std::clamp(level, 0, kQualityLevels - 1)]; }

TextureFilter Display::FilterFor(int level) { return level >= 4 ? TextureFilter::Linear : TextureFilter::Nearest; }

int Display::SortingLayerRank(std::string_view name) const {
    // With the initial list, "Foreground" gives 2 and an unlisted name gives 1, the place of
    // "Default".
    int fallback = 0;
    for (std::size_t i = 0; i < sortingLayers_.size(); ++i) {
        if (sortingLayers_[i] == name) return static_cast<int>(i);
        if (sortingLayers_[i] == "Default") fallback = static_cast<int>(i);
    }
    return fallback;
}

}  // namespace ember
