#pragma once
#include <filesystem>
#include <string>

namespace ember {

class GameRuntime;
class World;

/// Draws the world as it stands (after the run's last frame) into a width x height picture offscreen,
/// with the same drawing code as the window, and writes it as a PNG. Needs no display. Widgets are
/// laid out for the picture's size while it is drawn. False with `error` set when the picture
/// cannot be made or written. `companion`'s sprites are drawn with the world's (the ghost).
bool SaveScreenshot(GameRuntime& runtime, const std::filesystem::path& file, int width, int height,
                    std::string& error, bool* diskError = nullptr, const World* companion = nullptr);

}  // namespace ember
