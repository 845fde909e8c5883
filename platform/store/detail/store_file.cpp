#include "platform/store/detail/store_file.hpp"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <ctime>
#include <limits>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/store/detail/crash_vfs.hpp"
#include "platform/store/detail/folder_lock.hpp"
#include "platform/system/log.hpp"

namespace ember::detail {
namespace fs = std::filesystem;

namespace {

constexpr int kApplicationId = 0x456d6272;  // "Embr", marks the file as ours
constexpr int kSchemaVersion = 1;

std::string CreateSchemaSql() {
    return "BEGIN;"
           "PRAGMA application_id = " +
           std::to_string(kApplicationId) +
           ";"
           "PRAGMA user_version = " +
           std::to_string(kSchemaVersion) +
           ";"
           "CREATE TABLE prefs ("
           "  key TEXT PRIMARY KEY NOT NULL,"
           // No CHECK on the type: SQLite builds a temporary table for an IN list per row,
           // which made a 100-key commit 30 times slower. Loading checks every row instead.
           "  type TEXT NOT NULL,"
           // No declared type, so a value keeps the storage class it was bound with (a REAL
           // column would store 2.0 as an integer and lose the sign of -0.0).
           "  value NOT NULL"
           ") WITHOUT ROWID;"
           "COMMIT;"
           "PRAGMA journal_mode = WAL;";
}

// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Why a file cannot be used. Only a damaged file is moved aside; a busy, read-only or failing
// disk leaves it alone, since moving it would hide good progress behind a fresh store.
enum class ProblemKind { Damaged, CannotWrite, Busy, DiskError, Other };

struct Problem {
    std::string reason;
    ProblemKind kind = ProblemKind::Damaged;

    bool Damaged() const { return kind == ProblemKind::Damaged; }
};

// How long a store that another program has locked is waited for at open.
constexpr int kBusyWaitMs = 1500;

ProblemKind KindOf(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return ProblemKind::Damaged;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return ProblemKind::CannotWrite;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return ProblemKind::Busy;
        case SQLITE_IOERR:
        case SQLITE_FULL:
            return ProblemKind::DiskError;
        default:
            return ProblemKind::Other;
    }
}

// doing is what was under way, e.g. "checking its integrity".
Problem SqliteProblem(sqlite3* db, int rc, std::string_view doing) {
    const ProblemKind kind = KindOf(rc);
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const std::string what = " while " + std::string(doing) + ": " + message;
    switch (kind) {
        case ProblemKind::Damaged:
            return {"is damaged (found" + what + ")", kind};
        case ProblemKind::CannotWrite:
            return {"cannot be written (found" + what + ")", kind};
        case ProblemKind::Busy:
            return {"is busy: another program holds its lock (" + message + ")", kind};
        case ProblemKind::DiskError:
            return {"cannot be used: disk error" + what, kind};
        case ProblemKind::Other:
            break;
    }
    return {"cannot be used: error" + what, kind};
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    return fs::path(path.string() + std::string(suffix));
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside path that nothing has yet, e.g. "prefs.sqlite3.corrupt-20261223-045501".
fs::path AsideName(const fs::path& path, std::string_view why) {
    const std::string base = path.string() + "." + std::string(why) + "-" + TimeStamp();
    fs::path candidate = base;
    for (int n = 2; Exists(candidate) || Exists(WithSuffix(candidate, "-wal")); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Moves path and its companion files to target (and target-wal, ...), keeping them openable as a
// pair. Returns the error text, empty on success.
std::string MoveWithCompanions(const fs::path& path, const fs::path& target, bool movePath) {
    std::error_code ec;
    if (movePath) fs::rename(path, target, ec);
    for (const char* suffix : kCompanions) {
        if (ec) break;
        if (Exists(WithSuffix(path, suffix))) {
            fs::rename(WithSuffix(path, suffix), WithSuffix(target, suffix), ec);
        }
    }
    return ec ? ec.message() : std::string();
}

// A WAL left without its database would be replayed into the fresh one; keep it, out of the way.
bool MoveOrphans(const fs::path& path, Log& log) {
    bool any = false;
    for (const char* suffix : kCompanions) any = any || Exists(WithSuffix(path, suffix));
    if (!any) return true;
    const fs::path target = AsideName(path, "orphan");
    if (const std::string error = MoveWithCompanions(path, target, false); !error.empty()) {
        log.Error("store: cannot move the files left beside the missing " + path.string() + " to " +
                  target.string() + ": " + error);
        return false;
    }
    log.Warning("store: " + path.string() +
                " was missing but its -wal/-shm files were not; moved "
                "them to " +
                target.string() + "-wal/-shm");
    return true;
}

// The URI of a file SQLite is to read as it stands, without the -wal and -shm files it would
// otherwise need to create beside it (a read-only folder or disk).
std::string ImmutableUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

SqliteDb OpenDb(const std::string& name, int flags, const char* vfs, Problem& problem) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE, vfs);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) {
        problem = SqliteProblem(db.get(), rc, "opening it");
        return nullptr;
    }
    // A store that another program holds is waited for at open; the frame's commits never wait.
    sqlite3_busy_timeout(db.get(), kBusyWaitMs);
    return db;
}

SqliteDb OpenDb(const fs::path& path, int flags, const char* vfs, Problem& problem) {
    const std::u8string name = path.u8string();  // SQLite takes UTF-8 names on every system
    return OpenDb(std::string(reinterpret_cast<const char*>(name.c_str()), name.size()), flags, vfs, problem);
}

// Binds key, type and value as ?1, ?2, ?3; the strings must outlive the step, so SQLite need not
// copy them.
void BindRow(sqlite3_stmt* statement, std::string_view key, const StoreValue& value) {
    const std::string_view type = StoreTypeName(TypeOf(value));
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_text64(statement, 2, type.data(), type.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

bool InsertRows(sqlite3* db, const std::vector<StoreEntry>& rows) {
    if (rows.empty()) return true;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &raw,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;
    }
    SqliteStatement insert(raw);
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    for (const StoreEntry& row : rows) {
        BindRow(raw, row.key, row.value);
        const int rc = sqlite3_step(raw);
        sqlite3_reset(raw);
        if (rc != SQLITE_DONE) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Builds the fresh database, with the rows saved from a damaged one, under a temporary name and
// renames it into place, so a crash while creating it never leaves a half-made store under the
// real name. Returns false with the reason when it cannot.
bool CreateFresh(const fs::path& path, Log& log, const std::vector<StoreEntry>& rows, std::string& reason) {
    if (!MoveOrphans(path, log)) {
        reason = "the files left beside " + path.string() + " cannot be moved";
        return false;
    }
    const fs::path temporary = WithSuffix(path, ".new");
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(WithSuffix(temporary, suffix), ec);
    Problem problem;
    SqliteDb db = OpenDb(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr, problem);
    if (db && (sqlite3_exec(db.get(), CreateSchemaSql().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
               !InsertRows(db.get(), rows))) {
        problem = SqliteProblem(db.get(), sqlite3_errcode(db.get()), "creating it");
        db.reset();
    }
    if (db) {
        db.reset();  // closing folds the WAL back into the file
        fs::rename(temporary, path, ec);
        if (!ec) return true;
        problem.reason = "cannot be put in place: " + ec.message();
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(WithSuffix(temporary, suffix), ec);
    reason = path.string() + " " + problem.reason;
    return false;
}

// Runs a statement that yields one value, e.g. a pragma; rc is the step's result.
int StepOne(sqlite3* db, const char* sql, SqliteStatement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    statement.reset(raw);
    return rc == SQLITE_OK ? sqlite3_step(raw) : rc;
}

bool ReadInt(sqlite3* db, const char* sql, int& out, Problem& problem) {
    SqliteStatement statement;
    const int rc = StepOne(db, sql, statement);
    if (rc != SQLITE_ROW) {
        problem = SqliteProblem(db, rc, std::string("reading ") + sql);
        return false;
    }
    out = sqlite3_column_int(statement.get(), 0);
    return true;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

bool CheckIntegrity(sqlite3* db, Problem& problem) {
    SqliteStatement statement;
    const int rc = StepOne(db, "PRAGMA integrity_check", statement);
    if (rc != SQLITE_ROW) {
        problem = SqliteProblem(db, rc, "reading it");
        return false;
    }
    const std::string result = ColumnText(statement.get(), 0);
    if (result == "ok") return true;
    problem = {"failed the integrity check: " + result, ProblemKind::Damaged};
    return false;
}

bool HasPrefsTable(sqlite3* db, Problem& problem) {
    SqliteStatement statement;
    int rc = StepOne(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", statement);
    std::string columns;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(statement.get())) {
        columns += ColumnText(statement.get(), 0) + " ";
    }
    if (rc != SQLITE_DONE) {
        problem = SqliteProblem(db, rc, "reading its schema");
        return false;
    }
    if (columns == "key type value ") return true;
    problem = {"has the wrong schema: no table prefs(key, type, value)", ProblemKind::Damaged};
    return false;
}

bool CheckSchema(sqlite3* db, Problem& problem) {
    int applicationId = 0;
    int version = 0;
    if (!ReadInt(db, "PRAGMA application_id", applicationId, problem)) return false;
    if (!ReadInt(db, "PRAGMA user_version", version, problem)) return false;
    if (applicationId != kApplicationId || version != kSchemaVersion) {
        problem = {"has the wrong schema: application id " + std::to_string(applicationId) + ", version " +
                       std::to_string(version) + "; expected " + std::to_string(kApplicationId) +
                       ", version " + std::to_string(kSchemaVersion),
                   ProblemKind::Damaged};
        return false;
    }
    return HasPrefsTable(db, problem);
}

// WAL keeps readers off the writer's back and makes a torn commit detectable. NORMAL syncs only at
// checkpoints: a commit is still all-or-nothing after a crash, and the frame never waits on fsync;
// only a power cut can roll back the latest frames.
bool UseWal(sqlite3* db, Problem& problem) {
    SqliteStatement statement;
    const int rc = StepOne(db, "PRAGMA journal_mode = WAL", statement);
    if (rc != SQLITE_ROW || ColumnText(statement.get(), 0) != "wal") {
        problem = rc == SQLITE_ROW ? Problem{"cannot be written (it cannot use WAL mode)", ProblemKind::CannotWrite}
                                   : SqliteProblem(db, rc, "switching to WAL mode");
        return false;
    }
    if (sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem = SqliteProblem(db, sqlite3_errcode(db), "setting its synchronous mode");
        return false;
    }
    return true;
}

// The value of one row, checked against its type; empty with the reason when it does not fit.
std::optional<StoreValue> RowValue(sqlite3_stmt* row, StoreType type, std::string& reason) {
    const int storage = sqlite3_column_type(row, 2);
    switch (type) {
        case StoreType::Int: {
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (storage == SQLITE_INTEGER && value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max()) {
                return static_cast<int>(value);
            }
            reason = "value is not a 32-bit integer";
            return std::nullopt;
        }
        case StoreType::Float: {
            // A whole number typed in by hand is a fine float too.
            const double value = sqlite3_column_double(row, 2);
            if ((storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) && std::isfinite(value) &&
                std::fabs(value) <= std::numeric_limits<float>::max()) {
                return static_cast<float>(value);
            }
            reason = "value is not a finite 32-bit float";
            return std::nullopt;
        }
        case StoreType::String:
            if (storage == SQLITE_TEXT) return ColumnText(row, 2);
            reason = "value is not text";
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<StoreEntry> ReadRow(sqlite3_stmt* row, std::string& reason) {
    const std::optional<StoreType> type = StoreTypeFromName(ColumnText(row, 1));
    if (!type) {
        reason = "unknown type \"" + ColumnText(row, 1) + "\"";
        return std::nullopt;
    }
    std::optional<StoreValue> value = RowValue(row, *type, reason);
    if (!value) return std::nullopt;
    return StoreEntry{ColumnText(row, 0), std::move(*value)};
}

// A row that does not fit its type is skipped, not fatal: one bad key is no reason to set the
// whole store aside.
bool LoadEntries(sqlite3* db, const fs::path& path, Log& log, std::vector<StoreEntry>& entries,
                 Problem& problem) {
    SqliteStatement statement;
    int rc = StepOne(db, "SELECT key, type, value FROM prefs", statement);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(statement.get())) {
        std::string reason;
        if (std::optional<StoreEntry> entry = ReadRow(statement.get(), reason)) {
            entries.push_back(std::move(*entry));
        } else {
            log.Error("store: " + path.string() + ": key \"" + ColumnText(statement.get(), 0) +
                      "\": " + reason + "; the key is ignored");
        }
    }
    if (rc == SQLITE_DONE) return true;
    problem = SqliteProblem(db, rc, "reading its rows");
    return false;
}

}  // namespace

StoreFile::StoreFile(std::unique_ptr<CrashVfs> vfs, SqliteDb db) : vfs_(std::move(vfs)), db_(std::move(db)) {}

StoreFile::~StoreFile() = default;

namespace {

// Opens an existing file and checks it from the header to the last row.
OpenedStoreFile TryOpen(const fs::path& path, Log& log, int crashAfterWrites, Problem& problem) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        problem = {"is not a regular file", ProblemKind::Damaged};
        return {};
    }
    if (fs::file_size(path, ec) == 0) {
        problem = {"is empty", ProblemKind::Damaged};
        return {};
    }
    auto vfs = crashAfterWrites > 0 ? std::make_unique<CrashVfs>(crashAfterWrites) : nullptr;
    SqliteDb db = OpenDb(path, SQLITE_OPEN_READWRITE, vfs ? vfs->Name() : nullptr, problem);
    OpenedStoreFile opened;
    // Closing would otherwise fold the WAL into a file we are about to set aside, or delete it.
    if (db) sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite quietly opens a file it may not write read-only; that is not a store we can save to.
    if (db && sqlite3_db_readonly(db.get(), "main") == 1) {
        problem = {"cannot be written (opened read-only)", ProblemKind::CannotWrite};
        return {};
    }
    if (!db || !CheckIntegrity(db.get(), problem) || !CheckSchema(db.get(), problem) ||
        !UseWal(db.get(), problem) || !LoadEntries(db.get(), path, log, opened.entries, problem)) {
        return {};
    }
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db.get(), 0);
    std::string error;
    opened.file = std::make_unique<StoreFile>(std::move(vfs), std::move(db));
    if (opened.file->Prepare(error)) return opened;
    problem = {"cannot be prepared for writing: " + error, ProblemKind::Other};
    return {};
}

// Every row that can still be read from a damaged file: a scan from the first key stops at the
// first bad page, so a second one comes from the last key back towards it.
std::vector<StoreEntry> Salvage(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0) return {};
    Problem problem;
    SqliteDb db = OpenDb(path, SQLITE_OPEN_READONLY, nullptr, problem);
    if (!db) return {};
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::map<std::string, StoreValue, std::less<>> kept;
    for (const char* sql : {"SELECT key, type, value FROM prefs ORDER BY key",
                            "SELECT key, type, value FROM prefs ORDER BY key DESC"}) {
        SqliteStatement statement;
        for (int rc = StepOne(db.get(), sql, statement); rc == SQLITE_ROW; rc = sqlite3_step(statement.get())) {
            std::string reason;
            std::optional<StoreEntry> entry = ReadRow(statement.get(), reason);
            if (!entry) continue;
            // The backward scan is done once it meets the forward one.
            if (!kept.emplace(std::move(entry->key), std::move(entry->value)).second) break;
        }
    }
    std::vector<StoreEntry> rows;
    rows.reserve(kept.size());
    for (auto& [key, value] : kept) rows.push_back({key, std::move(value)});
    return rows;
}

// Reads a store that this process may not write: the progress is shown, nothing is saved. Tries
// SQLite's ordinary read-only open first (it sees a WAL left by a crash), then the file as it
// stands (a folder where no -shm can be made).
OpenedStoreFile OpenReadOnly(const fs::path& path, Log& log, const std::string& why) {
    OpenedStoreFile opened;
    opened.notSaved = why;
    opened.readOnly = true;
    if (!Exists(path)) return opened;
    Problem problem;
    for (int attempt = 0; attempt < 2; ++attempt) {
        SqliteDb db = attempt == 0 ? OpenDb(path, SQLITE_OPEN_READONLY, nullptr, problem)
                                   : OpenDb(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr,
                                            problem);
        if (!db) continue;
        std::vector<StoreEntry> entries;
        if (!CheckIntegrity(db.get(), problem) || !CheckSchema(db.get(), problem) ||
            !LoadEntries(db.get(), path, log, entries, problem)) {
            if (problem.Damaged()) break;
            continue;
        }
        opened.entries = std::move(entries);
        return opened;
    }
    if (problem.Damaged()) {
        // It cannot be moved aside from here; show what can still be read of it.
        opened.entries = Salvage(path);
        opened.notSaved += "; it also " + problem.reason + ", " + std::to_string(opened.entries.size()) +
                           " keys could be read";
        return opened;
    }
    opened.notSaved += "; its progress cannot be read either: " + path.string() + " " + problem.reason;
    opened.readOnly = false;
    return opened;
}

// Only for a file that can be opened for writing: EACCES, EPERM (an immutable file) and EROFS say
// the file may be read but not written, whoever we run as.
std::string WhyNotWritable(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return {};
#if defined(_WIN32)
    return {};
#else
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    const int error = errno;
    if (error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY) {
        return "cannot write " + path.string() + ": " + std::strerror(error);
    }
    return {};
#endif
}

}  // namespace

OpenedStoreFile StoreFile::Open(const fs::path& folder, Log& log, int crashAfterWrites) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec && !fs::is_directory(folder)) {
        OpenedStoreFile none;
        none.notSaved = "cannot create the data folder " + folder.string() + ": " + ec.message();
        return none;
    }
    const fs::path path = folder / Store::kFileName;
    auto lock = std::make_unique<FolderLock>(folder);
    if (lock->GetState() == FolderLock::State::Taken) {
        return OpenReadOnly(path, log, "another copy of the game is running with the data folder " + folder.string());
    }
    if (lock->GetState() == FolderLock::State::Unusable) {
        return OpenReadOnly(path, log, "cannot write the data folder " + folder.string() + ": " + lock->Reason());
    }
    if (const std::string why = WhyNotWritable(path); !why.empty()) return OpenReadOnly(path, log, why);

    Problem problem;
    std::vector<StoreEntry> salvaged;
    fs::path aside;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!Exists(path)) {
            std::string reason;
            if (!CreateFresh(path, log, salvaged, reason)) {
                OpenedStoreFile none;
                none.notSaved = reason;
                if (!aside.empty()) none.notSaved += "; the damaged store is kept at " + aside.string();
                none.entries = std::move(salvaged);
                return none;
            }
        }
        OpenedStoreFile opened = TryOpen(path, log, crashAfterWrites, problem);
        if (opened.file) {
            opened.lock = std::move(lock);
            if (!aside.empty()) {
                log.Error("store: " + path.string() + " " + problem.reason + "; kept " +
                          std::to_string(salvaged.size()) + " keys that could still be read in a fresh store; the " +
                          "damaged copy is kept at " + aside.string());
            }
            return opened;
        }
        // A fresh file that fails too will not be helped by another one.
        if (attempt > 0) break;
        if (!problem.Damaged()) return OpenReadOnly(path, log, path.string() + " " + problem.reason);
        salvaged = Salvage(path);
        aside = AsideName(path, "corrupt");
        if (const std::string error = MoveWithCompanions(path, aside, true); !error.empty()) {
            return OpenReadOnly(path, log,
                            path.string() + " " + problem.reason + " and cannot be moved aside to " + aside.string() +
                                " (" + error + ")");
        }
    }
    OpenedStoreFile none;
    none.notSaved = path.string() + " " + problem.reason;
    return none;
}

bool StoreFile::Prepare(std::string& error) {
    const auto prepare = [&](const char* sql, SqliteStatement& out) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        if (rc != SQLITE_OK) error = sqlite3_errmsg(db_.get());
        return rc == SQLITE_OK;
    };
    return prepare("BEGIN IMMEDIATE", begin_) &&
           prepare(
               "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
               "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
               upsert_) &&
           prepare("COMMIT", commit_) && prepare("ROLLBACK", rollback_);
}

bool StoreFile::Run(sqlite3_stmt* statement, std::string& error) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db_.get());
    return false;
}

bool StoreFile::Begin(std::string& error) {
    return Run(begin_.get(), error);
}

bool StoreFile::Put(std::string_view key, const StoreValue& value, std::string& error) {
    sqlite3_stmt* statement = upsert_.get();
    BindRow(statement, key, value);
    const bool ok = Run(statement, error);
    sqlite3_clear_bindings(statement);
    return ok;
}

bool StoreFile::End(std::string& error) {
    if (Run(commit_.get(), error)) return true;
    Rollback();
    return false;
}

void StoreFile::Rollback() {
    // A failed COMMIT may already have rolled back on its own.
    if (sqlite3_get_autocommit(db_.get())) return;
    sqlite3_step(rollback_.get());
    sqlite3_reset(rollback_.get());
}

}  // namespace ember::detail
