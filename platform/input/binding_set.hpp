#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/action_bindings.hpp"

namespace ember {

class DataFileKinds;
struct DataValue;

/// The actions of a bindings file (data/input/bindings.json; the format is in
/// docs/input_bindings.md), read into definitions and checked before anything uses them.
class BindingSet final {
public:
    /// Reads and checks `file`. On failure returns nothing and appends every problem to `errors`,
    /// each naming the file, the action and the field.
    static std::optional<BindingSet> Load(const std::filesystem::path& file,
                                          std::vector<std::string>& errors);
    /// The same for text already read; `fileName` is what the messages call it.
    static std::optional<BindingSet> Parse(std::string_view text, std::string_view fileName,
                                           std::vector<std::string>& errors);

    /// In the order of the file.
    const std::vector<ActionDefinition>& Actions() const { return actions_; }
    const ActionDefinition* Find(std::string_view name) const;

private:
    static std::optional<BindingSet> FromValue(const DataValue& root, std::string_view fileName,
                                               std::vector<std::string>& errors);

    std::vector<ActionDefinition> actions_;
};

/// The input module's data file: data/input/bindings.json, checked by reading it.
void AddInputFileKinds(DataFileKinds& kinds);

}  // namespace ember
