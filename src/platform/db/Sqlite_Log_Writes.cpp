#include "platform/db/Sqlite_Log_Writes.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <vector>

// A commit in write-ahead-log mode appends each page it changed to the log
// as a frame: a 24-byte header, then the page, each a write of its own. A
// posting changes some twenty-five pages, so fifty system calls a commit went
// to copying a hundred kilobytes, more than the pages' own work. This layer
// sits over the system's: it holds a log's consecutive writes back and hands
// them over as one. Nothing else changes: every other file goes straight
// through, and a log's held bytes are written before the log is synced (so a
// durable commit is as durable as before, and a failed write fails the
// commit), read, sized, cut or closed, and before its database's shared
// index is fenced, which is where a commit is made visible to other
// connections (they read a frame only once the index's header says the
// commit is there, and that header is written behind the fence).

namespace {

// The most a log holds back before it writes (a bulk commit's pages go in
// pieces of this size), and the most handed to the system layer in one
// write: it takes less than 128 KB a call.
constexpr size_t kMostHeld = size_t(1) << 20;
constexpr size_t kMostWritten = size_t(124) << 10;

sqlite3_vfs* g_system = nullptr;
sqlite3_vfs g_layer;

struct File {
    sqlite3_file base;            // what SQLite holds: our methods
    sqlite3_file* system;         // the system layer's file, in the same allocation
    const char* name = nullptr;   // a database: the name SQLite opened it by (its key)
    File* log = nullptr;          // a database: its open log
    File* database = nullptr;     // a log: its database's file (only such a log holds back)
    std::unique_ptr<std::vector<char>> held;  // that log's bytes not yet written
    sqlite3_int64 heldAt = 0;                 // where they go
};
static_assert(std::is_standard_layout_v<File>, "SQLite sees a File as its first member");

constexpr int kSystemAt = int((sizeof(File) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                              alignof(std::max_align_t));

// The databases open in this process, by the name pointer SQLite opened each
// with: a log is opened by a name from the same allocation, which leads back
// to it, so a log finds its own connection's database file.
std::mutex g_mutex;
std::unordered_map<const char*, File*> g_databases;

File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* System(sqlite3_file* f) { return Of(f)->system; }
const sqlite3_io_methods* Methods(sqlite3_file* f) { return System(f)->pMethods; }

int Write_Held(File* f) {
    if (!f->held || f->held->empty()) return SQLITE_OK;
    std::vector<char>& h = *f->held;
    int rc = SQLITE_OK;
    for (size_t done = 0; done < h.size() && rc == SQLITE_OK; done += kMostWritten) {
        const size_t n = std::min(kMostWritten, h.size() - done);
        rc = f->system->pMethods->xWrite(f->system, h.data() + done, static_cast<int>(n),
                                         f->heldAt + static_cast<sqlite3_int64>(done));
    }
    h.clear();
    return rc;
}

int Close(sqlite3_file* p) {
    File* f = Of(p);
    const int rc = Write_Held(f);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (f->database) f->database->log = nullptr;
        if (f->name) {
            const auto it = g_databases.find(f->name);
            if (it != g_databases.end() && it->second == f) g_databases.erase(it);
            if (f->log) f->log->database = nullptr;
        }
    }
    const int closed = f->system->pMethods->xClose(f->system);
    f->~File();
    return rc != SQLITE_OK ? rc : closed;
}

int Read(sqlite3_file* p, void* data, int n, sqlite3_int64 at) {
    if (const int rc = Write_Held(Of(p))) return rc;
    return Methods(p)->xRead(System(p), data, n, at);
}

int Write(sqlite3_file* p, const void* data, int n, sqlite3_int64 at) {
    File* f = Of(p);
    if (!f->database) return Methods(p)->xWrite(f->system, data, n, at);
    std::vector<char>& h = *f->held;
    const size_t count = static_cast<size_t>(n);
    if (!h.empty() && at == f->heldAt + static_cast<sqlite3_int64>(h.size()) && h.size() + count <= kMostHeld) {
        h.insert(h.end(), static_cast<const char*>(data), static_cast<const char*>(data) + count);
        return SQLITE_OK;
    }
    // Not the next byte (a header rewritten, a frame overwritten): what is
    // held goes first, so the file sees the writes in their order.
    if (const int rc = Write_Held(f)) return rc;
    if (count >= kMostWritten) return Methods(p)->xWrite(f->system, data, n, at);
    h.assign(static_cast<const char*>(data), static_cast<const char*>(data) + count);
    f->heldAt = at;
    return SQLITE_OK;
}

int Truncate(sqlite3_file* p, sqlite3_int64 size) {
    if (const int rc = Write_Held(Of(p))) return rc;
    return Methods(p)->xTruncate(System(p), size);
}

int Sync(sqlite3_file* p, int flags) {
    if (const int rc = Write_Held(Of(p))) return rc;
    return Methods(p)->xSync(System(p), flags);
}

int File_Size(sqlite3_file* p, sqlite3_int64* size) {
    if (const int rc = Write_Held(Of(p))) return rc;
    return Methods(p)->xFileSize(System(p), size);
}

int Lock(sqlite3_file* p, int level) { return Methods(p)->xLock(System(p), level); }
int Unlock(sqlite3_file* p, int level) { return Methods(p)->xUnlock(System(p), level); }
int Check_Reserved_Lock(sqlite3_file* p, int* out) { return Methods(p)->xCheckReservedLock(System(p), out); }

int File_Control(sqlite3_file* p, int op, void* arg) {
    if (const int rc = Write_Held(Of(p))) return rc;
    return Methods(p)->xFileControl(System(p), op, arg);
}

int Sector_Size(sqlite3_file* p) { return Methods(p)->xSectorSize(System(p)); }
int Device_Characteristics(sqlite3_file* p) { return Methods(p)->xDeviceCharacteristics(System(p)); }

int Shm_Map(sqlite3_file* p, int page, int size, int extend, void volatile** out) {
    return Methods(p)->xShmMap(System(p), page, size, extend, out);
}
int Shm_Lock(sqlite3_file* p, int offset, int n, int flags) { return Methods(p)->xShmLock(System(p), offset, n, flags); }

// The fence behind which a commit's header is written to the shared index:
// the commit's frames must be in the log file before it.
void Shm_Barrier(sqlite3_file* p) {
    File* f = Of(p);
    if (f->log && Write_Held(f->log) != SQLITE_OK) {
        // Only reachable where the log is not synced at each commit (a
        // durable commit writes its frames at the sync and fails there).
        // The header that follows would point other connections at frames
        // the file does not hold, and SQLite gives a fence no way to fail.
        std::fprintf(stderr, "orvelle: the database's log could not be written; stopping before the database is damaged\n");
        std::abort();
    }
    Methods(p)->xShmBarrier(System(p));
}
int Shm_Unmap(sqlite3_file* p, int deleteFlag) { return Methods(p)->xShmUnmap(System(p), deleteFlag); }

int Fetch(sqlite3_file* p, sqlite3_int64 at, int n, void** out) {
    if (const int rc = Write_Held(Of(p))) return rc;
    return Methods(p)->xFetch(System(p), at, n, out);
}
int Unfetch(sqlite3_file* p, sqlite3_int64 at, void* page) { return Methods(p)->xUnfetch(System(p), at, page); }

// One table for each version of the system layer's methods, so that SQLite
// asks ours for no more than the system's file can do.
constexpr sqlite3_io_methods Methods_Of_Version(int version) {
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = Close;
    m.xRead = Read;
    m.xWrite = Write;
    m.xTruncate = Truncate;
    m.xSync = Sync;
    m.xFileSize = File_Size;
    m.xLock = Lock;
    m.xUnlock = Unlock;
    m.xCheckReservedLock = Check_Reserved_Lock;
    m.xFileControl = File_Control;
    m.xSectorSize = Sector_Size;
    m.xDeviceCharacteristics = Device_Characteristics;
    if (version >= 2) {
        m.xShmMap = Shm_Map;
        m.xShmLock = Shm_Lock;
        m.xShmBarrier = Shm_Barrier;
        m.xShmUnmap = Shm_Unmap;
    }
    if (version >= 3) {
        m.xFetch = Fetch;
        m.xUnfetch = Unfetch;
    }
    return m;
}
const sqlite3_io_methods kMethods[3] = {Methods_Of_Version(1), Methods_Of_Version(2), Methods_Of_Version(3)};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* p, int flags, int* outFlags) {
    File* f = new (p) File();
    f->system = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(p) + kSystemAt);
    std::memset(f->system, 0, static_cast<size_t>(g_system->szOsFile));
    const int rc = g_system->xOpen(g_system, name, f->system, flags, outFlags);
    if (rc != SQLITE_OK || !f->system->pMethods) {
        if (f->system->pMethods) f->system->pMethods->xClose(f->system);
        f->~File();
        p->pMethods = nullptr;
        return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
    }
    p->pMethods = &kMethods[std::clamp(f->system->pMethods->iVersion, 1, 3) - 1];
    if (!name) return SQLITE_OK;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (flags & SQLITE_OPEN_MAIN_DB) {
        f->name = name;
        g_databases[name] = f;
    } else if (flags & SQLITE_OPEN_WAL) {
        const auto it = g_databases.find(sqlite3_filename_database(name));
        if (it != g_databases.end() && !it->second->log) {
            f->database = it->second;
            it->second->log = f;
            f->held = std::make_unique<std::vector<char>>();
            f->held->reserve(size_t(256) << 10);
        }
    }
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_system->xDelete(g_system, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_system->xAccess(g_system, name, flags, out); }
int Full_Pathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return g_system->xFullPathname(g_system, name, n, out);
}
void* Dl_Open(sqlite3_vfs*, const char* name) { return g_system->xDlOpen(g_system, name); }
void Dl_Error(sqlite3_vfs*, int n, char* out) { g_system->xDlError(g_system, n, out); }
void (*Dl_Sym(sqlite3_vfs*, void* h, const char* sym))(void) { return g_system->xDlSym(g_system, h, sym); }
void Dl_Close(sqlite3_vfs*, void* h) { g_system->xDlClose(g_system, h); }
int Randomness(sqlite3_vfs*, int n, char* out) { return g_system->xRandomness(g_system, n, out); }
int Sleep(sqlite3_vfs*, int micros) { return g_system->xSleep(g_system, micros); }
int Current_Time(sqlite3_vfs*, double* out) { return g_system->xCurrentTime(g_system, out); }
int Get_Last_Error(sqlite3_vfs*, int n, char* out) {
    return g_system->xGetLastError ? g_system->xGetLastError(g_system, n, out) : 0;
}
int Current_Time_Int64(sqlite3_vfs*, sqlite3_int64* out) { return g_system->xCurrentTimeInt64(g_system, out); }
int Set_System_Call(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return g_system->xSetSystemCall(g_system, name, call);
}
sqlite3_syscall_ptr Get_System_Call(sqlite3_vfs*, const char* name) { return g_system->xGetSystemCall(g_system, name); }
const char* Next_System_Call(sqlite3_vfs*, const char* name) { return g_system->xNextSystemCall(g_system, name); }

}  // namespace

namespace orv::db {

void Gather_Sqlite_Log_Writes() {
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        // Only over a layer that speaks every version this one forwards.
        if (!system || system->iVersion < 3 || g_system) return;
        g_system = system;
        g_layer = sqlite3_vfs{};
        g_layer.iVersion = 3;
        g_layer.szOsFile = kSystemAt + system->szOsFile;
        g_layer.mxPathname = system->mxPathname;
        g_layer.zName = "orvelle-gathered-log";
        g_layer.xOpen = Open;
        g_layer.xDelete = Delete;
        g_layer.xAccess = Access;
        g_layer.xFullPathname = Full_Pathname;
        g_layer.xDlOpen = Dl_Open;
        g_layer.xDlError = Dl_Error;
        g_layer.xDlSym = Dl_Sym;
        g_layer.xDlClose = Dl_Close;
        g_layer.xRandomness = Randomness;
        g_layer.xSleep = Sleep;
        g_layer.xCurrentTime = Current_Time;
        g_layer.xGetLastError = Get_Last_Error;
        g_layer.xCurrentTimeInt64 = Current_Time_Int64;
        g_layer.xSetSystemCall = Set_System_Call;
        g_layer.xGetSystemCall = Get_System_Call;
        g_layer.xNextSystemCall = Next_System_Call;
        sqlite3_vfs_register(&g_layer, 1);
    });
}

}  // namespace orv::db
