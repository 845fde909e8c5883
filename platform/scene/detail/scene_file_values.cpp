/*
 * Converts parsed DataValue trees into floats, ints, vectors, colours, layers, masks and curves,
 * checking shape and range first. An empty string means success; otherwise it is a message, which
 * nested readers prefix with the index of the problem, as in "keys[2]: [0]: ...". ReadFloat
 * underlies the vector, rotation, scale, colour list and curve readers, and ReadLayer underlies
 * lists of mask layers. The public readers leave their output untouched on failure, parsing into
 * locals where a value has several parts.
 */
#include "platform/scene/detail/scene_file_values.hpp"

#include <cmath>
#include <limits>

namespace ember::detail {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Needs a character that IsHexDigit accepts. Setting bit 0x20 turns an upper-case letter into
// lower case: 'F' (0x46) becomes 'f' (0x66), giving 15.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c | 0x20) - 'a' + 10;
}

std::string ReadHexColor(const std::string& text, Color& out) {
    // For empty text this wraps to a huge value, but the condition below tests for emptiness
    // first, before text[0] or the count is looked at.
    std::size_t digits = text.size() - 1;
    if (text.empty() || text[0] != '#' || (digits != 6 && digits != 8)) {
        return "expected \"#rrggbb\" or \"#rrggbbaa\", got \"" + text + "\"";
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!IsHexDigit(text[i])) return "expected \"#rrggbb\" or \"#rrggbbaa\", got \"" + text + "\"";
    }
    // Alpha stays 1 when only six digits are given: "#ff8000" becomes 255/255 = 1, 128/255 = about
    // 0.502, 0 and alpha 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t c = 0; c < digits / 2; ++c) {
        channels[c] = static_cast<float>(HexDigit(text[1 + 2 * c]) * 16 + HexDigit(text[2 + 2 * c])) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return {};
}

// Callers must have checked that the list holds at least `count` items. On failure the numbers
// before the bad one are already in `out`, so callers pass a scratch array.
std::string ReadFloats(const DataValue& value, std::size_t count, float* out) {
    for (std::size_t i = 0; i < count; ++i) {
        std::string problem = ReadFloat(value.items[i], out[i]);
        if (!problem.empty()) return "[" + std::to_string(i) + "]: " + problem;
    }
    return {};
}

std::string ReadSlope(const DataValue& value, float& out) {
    // The two words are matched before ReadFloat, which refuses non-finite numbers. The match is
    // exact, so "Inf" or "+inf" ends in the message below.
    if (value.IsString() && (value.text == "inf" || value.text == "-inf")) {
        // An infinite slope makes the segment a step; JSON has no word for infinity.
        out = value.text == "inf" ? std::numeric_limits<float>::infinity()
                                  : -std::numeric_limits<float>::infinity();
        return {};
    }
    if (value.IsString()) return "expected a number, \"inf\" or \"-inf\", got " + DescribeValue(value);
    return ReadFloat(value, out);
}

std::string ReadCurveKey(const DataValue& value, CurveKey& key) {
    if (!value.IsList() || (value.items.size() != 2 && value.items.size() != 4)) {
        return "expected [time, value] or [time, value, inSlope, outSlope], got " + DescribeValue(value);
    }
    float tv[2];
    std::string problem = ReadFloats(value, 2, tv);
    if (!problem.empty()) return problem;
    key.time = tv[0];
    key.value = tv[1];
    // The short form leaves both slopes as they were in `key`, which ReadCurve passes in
    // default-constructed.
    if (value.items.size() == 2) return {};
    if (problem = ReadSlope(value.items[2], key.inSlope); !problem.empty()) return "[2]: " + problem;
    if (problem = ReadSlope(value.items[3], key.outSlope); !problem.empty()) return "[3]: " + problem;
    return {};
}

std::string ReadMaskEntry(const DataValue& entry, const LayerLookup& layers, LayerMask& mask) {
    int layer = 0;
    std::string problem = ReadLayer(entry, layers, layer);
    // ReadLayer's limit of 0 to 31 keeps this shift within 32 bits. Listing a layer twice changes
    // nothing; layers 0 and 3 add 1 and 8.
    if (problem.empty()) mask.bits |= 1u << layer;
    return problem;
}

}  // namespace

std::string ReadFloat(const DataValue& value, float& out) {
    if (!value.IsNumber()) return "expected a number, got " + DescribeValue(value);
    // The test is made on the double because converting a value beyond float's range is undefined.
    // 1e39 is refused here, while a tiny 1e-60 passes and becomes 0.
    if (!std::isfinite(value.number) || std::fabs(value.number) > std::numeric_limits<float>::max()) {
        return value.text + " is out of range for a number (about -3.4e38 to 3.4e38)";
    }
    out = static_cast<float>(value.number);
    return {};
}

std::string ReadInt(const DataValue& value, int& out) {
    if (!value.IsNumber()) return "expected a whole number, got " + DescribeValue(value);
    // The value is tested, not its spelling, so 2.0 passes. Fractions are reported before the
    // range: 2.5 is not whole, 3000000000 is out of range.
    if (std::isfinite(value.number) && std::floor(value.number) != value.number) {
        return "expected a whole number, got " + value.text;
    }
    if (!std::isfinite(value.number) || value.number < std::numeric_limits<int>::min() ||
        value.number > std::numeric_limits<int>::max()) {
        return value.text + " is out of range for a whole number (-2147483648 to 2147483647)";
    }
    out = static_cast<int>(value.number);
    return {};
}

std::string ReadVector3(const DataValue& value, Vector3& out) {
    if (!value.IsList() || (value.items.size() != 2 && value.items.size() != 3)) {
        return "expected [x, y] or [x, y, z], got " + DescribeValue(value);
    }
    // Seeding z from `out` is what lets [x, y] keep the caller's z.
    float xyz[3] = {0, 0, out.z};
    std::string problem = ReadFloats(value, value.items.size(), xyz);
    if (problem.empty()) out = {xyz[0], xyz[1], xyz[2]};
    return problem;
}

std::string ReadVector2(const DataValue& value, Vector2& out) {
    if (!value.IsList() || value.items.size() != 2) return "expected [x, y], got " + DescribeValue(value);
    float xy[2];
    std::string problem = ReadFloats(value, 2, xy);
    if (problem.empty()) out = {xy[0], xy[1]};
    return problem;
}

std::string ReadRotation(const DataValue& value, Vector3& out) {
    if (value.IsNumber()) {
        float z = 0;
        std::string problem = ReadFloat(value, z);
        if (problem.empty()) out = {0, 0, z};
        return problem;
    }
    if (!value.IsList() || value.items.size() != 3) {
        return "expected degrees about z or [x, y, z] in degrees, got " + DescribeValue(value);
    }
    float xyz[3];
    std::string problem = ReadFloats(value, 3, xyz);
    if (problem.empty()) out = {xyz[0], xyz[1], xyz[2]};
    return problem;
}

std::string ReadScale(const DataValue& value, Vector3& out) {
    if (value.IsNumber()) {
        float s = 1;
        std::string problem = ReadFloat(value, s);
        if (problem.empty()) out = {s, s, s};
        return problem;
    }
    if (!value.IsList() || (value.items.size() != 2 && value.items.size() != 3)) {
        return "expected a number, [x, y] or [x, y, z], got " + DescribeValue(value);
    }
    // ReadVector3 keeps the z it is given, so starting from ones makes [2, 3] come out as {2, 3,
    // 1} whatever `out` held before.
    Vector3 scale{1, 1, 1};
    std::string problem = ReadVector3(value, scale);
    if (problem.empty()) out = scale;
    return problem;
}

std::string ReadColor(const DataValue& value, Color& out) {
    if (value.IsString()) return ReadHexColor(value.text, out);
    if (!value.IsList() || (value.items.size() != 3 && value.items.size() != 4)) {
        return "expected [r, g, b], [r, g, b, a] or \"#rrggbb(aa)\", got " + DescribeValue(value);
    }
    // Three items leave alpha at 1. Components are not clamped, so a list can give values above 1,
    // which the hex form cannot.
    float rgba[4] = {1, 1, 1, 1};
    std::string problem = ReadFloats(value, value.items.size(), rgba);
    if (problem.empty()) out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return problem;
}

std::string ReadLayer(const DataValue& value, const LayerLookup& layers, int& out) {
    if (value.IsString()) {
        // An empty lookup makes each name unknown. The number it returns is range-checked too,
        // since ReadMaskEntry shifts by the result.
        std::optional<int> number = layers ? layers(value.text) : std::nullopt;
        if (!number || *number < 0 || *number > 31) return "\"" + value.text + "\" is not a layer name";
        out = *number;
        return {};
    }
    if (!value.IsNumber())
        return "expected a layer number (0 to 31) or a layer name, got " + DescribeValue(value);
    int number = 0;
    std::string problem = ReadInt(value, number);
    if (problem.empty() && (number < 0 || number > 31))
        problem = "layer " + value.text + " is outside 0 to 31";
    if (problem.empty()) out = number;
    return problem;
}

std::string ReadLayerMask(const DataValue& value, const LayerLookup& layers, LayerMask& out) {
    if (value.IsNumber()) {
        // A bare number is the bit pattern itself, whereas a number inside a list is a layer
        // index: 3 selects layers 0 and 1, but [3] sets bit 3. The upper bound is the largest
        // 32-bit value, which keeps the cast below defined.
        if (!value.integral || value.number < 0 || value.number > 4294967295.0) {
            return "expected the mask's bits as a whole number from 0 to 4294967295, got " + value.text;
        }
        out.bits = static_cast<std::uint32_t>(value.number);
        return {};
    }
    if (!value.IsList())
        return "expected a list of layer names or the mask's bits as a number, got " + DescribeValue(value);
    LayerMask mask;
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        std::string problem = ReadMaskEntry(value.items[i], layers, mask);
        if (!problem.empty()) return "[" + std::to_string(i) + "]: " + problem;
    }
    out = mask;
    return {};
}

std::string ReadCurve(const DataValue& value, Curve& out) {
    const DataValue* keys = value.IsMap() ? value.Find("keys") : nullptr;
    // The map may hold "keys" and nothing else, so a stray key beside it is refused instead of
    // ignored.
    if (!keys || !keys->IsList() || value.keys.size() != 1) {
        return "expected {\"keys\": [[time, value, inSlope, outSlope], ...]}, got " + DescribeValue(value);
    }
    std::vector<CurveKey> parsed(keys->items.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        std::string problem = ReadCurveKey(keys->items[i], parsed[i]);
        if (!problem.empty()) return "keys[" + std::to_string(i) + "]: " + problem;
    }
    out = Curve(std::move(parsed));
    return {};
}

}  // namespace ember::detail
