#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace ember {

/// One level as the level list gives it: everything about it that is not in its map.
struct LevelEntry {
    int number = 0;         ///< 1 and up; the stored keys use it ("Lv3", "Chest1-3")
    std::string scene;      ///< "<number>Game", the scene the difficulty screen loads
    std::string map;        ///< the Tiled map, relative to the data root ("levels/3.tmj")
    int page = 1;           ///< the level map's page the button stands on, from 1
    Vector2 button{0, 0};   ///< the button's stop on its page: pixels of the 320 x 180 map art, y down
    std::string backdrop;   ///< the backdrop prefab ("Backdrop", "backdrops/Keep")
    std::string music;      ///< the level's music, relative to the data root
    std::string furniture;  ///< the furniture file, relative to the data root (the list's default)
};

/// data/levels/level_list.json: the game's levels, in the order they are listed in the scene list
/// after the menu scenes. The scene list, the level map's buttons and the level scenes are made
/// from it, so a new level is its map and one line here.
class LevelList final {
public:
    /// The list's place under the data root.
    static constexpr const char* kFile = "levels/level_list.json";
    /// The furniture a line that names none gets.
    static constexpr const char* kDefaultFurniture = "levels/level.furniture.json";
    /// The pages of the level map (data/scenes/Selection.scene.json has one LevelMapPage each).
    static constexpr int kMapPages = 2;
    /// The art the button stops are given in (the map pages' picture), in pixels.
    static constexpr float kPageWidth = 320, kPageHeight = 180;

    LevelList() = default;
    explicit LevelList(std::vector<LevelEntry> levels) : levels_(std::move(levels)) {}

    /// Reads `<dataRoot>/levels/level_list.json`. Every problem goes to `problems`, each naming the
    /// file, the line ("levels[2]") and the field; lines with a problem are left out. A missing file
    /// is an empty list (a data folder without levels), not a problem.
    static LevelList Load(const std::filesystem::path& dataRoot, std::vector<std::string>& problems);
    /// The same, checking also what the lines name (maps, prefabs, music, furniture) exists.
    static LevelList LoadChecked(const std::filesystem::path& dataRoot, std::vector<std::string>& problems);

    const std::vector<LevelEntry>& Levels() const { return levels_; }
    /// The level whose scene is `scene`, or nullptr.
    const LevelEntry* FindScene(std::string_view scene) const;
    /// The level numbered `number`, or nullptr.
    const LevelEntry* Find(int number) const;
    /// The levels on page `page` (from 1), in list order.
    std::vector<const LevelEntry*> OnPage(int page) const;
    /// The highest page a level stands on (0 for no levels).
    int Pages() const;

private:
    std::vector<LevelEntry> levels_;
};

}  // namespace ember
