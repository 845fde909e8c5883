// The store's values from outside: a prefs.sqlite3 whose rows someone else wrote, and --pref
// KEY=TYPE:VALUE. Each input line is either "KEY=TYPE:VALUE" (parsed by ParsePref, written through
// the store) or "raw KEY|TYPE|CLASS|VALUE" (inserted with SQLite as it stands; CLASS is i, r, t, b
// or n for integer, real, text, blob, null). Then the store is opened on the file and the value
// ranges applied, as the game does at start. Checks: no row can put a ranged key outside its
// range, every kept value has the type it is read with, and what a reopen reads is what was kept.
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "fuzz/fuzz_data_root.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/system/quoted_text.hpp"
#include "save/store_ranges.hpp"

namespace {

using ember::StoreEntry;

void Expect(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "store_values: %s\n", what.c_str());
    std::abort();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

void InsertRaw(sqlite3* db, std::string_view line) {
    const std::vector<std::string_view> parts = Split(line, '|');
    if (parts.size() != 4 || parts[2].size() != 1) return;
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &insert,
                       nullptr);
    if (!insert) return;
    sqlite3_bind_text(insert, 1, parts[0].data(), static_cast<int>(parts[0].size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, parts[1].data(), static_cast<int>(parts[1].size()), SQLITE_TRANSIENT);
    const std::string value(parts[3]);
    switch (parts[2][0]) {
        case 'i':
            sqlite3_bind_int64(insert, 3, std::strtoll(value.c_str(), nullptr, 10));
            break;
        case 'r':
            sqlite3_bind_double(insert, 3, std::strtod(value.c_str(), nullptr));
            break;
        case 'b':
            sqlite3_bind_blob(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            break;
        case 'n':
            sqlite3_bind_null(insert, 3);
            break;
        default:
            sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            break;
    }
    sqlite3_step(insert);  // a NULL breaks NOT NULL and is refused; that is fine
    sqlite3_finalize(insert);
}

void CheckRanges(const std::vector<StoreEntry>& entries) {
    for (const StoreEntry& entry : entries) {
        if (const int* value = std::get_if<int>(&entry.value)) {
            if (auto range = ember::keys::IntRangeOf(entry.key)) {
                Expect(*value >= range->min && *value <= range->max, "\"" + entry.key + "\" left out of range");
            }
        } else if (const float* real = std::get_if<float>(&entry.value)) {
            if (auto range = ember::keys::FloatRangeOf(entry.key)) {
                Expect(*real >= range->min && *real <= range->max, "\"" + entry.key + "\" left out of range");
            }
        }
    }
}

bool SameEntries(const std::vector<StoreEntry>& a, const std::vector<StoreEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].value.index() != b[i].value.index()) return false;
        if (const float* x = std::get_if<float>(&a[i].value)) {
            if (!(*x == std::get<float>(b[i].value))) return false;
        } else if (a[i].value != b[i].value) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ember::fuzz::FuzzDataRoot folder("store-values");
    std::error_code ec;
    std::filesystem::remove_all(folder.Root(), ec);
    std::filesystem::create_directories(folder.Root(), ec);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ember::Log log;
    log.SetEcho(false);
    std::vector<ember::PrefOption> prefs;
    std::vector<std::string_view> raws;
    for (std::string_view line : Split(text, '\n')) {
        if (line.starts_with("raw ")) {
            raws.push_back(line.substr(4));
            continue;
        }
        std::string error;
        if (auto pref = ember::ParsePref(line, error)) {
            prefs.push_back(std::move(*pref));
        } else {
            Expect(!error.empty(), "a --pref refused without a message");
            // At most two short quotes (the type and the whole argument) and the words around them.
            Expect(error.size() < 2 * ember::kQuotedPrefixBytes + 200,
                   "a --pref message quotes too much: " + std::to_string(error.size()));
        }
    }
    {
        ember::Store store(folder.Root(), log);  // the file, with its schema
    }
    if (!raws.empty()) {
        sqlite3* db = nullptr;
        const std::string file = (folder.Root() / ember::Store::kFileName).string();
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            for (std::string_view raw : raws) InsertRaw(db, raw);
        }
        sqlite3_close(db);
    }
    std::vector<StoreEntry> kept;
    {
        ember::Store store(folder.Root(), log);
        Expect(store.IsPersistent(), "a healthy store was not opened for writing: " + store.NotSavedReason());
        for (const ember::PrefOption& pref : prefs) {
            if (const int* i = std::get_if<int>(&pref.value)) store.SetInt(pref.key, *i);
            if (const float* f = std::get_if<float>(&pref.value)) store.SetFloat(pref.key, *f);
            if (const std::string* s = std::get_if<std::string>(&pref.value)) store.SetString(pref.key, *s);
        }
        ember::keys::ClampStoredValues(store, log);
        kept = store.Entries();
        CheckRanges(kept);
    }
    ember::Store again(folder.Root(), log);
    Expect(SameEntries(again.Entries(), kept), "a reopen reads other values than were kept");
    return 0;
}
