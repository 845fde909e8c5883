/*
 * Looks up typed keys in one JSON object and collects readable errors instead of stopping at the
 * first. The typed readers find the value, check its kind and range, and report through Error,
 * which adds the place and sets failed_. Readers with a fallback return it both for a missing key
 * and for a bad one, so Failed() is what tells whether anything was reported. The object and the
 * error list are held by reference and must outlive the reader.
 */
#include "platform/scene/detail/tiled_keys.hpp"

#include <cmath>
#include <sstream>

namespace ember::detail {
namespace {

std::string Number(double n) {
    std::ostringstream out;
    // The default six digits would print 4294967295 as 4.29497e+09; fifteen keep it exact and
    // still print 0.1 as 0.1.
    out.precision(15);
    out << n;
    return out.str();
}

}  // namespace

std::string DescribeRange(double min, double max, bool whole) {
    return std::string(whole ? "a whole number" : "a number") + " from " + Number(min) + " to " + Number(max);
}

TiledKeys::TiledKeys(const DataValue& map, std::string place, std::vector<std::string>& errors)
    : map_(map), place_(std::move(place)), errors_(errors) {
    // Repeated keys are reported on construction, so Failed() can be true before any key is read.
    for (const std::string& repeated : map_.repeatedKeys)
        Error("key \"" + repeated + "\" is given more than once");
}

void TiledKeys::Error(const std::string& reason) {
    failed_ = true;
    errors_.push_back(place_ + ": " + reason);
}

void TiledKeys::KeyError(std::string_view key, const std::string& reason) {
    Error("key \"" + std::string(key) + "\": " + reason);
}

// Returns nothing both for a missing key, without an error, and for a bad value, with one. Readers
// that require the key therefore test Find first.
std::optional<double> TiledKeys::ReadNumber(std::string_view key, double min, double max, bool whole) {
    const DataValue* value = Find(key);
    if (!value) return std::nullopt;
    // With `whole`, 16.0 passes and 16.5 does not; both limits are themselves allowed.
    bool fits = value->IsNumber() && std::isfinite(value->number) && value->number >= min &&
                value->number <= max && (!whole || std::floor(value->number) == value->number);
    if (!fits) {
        KeyError(key, "expected " + DescribeRange(min, max, whole) + ", got " + DescribeValue(*value));
        return std::nullopt;
    }
    return value->number;
}

std::optional<int> TiledKeys::RequiredInt(std::string_view key, int min, int max) {
    if (!Find(key)) {
        Error("missing \"" + std::string(key) + "\"");
        return std::nullopt;
    }
    std::optional<double> n = ReadNumber(key, min, max, true);
    // ReadNumber has made sure the value is whole and lies between two ints, so the cast loses
    // nothing.
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

int TiledKeys::Int(std::string_view key, int min, int max, int fallback) {
    std::optional<double> n = ReadNumber(key, min, max, true);
    return n ? static_cast<int>(*n) : fallback;
}

std::optional<double> TiledKeys::RequiredNumber(std::string_view key, double min, double max) {
    if (!Find(key)) {
        Error("missing \"" + std::string(key) + "\"");
        return std::nullopt;
    }
    return ReadNumber(key, min, max, false);
}

double TiledKeys::Number(std::string_view key, double min, double max, double fallback) {
    return ReadNumber(key, min, max, false).value_or(fallback);
}

bool TiledKeys::Bool(std::string_view key, bool fallback) {
    const DataValue* value = Find(key);
    if (!value) return fallback;
    if (value->kind == DataValue::Kind::Bool) return value->boolean;
    KeyError(key, "expected true or false, got " + DescribeValue(*value));
    return fallback;
}

std::optional<std::string> TiledKeys::RequiredString(std::string_view key) {
    const DataValue* value = Find(key);
    if (!value) {
        Error("missing \"" + std::string(key) + "\"");
        return std::nullopt;
    }
    if (value->IsString()) return value->text;
    KeyError(key, "expected a string, got " + DescribeValue(*value));
    return std::nullopt;
}

std::string TiledKeys::String(std::string_view key, std::string fallback) {
    const DataValue* value = Find(key);
    if (!value) return fallback;
    if (value->IsString()) return value->text;
    KeyError(key, "expected a string, got " + DescribeValue(*value));
    return fallback;
}

const DataValue* TiledKeys::List(std::string_view key, bool required) {
    const DataValue* value = Find(key);
    if (!value) {
        if (required) Error("missing \"" + std::string(key) + "\"");
        return nullptr;
    }
    // The returned pointer refers into the parsed tree and lasts only as long as that tree does.
    if (value->IsList()) return value;
    KeyError(key, "expected a list, got " + DescribeValue(*value));
    return nullptr;
}

std::optional<std::string> TiledKeys::Choice(std::string_view key,
                                             std::initializer_list<std::string_view> allowed, bool required) {
    // A missing optional key returns quietly here, because RequiredString would report it. A key
    // that is present but not a string is an error either way.
    if (!required && !Find(key)) return std::nullopt;
    std::optional<std::string> text = RequiredString(key);
    if (!text) return std::nullopt;
    for (std::string_view option : allowed) {
        if (*text == option) return text;
    }
    std::string options;
    for (std::string_view option : allowed)
        options += (options.empty() ? "\"" : ", \"") + std::string(option) + "\"";
    KeyError(key, "expected " + options + ", got \"" + *text + "\"");
    return std::nullopt;
}

}  // namespace ember::detail
