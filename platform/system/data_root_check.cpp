#include "platform/system/data_root_check.hpp"

#include <system_error>

namespace ember {

namespace {

namespace fs = std::filesystem;

/// True when no part of `file` below `root` is a symbolic link (the common case: one lstat a
/// part instead of resolving every part of both paths).
bool PlainBelow(const fs::path& root, const fs::path& file) {
    const fs::path relative = file.lexically_relative(root);
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return false;
    fs::path at = root;
    std::error_code ec;
    for (const fs::path& part : relative) {
        if (part == "." ) continue;
        if (part == "..") return false;
        at /= part;
        const fs::file_status status = fs::symlink_status(at, ec);
        if (ec || fs::is_symlink(status)) return false;
    }
    return true;
}

}  // namespace

std::string OutsideDataRoot(const std::filesystem::path& dataRoot, const std::filesystem::path& file) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return {};
    // The data root itself may be reached through links (a build tree's data link, an installed
    // copy): only links below it can lead out of it.
    if (PlainBelow(dataRoot, file)) return {};
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) return "cannot be resolved: " + ec.message();
    const fs::path root = fs::weakly_canonical(dataRoot, ec);
    if (ec) return "the data folder cannot be resolved: " + ec.message();
    const fs::path relative = real.lexically_relative(root);
    if (!relative.empty() && *relative.begin() != ".." && !relative.is_absolute()) return {};
    return "is a symbolic link to \"" + real.generic_string() + "\", outside the data folder " +
           root.generic_string() + "; data files must lie inside it";
}

}  // namespace ember
