#include "engine/storage/KeySalvage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine::keys {
namespace {

// SQLite keeps these beside the store: its log of the newest changes, and the log's index.
constexpr const char* kLogEnding = "-wal";
constexpr const char* kIndexEnding = "-shm";
constexpr const char* kFilledFiles = "filled";
// SQLite reads what a cut store lacks as zeros. Read once with each of these in their place, a
// row that rests on none of the missing bytes reads the same, and one that does, not.
constexpr char kFills[] = {'\0', '\xff'};

// SQLite's own files, but the store's missing bytes read as `fill`.
struct Filler {
    sqlite3_vfs vfs;
    sqlite3_vfs* own;
    const sqlite3_io_methods* ownMethods = nullptr;
    sqlite3_io_methods methods{};
    char fill = 0;
};

Filler& filler();

int readFilled(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    const Filler& files = filler();
    const int result = files.ownMethods->xRead(file, buffer, amount, offset);
    if (result != SQLITE_IOERR_SHORT_READ) return result;
    sqlite3_int64 size = 0;
    files.ownMethods->xFileSize(file, &size);
    const sqlite3_int64 found = std::clamp<sqlite3_int64>(size - offset, 0, amount);
    std::memset(static_cast<char*>(buffer) + found, files.fill, amount - found);
    return result;
}

int openFilled(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    Filler& files = filler();
    const int result = files.own->xOpen(files.own, name, file, flags, outFlags);
    if (result == SQLITE_OK && file->pMethods && (flags & SQLITE_OPEN_MAIN_DB)) {
        files.ownMethods = file->pMethods;
        files.methods = *file->pMethods;
        files.methods.xRead = readFilled;
        file->pMethods = &files.methods;
    }
    return result;
}

Filler& filler() {
    static Filler* files = [] {
        sqlite3_vfs* own = sqlite3_vfs_find(nullptr);
        auto* made = new Filler{*own, own};
        made->vfs.zName = kFilledFiles;
        made->vfs.xOpen = openFilled;
        sqlite3_vfs_register(&made->vfs, 0);
        return made;
    }();
    return *files;
}

bool holdsBytes(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}

// SQLite's own check of every page and every link between them.
int checkPages(sqlite3* database) {
    const Statement query = prepare(database, "PRAGMA integrity_check");
    if (!query) return sqlite3_errcode(database);
    const int result = sqlite3_step(query.get());
    if (result != SQLITE_ROW) return result;
    return textAt(query.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

bool isEmpty(sqlite3* database) {
    const Statement query = prepare(database, "SELECT 1 FROM sqlite_schema");
    return query && sqlite3_step(query.get()) == SQLITE_DONE;
}

// Reads the store, and its log when there is one, with the bytes that it lacks as `fill`.
int readWith(char fill, const std::string& path, bool logged, Values& values) {
    filler().fill = fill;
    // Without a log to read, nothing needs to be made beside the store.
    Database database;
    int result = connect(database, logged ? path : untouchedUri(path),
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, kFilledFiles);
    if (result != SQLITE_OK) return result;
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    result = checkPages(database.get());
    // For the reading SQLite then lets pages that are missing altogether be missing, and fails
    // only what needs them, rather than all.
    sqlite3_exec(database.get(), "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    const int read = readRows(database.get(), values);
    if (result == SQLITE_OK) result = read;
    // One that was stopped before it had its table.
    if (result == SQLITE_ERROR && isEmpty(database.get())) return SQLITE_OK;
    return result;
}

}  // namespace

int inspect(const std::string& path, Values& values) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return files::exists(path) ? SQLITE_CANTOPEN : SQLITE_OK;
    const bool logged = holdsBytes(path + kLogEnding);
    // SQLite takes a store of one byte for a new one, and drops the log of one without a page.
    if (size <= 1) return size == 0 && !logged ? SQLITE_OK : SQLITE_CORRUPT;

    // The first reading is SQLite's own, and tells whether the store can be read at all.
    Values readings[std::size(kFills)];
    int result = readWith(kFills[0], path, logged, readings[0]);
    const bool same = readWith(kFills[1], path, logged, readings[1]) == result;
    std::erase_if(readings[0], [&](const auto& row) {
        const auto other = readings[1].find(row.first);
        return other == readings[1].end() || other->second != row.second;
    });
    if (result == SQLITE_OK && (!same || readings[0].size() != readings[1].size())) {
        result = SQLITE_CORRUPT;
    }
    values = std::move(readings[0]);
    return result;
}

bool setAside(const std::string& path, std::size_t readable) {
    const auto aside = files::moveAside(path, {kLogEnding});
    if (!aside) {
        logLine(
            "%s is damaged and cannot be set aside: %s; %zu keys could be read, and changes "
            "will not be saved",
            path.c_str(), std::strerror(errno), readable);
        return false;
    }
    std::error_code ignored;
    std::filesystem::remove(path + kIndexEnding, ignored);
    logLine("%s is damaged and was set aside as %s; %zu keys could still be read", path.c_str(),
            aside->c_str(), readable);
    return true;
}

}  // namespace engine::keys
