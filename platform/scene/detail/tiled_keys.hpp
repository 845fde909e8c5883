#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_definition.hpp"

namespace ember::detail {

/// Reads the keys of one JSON object of a Tiled file, each problem an error that starts with the
/// place ("data/levels/1.tmj: layer 2 \"Ground\"") and names the key. Keys Tiled adds over its
/// versions are not errors; keys given twice are.
class TiledKeys {
public:
    TiledKeys(const DataValue& map, std::string place, std::vector<std::string>& errors);

    const DataValue* Find(std::string_view key) const { return map_.Find(key); }
    const std::string& Place() const { return place_; }
    /// Whether any problem was reported through this reader.
    bool Failed() const { return failed_; }
    void Error(const std::string& reason);

    /// A whole number from `min` to `max`; nothing (and an error) when missing or out of range.
    std::optional<int> RequiredInt(std::string_view key, int min, int max);
    /// The same with `fallback` for a missing key (a bad value is still an error).
    int Int(std::string_view key, int min, int max, int fallback);
    /// A finite number from `min` to `max`.
    std::optional<double> RequiredNumber(std::string_view key, double min, double max);
    double Number(std::string_view key, double min, double max, double fallback);
    bool Bool(std::string_view key, bool fallback);
    std::optional<std::string> RequiredString(std::string_view key);
    std::string String(std::string_view key, std::string fallback);
    /// A list, or nullptr (an error when it is required or not a list).
    const DataValue* List(std::string_view key, bool required);
    /// A string that must be one of `allowed`; nothing when missing (then an error if required).
    std::optional<std::string> Choice(std::string_view key, std::initializer_list<std::string_view> allowed,
                                      bool required);

private:
    std::optional<double> ReadNumber(std::string_view key, double min, double max, bool whole);
    void KeyError(std::string_view key, const std::string& reason);

    const DataValue& map_;
    std::string place_;
    std::vector<std::string>& errors_;
    bool failed_ = false;
};

/// "a whole number from 1 to 4096" and the like, for messages.
std::string DescribeRange(double min, double max, bool whole);

}  // namespace ember::detail
