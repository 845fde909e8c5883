#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_problem.hpp"
#include "platform/data/data_value.hpp"

namespace ember {

/// The deepest nesting of lists and objects a data file may use.
inline constexpr int kMaxDataDepth = 64;
/// The largest data file read, of any kind, in bytes.
inline constexpr std::uintmax_t kMaxDataFileBytes = std::uintmax_t{64} << 20;

/// How a file is read beyond the rules every data file keeps.
struct DataReadOptions {
    /// Lists under a "data" key that hold only whole numbers from 0 to 4294967295 (a tile layer's
    /// gids) are kept packed beside the tree, four bytes a cell instead of a whole value each.
    bool packDataLists = false;
    /// The most cells one packed list may hold; 0: no limit.
    std::size_t maxPackedCells = 0;
    /// The most values outside packed lists; 0: no limit. Keeps a hostile file from making
    /// hundreds of bytes of tree out of every two bytes of text.
    std::size_t maxValues = 0;
};

/// A data file as values, with the packed lists when DataReadOptions::packDataLists was set.
struct DataDocument {
    DataValue root;
    std::vector<std::vector<std::uint32_t>> packed;

    /// The gids of a packed "data" list, or nullptr when `value` is not one.
    const std::vector<std::uint32_t>* Packed(const DataValue& value) const;
};

/// Reads JSON `text` into `out` as it streams: nesting is capped at kMaxDataDepth, a number too
/// large for a double ("1e999"), text that is not UTF-8 and text that stops early are problems.
/// Repeated keys are kept apart in DataValue::repeatedKeys for the loader to name (see
/// AddRepeatedKeys). `file` is how the problem names the file. Returns the problem, if any.
std::optional<DataProblem> ParseData(std::string_view text, const std::string& file, DataDocument& out,
                                     const DataReadOptions& options = {});
std::optional<DataProblem> ParseData(std::string_view text, const std::string& file, DataValue& out);

/// Reads a whole file (at most kMaxDataFileBytes) and parses it like ParseData.
std::optional<DataProblem> ReadDataFile(const std::filesystem::path& path, const std::string& file,
                                        DataDocument& out, const DataReadOptions& options = {});
std::optional<DataProblem> ReadDataFile(const std::filesystem::path& path, const std::string& file,
                                        DataValue& out);

/// A problem for every repeated key under `root`, each with the place of the map that repeats it
/// ("actions.jump"), for loaders that have no better name for where it is.
void AddRepeatedKeys(const DataValue& root, const std::string& file, std::vector<DataProblem>& out);

}  // namespace ember
