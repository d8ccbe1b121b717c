// A sitting is marked in the store itself as it begins, and the mark is cleared as the game exits.
// While it runs, SQLite's log beside the store always holds frames, since the log only begins again
// from its start and is removed only as the store closes. So a mark with no log beside it tells
// that the log of a sitting that was never closed is gone, and its changes with it.
#pragma once

#include <sqlite3.h>

#include <string>

namespace engine::keys {

// For a store opened to be written: logs it when the log of the last sitting is gone (`hadLog` is
// whether it held frames before the store was opened), and marks this one under way.
void beginSitting(sqlite3* database, const std::string& path, bool hadLog);
// As the store is closed. Where the mark cannot be cleared, the log stays beside the store, so that
// the next start finds it.
void endSitting(sqlite3* database);

}  // namespace engine::keys
