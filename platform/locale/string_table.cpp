/*
 * Reads flat JSON objects into string tables, compares the ids of two tables and fills numbered
 * placeholders in a text. ReadStringTable gives up with an empty table when the file as a whole is
 * unusable, but goes on past a bad entry, so one mistake does not cost a language its other texts.
 * Callers learn of problems only through the errors list.
 */
#include "platform/locale/string_table.hpp"

#include <system_error>

#include "platform/data/json_reader.hpp"

namespace ember {

std::filesystem::path StringTableFile(const std::filesystem::path& dataRoot, std::string_view code) {
    return dataRoot / kLocaleFolder / (std::string(code) + ".json");
}

bool IsTextId(std::string_view id) {
    if (id.empty() || id.front() == '.' || id.back() == '.') return false;
    for (char c : id) {
        // Plain range tests do not depend on the C locale, and they turn down every byte of a
        // non-ASCII UTF-8 character.
        bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

StringTable ReadStringTable(const std::filesystem::path& file, const std::string& label,
                            std::vector<std::string>& errors) {
    StringTable table;
    std::error_code missing;
    // The error-code overload does not throw; a missing file and a folder of that name both end
    // here.
    if (!std::filesystem::is_regular_file(file, missing)) {
        errors.push_back(label + ": cannot be read (every language needs its table; copy en.json and translate it)");
        return table;
    }
    DataValue root;
    if (std::optional<DataProblem> problem = ReadDataFile(file, label, root)) {
        errors.push_back(problem->Text());
        return table;
    }
    if (!root.IsMap()) {
        errors.push_back(label + ": expected an object of text ids to texts, got " + DescribeValue(root));
        return table;
    }
    for (const std::string& id : root.repeatedKeys) errors.push_back(label + ": id \"" + id + "\": given more than once");
    for (std::size_t i = 0; i < root.keys.size(); ++i) {
        const std::string& id = root.keys[i];
        const DataValue& value = root.values[i];
        if (!IsTextId(id)) {
            errors.push_back(label + ": id \"" + id + "\": use lower-case letters, digits, '_' and '.' only");
        } else if (!value.IsString()) {
            errors.push_back(label + ": id \"" + id + "\": expected a string, got " + DescribeValue(value));
        } else {
            // emplace never replaces an entry, so an id already in the table keeps its first text.
            table.emplace(id, value.text);
        }
    }
    return table;
}

std::vector<std::string> MissingIds(const StringTable& table, const StringTable& reference) {
    std::vector<std::string> missing;
    for (const auto& [id, text] : reference) {
        // Only the id counts: an entry whose text is empty is not missing.
        if (!table.count(id)) missing.push_back(id);
    }
    return missing;
}

std::string FormatText(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Doubled braces are handled before placeholders, so "{{0}}" comes out as "{0}" and not as
        // the first argument.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = text.find('}', i);
            std::string_view digits = close == std::string_view::npos ? std::string_view() : text.substr(i + 1, close - i - 1);
            // The limit of two digits keeps the index at 99 or below, so stoul cannot overflow and
            // throw.
            bool number = !digits.empty() && digits.size() <= 2 &&
                          digits.find_first_not_of("0123456789") == std::string_view::npos;
            if (number) {
                std::size_t index = std::stoul(std::string(digits));
                if (index < args.size()) {
                    out += args[index];
                    // The loop's own increment then steps past the closing brace. In "Day {0}"
                    // with the argument "3", i goes from 4 to 6 and the result is "Day 3". The
                    // inserted argument is not scanned, so braces inside it stay as they are.
                    i = close;
                    continue;
                }
            }
        }
        // Ordinary characters, lone braces and placeholders without an argument all end up here:
        // "{5}" with two arguments is copied character by character.
        out += c;
    }
    return out;
}

}  // namespace ember
