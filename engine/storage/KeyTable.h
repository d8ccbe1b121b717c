// How the keys lie in SQLite: a table of a name, a kind, a value and a sum for each key. SQLite
// checks its pages and the links between them but not what a row holds, so the sum shows a flipped
// bit there. A store made before the sums takes them as it is opened.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/storage/Keys.h"

namespace engine::keys {

using Values = std::unordered_map<std::string, Value>;

// The table is the first thing made in a new store.
constexpr const char* kMakeTable =
    "CREATE TABLE IF NOT EXISTS keys (name TEXT PRIMARY KEY, kind INTEGER, value, sum INTEGER) "
    "WITHOUT ROWID";

struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

// As stored in the column `kind`; the order is that of Value's alternatives.
enum Kind { kBool, kInt, kText };

// What is kept in the column `sum` for a key.
sqlite3_int64 sumOf(const std::string& name, const Value& value);
bool hasSums(sqlite3* database);

int connect(Database& database, const std::string& name, int flags, const char* vfs = nullptr);
Statement prepare(sqlite3* database, const char* text);
std::string textAt(sqlite3_stmt* row, int column);
// The address under which SQLite reads a file without creating anything beside it.
std::string untouchedUri(const std::string& path);
bool meansDamage(int result);

// Reads every row that it can: from the first name on, and from the last back to where that
// stopped. Gives SQLITE_OK when nothing was passed over, or else what was in the way.
int readRows(sqlite3* database, Values& values);

}  // namespace engine::keys
