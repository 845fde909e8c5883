/*
 * Reads typed values out of parsed JSON and gathers readable errors instead of stopping at the
 * first one. The typed readers share a pattern: Find looks up the key, a type check guards the
 * conversion, and the output is written only on success, so a default set by the caller survives.
 * Their false covers both an absent key and a bad value; the error list tells them apart. Errors
 * go to the caller's vector, which must outlive the report.
 */
#include "platform/render/detail/json_report.hpp"

#include <cmath>
#include <limits>

namespace ember::detail {

void JsonReport::Error(std::string_view place, std::string_view problem) {
    // With file a.json, place "layer 2" and a missing field "depth", the line reads: a.json: layer
    // 2: field "depth": missing. An empty place is left out together with its colon.
    std::string line = file_ + ": ";
    if (!place.empty()) line += std::string(place) + ": ";
    errors_.push_back(line + std::string(problem));
}

void JsonReport::FieldError(std::string_view place, std::string_view field, std::string_view problem) {
    Error(place, "field " + Quote(field) + ": " + std::string(problem));
}

void JsonReport::UnknownKeys(const Json& object, std::string_view place,
                             std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        bool isKnown = false;
        for (std::string_view k : known) isKnown = isKnown || k == key;
        if (!isKnown) FieldError(place, key, "unknown field");
    }
}

const Json* JsonReport::Find(const Json& object, std::string_view place, std::string_view key,
                             bool required) {
    auto it = object.find(key);
    // Points into `object`, so it holds only while that document lives unchanged.
    if (it != object.end()) return &*it;
    if (required) FieldError(place, key, "missing");
    return nullptr;
}

bool JsonReport::Number(const Json& object, std::string_view place, std::string_view key, float& out,
                        bool required) {
    const Json* value = Find(object, place, key, required);
    if (!value) return false;
    // Checked before the conversion, since a double too large for a float has no defined result
    // when narrowed.
    if (!IsFloat(*value)) {
        FieldError(place, key, "expected a number, got " + Describe(*value));
        return false;
    }
    out = value->get<float>();
    return true;
}

bool JsonReport::Integer(const Json& object, std::string_view place, std::string_view key, int& out,
                         bool required) {
    const Json* value = Find(object, place, key, required);
    if (!value) return false;
    // A number written as 2.0 is stored as floating point and is refused here, though its value is
    // whole.
    if (!IsInt(*value)) {
        FieldError(place, key, "expected a whole number, got " + Describe(*value));
        return false;
    }
    out = value->get<int>();
    return true;
}

bool JsonReport::Boolean(const Json& object, std::string_view place, std::string_view key, bool& out,
                         bool required) {
    const Json* value = Find(object, place, key, required);
    if (!value) return false;
    if (!value->is_boolean()) {
        FieldError(place, key, "expected true or false, got " + Describe(*value));
        return false;
    }
    out = value->get<bool>();
    return true;
}

bool JsonReport::Text(const Json& object, std::string_view place, std::string_view key, std::string& out,
                      bool required) {
    const Json* value = Find(object, place, key, required);
    if (!value) return false;
    // The type test must come first: get_ref throws when the value is not a string.
    if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
        FieldError(place, key, "expected a non-empty string, got " + Describe(*value));
        return false;
    }
    out = value->get<std::string>();
    return true;
}

bool JsonReport::Pair(const Json& object, std::string_view place, std::string_view key, Vector2& out,
                      bool required) {
    const Json* value = Find(object, place, key, required);
    if (!value) return false;
    // The size is tested before the elements are touched, so a short array is reported and not
    // indexed past its end.
    if (!value->is_array() || value->size() != 2 || !IsFloat((*value)[0]) || !IsFloat((*value)[1])) {
        FieldError(place, key, "expected [x, y], got " + Describe(*value));
        return false;
    }
    out = Vector2((*value)[0].get<float>(), (*value)[1].get<float>());
    return true;
}

std::optional<Json> JsonReport::Parse(std::string_view text) {
    std::vector<DataProblem> problems;
    std::optional<Json> json = ParseJsonDocument<Json>(text, file_, problems);
    // Copied whether or not a document came back, so problems that did not stop the reading are
    // reported too.
    for (const DataProblem& problem : problems) errors_.push_back(problem.Text());
    return json;
}

std::string Describe(const Json& value) {
    std::string text = value.dump();
    constexpr std::size_t kMax = 40;
    // The limit counts bytes of the dumped text: 40 pass whole, while 50 become the first 40 and
    // three dots.
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

bool IsFloat(const Json& value) {
    if (!value.is_number()) return false;
    double number = value.get<double>();
    // 1e39 is finite as a double but above the largest float, about 3.4e38, so it is refused.
    return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

bool IsInt(const Json& value) {
    // Unsigned values are handled first because they also count as integers below. Read as signed
    // 64-bit, 18446744073709551615 would turn into -1 and pass the range test.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    if (!value.is_number_integer()) return false;
    std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

std::string Quote(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace ember::detail
