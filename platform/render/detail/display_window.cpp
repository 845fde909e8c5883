/*
 * Opens the SDL window and renderer and carries out mode, size and vsync changes on them. Open
 * builds in the order video subsystem, window, renderer, and the destructor releases them in
 * reverse, which also cleans up an Open that stops halfway. The mode queries ask about the display
 * the window is on at that moment, so their answers can change when the window is moved.
 */
#include "platform/render/detail/display_window.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

namespace ember::detail {

std::unique_ptr<DisplayWindow> DisplayWindow::Open(const std::string& title, int width, int height,
                                                   const std::filesystem::path& icon, std::string& error) {
    // A failure here returns before the object exists, so its destructor does not quit a subsystem
    // that was never started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // From here on every early return destroys the object, which releases whatever has been made
    // so far.
    std::unique_ptr<DisplayWindow> made(new DisplayWindow());
    made->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!made->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    made->renderer_ = SDL_CreateRenderer(made->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Noted before the software fallback below, which would also leave renderer_ set.
    made->accelerated_ = made->renderer_ != nullptr;
    if (!made->renderer_) made->renderer_ = SDL_CreateRenderer(made->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!made->renderer_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    if (SDL_Surface* picture = IMG_Load(icon.string().c_str())) {
        // SDL keeps its own copy of the icon, so the surface can be freed at once.
        SDL_SetWindowIcon(made->window_, picture);
        SDL_FreeSurface(picture);
    }
    return made;
}

DisplayWindow::~DisplayWindow() {
    // The renderer draws into the window, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string DisplayWindow::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

void DisplayWindow::Present() { SDL_RenderPresent(renderer_); }

unsigned DisplayWindow::WindowId() const { return SDL_GetWindowID(window_); }

int DisplayWindow::DisplayIndex() const {
    int index = SDL_GetWindowDisplayIndex(window_);
    // SDL answers a negative number on failure; 0 is the first display, which keeps the mode
    // queries usable.
    return index < 0 ? 0 : index;
}

std::vector<DisplayMode> DisplayWindow::Modes() const {
    std::vector<DisplayMode> modes;
    const int display = DisplayIndex();
    // Negative on failure, in which case the loop does not run and the list is empty.
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        // SDL lists a mode once per pixel format; the game tells them apart by size and rate only.
        DisplayMode entry{mode.w, mode.h, mode.refresh_rate};
        if (std::find(modes.begin(), modes.end(), entry) == modes.end()) modes.push_back(entry);
    }
    return modes;
}

DisplayMode DisplayWindow::DesktopMode() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0) return {};
    return {mode.w, mode.h, mode.refresh_rate};
}

bool DisplayWindow::ToggleDesktopFullScreen() {
    // The desktop full screen flag contains this bit, so either kind of full screen counts and is
    // switched off.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return !full;
}

void DisplayWindow::ApplyResolution(int width, int height, bool fullScreen) {
    if (!fullScreen) {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, width, height);
        return;
    }
    // Zero format and refresh rate leave both for SDL to choose.
    SDL_DisplayMode wanted{0, width, height, 0, nullptr};
    SDL_DisplayMode closest;
    // The display mode is set before full screen is entered, so that the switch uses it. When no
    // mode is large enough, the window keeps the mode it had.
    if (SDL_GetClosestDisplayMode(DisplayIndex(), &wanted, &closest)) SDL_SetWindowDisplayMode(window_, &closest);
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
}

Vector2 DisplayWindow::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 DisplayWindow::DrawableSize() const {
    int width = 0, height = 0;
    // Asks the renderer, not the window, because on a high-DPI display the output has more pixels
    // than the window has points. Both stay 0 if the call fails.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void DisplayWindow::SetVSync(bool on) { SDL_RenderSetVSync(renderer_, on ? 1 : 0); }

}  // namespace ember::detail
