#include "platform/scene/detail/json_reader.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

namespace ember::detail {
namespace {

using Json = nlohmann::json;

// Builds DataValues straight from the parser's events: no JSON tree in between, the depth is capped
// as the text is read, and repeated keys are noticed (a tree would keep only the last).
class ValueBuilder {
public:
    explicit ValueBuilder(DataValue& root) : root_(root) {}

    bool null() { return Add(DataValue{}); }
    bool boolean(bool b) {
        DataValue v;
        v.kind = DataValue::Kind::Bool;
        v.boolean = b;
        return Add(std::move(v));
    }
    bool number_integer(Json::number_integer_t n) {
        return Number(static_cast<double>(n), true, std::to_string(n));
    }
    bool number_unsigned(Json::number_unsigned_t n) {
        return Number(static_cast<double>(n), true, std::to_string(n));
    }
    bool number_float(Json::number_float_t n, const std::string& written) {
        return Number(n, false, written);
    }
    bool string(std::string& s) {
        DataValue v;
        v.kind = DataValue::Kind::String;
        v.text = std::move(s);
        return Add(std::move(v));
    }
    bool binary(Json::binary_t&) { return false; }  // JSON text has none
    bool start_object(std::size_t) { return Open(DataValue::Kind::Map); }
    bool key(std::string& k) {
        stack_.back()->keys.push_back(std::move(k));
        return true;
    }
    bool end_object() {
        RemoveRepeatedKeys(*stack_.back());
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(DataValue::Kind::List); }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string& token, const Json::exception& ex) {
        if (ex.id == kNumberOverflow) {
            // The parser cannot go on after a number no double holds; say so plainly.
            error_ = "the number " + token + " is too large";
        } else {
            // Drop the library's "[json.exception.parse_error.101] " prefix; the rest says line and column.
            std::string what = ex.what();
            std::size_t start = what.find("] ");
            error_ = start == std::string::npos ? what : what.substr(start + 2);
        }
        AddPlace();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    static constexpr int kNumberOverflow = 406;

    bool Number(double n, bool integral, std::string written) {
        DataValue v;
        v.kind = DataValue::Kind::Number;
        v.number = n;
        v.integral = integral;
        v.text = std::move(written);
        return Add(std::move(v));
    }

    bool Open(DataValue::Kind kind) {
        if (static_cast<int>(stack_.size()) >= kMaxJsonDepth) {
            error_ = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            AddPlace();
            return false;
        }
        DataValue v;
        v.kind = kind;
        DataValue* added = Place(std::move(v));
        stack_.push_back(added);
        return true;
    }

    bool Add(DataValue v) {
        Place(std::move(v));
        return true;
    }

    // The newest value of each open container is the one being read, so pointers on the stack stay
    // valid: nothing is added to a parent while a child of it is open.
    DataValue* Place(DataValue v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        DataValue& top = *stack_.back();
        std::vector<DataValue>& list = top.kind == DataValue::Kind::List ? top.items : top.values;
        list.push_back(std::move(v));
        return &list.back();
    }

    static void RemoveRepeatedKeys(DataValue& map) {
        if (map.keys.size() < 2) return;
        std::unordered_set<std::string_view> seen;
        std::vector<bool> first(map.keys.size(), true);
        for (std::size_t i = 0; i < map.keys.size(); ++i) {
            if (seen.insert(map.keys[i]).second) continue;
            first[i] = false;
            map.repeatedKeys.push_back(map.keys[i]);
        }
        if (map.repeatedKeys.empty()) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < map.keys.size(); ++i) {
            if (!first[i]) continue;
            if (kept != i) {
                map.keys[kept] = std::move(map.keys[i]);
                map.values[kept] = std::move(map.values[i]);
            }
            ++kept;
        }
        map.keys.resize(kept);
        map.values.resize(kept);
    }

    // Where the reader was, as "objects[0].components[1].type", so a message names the key.
    void AddPlace() {
        std::string place;
        for (const DataValue* open : stack_) {
            if (open->kind == DataValue::Kind::List) {
                std::size_t index = open->items.empty() ? 0 : open->items.size() - 1;
                if (open == stack_.back()) index = open->items.size();
                place += "[" + std::to_string(index) + "]";
            } else if (!open->keys.empty()) {
                place += (place.empty() ? "" : ".") + open->keys.back();
            }
        }
        if (!place.empty()) error_ += " (in " + place + ")";
    }

    DataValue& root_;
    std::vector<DataValue*> stack_;
    std::string error_;
};

}  // namespace

std::string ParseJson(std::string_view text, DataValue& out) {
    out = DataValue{};
    ValueBuilder builder(out);
    try {
        if (Json::sax_parse(text.begin(), text.end(), &builder)) return {};
    } catch (const std::exception& e) {
        // The parser reports through the builder; anything thrown past it still ends as a message.
        return std::string("cannot be parsed: ") + e.what();
    }
    return builder.Error().empty() ? "cannot be parsed" : builder.Error();
}

std::string ReadJsonFile(const std::filesystem::path& file, DataValue& out) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return "cannot be read: " + ec.message();
    if (size > kMaxJsonBytes) return "is larger than " + std::to_string(kMaxJsonBytes >> 20) + " MiB";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be read";
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (in.gcount() != static_cast<std::streamsize>(size)) return "cannot be read to the end";
    return ParseJson(text, out);
}

}  // namespace ember::detail
