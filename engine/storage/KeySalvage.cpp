#include "engine/storage/KeySalvage.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyLog.h"

namespace engine::keys {
namespace {

// SQLite keeps these beside the store: its log of the newest changes, and the log's index.
constexpr const char* kLogEnding = "-wal";
constexpr const char* kIndexEnding = "-shm";
constexpr const char* kFilledFiles = "filled";
// SQLite reads what a cut store lacks as zeros. Read once with each of these in their place, a
// row that rests on none of the missing bytes reads the same, and one that does, not.
constexpr char kFills[] = {'\0', '\xff'};

// Where SQLite's header keeps the page size, the kind of journal, and the number of pages.
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kJournalAt = 18;
constexpr std::size_t kPagesAt = 28;
constexpr char kRollbackJournal = 1;
constexpr char kLogJournal = 2;
constexpr int kSmallestPage = 512;
constexpr int kLargestPage = 65536;
constexpr int kUsualPage = 4096;

// SQLite's own files, but the store's missing bytes read as `fill`, and its first page, when one
// is given, as `firstPage`.
struct Filler {
    sqlite3_vfs vfs;
    sqlite3_vfs* own;
    const sqlite3_io_methods* ownMethods = nullptr;
    sqlite3_io_methods methods{};
    char fill = 0;
    std::string firstPage;
};

Filler& filler();

int readFilled(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    const Filler& files = filler();
    if (offset + amount <= std::ssize(files.firstPage)) {
        std::memcpy(buffer, files.firstPage.data() + offset, amount);
        return SQLITE_OK;
    }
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
        auto* made = new Filler{*own, own, nullptr, {}, 0, {}};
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

int openReading(Database& database, const std::string& path, bool logged) {
    // Without a log to read, nothing needs to be made beside the store.
    const int result = connect(database, logged ? path : untouchedUri(path),
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, kFilledFiles);
    if (result == SQLITE_OK) {
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    return result;
}

// SQLite then lets pages that are missing altogether be missing, and fails only what needs them,
// rather than all.
int readDespiteDamage(sqlite3* database, Values& values) {
    sqlite3_exec(database, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    return readRows(database, values);
}

// The page size that the header gives, when it is one that SQLite could have written.
int pageSizeOf(const std::string& path) {
    unsigned char header[kPageSizeAt + 2] = {};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    const int size = header[kPageSizeAt] << 8 | header[kPageSizeAt + 1];
    if (size == 1) return kLargestPage;
    return size >= kSmallestPage && std::has_single_bit(static_cast<unsigned>(size)) ? size
                                                                                     : kUsualPage;
}

// Page 1 of a new store, made as the game makes one, which tells SQLite to count the pages from
// the file's size.
std::string freshFirstPage(int pageSize, bool logged) {
    Database made;
    connect(made, ":memory:", SQLITE_OPEN_READWRITE);
    const std::string setUp = format("PRAGMA page_size = %d; %s", pageSize, kMakeTable);
    sqlite3_exec(made.get(), setUp.c_str(), nullptr, nullptr, nullptr);
    sqlite3_int64 size = 0;
    unsigned char* image = sqlite3_serialize(made.get(), "main", &size, 0);
    std::string page(reinterpret_cast<const char*>(image), std::min<sqlite3_int64>(size, pageSize));
    sqlite3_free(image);
    if (std::ssize(page) < pageSize) return "";
    page[kJournalAt] = page[kJournalAt + 1] = logged ? kLogJournal : kRollbackJournal;
    std::fill_n(page.begin() + kPagesAt, 4, '\0');
    return page;
}

// Page 1 holds the header and the list of tables, but no key. The table is the first thing made
// in a new store, so it begins on page 2, and its rows can be read whatever page 1 holds now.
void readPastFirstPage(const std::string& path, bool logged, Values& values) {
    filler().firstPage = freshFirstPage(pageSizeOf(path), logged);
    if (Database database; openReading(database, path, logged) == SQLITE_OK) {
        Values found;
        readDespiteDamage(database.get(), found);
        values.merge(found);
    }
    filler().firstPage.clear();
}

// Reads the store, and its log when there is one, with the bytes that it lacks as `fill`.
int readWith(char fill, const std::string& path, bool logged, Values& values) {
    filler().fill = fill;
    Database database;
    int result = openReading(database, path, logged);
    if (result != SQLITE_OK) return result;
    result = checkPages(database.get());
    const int read = readDespiteDamage(database.get(), values);
    if (result == SQLITE_OK) result = read;
    // One that was stopped before it had its table.
    if (result == SQLITE_ERROR && isEmpty(database.get())) return SQLITE_OK;
    if (meansDamage(result)) readPastFirstPage(path, logged, values);
    return result;
}

}  // namespace

int inspect(const std::string& path, Values& values) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return files::exists(path) ? SQLITE_CANTOPEN : SQLITE_OK;
    const bool logged = hasLog(path);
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

bool hasLog(const std::string& path) {
    return holdsBytes(path + kLogEnding);
}

Values salvageAgain(const std::string& path) {
    Values values;
    const auto kept = files::lastMovedAside(path, {kLogEnding});
    if (!kept) return values;
    readKept(*kept, values);
    // What SQLite made beside the kept copy to read its log.
    std::error_code ignored;
    std::filesystem::remove(*kept + kIndexEnding, ignored);
    logLine(
        "%s holds no keys, so they come again from %s, which was set aside; %zu keys could "
        "still be read",
        path.c_str(), kept->c_str(), values.size());
    return values;
}

}  // namespace engine::keys
