/*
 * Parses Tiled JSON text into a DataValue tree, with whole-number lists under "data" keys held in
 * side vectors. ReadTiledJsonFile loads the bytes and ParseTiledJson feeds them to the SAX parser,
 * which calls TiledBuilder for each event. The builder keeps a stack of open containers and adds
 * each value to the innermost one; a handler that returns false stops the parse. A packed list is
 * a list with `integral` true and `number` as its index into TiledDocument::packed, a convention
 * that Packed uses to find the gids again.
 */
#include "platform/scene/detail/tiled_json.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/scene/detail/json_reader.hpp"

namespace ember::detail {
namespace {

using Json = nlohmann::json;

// Values of a map outside its tile data: a few thousand in a real level. The cap keeps a hostile
// file from making hundreds of bytes of tree out of every two bytes of text.
constexpr std::size_t kMaxValues = 1'000'000;
// The id nlohmann::json gives the exception for a number too large to store; parse_error uses it
// to choose a plainer message.
constexpr int kNumberOverflow = 406;

DataValue NumberValue(double n, bool integral, std::string written) {
    DataValue v;
    v.kind = DataValue::Kind::Number;
    v.number = n;
    v.integral = integral;
    v.text = std::move(written);
    return v;
}

// Builds the tree from the parser's events, like the scene files' reader (depth capped as the
// text is read, repeated keys noticed), and packs gid lists as they arrive.
class TiledBuilder {
public:
    explicit TiledBuilder(TiledDocument& out) : out_(out) {}

    bool null() { return Add(DataValue{}); }
    bool boolean(bool b) {
        DataValue v;
        v.kind = DataValue::Kind::Bool;
        v.boolean = b;
        return Add(std::move(v));
    }
    bool number_integer(Json::number_integer_t n) {
        // A signed event can still carry a value that is not negative, such as -0; passing it on
        // lets it be packed like other gids.
        if (n >= 0) return number_unsigned(static_cast<Json::number_unsigned_t>(n));
        return Add(NumberValue(static_cast<double>(n), true, std::to_string(n)));
    }
    bool number_unsigned(Json::number_unsigned_t n) {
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
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(DataValue::Kind::Map, false); }
    bool key(std::string& k) {
        // The key goes in before its value, so `keys` is one longer than `values` until Place adds
        // the value. start_array and AddPlace rely on keys.back() being the key now being read.
        stack_.back()->keys.push_back(std::move(k));
        return true;
    }
    bool end_object() {
        // Must run before the pop, while the stack still points at this map. Its children are
        // closed by now, so moving its values breaks no pointer on the stack.
        RemoveRepeatedKeys(*stack_.back());
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        const DataValue* parent = stack_.empty() ? nullptr : stack_.back();
        bool gids = parent && parent->IsMap() && !parent->keys.empty() && parent->keys.back() == "data";
        return Open(DataValue::Kind::List, gids);
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string& token, const Json::exception& ex) {
        if (ex.id == kNumberOverflow) {
            error_ = "the number " + token + " is too large";
        } else {
            std::string what = ex.what();
            // what() opens with a bracketed name, as in "[json.exception.parse_error.101] parse
            // error at ..."; only the text after "] " is kept.
            std::size_t start = what.find("] ");
            error_ = start == std::string::npos ? what : what.substr(start + 2);
        }
        AddPlace();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    bool Packing() const { return !stack_.empty() && IsPacked(*stack_.back()); }
    bool IsPacked(const DataValue& v) const { return v.IsList() && v.integral; }

    bool Pack(std::uint32_t gid) {
        std::vector<std::uint32_t>& gids = out_.packed[static_cast<std::size_t>(stack_.back()->number)];
        if (gids.size() >= kMaxTiledCells)
            return Fail("a \"data\" list holds more than " + std::to_string(kMaxTiledCells) + " cells");
        gids.push_back(gid);
        return true;
    }

    // Something other than a gid in a "data" list: it becomes an ordinary list, and whoever reads
    // it says what is wrong with it.
    bool Unpack(DataValue& list) {
        std::vector<std::uint32_t>& gids = out_.packed[static_cast<std::size_t>(list.number)];
        // Gids are not counted while packed, so they are charged to the value limit here, before
        // their tree nodes are made. For [1, 2, "x"] the two gids add 2, then Place counts the
        // string.
        if (count_ + gids.size() > kMaxValues) return Fail(TooMany());
        count_ += gids.size();
        // Clearing the mark makes Packing false, so the numbers in the rest of this list are added
        // as ordinary values.
        list.integral = false;
        list.number = 0;
        for (std::uint32_t gid : gids) list.items.push_back(NumberValue(gid, true, std::to_string(gid)));
        gids = {};
        return true;
    }

    bool Open(DataValue::Kind kind, bool gids) {
        if (static_cast<int>(stack_.size()) >= kMaxJsonDepth)
            return Fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        DataValue v;
        v.kind = kind;
        if (gids) {
            v.integral = true;
            // Taken before emplace_back, so it names the slot about to be added. An index stays
            // valid when `packed` reallocates, where a pointer would not.
            v.number = static_cast<double>(out_.packed.size());
            out_.packed.emplace_back();
        }
        DataValue* added = Place(std::move(v));
        if (!added) return false;
        stack_.push_back(added);
        return true;
    }

    bool Add(DataValue v) { return Place(std::move(v)) != nullptr; }

    // As in the scene reader: the newest value of each open container is the one being read, so
    // the pointers on the stack stay valid.
    DataValue* Place(DataValue v) {
        if (stack_.empty()) {
            out_.root = std::move(v);
            return &out_.root;
        }
        DataValue& top = *stack_.back();
        // A packed list must become an ordinary one before anything joins its items, or the
        // earlier gids would be missing from the tree.
        if (IsPacked(top) && !Unpack(top)) return nullptr;
        if (++count_ > kMaxValues) {
            Fail(TooMany());
            return nullptr;
        }
        std::vector<DataValue>& list = top.kind == DataValue::Kind::List ? top.items : top.values;
        list.push_back(std::move(v));
        return &list.back();
    }

    static std::string TooMany() {
        return "holds more than " + std::to_string(kMaxValues) + " values outside its tile data";
    }

    bool Fail(std::string reason) {
        error_ = std::move(reason);
        AddPlace();
        return false;
    }

    // Keeps the first value of each key and notes the later ones: keys a, b, a leave a and b, with
    // a in repeatedKeys. The views in `seen` point into map.keys, so keys are moved only once that
    // set is no longer used.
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

    void AddPlace() {
        std::string place;
        for (const DataValue* open : stack_) {
            if (open->kind == DataValue::Kind::List) {
                std::size_t size = IsPacked(*open)
                                       ? out_.packed[static_cast<std::size_t>(open->number)].size()
                                       : open->items.size();
                std::size_t index = size == 0 ? 0 : size - 1;
                // In an outer list the element being read is already stored, so it is the last
                // one; in the innermost list the failing element has not been added, so its index
                // is the size. A failure after two cells reads like "layers[0].data[2]".
                if (open == stack_.back()) index = size;
                place += "[" + std::to_string(index) + "]";
            } else if (!open->keys.empty()) {
                place += (place.empty() ? "" : ".") + open->keys.back();
            }
        }
        if (!place.empty()) error_ += " (in " + place + ")";
    }

    TiledDocument& out_;
    std::vector<DataValue*> stack_;
    std::size_t count_ = 0;
    std::string error_;
};

}  // namespace

const std::vector<std::uint32_t>* TiledDocument::Packed(const DataValue& value) const {
    // An unpacked list has `integral` cleared and gives nullptr, while an empty "data" list stays
    // packed and gives a pointer to an empty vector. The pointer refers into this document.
    if (!value.IsList() || !value.integral || value.number < 0 ||
        value.number >= static_cast<double>(packed.size()))
        return nullptr;
    return &packed[static_cast<std::size_t>(value.number)];
}

std::string ParseTiledJson(std::string_view text, TiledDocument& out) {
    // A failed parse can leave a partial tree in `out`, so its contents count only when the result
    // is empty.
    out = TiledDocument{};
    TiledBuilder builder(out);
    try {
        if (Json::sax_parse(text.begin(), text.end(), &builder)) return {};
    } catch (const std::exception& e) {
        return std::string("cannot be parsed: ") + e.what();
    }
    return builder.Error().empty() ? "cannot be parsed" : builder.Error();
}

std::string ReadTiledJsonFile(const std::filesystem::path& file, TiledDocument& out) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return "cannot be read: " + ec.message();
    if (size > kMaxJsonBytes) return "is larger than " + std::to_string(kMaxJsonBytes >> 20) + " MiB";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be read";
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Fewer bytes arrive if the file shrank after its size was taken; the rest of the buffer would
    // then be zero bytes, not JSON.
    if (in.gcount() != static_cast<std::streamsize>(size)) return "cannot be read to the end";
    return ParseTiledJson(text, out);
}

}  // namespace ember::detail
