/*
 * Reads the level list from JSON into LevelEntry values, checks their fields and answers lookups
 * by scene, number and page. Load opens the file, settles the shared furniture default, then gives
 * each line to ReadLine, which pulls fields through a LineReader. The reader reports a bad field
 * and remembers the failure while reading goes on, so one load shows the problems of a whole line
 * before dropping it. LoadChecked runs Load first and then looks on disk for the files the
 * remaining levels name. Lookups return pointers into the list, which last only as long as the
 * LevelList does.
 */
#include "platform/scene/level_list.hpp"

#include <algorithm>
#include <array>
#include <system_error>

#include "platform/data/json_document.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember {

namespace {

namespace fs = std::filesystem;

// A constant table, not a std::set: the list may be read while the program's statics are still
// being made (a benchmark registers one case per level before main).
constexpr std::array<std::string_view, 8> kLineKeys = {"number", "scene", "map", "page", "button",
                                                      "backdrop", "music", "furniture"};

bool IsLineKey(std::string_view key) {
    return std::find(kLineKeys.begin(), kLineKeys.end(), key) != kLineKeys.end();
}

// A data-root path as a line may write it: relative, forward slashes, never climbing out.
bool InsideData(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    // Compares whole path parts, so "a..b.tmj" passes and "levels/../x.tmj" is refused even though
    // it would end up inside.
    for (const auto& part : fs::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

// Reads the fields of one line. Ok() turns false at the first failure and stays so, which lets
// ReadLine read on and decide once at the end. It holds references to the line and the problem
// list, so both must outlive it.
class LineReader {
public:
    LineReader(const SortedJsonDocument& line, std::string place, std::vector<std::string>& problems)
        : line_(line), place_(std::move(place)), problems_(problems) {}

    bool Ok() const { return ok_; }

    void Fail(std::string_view field, const std::string& message) {
        problems_.push_back(place_ + (field.empty() ? "" : ": field \"" + std::string(field) + "\"") + ": " + message);
        ok_ = false;
    }

    // On failure `least` comes back, a value in range, so the caller can go on; Ok() is what tells
    // it apart from a real one.
    int Whole(std::string_view field, int least, std::optional<int> fallback = std::nullopt) {
        auto it = line_.find(field);
        if (it == line_.end()) {
            if (fallback) return *fallback;
            Fail(field, "missing; give a whole number");
            return least;
        }
        // The value is compared as long long first, so a number such as 3000000000 is refused
        // before get<int>() could cut it. A float such as 3.0 is refused as well.
        if (!it->is_number_integer() || it->get<long long>() < least || it->get<long long>() > 1'000'000) {
            Fail(field, "expected a whole number from " + std::to_string(least) + ", got " + it->dump());
            return least;
        }
        return it->get<int>();
    }

    std::string Path(std::string_view field, std::optional<std::string> fallback = std::nullopt) {
        auto it = line_.find(field);
        if (it == line_.end()) {
            // The fallback skips the InsideData check, so music can fall back to an empty path
            // while a line that writes "music": "" is refused.
            if (fallback) return *fallback;
            Fail(field, "missing; give a path relative to the data folder");
            return {};
        }
        if (!it->is_string() || !InsideData(it->get<std::string>())) {
            Fail(field, "expected a path relative to the data folder (no \"..\", no leading \"/\"), got " +
                            it->dump());
            return {};
        }
        return it->get<std::string>();
    }

    Vector2 Stop(std::string_view field) {
        auto it = line_.find(field);
        bool shaped = it != line_.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                      (*it)[1].is_number();
        if (!shaped) {
            Fail(field, "expected [x, y], pixels of the 320 x 180 map picture");
            return {};
        }
        Vector2 stop{(*it)[0].get<float>(), (*it)[1].get<float>()};
        // The edges count as on the picture: [320, 180] passes, [321, 90] does not.
        if (stop.x < 0 || stop.y < 0 || stop.x > LevelList::kPageWidth || stop.y > LevelList::kPageHeight)
            Fail(field, "lies off the 320 x 180 map picture: " + it->dump());
        return stop;
    }

private:
    const SortedJsonDocument& line_;
    std::string place_;
    std::vector<std::string>& problems_;
    bool ok_ = true;
};

std::optional<LevelEntry> ReadLine(const SortedJsonDocument& line, const std::string& place,
                                   const std::string& furniture, std::vector<std::string>& problems) {
    if (!line.is_object()) {
        problems.push_back(place + ": expected a level: {\"number\", \"scene\", \"map\", \"page\", \"button\", ...}");
        return std::nullopt;
    }
    LineReader read(line, place, problems);
    LevelEntry level;
    level.number = read.Whole("number", 1);
    auto scene = line.find("scene");
    level.scene = scene != line.end() && scene->is_string() ? scene->get<std::string>() : "";
    // Remembered before the scene is checked: a bad number comes back as 1, and asking for "1Game"
    // on top of that would mislead. With number 3 the scene has to be "3Game"; a missing scene
    // reads as "" and fails the same test.
    const bool numbered = read.Ok();
    if (numbered && level.scene != std::to_string(level.number) + "Game")
        read.Fail("scene", "must be \"" + std::to_string(level.number) +
                               "Game\": the difficulty screen loads a level's scene by its number");
    for (const auto& [key, value] : line.items()) {
        if (!IsLineKey(key)) read.Fail(key, "unknown key (a typo?)");
    }
    level.map = read.Path("map");
    if (!level.map.empty() && !level.map.ends_with(".tmj")) read.Fail("map", "expected a Tiled map saved as JSON (.tmj)");
    level.page = read.Whole("page", 1);
    if (level.page > LevelList::kMapPages)
        read.Fail("page", "the level map has pages 1 to " + std::to_string(LevelList::kMapPages) + ", not " +
                              std::to_string(level.page));
    level.button = read.Stop("button");
    auto backdrop = line.find("backdrop");
    level.backdrop = backdrop != line.end() && backdrop->is_string() ? backdrop->get<std::string>() : "Backdrop";
    level.music = read.Path("music", "");
    level.furniture = read.Path("furniture", furniture);
    if (!read.Ok()) return std::nullopt;
    return level;
}

}  // namespace

LevelList LevelList::Load(const fs::path& dataRoot, std::vector<std::string>& problems) {
    const fs::path file = dataRoot / kFile;
    std::error_code missing;
    if (!fs::exists(file, missing)) return {};
    const std::string label = DataFileLabel(dataRoot, file);
    std::vector<DataProblem> read;
    std::optional<SortedJsonDocument> json = ReadJsonDocument<SortedJsonDocument>(file, label, read);
    for (const DataProblem& problem : read) problems.push_back(problem.Text());
    if (!json) return {};
    // contains() comes before the [] access, which on a document that can be changed would add a
    // missing "levels" key.
    if (!json->is_object() || !json->contains("levels") || !(*json)["levels"].is_array()) {
        problems.push_back(label + ": field \"levels\": expected a list of levels");
        return {};
    }
    // Settled before the lines are read, since ReadLine gives it to a line without its own. A bad
    // value is reported and leaves kDefaultFurniture in place.
    std::string furniture = kDefaultFurniture;
    if (auto it = json->find("furniture"); it != json->end()) {
        if (it->is_string() && InsideData(it->get<std::string>()))
            furniture = it->get<std::string>();
        else
            problems.push_back(label + ": field \"furniture\": expected a path relative to the data folder");
    }
    for (const auto& [key, value] : json->items()) {
        if (key != "levels" && key != "furniture" && key != "notes")
            problems.push_back(label + ": field \"" + key + "\": unknown key (a typo?)");
    }
    std::vector<LevelEntry> levels;
    const SortedJsonDocument& lines = (*json)["levels"];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string place = label + ": levels[" + std::to_string(i) + "]";
        std::optional<LevelEntry> level = ReadLine(lines[i], place, furniture, problems);
        if (!level) continue;
        // Only accepted levels are compared: the first good line with a number wins, and a line
        // dropped earlier does not block a later one. As ReadLine ties the scene name to the
        // number, this keeps scene names unique too.
        bool twice = std::any_of(levels.begin(), levels.end(),
                                 [&](const LevelEntry& other) { return other.number == level->number; });
        if (twice) {
            problems.push_back(place + ": field \"number\": level " + std::to_string(level->number) +
                               " is listed twice");
            continue;
        }
        levels.push_back(std::move(*level));
    }
    return LevelList(std::move(levels));
}

// A level that names a missing file is reported but stays in the list, unlike a line with a bad
// field, which Load leaves out.
LevelList LevelList::LoadChecked(const fs::path& dataRoot, std::vector<std::string>& problems) {
    LevelList list = Load(dataRoot, problems);
    const std::string label = DataFileLabel(dataRoot, dataRoot / kFile);
    // A folder of that name does not count, and with the error_code a failing look-up reads as
    // missing instead of throwing.
    auto exists = [&](const std::string& path) {
        std::error_code error;
        return fs::is_regular_file(dataRoot / path, error);
    };
    for (const LevelEntry& level : list.levels_) {
        const std::string place = label + ": level " + std::to_string(level.number);
        if (!exists(level.map)) problems.push_back(place + ": field \"map\": no file " + level.map + " in the data folder");
        if (!level.music.empty() && !exists(level.music))
            problems.push_back(place + ": field \"music\": no file " + level.music + " in the data folder");
        if (!exists(level.furniture))
            problems.push_back(place + ": field \"furniture\": no file " + level.furniture + " in the data folder");
        std::string error;
        fs::path prefab = PrefabFilePath(dataRoot, level.backdrop, error);
        std::error_code missing;
        if (prefab.empty() || !fs::is_regular_file(prefab, missing))
            problems.push_back(place + ": field \"backdrop\": no prefab \"" + level.backdrop + "\"" +
                               (error.empty() ? "" : ": " + error));
    }
    return list;
}

// Takes the first match; a list from Load has no repeats, but the constructor accepts entries
// unchecked.
const LevelEntry* LevelList::FindScene(std::string_view scene) const {
    for (const LevelEntry& level : levels_) {
        if (level.scene == scene) return &level;
    }
    return nullptr;
}

const LevelEntry* LevelList::Find(int number) const {
    for (const LevelEntry& level : levels_) {
        if (level.number == number) return &level;
    }
    return nullptr;
}

std::vector<const LevelEntry*> LevelList::OnPage(int page) const {
    std::vector<const LevelEntry*> found;
    for (const LevelEntry& level : levels_) {
        if (level.page == page) found.push_back(&level);
    }
    return found;
}

// Gives the highest page, not the number of pages in use: a list whose levels all stand on page 2
// gives 2.
int LevelList::Pages() const {
    int pages = 0;
    for (const LevelEntry& level : levels_) pages = std::max(pages, level.page);
    return pages;
}

}  // namespace ember
