#include "platform/system/data_root_check.hpp"

#include <system_error>

namespace ember {

std::string OutsideDataRoot(const std::filesystem::path& dataRoot, const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return {};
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
