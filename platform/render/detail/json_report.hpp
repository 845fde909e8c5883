#pragma once
// JSON reading for the render loaders only; nothing public includes this.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/data/json_document.hpp"

namespace ember::detail {

using Json = SortedJsonDocument;

/// Collects the problems of one data file, each as `file: place: field "name": problem`.
/// Readers leave their output alone when the key is absent (an error only when required) and
/// report a value of the wrong kind.
class JsonReport final {
public:
    JsonReport(std::string file, std::vector<std::string>& errors)
        : file_(std::move(file)), errors_(errors) {}

    const std::string& File() const { return file_; }
    std::size_t Count() const { return errors_.size(); }
    void Error(std::string_view place, std::string_view problem);
    /// A line that already names its own file (from a file this one refers to).
    void Add(std::string line) { errors_.push_back(std::move(line)); }
    void FieldError(std::string_view place, std::string_view field, std::string_view problem);
    /// Every key of `object` not in `known` is an error (a misspelt key would otherwise be ignored).
    void UnknownKeys(const Json& object, std::string_view place,
                     std::initializer_list<std::string_view> known);

    bool Number(const Json& object, std::string_view place, std::string_view key, float& out,
                bool required = false);
    bool Integer(const Json& object, std::string_view place, std::string_view key, int& out,
                 bool required = false);
    bool Boolean(const Json& object, std::string_view place, std::string_view key, bool& out,
                 bool required = false);
    /// A non-empty string.
    bool Text(const Json& object, std::string_view place, std::string_view key, std::string& out,
              bool required = false);
    /// [x, y].
    bool Pair(const Json& object, std::string_view place, std::string_view key, Vector2& out,
              bool required = false);
    /// The whole file through the data files' reader; nothing when it is not JSON (reported with
    /// the line and column where reading stopped). A repeated key is reported too.
    std::optional<Json> Parse(std::string_view text);

private:
    const Json* Find(const Json& object, std::string_view place, std::string_view key, bool required);
    std::string file_;
    std::vector<std::string>& errors_;
};

/// A value as it stood in the file, cut short for messages.
std::string Describe(const Json& value);
/// A finite number that fits a float.
bool IsFloat(const Json& value);
/// A whole number that fits an int.
bool IsInt(const Json& value);
/// `"name"` quoted for messages.
std::string Quote(std::string_view name);

}  // namespace ember::detail
