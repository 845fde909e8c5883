/*
 * Feeds JSON text to nlohmann's SAX parser and builds a DataValue tree from its events; a failed
 * parse ends as a DataProblem. ReadDataFile loads the bytes and hands them to ParseData, which
 * runs a ValueBuilder over them. The builder keeps a stack of pointers to the open containers, and
 * a handler that returns false stops the parse. A packed list has no items: its integral flag
 * marks it, and its number is the index of its cells in DataDocument::packed. After a failed parse
 * the output still holds whatever was read before the stop.
 */
#include "platform/data/json_reader.hpp"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace ember {
namespace {

using Json = nlohmann::json;

// The parser's id for a number no double holds; it cannot go on after one.
constexpr int kNumberOverflow = 406;

// `written` keeps the digits a double would lose: 9007199254740993 is stored in `number` as
// 9007199254740992, but its text stays exact.
DataValue NumberValue(double n, bool integral, std::string written) {
    DataValue v;
    v.kind = DataValue::Kind::Number;
    v.number = n;
    v.integral = integral;
    v.text = std::move(written);
    return v;
}

// The parser quotes what it last read, which may be the very bytes that are not UTF-8; messages go
// to logs and JSON reports, so bytes past ASCII are written as \xNN.
std::string AsciiOnly(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The loop variable is unsigned because a signed char past ASCII would be negative, pass the <
    // 0x80 test and go out unescaped.
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            // High half first: byte 0xC3 gives 'C' and then '3', so it is written as \xC3.
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// "parse error at line 2, column 7: syntax error ..." split into its place and its reason, so
// the problem carries the line and column as numbers.
void SplitParseError(std::string what, DataProblem& problem) {
    constexpr std::string_view kLead = "parse error at line ";
    // The library puts its own "[json.exception...] " tag before the text; the cut drops it, so
    // kLead can match at the start.
    std::size_t start = what.find("] ");
    if (start != std::string::npos) what = what.substr(start + 2);
    what = AsciiOnly(what);
    // Set before the place is parsed, so each early return below still leaves a full message, just
    // without line and column.
    problem.message = what;
    if (!what.starts_with(kLead)) return;
    const char* cursor = what.data() + kLead.size();
    const char* end = what.data() + what.size();
    int line = 0;
    int column = 0;
    auto [afterLine, lineError] = std::from_chars(cursor, end, line);
    constexpr std::string_view kColumn = ", column ";
    if (lineError != std::errc{} || std::string_view(afterLine, end).substr(0, kColumn.size()) != kColumn) return;
    auto [afterColumn, columnError] = std::from_chars(afterLine + kColumn.size(), end, column);
    if (columnError != std::errc{} || std::string_view(afterColumn, end).substr(0, 2) != ": ") return;
    problem.line = line;
    problem.column = column;
    problem.message = std::string(afterColumn + 2, end);
}

// Builds DataValues straight from the parser's events: no JSON tree in between, the depth is capped
// as the text is read, repeated keys are noticed (a tree would keep only the last), and a tile
// layer's gids can be packed as they arrive.
class ValueBuilder {
public:
    ValueBuilder(DataDocument& out, const DataReadOptions& options) : out_(out), options_(options) {}

    // The handlers from here to parse_error have the names and signatures the SAX parser calls;
    // false from one of them ends the parse without a call to parse_error.
    bool null() { return Add(DataValue{}); }
    bool boolean(bool b) {
        DataValue v;
        v.kind = DataValue::Kind::Bool;
        v.boolean = b;
        return Add(std::move(v));
    }
    bool number_integer(Json::number_integer_t n) {
        // Zero and above share one path, so a -0 that arrives here as 0 can still be packed as a
        // gid.
        if (n >= 0) return number_unsigned(static_cast<Json::number_unsigned_t>(n));
        return Add(NumberValue(static_cast<double>(n), true, std::to_string(n)));
    }
    bool number_unsigned(Json::number_unsigned_t n) {
        // 4294967295 still fits a cell; 4294967296 goes on to Add, which turns the open packed
        // list into an ordinary one.
        if (Packing() && n <= 0xFFFFFFFFu) return Pack(static_cast<std::uint32_t>(n));
        return Add(NumberValue(static_cast<double>(n), true, std::to_string(n)));
    }
    bool number_float(Json::number_float_t n, const std::string& written) {
        return Add(NumberValue(n, false, written));
    }
    bool string(std::string& s) {
        DataValue v;
        v.kind = DataValue::Kind::String;
        v.text = std::move(s);
        return Add(std::move(v));
    }
    bool binary(Json::binary_t&) { return false; }  // JSON text has none
    bool start_object(std::size_t) { return Open(DataValue::Kind::Map, false); }
    bool key(std::string& k) {
        // The key goes in before its value, so while a value is being read the map has one key
        // more than values. start_array and AddPlace rely on keys.back() being the key of that
        // value.
        stack_.back()->keys.push_back(std::move(k));
        return true;
    }
    bool end_object() {
        // Done only on closing, when keys and values are the same length again and can be
        // compacted together.
        RemoveRepeatedKeys(*stack_.back());
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        const DataValue* parent = stack_.empty() ? nullptr : stack_.back();
        // Only a list that is directly the value of a "data" key starts out packed. In "data":
        // [[1]] the inner list has a list as parent, so it is ordinary, and placing it unpacks the
        // outer one.
        bool gids = options_.packDataLists && parent && parent->IsMap() && !parent->keys.empty() &&
                    parent->keys.back() == "data";
        return Open(DataValue::Kind::List, gids);
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string& token, const Json::exception& ex) {
        // The overflow message is built from the token and gets no line or column, only the place
        // that AddPlace adds.
        if (ex.id == kNumberOverflow) {
            problem_.message = "the number " + token + " is too large";
        } else {
            SplitParseError(ex.what(), problem_);
        }
        AddPlace();
        return false;
    }

    DataProblem& Problem() { return problem_; }

private:
    bool Packing() const { return !stack_.empty() && IsPacked(*stack_.back()); }
    // On a list, `integral` means packed; Open sets it and Unpack clears it.
    bool IsPacked(const DataValue& v) const { return options_.packDataLists && v.IsList() && v.integral; }

    bool Pack(std::uint32_t gid) {
        std::vector<std::uint32_t>& gids = out_.packed[static_cast<std::size_t>(stack_.back()->number)];
        // Tested before the push, so with a limit of 3 the fourth cell fails. Packed cells do not
        // count towards maxValues.
        if (options_.maxPackedCells && gids.size() >= options_.maxPackedCells)
            return Fail("a \"data\" list holds more than " + std::to_string(options_.maxPackedCells) + " cells");
        gids.push_back(gid);
        return true;
    }

    // Something other than a gid in a "data" list: it becomes an ordinary list, and whoever reads
    // it says what is wrong with it.
    bool Unpack(DataValue& list) {
        // Take this reference before list.number is reset below, since that number is the index of
        // the slot.
        std::vector<std::uint32_t>& gids = out_.packed[static_cast<std::size_t>(list.number)];
        // The cells become ordinary values and now count towards maxValues; testing first avoids
        // building a tree that would be refused. For [5, 7, "x"] the string brings us here, 5 and
        // 7 add 2 to count_, and Place then adds 1 for "x".
        if (options_.maxValues && count_ + gids.size() > options_.maxValues) return Fail(TooMany());
        count_ += gids.size();
        list.integral = false;
        list.number = 0;
        for (std::uint32_t gid : gids) list.items.push_back(NumberValue(gid, true, std::to_string(gid)));
        // The slot is emptied but not erased, because erasing it would shift the indexes that
        // later packed lists hold.
        gids = {};
        return true;
    }

    bool Open(DataValue::Kind kind, bool gids) {
        // The stack holds the containers already open, so the 64th level opens and the 65th fails.
        if (static_cast<int>(stack_.size()) >= kMaxDataDepth)
            return Fail("nested deeper than " + std::to_string(kMaxDataDepth) + " levels");
        DataValue v;
        v.kind = kind;
        if (gids) {
            v.integral = true;
            // The size before emplace_back is the index of the new slot: the first packed list
            // gets 0.
            v.number = static_cast<double>(out_.packed.size());
            out_.packed.emplace_back();
        }
        // The stack needs the address of the value inside its parent, not of the local `v`, which
        // is moved from here.
        DataValue* added = Place(std::move(v));
        if (!added) return false;
        stack_.push_back(added);
        return true;
    }

    bool Add(DataValue v) { return Place(std::move(v)) != nullptr; }

    // The newest value of each open container is the one being read, so pointers on the stack stay
    // valid: nothing is added to a parent while a child of it is open.
    DataValue* Place(DataValue v) {
        // An empty stack means this is the root, which is not counted in count_.
        if (stack_.empty()) {
            out_.root = std::move(v);
            return &out_.root;
        }
        DataValue& top = *stack_.back();
        // Must come before the push, so that the earlier cells are in `items` ahead of the new
        // value and the order of the list is kept.
        if (IsPacked(top) && !Unpack(top)) return nullptr;
        // Counts even without a limit; with maxValues = 2 the third value fails.
        if (++count_ > options_.maxValues && options_.maxValues) {
            Fail(TooMany());
            return nullptr;
        }
        std::vector<DataValue>& list = top.kind == DataValue::Kind::List ? top.items : top.values;
        list.push_back(std::move(v));
        return &list.back();
    }

    std::string TooMany() const {
        return "holds more than " + std::to_string(options_.maxValues) + " values outside its tile data";
    }

    bool Fail(std::string reason) {
        problem_.message = std::move(reason);
        AddPlace();
        return false;
    }

    static void RemoveRepeatedKeys(DataValue& map) {
        if (map.keys.size() < 2) return;
        // The views point into map.keys, so the keys may not move while `seen` is in use; moving
        // them waits for the second loop.
        std::unordered_set<std::string_view> seen;
        std::vector<bool> first(map.keys.size(), true);
        for (std::size_t i = 0; i < map.keys.size(); ++i) {
            if (seen.insert(map.keys[i]).second) continue;
            first[i] = false;
            // A key given three times is listed twice here, once for each extra use.
            map.repeatedKeys.push_back(map.keys[i]);
        }
        if (map.repeatedKeys.empty()) return;
        // Closes the gaps in place and keeps the first value of each key. Keys a, b, a, c give
        // kept slots 0, 1 and 3; c moves from 3 to 2, and both vectors shrink to 3.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < map.keys.size(); ++i) {
            if (!first[i]) continue;
            // Skips moving an element onto itself, which could leave it empty.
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
                std::size_t size = IsPacked(*open) ? out_.packed[static_cast<std::size_t>(open->number)].size()
                                                   : open->items.size();
                // An outer list already contains the child that is open, so that child's index is
                // size - 1. In the innermost list the value being read is not in yet, so its index
                // is `size`.
                std::size_t index = size == 0 ? 0 : size - 1;
                if (open == stack_.back()) index = size;
                place += "[" + std::to_string(index) + "]";
            } else if (!open->keys.empty()) {
                place += (place.empty() ? "" : ".") + open->keys.back();
            }
        }
        problem_.place = place;
    }

    DataDocument& out_;
    const DataReadOptions& options_;
    // Outermost container first; the pointers lead into out_.root, so the document must not be
    // moved or reassigned during a parse.
    std::vector<DataValue*> stack_;
    // Values below the root, without the cells that are still packed.
    std::size_t count_ = 0;
    DataProblem problem_;
};

// Walks depth first, naming a map's own repeats before those of its children. `place` grows on the
// way down: "" at the root, then "actions", then "actions.jump".
void CollectRepeats(const DataValue& value, const std::string& place, const std::string& file,
                    std::vector<DataProblem>& out) {
    if (value.IsMap()) {
        for (const std::string& key : value.repeatedKeys) {
            DataProblem problem;
            problem.file = file;
            problem.message = "key \"" + key + "\" is given more than once";
            problem.place = place;
            out.push_back(std::move(problem));
        }
        for (std::size_t i = 0; i < value.keys.size(); ++i)
            CollectRepeats(value.values[i], place.empty() ? value.keys[i] : place + "." + value.keys[i], file, out);
    } else if (value.IsList()) {
        for (std::size_t i = 0; i < value.items.size(); ++i)
            CollectRepeats(value.items[i], place + "[" + std::to_string(i) + "]", file, out);
    }
}

std::optional<DataProblem> FileProblem(const std::string& file, std::string message) {
    DataProblem problem;
    problem.file = file;
    problem.message = std::move(message);
    return problem;
}

}  // namespace

const std::vector<std::uint32_t>* DataDocument::Packed(const DataValue& value) const {
    // An ordinary list has `integral` false and gives nullptr. The number is only an index into
    // this document's `packed`, so pass values from its own tree.
    if (!value.IsList() || !value.integral || value.number < 0 ||
        value.number >= static_cast<double>(packed.size()))
        return nullptr;
    return &packed[static_cast<std::size_t>(value.number)];
}

std::optional<DataProblem> ParseData(std::string_view text, const std::string& file, DataDocument& out,
                                     const DataReadOptions& options) {
    // The builder appends to `packed`, so leftovers from an earlier read would stay in front of
    // the new lists.
    out = DataDocument{};
    ValueBuilder builder(out, options);
    try {
        if (Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    } catch (const std::exception& e) {
        // The parser reports through the builder; anything thrown past it still ends as a message.
        return FileProblem(file, std::string("cannot be parsed: ") + e.what());
    }
    DataProblem& problem = builder.Problem();
    // The builder knows only the place inside the text, so the file name is added here.
    problem.file = file;
    if (problem.message.empty()) problem.message = "cannot be parsed";
    return problem;
}

std::optional<DataProblem> ParseData(std::string_view text, const std::string& file, DataValue& out) {
    DataDocument document;
    // The default options pack nothing, so the root is complete by itself and the rest of the
    // document can be dropped.
    std::optional<DataProblem> problem = ParseData(text, file, document);
    out = std::move(document.root);
    return problem;
}

std::optional<DataProblem> ReadDataFile(const std::filesystem::path& path, const std::string& file,
                                        DataDocument& out, const DataReadOptions& options) {
    // Cleared here too, because the returns below leave before ParseData would do it.
    out = DataDocument{};
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return FileProblem(file, "cannot be read: " + ec.message());
    // Tested before the buffer is allocated; a file of exactly the limit is still read.
    if (size > kMaxDataFileBytes)
        return FileProblem(file, "is larger than " + std::to_string(kMaxDataFileBytes >> 20) + " MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileProblem(file, "cannot be read");
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Catches a file that became shorter after its size was taken. An empty file passes with 0
    // bytes and is reported by the parser instead.
    if (in.gcount() != static_cast<std::streamsize>(size)) return FileProblem(file, "cannot be read to the end");
    return ParseData(text, file, out, options);
}

std::optional<DataProblem> ReadDataFile(const std::filesystem::path& path, const std::string& file,
                                        DataValue& out) {
    DataDocument document;
    std::optional<DataProblem> problem = ReadDataFile(path, file, document);
    // Assigned on failure as well, so `out` never keeps values from before the call.
    out = std::move(document.root);
    return problem;
}

void AddRepeatedKeys(const DataValue& root, const std::string& file, std::vector<DataProblem>& out) {
    CollectRepeats(root, "", file, out);
}

}  // namespace ember
