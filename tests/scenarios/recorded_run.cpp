/*
 * Reads recorded input scripts and looks things up in traces. RecordedRunUntil cuts a script at a
 * section, and LastFrame tells how long a run of it must at least last. RiderPaths and PlayerIn
 * build on the same carrier paths, so what is traced is also what is searched.
 */
#include "tests/scenarios/recorded_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ember::scenario {

using level1::Json;

std::string RecordedRunUntil(std::string_view file, std::string_view until) {
    std::ifstream in(std::string(EMBERLINE_SCENARIO_DIR) + "/" + std::string(file));
    EXPECT_TRUE(in) << "cannot read " << file;
    std::string script;
    for (std::string line; std::getline(in, line);) {
        // The whole line must match, and the section's header stays out of the result.
        if (!until.empty() && line == "# section " + std::string(until)) return script;
        script += line + "\n";
    }
    EXPECT_TRUE(until.empty()) << "no section \"" << until << "\" in " << file;
    return script;
}

// Takes the last command in file order, not the highest frame: "18 ..." followed by "10 ..." gives
// 10. A script without commands gives 0.
int LastFrame(const std::string& script) {
    int last = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') last = std::stoi(line);
    return last;
}

std::vector<std::string> RiderPaths(const std::vector<std::string>& carriers) {
    std::vector<std::string> paths;
    for (const std::string& carrier : carriers) paths.push_back(carrier + "/Player");
    return paths;
}

const Json* PlayerIn(const Json& line, const std::vector<std::string>& carriers) {
    if (const Json* p = level1::FindObject(line, level1::kPlayerInLevel)) return p;
    if (const Json* p = level1::FindObject(line, level1::kPlayerUnparented)) return p;
    for (const std::string& path : RiderPaths(carriers))
        if (const Json* p = level1::FindObject(line, path)) return p;
    return nullptr;
}

Json FieldsAt(const level1::LevelRun& run, int frame, std::string_view path, std::string_view type) {
    for (const Json& line : run.trace)
        if (line["frame"] == frame) return level1::Fields(level1::FindObject(line, path), type);
    return Json();
}

}  // namespace ember::scenario
