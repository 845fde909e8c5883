/*
 * Turns a DataValue tree into JSON text by appending to one string, and offers small builders for
 * making such a tree by hand. WriteData starts a recursive walk that picks the form by each
 * value's kind and passes the depth down for indentation. Number text is copied out unchanged,
 * which is how the digits chosen by DataNumber or kept by the reader reach the file.
 */
#include "platform/data/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace ember {
namespace {

void WriteString(const std::string& text, std::string& out) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                // Without the cast, UTF-8 bytes could be negative where char is signed and would
                // be escaped as control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += escaped;
                } else {
                    out += c;  // UTF-8 passes through as it is
                }
        }
    }
    out += '"';
}

void WriteNumber(const DataValue& value, std::string& out) {
    // Comes before the text test, so a number that is not finite is null even when it carries
    // text.
    if (!std::isfinite(value.number)) {
        out += "null";
    } else if (!value.text.empty()) {
        // Copied without a check or quotes, so the text has to be a valid JSON number already.
        out += value.text;
    } else {
        char buffer[32];
        // Gives the shortest digits that read back as the same double, so 2.0 is written as 2,
        // without a point. 32 characters are enough for any double in this form.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.number);
        out.append(buffer, result.ptr);
    }
}

void NewLine(DataWriteStyle style, int depth, std::string& out) {
    if (style == DataWriteStyle::Compact) return;
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 4, ' ');
}

void Write(const DataValue& value, DataWriteStyle style, int depth, std::string& out) {
    switch (value.kind) {
        case DataValue::Kind::Null: out += "null"; return;
        case DataValue::Kind::Bool: out += value.boolean ? "true" : "false"; return;
        case DataValue::Kind::Number: WriteNumber(value, out); return;
        case DataValue::Kind::String: WriteString(value.text, out); return;
        case DataValue::Kind::List:
            out += '[';
            for (std::size_t i = 0; i < value.items.size(); ++i) {
                // The comma goes before each item but the first, so none trails after the last,
                // which JSON forbids.
                if (i > 0) out += ',';
                NewLine(style, depth + 1, out);
                Write(value.items[i], style, depth + 1, out);
            }
            // Skipped for an empty list, so it is written as [] in both styles. A list whose cells
            // are still packed has no items and is written the same way.
            if (!value.items.empty()) NewLine(style, depth, out);
            out += ']';
            return;
        case DataValue::Kind::Map:
            out += '{';
            // Keys and values are matched by index, so the map must hold a value for each key.
            for (std::size_t i = 0; i < value.keys.size(); ++i) {
                if (i > 0) out += ',';
                NewLine(style, depth + 1, out);
                WriteString(value.keys[i], out);
                out += style == DataWriteStyle::Compact ? ":" : ": ";
                Write(value.values[i], style, depth + 1, out);
            }
            if (!value.keys.empty()) NewLine(style, depth, out);
            out += '}';
            return;
    }
}

}  // namespace

std::string WriteData(const DataValue& value, DataWriteStyle style) {
    std::string out;
    Write(value, style, 0, out);
    return out;
}

DataValue DataNumber(float number) {
    DataValue value;
    value.kind = DataValue::Kind::Number;
    // Widening keeps the float's exact value, so 1.8f is held as about 1.79999995. Written from
    // this double it would show those digits, which is why the text is made from the float below.
    value.number = number;
    if (!std::isfinite(number)) return value;  // no text: written as null
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    value.text.assign(buffer, result.ptr);
    // 212 has neither a point nor an exponent and becomes 212.0; 1e+20 stays as it is, since ".0"
    // after an exponent is not valid JSON.
    if (value.text.find_first_of(".e") == std::string::npos) value.text += ".0";
    return value;
}

DataValue DataString(std::string text) {
    DataValue value;
    value.kind = DataValue::Kind::String;
    value.text = std::move(text);
    return value;
}

DataValue DataList() {
    DataValue value;
    value.kind = DataValue::Kind::List;
    return value;
}

DataValue DataMap() {
    DataValue value;
    value.kind = DataValue::Kind::Map;
    return value;
}

void AddToMap(DataValue& map, std::string key, DataValue value) {
    // Both vectors grow together to stay matched by index. The key is not looked up first, so one
    // added twice is written twice.
    map.keys.push_back(std::move(key));
    map.values.push_back(std::move(value));
}

}  // namespace ember
