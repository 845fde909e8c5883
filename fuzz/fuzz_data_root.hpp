#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace ember::fuzz {

/// A data folder of one fuzz process in the temp directory (".../data", so messages read
/// "data/..."), removed when the process ends. Loaders that only read files get their input
/// through it.
class FuzzDataRoot final {
public:
    /// `purpose` names the folder, with the process id, so parallel fuzz jobs never share one.
    explicit FuzzDataRoot(std::string_view purpose);
    ~FuzzDataRoot();
    FuzzDataRoot(const FuzzDataRoot&) = delete;
    FuzzDataRoot& operator=(const FuzzDataRoot&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    /// Writes `bytes` to `relative` below the root, making folders as needed; returns the file.
    std::filesystem::path Write(std::string_view relative, std::string_view bytes) const;
    /// Removes the file at `relative`, if there is one.
    void Remove(std::string_view relative) const;

private:
    std::filesystem::path base_;
    std::filesystem::path root_;
};

/// The signature and IHDR chunk of a PNG of this size: all the sprite-sheet loader reads.
std::string PngHeader(unsigned width, unsigned height);

}  // namespace ember::fuzz
