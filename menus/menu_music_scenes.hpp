#pragma once
#include <array>
#include <string_view>

namespace ember {

/// The scenes the menu music plays on through: moving between them keeps the one track going, and
/// any other scene (a level) removes the music object in its first frame. "1" is the name the
/// level map once had; the settings scene is listed under the name it is built with.
inline constexpr std::array<std::string_view, 8> kMenuMusicScenes{
    "Start", "Selection", "1", "Shop", "Settings", "Difficulty", "Controls", "00_Level Selection"};

/// True for a scene of kMenuMusicScenes.
constexpr bool IsMenuMusicScene(std::string_view scene) {
    for (std::string_view name : kMenuMusicScenes) {
        if (name == scene) return true;
    }
    return false;
}

}  // namespace ember
