/*
 * Renders the world once into an offscreen picture and saves it as a PNG, lending the interface
 * the picture's size for the duration of the draw.
 */
#include "app/screenshot.hpp"

#include "app/game_runtime.hpp"
#include "platform/render/detail/sdl_renderer.hpp"
#include "platform/render/draw_pass.hpp"

namespace ember {

bool SaveScreenshot(GameRuntime& runtime, const std::filesystem::path& file, int width, int height,
                    std::string& error, bool* diskError, const World* companion) {
    detail::OffscreenPicture picture(width, height);
    if (!picture.Ok()) {
        error = "--screenshot: " + picture.Error();
        return false;
    }
    UiSystem& ui = runtime.Ui();
    const Vector2 screen = ui.ScreenSize();
    const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    if (size != screen) ui.SetScreenSize(size);
    bool saved = false;
    {
        // The backend draws through the picture's renderer, so this inner scope ends its life
        // before the picture's.
        detail::SdlRenderBackend backend(picture.Renderer(), runtime.Settings().dataRoot, runtime.GetWorld().GetLog());
        DrawPass pass(backend);
        pass.Draw(runtime.GetWorld(), companion);
        saved = picture.SavePng(file, error, diskError);
    }
    // Reached after a failed save too, so the caller's screen size comes back either way.
    if (size != screen) ui.SetScreenSize(screen);
    return saved;
}

}  // namespace ember
