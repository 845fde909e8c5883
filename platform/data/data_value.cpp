#include "platform/data/data_value.hpp"

namespace ember {

const DataValue* DataValue::Find(std::string_view key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) return &values[i];
    }
    return nullptr;
}

std::string DescribeValue(const DataValue& value) {
    // Long strings are cut so one bad value cannot flood the report.
    constexpr std::size_t kShown = 40;
    switch (value.kind) {
        case DataValue::Kind::Null:
            return "null";
        case DataValue::Kind::Bool:
            return value.boolean ? "true" : "false";
        case DataValue::Kind::Number:
            return value.text;
        case DataValue::Kind::String: {
            if (value.text.size() <= kShown) return "\"" + value.text + "\"";
            // Cut on a character boundary: messages end up in JSON reports, which need valid UTF-8.
            std::size_t cut = kShown;
            while (cut > 0 && (static_cast<unsigned char>(value.text[cut]) & 0xC0) == 0x80) --cut;
            return "\"" + value.text.substr(0, cut) + "...\"";
        }
        case DataValue::Kind::List:
            return "a list";
        case DataValue::Kind::Map:
            return "an object";
    }
    return "a value";
}

}  // namespace ember
