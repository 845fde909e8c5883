/*
 * Reads and writes the list of control records as one text file in the user data folder. Each call
 * looks the folder up again, so a world without a UserDataFolder yields an empty path instead of a
 * failure. Parsing and formatting are left to ParseControls and WriteControls; this code decides
 * what happens when they or the disk fail. Read logs an unusable file itself, whereas a missing
 * file or a failed write is left to the caller to report.
 */
#include "touch/control_layout_file.hpp"

#include <optional>

#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "platform/system/user_data_folder.hpp"

namespace ember {
namespace {

std::filesystem::path FolderOf(World& world) {
    const UserDataFolder* folder = world.Find<UserDataFolder>();
    return folder ? folder->Path() : std::filesystem::path{};
}

}  // namespace

std::string ControlLayoutFile::Label() const { return (FolderOf(world_) / kControlLayoutFile).string(); }

bool ControlLayoutFile::Exists() const { return FileExists(FolderOf(world_), kControlLayoutFile); }

LayoutRead ControlLayoutFile::Read(std::vector<UIControl>& out) {
    const std::filesystem::path folder = FolderOf(world_);
    const std::optional<std::string> text = ReadWholeText(folder, kControlLayoutFile);
    if (!text) return LayoutRead::Missing;
    // Parsing fills a local list, so a file that breaks off halfway can't leave the caller with a
    // partial layout.
    std::vector<UIControl> controls;
    const std::optional<DataProblem> problem = ParseControls(*text, Label(), controls);
    if (!problem) {
        out = std::move(controls);
        return LayoutRead::Read;
    }
    // Moving it aside is what makes the report come once: the next reader finds no file.
    const std::optional<std::filesystem::path> kept = MoveAside(folder, kControlLayoutFile, "unreadable");
    world_.GetLog().Error(problem->Text() + "; the touch controls keep the placement of the level data" +
                          (kept ? "; the file was kept as " + kept->string()
                                : std::string("; the file could not be moved aside")));
    return LayoutRead::Unusable;
}

bool ControlLayoutFile::Write(const std::vector<UIControl>& controls, bool indented, std::string& error) {
    const std::filesystem::path folder = FolderOf(world_);
    // Checked apart from the write so that the caller's message names the real cause.
    if (folder.empty()) {
        error = "no user data folder";
        return false;
    }
    if (!WriteWholeText(folder, kControlLayoutFile, WriteControls(controls, indented))) {
        error = "cannot write " + Label();
        return false;
    }
    return true;
}

}  // namespace ember
