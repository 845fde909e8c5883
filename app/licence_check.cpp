/*
 * Finds the files in a data folder that no licence entry accounts for. The JSON list is first
 * turned into regular expressions and a set of licence text paths; the folder is then walked, and
 * each file's path relative to the root is tested against both. Problems are collected as text
 * rather than thrown, so one call can report many. An unreadable list ends the check early,
 * because without it every file would look uncovered.
 */
#include "app/licence_check.hpp"

#include <algorithm>
#include <optional>
#include <regex>
#include <system_error>

#include "platform/data/json_reader.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;

/// Files under data/ for the people who change it, not installed with the game.
constexpr const char* kNotShipped[] = {"GENERATED.md"};

std::regex PatternRegex(const std::string& pattern) {
    std::string out = "^";
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Tested before the single star, which would otherwise take the first of the two. A "**"
        // without a slash after it is just two single stars and stays within one folder.
        if (pattern.compare(i, 3, "**/") == 0) {
            out += "(.*/)?";
            // The loop's own step adds the third character.
            i += 2;
        } else if (c == '*') {
            // A "?" is escaped like other special characters, so it stands for itself and is no
            // wildcard.
            out += "[^/]*";
        } else if (std::string_view(".^$|()[]{}+?\\").find(c) != std::string_view::npos) {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return std::regex(out + "$");
}

struct Coverage {
    std::vector<std::regex> patterns;
    std::vector<std::string> texts;  // data-root paths of the licence texts
};

std::optional<Coverage> ReadCoverage(const fs::path& list, const std::string& label,
                                     std::vector<std::string>& problems) {
    DataDocument document;
    if (std::optional<DataProblem> problem = ReadDataFile(list, label, document)) {
        problems.push_back(problem->Text());
        return std::nullopt;
    }
    // A root or entry that is not a map is treated like one with the key missing, so both give the
    // same message.
    const DataValue* licences = document.root.IsMap() ? document.root.Find("licenses") : nullptr;
    if (!licences || !licences->IsList()) {
        problems.push_back(label + ": expected an object with a list \"licenses\"");
        return std::nullopt;
    }
    Coverage coverage;
    for (std::size_t i = 0; i < licences->items.size(); ++i) {
        const DataValue& entry = licences->items[i];
        const std::string where = label + ": licenses[" + std::to_string(i) + "]";
        const DataValue* texts = entry.IsMap() ? entry.Find("texts") : nullptr;
        const DataValue* files = entry.IsMap() ? entry.Find("files") : nullptr;
        if (!texts || !texts->IsList() || !files || !files->IsList()) {
            problems.push_back(where + ": expected lists \"texts\" and \"files\"");
            // A malformed entry is reported and skipped; the others still count, though files only
            // it would cover are then reported too.
            continue;
        }
        for (const DataValue& text : texts->items) {
            // The list names texts relative to its own folder. The prefix makes them data-root
            // paths, comparable with the walked files. Items that are not strings are passed over.
            if (text.IsString()) coverage.texts.push_back("licenses/" + text.text);
        }
        for (const DataValue& pattern : files->items) {
            if (pattern.IsString()) coverage.patterns.push_back(PatternRegex(pattern.text));
        }
    }
    return coverage;
}

}  // namespace

std::vector<std::string> CheckLicences(const fs::path& dataRoot) {
    std::vector<std::string> problems;
    const fs::path list = dataRoot / kLicenceList;
    std::error_code error;
    if (!fs::is_regular_file(list, error)) return problems;
    const std::string label = DataFileLabel(dataRoot, list);
    const std::optional<Coverage> coverage = ReadCoverage(list, label, problems);
    if (!coverage) return problems;
    for (const std::string& text : coverage->texts) {
        if (!fs::is_regular_file(dataRoot / text, error)) {
            problems.push_back(label + ": the licence text " + text + " is not in the data folder");
        }
    }
    std::vector<std::string> uncovered;
    for (fs::recursive_directory_iterator it(dataRoot, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // Forward slashes on every platform, so the patterns need only one form.
        const std::string inside = it->path().lexically_relative(dataRoot).generic_string();
        // The whole relative path is compared, so a GENERATED.md in a subfolder still needs a
        // licence. The list file itself gets no exception either and has to match a pattern.
        if (std::ranges::find(kNotShipped, inside) != std::end(kNotShipped)) continue;
        if (std::ranges::find(coverage->texts, inside) != coverage->texts.end()) continue;
        const bool covered = std::ranges::any_of(coverage->patterns, [&](const std::regex& pattern) {
            return std::regex_match(inside, pattern);
        });
        if (!covered) uncovered.push_back(inside);
    }
    // The walk has no fixed order; sorting gives the same report on every machine.
    std::ranges::sort(uncovered);
    for (const std::string& inside : uncovered) {
        problems.push_back(DataFileLabel(dataRoot, dataRoot / inside) + ": no licence covers this file; add it to the " +
                           "\"files\" of the licence it ships under in " + label);
    }
    return problems;
}

}  // namespace ember
