/*
 * Keeps every value in a sorted map in memory; the database is read once at construction and
 * afterwards only receives changes. Accepted writes pass through Set, which updates the map and
 * queues an iterator to the changed entry, and Commit hands that queue to the file as one
 * transaction, keeping it when the write fails. The queue and the slots' dirty flags describe the
 * same entries, so they must change together. Queued iterators stay valid because map inserts do
 * not move entries and nothing here erases one.
 */
#include "platform/store/store.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/store/detail/store_file.hpp"
#include "platform/system/log.hpp"

namespace ember {

std::string_view StoreTypeName(StoreType type) {
    switch (type) {
        case StoreType::Int:
            return "int";
        case StoreType::Float:
            return "float";
        case StoreType::String:
            return "string";
    }
    return "int";
}

std::optional<StoreType> StoreTypeFromName(std::string_view name) {
    // Searching through StoreTypeName keeps each spelling in one place, but a new enumerator must
    // be added to this list too, or its name would come back empty.
    for (StoreType type : {StoreType::Int, StoreType::Float, StoreType::String}) {
        if (StoreTypeName(type) == name) return type;
    }
    return std::nullopt;
}

StoreType TypeOf(const StoreValue& value) {
    // The cast holds only while StoreValue's alternatives and the enumerators share an order: a
    // string has index 2, which is StoreType::String.
    return static_cast<StoreType>(value.index());
}

namespace {

// Floats compare by bits, so -0.0 replaces 0.0 instead of counting as the same value.
bool SameValue(const StoreValue& a, const StoreValue& b) {
    // Int 1 and float 1.0 count as different, so changing only a key's type is still saved. Past
    // this test std::get on b cannot throw.
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

Store::Store(const std::filesystem::path& folder, Log& log, Options options)
    : log_(log), path_(folder / kFileName) {
    detail::OpenedStoreFile opened = detail::StoreFile::Open(folder, log, options.crashAfterWrites);
    lock_ = std::move(opened.lock);
    file_ = std::move(opened.file);
    for (StoreEntry& entry : opened.entries) {
        // If a key comes twice, the later entry wins. Loaded slots start with dirty false, so
        // opening a store queues nothing.
        values_.insert_or_assign(std::move(entry.key), Slot{std::move(entry.value)});
    }
    if (!file_) {
        notSaved_ = opened.notSaved.empty() ? "no store file can be used" : opened.notSaved;
        const std::string line = "store: progress will not be saved: " + notSaved_;
        // Shown progress with a read-only file is a warning; no progress at all is an error.
        if (opened.readOnly) {
            log_.Warning(line);
        } else {
            log_.Error(line);
        }
    }
}

Store::~Store() {
    // Without a file Commit returns true, so this error appears only when a file exists and the
    // last write to it failed.
    if (!Commit()) {
        log_.Error("store: " + std::to_string(dirty_.size()) + " changed keys could not be saved to " +
                   path_.string() + " before closing and are lost");
    }
}

int Store::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found != values_.end() ? std::get_if<int>(&found->second.value) : nullptr;
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    const float* value = found != values_.end() ? std::get_if<float>(&found->second.value) : nullptr;
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* value =
        found != values_.end() ? std::get_if<std::string>(&found->second.value) : nullptr;
    return value ? *value : std::string(fallback);
}

bool Store::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Store::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    // A NaN volume or camera size saved once would break every later start of the game.
    if (!std::isfinite(value)) {
        log_.Error("store: refused to write " + std::to_string(value) + " to key \"" + std::string(key) +
                   "\": only finite floats are stored; the key keeps its value");
        return;
    }
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Store::Set(std::string_view key, StoreValue value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), Slot{std::move(value)}).first;
    } else if (SameValue(found->second.value, value)) {
        return;
    } else {
        found->second.value = std::move(value);
    }
    // A key set to 5 and then to 7 before one commit is queued once; the queue refers to the entry
    // instead of copying it, so 7 is written.
    if (!found->second.dirty) {
        found->second.dirty = true;
        dirty_.push_back(found);
    }
}

std::vector<StoreEntry> Store::Entries() const {
    std::vector<StoreEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, slot] : values_) entries.push_back({key, slot.value});
    return entries;
}

bool Store::Commit() {
    if (dirty_.empty()) return true;
    // Without a file there is nowhere to retry to; the values live on in memory.
    if (!file_) {
        ClearQueue();
        return true;
    }
    if (std::string error; !WriteQueued(error)) {
        ReportFailedCommit(error);
        return false;
    }
    if (failedCommits_ > 0) {
        log_.Info("store: saved the held changes to " + path_.string() + " after " +
                  std::to_string(failedCommits_) + " failed attempts");
    }
    failedCommits_ = 0;
    ClearQueue();
    return true;
}

bool Store::WriteQueued(std::string& error) {
    if (!file_->Begin(error)) return false;
    for (const Values::iterator& entry : dirty_) {
        // One failed key gives up the whole transaction, so keys already put are not saved without
        // the rest.
        if (!file_->Put(entry->first, entry->second.value, error)) {
            file_->Rollback();
            return false;
        }
    }
    return file_->End(error);
}

void Store::ClearQueue() {
    // Flags must drop along with the queue: an entry left dirty but no longer queued would not be
    // queued again, and its later changes would go unsaved.
    for (const Values::iterator& entry : dirty_) entry->second.dirty = false;
    dirty_.clear();
}

// Logged once per run of failures: a full disk would otherwise write a line every frame.
void Store::ReportFailedCommit(const std::string& error) {
    // The count rises even when the line is skipped, because Commit reports it once a write
    // succeeds: three failures log one error, then "after 3 failed attempts".
    if (failedCommits_++ > 0) return;
    log_.Error("store: cannot save " + std::to_string(dirty_.size()) + " changed keys to " + path_.string() +
               ": " + error + "; keeping them in memory and retrying every frame");
}

}  // namespace ember
