/*
 * Writes, reads and judges the header that lets a recorded run be played again. The Format
 * functions produce "# run KEY VALUE" lines in separate parts: the start, a level result, and the
 * frame count at the end. ParseKeptRunHeader takes them back in any order, gathers the problems it
 * finds and yields a header only if there were none. WhyNotReplayable compares that header with
 * this game, and WriteRunStore puts its stored choices back. A new field needs changes in both the
 * writer and the parser.
 */
#include "app/kept_run.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/scene/level_files.hpp"
#include "platform/scene/scene_list.hpp"
#include "platform/store/store.hpp"
#include "save/store_keys.hpp"

namespace ember {

namespace {

// Shared by the writers and the parser; its trailing space counts, as the parser cuts exactly this
// length off a matching line.
constexpr std::string_view kPrefix = "# run ";
constexpr std::string_view kAbsent = "-";
constexpr std::string_view kRealTime = "real";

// The shortest digits that read back to the very same double, so 1.0 / 60.0 becomes
// 0.016666666666666666 and a replay can step by the same time.
std::string Number(double value) {
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

std::string Optional(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string(kAbsent);
}

// Takes the whole text or nothing: "12" gives 12, while "12x", " 12", an empty text and a number
// too big for T give nothing.
template <class T>
std::optional<T> Whole(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Keeps a key the store lacks apart from one that holds 0, so the header can say "-" for it.
std::optional<int> StoredInt(const Store& store, std::string_view key) {
    if (!store.HasKey(key)) return std::nullopt;
    return store.GetInt(key);
}

/// Splits "a b c" at single spaces.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        std::size_t space = text.find(' ');
        // A space at position 0 means a run of blanks, which adds no empty word: "a  b" gives "a"
        // and "b".
        if (space != 0) words.push_back(text.substr(0, space));
        if (space == std::string_view::npos) break;
        text.remove_prefix(space + 1);
    }
    return words;
}

}  // namespace

// `version` and `levelData` must each be one word that is not empty, since the parser keeps only
// the first word after those keys. The frame count and the result are not written here, even when
// set.
std::string FormatRunStart(const KeptRunHeader& h) {
    std::string text;
    auto line = [&](std::string_view key, const std::string& value) {
        text += std::string(kPrefix) + std::string(key) + " " + value + "\n";
    };
    line("version", h.version);
    line("scene", h.scene);
    line("difficulty", Optional(h.difficulty));
    line("loadout", "skin " + Optional(h.skin) + " weapon " + Optional(h.weapon) + " bonus " + Optional(h.bonus));
    line("seed", std::to_string(h.seed));
    line("frame-time", h.frameTime ? Number(*h.frameTime) : std::string(kRealTime));
    line("level-data", h.levelData);
    if (h.screen) line("screen", std::to_string(h.screen->first) + " " + std::to_string(h.screen->second));
    return text;
}

// Word order matters here: the parser finds the numbers by position among exactly 11 words.
std::string FormatRunResult(const KeptRunHeader::Result& r) {
    return std::string(kPrefix) + "result level " + std::to_string(r.level) + " stars " + std::to_string(r.stars) +
           " chests " + std::to_string(r.chests[0]) + " " + std::to_string(r.chests[1]) + " " +
           std::to_string(r.chests[2]) + " finish " + std::to_string(r.finishFrame) + "\n";
}

// Equal runs are not better than each other, so a tie gives false both ways. Chests count by sum
// whatever their kind: {1, 0, 1} and {0, 2, 0} are both 2, and the lower finish frame then
// decides.
bool BetterRun(const KeptRunHeader::Result& a, const KeptRunHeader::Result& b) {
    if (a.stars != b.stars) return a.stars > b.stars;
    const int chestsA = a.chests[0] + a.chests[1] + a.chests[2];
    const int chestsB = b.chests[0] + b.chests[1] + b.chests[2];
    if (chestsA != chestsB) return chestsA > chestsB;
    return a.finishFrame < b.finishFrame;
}

std::string FormatRunEnd(int frames) {
    return std::string(kPrefix) + "frames " + std::to_string(frames) + "\n";
}

void ReadRunStore(const Store& store, KeptRunHeader& header) {
    header.difficulty = StoredInt(store, keys::kDificulty);
    header.skin = StoredInt(store, keys::kEquipedSkin);
    header.weapon = StoredInt(store, keys::kEquipedWeapon);
    header.bonus = StoredInt(store, keys::kEquipedBonus);
}

// An unset value leaves the store's key as it is, so `store` has to lack that key beforehand for
// the replay to see it absent too.
void WriteRunStore(const KeptRunHeader& header, Store& store) {
    auto write = [&](std::string_view key, const std::optional<int>& value) {
        if (value) store.SetInt(key, *value);
    };
    write(keys::kDificulty, header.difficulty);
    write(keys::kEquipedSkin, header.skin);
    write(keys::kEquipedWeapon, header.weapon);
    write(keys::kEquipedBonus, header.bonus);
}

// Goes through `text` line by line, noting a problem and moving on, so one call can report
// several. Lines without the prefix are skipped, which lets the header sit among input lines.
std::optional<KeptRunHeader> ParseKeptRunHeader(std::string_view text, std::string_view fileName,
                                                std::vector<std::string>& errors) {
    KeptRunHeader header;
    // `errors` may arrive with entries from earlier calls, so success is judged by growth, not by
    // emptiness.
    const std::size_t errorsBefore = errors.size();
    bool seenVersion = false, seenScene = false, seenSeed = false, seenFrameTime = false, seenData = false,
         seenLoadout = false, seenDifficulty = false;
    int lineNumber = 0;
    auto fail = [&](const std::string& what) {
        errors.push_back(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + what);
    };
    // True when the word is acceptable, and "-" is: it leaves `out` as it was, unset in a fresh
    // header.
    auto optionalInt = [&](std::string_view word, std::optional<int>& out, std::string_view what) {
        if (word == kAbsent) return true;
        out = Whole<int>(word);
        if (!out) fail(std::string(what) + ": expected a whole number or -, got \"" + std::string(word) + "\"");
        return out.has_value();
    };
    while (!text.empty()) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline takes the rest of the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.starts_with(kPrefix)) continue;
        std::vector<std::string_view> words = Words(line.substr(kPrefix.size()));
        if (words.size() < 2) {
            fail("expected \"# run KEY VALUE\"");
            continue;
        }
        const std::string_view key = words[0];
        const std::string_view value = words[1];
        if (key == "version") {
            header.version = std::string(value);
            seenVersion = true;
        } else if (key == "scene") {
            // A scene name may hold spaces ("00_Level Selection").
            header.scene = std::string(line.substr(kPrefix.size() + key.size() + 1));
            seenScene = true;
        } else if (key == "difficulty") {
            seenDifficulty = optionalInt(value, header.difficulty, "difficulty");
        } else if (key == "loadout") {
            // Seven words: the key, then three pairs of label and value, as in "loadout skin 2
            // weapon - bonus 1".
            if (words.size() != 7 || words[1] != "skin" || words[3] != "weapon" || words[5] != "bonus") {
                fail("loadout: expected \"skin N weapon N bonus N\"");
                continue;
            }
            seenLoadout = optionalInt(words[2], header.skin, "loadout skin") &&
                          optionalInt(words[4], header.weapon, "loadout weapon") &&
                          optionalInt(words[6], header.bonus, "loadout bonus");
        } else if (key == "seed") {
            std::optional<std::uint64_t> seed = Whole<std::uint64_t>(value);
            if (!seed) fail("seed: expected a whole number, got \"" + std::string(value) + "\"");
            header.seed = seed.value_or(0);
            seenSeed = seed.has_value();
        } else if (key == "frame-time") {
            // "real" passes without setting frameTime; WhyNotReplayable turns such a run down
            // later.
            if (value != kRealTime) {
                double seconds = 0;
                auto [at, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
                // isfinite is needed because from_chars also reads "inf" and "nan", neither of
                // which the `<= 0` test would stop.
                if (error != std::errc() || at != value.data() + value.size() || !std::isfinite(seconds) ||
                    seconds <= 0) {
                    fail("frame-time: expected seconds greater than 0 or \"real\", got \"" + std::string(value) + "\"");
                    continue;
                }
                header.frameTime = seconds;
            }
            seenFrameTime = true;
        } else if (key == "frames") {
            header.frames = Whole<int>(value);
            if (!header.frames || *header.frames < 0)
                fail("frames: expected a whole number of frames, got \"" + std::string(value) + "\"");
        } else if (key == "screen") {
            std::optional<int> width = words.size() == 3 ? Whole<int>(words[1]) : std::nullopt;
            std::optional<int> height = words.size() == 3 ? Whole<int>(words[2]) : std::nullopt;
            if (!width || !height || *width <= 0 || *height <= 0 || *width > 16384 || *height > 16384) {
                fail("screen: expected \"WIDTH HEIGHT\" in pixels");
                continue;
            }
            header.screen = std::pair(*width, *height);
        } else if (key == "result") {
            // result level L stars S chests G S B finish F
            KeptRunHeader::Result r;
            std::optional<int> values[6];
            const bool shaped = words.size() == 11 && words[1] == "level" && words[3] == "stars" &&
                                words[5] == "chests" && words[9] == "finish";
            bool whole = shaped;
            if (shaped) {
                // Places of the numbers among the words: "result level 3 stars 2 chests 1 0 1
                // finish 840" has 3 at 2, 2 at 4, the chests at 6 to 8 and 840 at 10.
                const std::size_t at[6] = {2, 4, 6, 7, 8, 10};
                for (int i = 0; i < 6; ++i) {
                    values[i] = Whole<int>(words[at[i]]);
                    whole = whole && values[i].has_value();
                }
            }
            // All six values are present past this point, so the dereferences below hold.
            if (!whole) {
                fail("result: expected \"level L stars S chests G S B finish F\"");
                continue;
            }
            r.level = *values[0];
            r.stars = *values[1];
            r.chests = {*values[2], *values[3], *values[4]};
            r.finishFrame = *values[5];
            header.result = r;
        } else if (key == "level-data") {
            header.levelData = std::string(value);
            seenData = true;
        }
        // Other keys are left to later versions of the game.
    }
    auto missing = [&](bool seen, std::string_view key) {
        if (!seen) errors.push_back(std::string(fileName) + ": no \"# run " + std::string(key) + "\" line");
    };
    // A plain input script has no header at all: one message says so instead of a missing-line
    // message for each key.
    if (errors.size() == errorsBefore && !seenVersion && !seenScene) {
        errors.push_back(std::string(fileName) +
                         ": not a kept run (no \"# run\" header); record one with --record, or play it with --input");
        return std::nullopt;
    }
    missing(seenVersion, "version");
    missing(seenScene, "scene");
    missing(seenDifficulty, "difficulty");
    missing(seenLoadout, "loadout");
    missing(seenSeed, "seed");
    missing(seenFrameTime, "frame-time");
    missing(seenData, "level-data");
    // Told only when nothing else is wrong, missing lines above included.
    if (!header.frames && errors.size() == errorsBefore)
        errors.push_back(std::string(fileName) + ": no \"# run frames\" line: the recording was cut short");
    if (errors.size() != errorsBefore) return std::nullopt;
    return header;
}

// Only the first problem is passed on when there are several.
std::optional<std::string> LevelDataChecksum(const std::filesystem::path& dataRoot, std::string_view scene,
                                             std::string& error) {
    LevelFiles level = FindLevelFiles(dataRoot, scene);
    if (!level.problems.empty()) {
        error = level.problems.front();
        return std::nullopt;
    }
    return LevelFilesChecksum(dataRoot, level.files, error);
}

// Gives the first reason found, and the order matters: the scene must be listed before its files
// are looked up, and the checksum, the one check that needs the data files, comes last.
std::string WhyNotReplayable(const KeptRunHeader& header, std::string_view fileName, std::string_view version,
                             const std::filesystem::path& dataRoot, const SceneList& scenes,
                             std::string_view expectedScene) {
    const std::string file(fileName);
    if (header.version != version) {
        return file + ": recorded by version " + header.version + " of the game, this is " + std::string(version) +
               "; a run replays only on the version that played it";
    }
    if (!expectedScene.empty() && header.scene != expectedScene) {
        return file + ": a run of scene \"" + header.scene + "\", not of \"" + std::string(expectedScene) + "\"";
    }
    if (scenes.IndexOf(header.scene) < 0) {
        return file + ": a run of scene \"" + header.scene + "\", which this game does not list";
    }
    if (!header.frameTime) {
        return file + ": played at a window's real frame times, which do not replay exactly; record with "
                      "--headless (or --dt) for a replayable run";
    }
    std::string error;
    std::optional<std::string> checksum = LevelDataChecksum(dataRoot, header.scene, error);
    if (!checksum) return file + ": the data of scene \"" + header.scene + "\" cannot be checked: " + error;
    if (*checksum != header.levelData) {
        return file + ": the data of scene \"" + header.scene +
               "\" (its scene file, map or prefabs) changed since this run was recorded; it would not play the "
               "same, so it is not replayed";
    }
    return {};
}

}  // namespace ember
