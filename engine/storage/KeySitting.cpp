#include "engine/storage/KeySitting.h"

#include "engine/core/Log.h"
#include "engine/storage/KeyTable.h"

namespace engine::keys {
namespace {

// A table of its own, which the game's keys never read, with a row while a sitting is under way.
constexpr const char* kMark =
    "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS sitting (underway INTEGER); DELETE FROM sitting; "
    "INSERT INTO sitting VALUES (1); COMMIT";
constexpr const char* kUnderway = "SELECT 1 FROM sitting";
constexpr const char* kClear = "DELETE FROM sitting";

int run(sqlite3* database, const char* statements) {
    return sqlite3_exec(database, statements, nullptr, nullptr, nullptr);
}

bool underway(sqlite3* database) {
    // A store from before the mark has no table for it.
    const Statement query = prepare(database, kUnderway);
    return query && sqlite3_step(query.get()) == SQLITE_ROW;
}

}  // namespace

void beginSitting(sqlite3* database, const std::string& path, bool hadLog) {
    if (!hadLog && underway(database)) {
        logLine(
            "%s lost the log of a sitting that was not closed, so the keys are as of an older "
            "state",
            path.c_str());
    }
    if (run(database, kMark) != SQLITE_OK) {
        run(database, "ROLLBACK");
        return;
    }
    // The mark goes into the store itself; the log keeps its frames until it begins again.
    sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void endSitting(sqlite3* database) {
    if (underway(database) && run(database, kClear) != SQLITE_OK) {
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
}

}  // namespace engine::keys
