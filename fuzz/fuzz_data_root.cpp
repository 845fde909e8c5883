/*
 * Gives file-reading loaders a private folder on disk and builds minimal PNG bytes to put there.
 * The constructor empties and recreates the folder, Write fills it, and the destructor deletes the
 * whole tree, so paths handed out are valid only while the object lives.
 */
#include "fuzz/fuzz_data_root.hpp"

#include <fstream>
#include <string>
#include <unistd.h>

namespace ember::fuzz {

FuzzDataRoot::FuzzDataRoot(std::string_view purpose) {
    base_ = std::filesystem::temp_directory_path() /
            ("emberline-fuzz-" + std::string(purpose) + "-" + std::to_string(::getpid()));
    root_ = base_ / "data";
    std::error_code ignored;
    // Process ids get reused, so a folder left by a process that crashed could otherwise supply
    // stale files.
    std::filesystem::remove_all(base_, ignored);
    std::filesystem::create_directories(root_);
}

FuzzDataRoot::~FuzzDataRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
}

std::filesystem::path FuzzDataRoot::Write(std::string_view relative, std::string_view bytes) const {
    std::filesystem::path file = root_ / std::filesystem::path(std::string(relative));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream is closed as the function returns, so the caller can open the file straight away.
    return file;
}

void FuzzDataRoot::Remove(std::string_view relative) const {
    std::error_code ignored;
    std::filesystem::remove(root_ / std::filesystem::path(std::string(relative)), ignored);
}

std::string PngHeader(unsigned width, unsigned height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit length of 4 is needed because the text starts with zero bytes, where a plain
    // string constructor would stop.
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (unsigned value : {width, height}) {
        // PNG stores numbers with the highest byte first: 128 becomes 00 00 00 80.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    }
    bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
    return bytes;
}

}  // namespace ember::fuzz
