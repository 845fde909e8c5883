/*
 * Puts a counting layer between SQLite and its default VFS so that a process can be ended at a
 * chosen disk operation. SQLite opens a file through Open, which marks it as counted or not and
 * installs kMethods; from then on its calls pass through the wrappers here to the real file.
 * Writes, truncates and syncs of counted files first go to CrashVfs::Count, which shares one
 * counter among all files of that VFS.
 */
#include "platform/store/detail/crash_vfs.hpp"

#include <cstdio>
#include <cstdlib>

#include "platform/store/store.hpp"

namespace ember::detail {
namespace {

// Our file object; the default VFS's own file object follows it in the same allocation, which
// SQLite aligns to 8 bytes, so our size keeps that one aligned too.
struct CrashFile {
    // Must stay the first member: SQLite knows the file only as a sqlite3_file*, and Self casts
    // that pointer straight back to CrashFile.
    sqlite3_file base;
    CrashVfs* owner;
    bool counted;

    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
static_assert(sizeof(CrashFile) % 8 == 0 && alignof(CrashFile) <= 8);

CrashFile* Self(sqlite3_file* file) {
    return reinterpret_cast<CrashFile*>(file);
}
sqlite3_file* Real(sqlite3_file* file) {
    return Self(file)->Real();
}
const sqlite3_io_methods& RealMethods(sqlite3_file* file) {
    return *Real(file)->pMethods;
}

void CountIfWatched(sqlite3_file* file) {
    // Runs before the real operation, so the one that ends the process never reaches the file:
    // with crashAt 3, two operations are carried out and the third is not.
    if (Self(file)->counted) Self(file)->owner->Count();
}

int Close(sqlite3_file* file) {
    return RealMethods(file).xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return RealMethods(file).xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    CountIfWatched(file);
    return RealMethods(file).xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    CountIfWatched(file);
    return RealMethods(file).xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    CountIfWatched(file);
    return RealMethods(file).xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return RealMethods(file).xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return RealMethods(file).xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return RealMethods(file).xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return RealMethods(file).xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return RealMethods(file).xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return RealMethods(file).xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    // SQLite chooses its journalling and syncing by these answers, so the real ones keep its
    // sequence of operations as it would be without this layer.
    return RealMethods(file).xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
    return RealMethods(file).xShmMap(Real(file), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return RealMethods(file).xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    RealMethods(file).xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return RealMethods(file).xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return RealMethods(file).xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return RealMethods(file).xUnfetch(Real(file), offset, page);
}

// The entries are positional and must follow the order of sqlite3_io_methods. Version 3 tells
// SQLite that the shared-memory methods, which WAL normally needs, and the Fetch pair for memory
// mapping are present.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

CrashVfs* Owner(sqlite3_vfs* vfs) {
    return static_cast<CrashVfs*>(vfs->pAppData);
}
sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) {
    return Owner(vfs)->Real();
}

// The open flags say what a file is for. Temporary databases and statement journals carry none of
// these bits, so their writes do not move the crash point.
constexpr int kWatchedFiles = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL;

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    CrashFile* self = Self(file);
    self->owner = Owner(vfs);
    self->counted = (flags & kWatchedFiles) != 0;
    const int rc = RealVfs(vfs)->xOpen(RealVfs(vfs), name, self->Real(), flags, outFlags);
    // SQLite calls xClose only when pMethods is set, so set it only on an open real file.
    self->base.pMethods = self->Real()->pMethods ? &kMethods : nullptr;
    return rc;
}

// The rest of the VFS is the default one, called with its own object.
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    // Deletes are not counted, so removing a journal file does not advance the crash point.
    return RealVfs(vfs)->xDelete(RealVfs(vfs), name, syncDir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return RealVfs(vfs)->xAccess(RealVfs(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealVfs(vfs)->xFullPathname(RealVfs(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return RealVfs(vfs)->xDlOpen(RealVfs(vfs), name);
}
void DlError(sqlite3_vfs* vfs, int size, char* out) {
    RealVfs(vfs)->xDlError(RealVfs(vfs), size, out);
}
// A function that returns a function pointer: the symbol looked up in the loaded library.
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
    return RealVfs(vfs)->xDlSym(RealVfs(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) {
    RealVfs(vfs)->xDlClose(RealVfs(vfs), handle);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xRandomness(RealVfs(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return RealVfs(vfs)->xSleep(RealVfs(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
    return RealVfs(vfs)->xCurrentTime(RealVfs(vfs), out);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xGetLastError(RealVfs(vfs), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return RealVfs(vfs)->xCurrentTimeInt64(RealVfs(vfs), out);
}

}  // namespace

// A null name asks SQLite for its default VFS, which must be looked up first because the sizes
// below come from it.
CrashVfs::CrashVfs(int crashAt) : real_(sqlite3_vfs_find(nullptr)), crashAt_(crashAt) {
    char name[64];
    // The object's own address makes the name unique among the instances alive in this process.
    std::snprintf(name, sizeof name, "ember-crash-%p", static_cast<void*>(this));
    name_ = name;
    // Version 2 adds xCurrentTimeInt64; the system-call hooks of version 3 are not offered.
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes per open file, enough for both objects: if CrashFile takes
    // 24 and the real file 120, it sets aside 144.
    vfs_.szOsFile = static_cast<int>(sizeof(CrashFile)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    // SQLite keeps this pointer, so name_ must not change while the VFS is registered.
    vfs_.zName = name_.c_str();
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    vfs_.xAccess = Access;
    vfs_.xFullPathname = FullPathname;
    vfs_.xDlOpen = DlOpen;
    vfs_.xDlError = DlError;
    vfs_.xDlSym = DlSym;
    vfs_.xDlClose = DlClose;
    vfs_.xRandomness = Randomness;
    vfs_.xSleep = Sleep;
    vfs_.xCurrentTime = CurrentTime;
    vfs_.xGetLastError = GetLastError;
    vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 0 leaves the default VFS as it was; only connections opened with Name() are counted.
    sqlite3_vfs_register(&vfs_, 0);
}

// Connections opened through this VFS must be closed first, since they still use vfs_ and their
// files point back to this object.
CrashVfs::~CrashVfs() {
    sqlite3_vfs_unregister(&vfs_);
}

void CrashVfs::Count() {
    // The count starts at 0 and is raised before the comparison, so crashAt 1 stops at the first
    // operation, while 0 or a negative number is not reached by counting up.
    if (++count_ == crashAt_) std::_Exit(kStoreCrashExitCode);  // no flushing, no exit handlers
}

}  // namespace ember::detail
