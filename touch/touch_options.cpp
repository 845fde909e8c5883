/*
 * Turns the touch options into JSON and back, and keeps them in a file in the user data folder.
 * Loading passes the file's text through ParseTouchOptions and falls back to the defaults when
 * that refuses it; saving passes WriteTouchOptions' text to the folder. Parsing reports problems
 * to its caller, and only loading logs them.
 */
#include "touch/touch_options.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/world.hpp"
#include "platform/data/json_reader.hpp"
#include "platform/data/json_writer.hpp"
#include "platform/system/log.hpp"
#include "platform/system/user_data_folder.hpp"

namespace ember {
namespace {

DataProblem Problem(const std::string& file, std::string message) {
    DataProblem problem;
    problem.file = file;
    problem.message = std::move(message);
    return problem;
}

std::filesystem::path FolderOf(World& world) {
    const UserDataFolder* folder = world.Find<UserDataFolder>();
    // An empty path stands for a world without a user data folder; SaveTouchOptions tests for it.
    return folder ? folder->Path() : std::filesystem::path{};
}

}  // namespace

std::string WriteTouchOptions(const TouchOptions& options) {
    DataValue map = DataMap();
    AddToMap(map, "opacity", DataNumber(options.opacity));
    DataValue flag;
    flag.kind = DataValue::Kind::Bool;
    flag.boolean = options.leftHanded;
    AddToMap(map, "leftHanded", flag);
    return WriteData(map, DataWriteStyle::Indented);
}

std::optional<DataProblem> ParseTouchOptions(std::string_view text, const std::string& file, TouchOptions& out) {
    DataValue root;
    if (std::optional<DataProblem> problem = ParseData(text, file, root)) return problem;
    if (!root.IsMap()) return Problem(file, "expected an object of touch options, got " + DescribeValue(root));
    // Filled apart from `out` so a refusal halfway leaves `out` alone. It starts from the
    // defaults, so a missing key does not keep what `out` held before.
    TouchOptions read;
    if (const DataValue* opacity = root.Find("opacity")) {
        // Tested before the clamp, because std::clamp would let a NaN through.
        if (!opacity->IsNumber() || !std::isfinite(opacity->number)) {
            return Problem(file, "field opacity: expected a number, got " + DescribeValue(*opacity));
        }
        // Out of range is corrected, not refused: 0.1 reads as 0.25 and 3 reads as 1.
        read.opacity = std::clamp(static_cast<float>(opacity->number), TouchOptions::kMinOpacity,
                                  TouchOptions::kMaxOpacity);
    }
    if (const DataValue* left = root.Find("leftHanded")) {
        if (left->kind != DataValue::Kind::Bool) {
            return Problem(file, "field leftHanded: expected true or false, got " + DescribeValue(*left));
        }
        read.leftHanded = left->boolean;
    }
    out = read;
    return std::nullopt;
}

TouchOptions LoadTouchOptions(World& world) {
    TouchOptions options;
    const std::filesystem::path folder = FolderOf(world);
    const std::optional<std::string> text = ReadWholeText(folder, kTouchOptionsFile);
    // No text to read is not an error: the defaults are returned and nothing is logged.
    if (!text) return options;
    const std::string label = (folder / kTouchOptionsFile).string();
    const std::optional<DataProblem> problem = ParseTouchOptions(*text, label, options);
    if (!problem) return options;
    // Moved before logging, since the message tells where the file went. Once it is moved, the
    // next load finds no file under this name and does not report it again.
    const std::optional<std::filesystem::path> kept = MoveAside(folder, kTouchOptionsFile, "unreadable");
    world.GetLog().Error(problem->Text() + "; the touch controls take the default opacity and hand" +
                         (kept ? "; the file was kept as " + kept->string()
                               : std::string("; the file could not be moved aside")));
    return TouchOptions{};
}

bool SaveTouchOptions(World& world, const TouchOptions& options, std::string& error) {
    const std::filesystem::path folder = FolderOf(world);
    // Joined to an empty folder, the file name would be a path relative to the working directory.
    if (folder.empty()) {
        error = "no user data folder";
        return false;
    }
    if (!WriteWholeText(folder, kTouchOptionsFile, WriteTouchOptions(options))) {
        error = "cannot write " + (folder / kTouchOptionsFile).string();
        return false;
    }
    return true;
}

}  // namespace ember
