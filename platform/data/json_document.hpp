#pragma once
// JSON as a document to walk or write: the report writer builds one, and loaders written against
// a document (sprite sheets, controllers, bindings, the mixer, layers, credits, the scene list)
// get one built from the one reader's tree, so they keep its rules (repeated keys, depth, size,
// numbers too large, UTF-8). Nothing outside this folder names the JSON library itself.
#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/json_reader.hpp"

namespace ember {

/// Keys in the order they were written or read: reports list them in their documented order.
using JsonDocument = nlohmann::ordered_json;
/// Keys in sorted order: for readers that walk a file's keys and want the same order on every
/// machine whatever the file's order.
using SortedJsonDocument = nlohmann::json;

/// `value` as a document. Whole numbers stay whole (unsigned when written without a sign), so a
/// loader can tell 3 from 3.0 as it could in the text.
template <class Document = JsonDocument>
Document ToDocument(const DataValue& value) {
    switch (value.kind) {
        case DataValue::Kind::Null:
            return nullptr;
        case DataValue::Kind::Bool:
            return value.boolean;
        case DataValue::Kind::Number: {
            const char* first = value.text.data();
            const char* last = first + value.text.size();
            if (value.integral && !value.text.empty() && value.text[0] == '-') {
                std::int64_t whole = 0;
                if (std::from_chars(first, last, whole).ec == std::errc{}) return whole;
            } else if (value.integral) {
                std::uint64_t whole = 0;
                if (std::from_chars(first, last, whole).ec == std::errc{}) return whole;
            }
            return value.number;
        }
        case DataValue::Kind::String:
            return value.text;
        case DataValue::Kind::List: {
            Document list = Document::array();
            for (const DataValue& item : value.items) list.push_back(ToDocument<Document>(item));
            return list;
        }
        case DataValue::Kind::Map: {
            Document map = Document::object();
            for (std::size_t i = 0; i < value.keys.size(); ++i) map[value.keys[i]] = ToDocument<Document>(value.values[i]);
            return map;
        }
    }
    return nullptr;
}

/// Parses `text` with the one reader. A text that is not JSON gives nullopt and its problem; a
/// repeated key is a problem too (the first value is kept), so the document still comes back.
template <class Document = JsonDocument>
std::optional<Document> ParseJsonDocument(std::string_view text, const std::string& file,
                                          std::vector<DataProblem>& problems) {
    DataValue root;
    if (std::optional<DataProblem> problem = ParseData(text, file, root)) {
        problems.push_back(std::move(*problem));
        return std::nullopt;
    }
    AddRepeatedKeys(root, file, problems);
    return ToDocument<Document>(root);
}

/// Reads a whole file (at most kMaxDataFileBytes) like ParseJsonDocument.
template <class Document = JsonDocument>
std::optional<Document> ReadJsonDocument(const std::filesystem::path& path, const std::string& file,
                                         std::vector<DataProblem>& problems) {
    DataValue root;
    if (std::optional<DataProblem> problem = ReadDataFile(path, file, root)) {
        problems.push_back(std::move(*problem));
        return std::nullopt;
    }
    AddRepeatedKeys(root, file, problems);
    return ToDocument<Document>(root);
}

}  // namespace ember
