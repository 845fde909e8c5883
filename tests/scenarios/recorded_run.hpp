#pragma once
// Reading a recorded play-through (tests/scenarios/<level>_full_run.txt) and a player that rides
// things: the helpers the scenario tests of levels 4 and 5 share.
#include <string>
#include <string_view>
#include <vector>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario {

/// The script `file` (beside the tests) up to, not including, the section `until`; the whole
/// script when `until` is empty.
std::string RecordedRunUntil(std::string_view file, std::string_view until = "");
/// The frame of the script's last command.
int LastFrame(const std::string& script);

/// The player's entry in a trace line: where it starts, unparented, or under one of `carriers`
/// (the platforms and lianas it rides); nullptr when it is not there.
const level1::Json* PlayerIn(const level1::Json& line, const std::vector<std::string>& carriers);
/// The paths to trace so that PlayerIn finds the player under `carriers`.
std::vector<std::string> RiderPaths(const std::vector<std::string>& carriers);

/// The fields of `type` of the object at `path` in the trace line of `frame`, or null.
level1::Json FieldsAt(const level1::LevelRun& run, int frame, std::string_view path, std::string_view type);

}  // namespace ember::scenario
