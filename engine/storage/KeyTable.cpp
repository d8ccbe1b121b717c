#include "engine/storage/KeyTable.h"

#include "engine/core/Log.h"

namespace engine::keys {
namespace {

constexpr int kBusyMilliseconds = 200;
// A damaged stretch stops a reading, so the rows beyond it are read from the other end.
constexpr const char* kReadings[] = {"SELECT name, kind, value FROM keys ORDER BY name",
                                     "SELECT name, kind, value FROM keys ORDER BY name DESC"};

// Whether the row is one that the game could have written: a name, a kind that it knows and a
// value of that kind.
bool isWhole(sqlite3_stmt* row) {
    const bool named = sqlite3_column_type(row, 0) == SQLITE_TEXT;
    const bool kindKnown = sqlite3_column_type(row, 1) == SQLITE_INTEGER;
    const int valueType = sqlite3_column_type(row, 2);
    if (!named || !kindKnown) return false;
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    switch (sqlite3_column_int64(row, 1)) {
        case kBool: return valueType == SQLITE_INTEGER && (number == 0 || number == 1);
        case kInt: return valueType == SQLITE_INTEGER && number == static_cast<int>(number);
        case kText: return valueType == SQLITE_TEXT;
        default: return false;
    }
}

Value valueAt(sqlite3_stmt* row) {
    switch (sqlite3_column_int(row, 1)) {
        case kBool: return sqlite3_column_int(row, 2) != 0;
        case kInt: return sqlite3_column_int(row, 2);
        default: return textAt(row, 2);
    }
}

}  // namespace

int connect(Database& database, const std::string& name, int flags, const char* vfs) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, vfs);
    database.reset(opened);
    if (result == SQLITE_OK) sqlite3_busy_timeout(opened, kBusyMilliseconds);
    return result;
}

Statement prepare(sqlite3* database, const char* text) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, text, -1, &statement, nullptr);
    return Statement(statement);
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::string untouchedUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char character : path) uri += format("%%%02X", character);
    return uri + "?immutable=1";
}

bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

int readRows(sqlite3* database, Values& values) {
    int failure = SQLITE_OK;
    for (const char* reading : kReadings) {
        const Statement query = prepare(database, reading);
        if (!query) return failure == SQLITE_OK ? sqlite3_errcode(database) : failure;
        sqlite3_stmt* row = query.get();
        int result;
        while ((result = sqlite3_step(row)) == SQLITE_ROW) {
            if (!isWhole(row)) {
                failure = SQLITE_CORRUPT;
                continue;
            }
            std::string name = textAt(row, 0);
            if (reading != kReadings[0] && values.contains(name)) break;
            values[std::move(name)] = valueAt(row);
        }
        if (result == SQLITE_DONE || result == SQLITE_ROW) return failure;
        failure = result;
    }
    return failure;
}

}  // namespace engine::keys
