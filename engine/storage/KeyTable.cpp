/*
 * Reads the table of keys and sorts out which of its rows can be believed. `readRows` steps
 * through the table by name, `valueAt` turns a row into a value, and `isWhole` then checks the
 * row's kind and compares its stored sum with what `sumOf` gives for the name and value just read.
 * The smaller functions wrap the SQLite calls and put handles into owners that close them. No
 * state is kept here between calls; connection and map belong to the caller.
 */
#include "engine/storage/KeyTable.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace engine::keys {
namespace {

constexpr int kBusyMilliseconds = 200;
// A damaged stretch stops a reading, so the rows beyond it are read from the other end.
using Readings = const char* const[2];
// `name` is the primary key of a table WITHOUT ROWID, so SQLite walks the table itself in either
// order and hands out rows before it meets the damage. A sort would have to read the whole table
// first.
constexpr Readings kReadings = {"SELECT name, kind, value FROM keys ORDER BY name",
                                "SELECT name, kind, value FROM keys ORDER BY name DESC"};
constexpr Readings kSummedReadings = {"SELECT name, kind, value, sum FROM keys ORDER BY name",
                                      "SELECT name, kind, value, sum FROM keys ORDER BY name DESC"};
// The place of `sum` in kSummedReadings. A row of kReadings has just three columns, which is how
// `isWhole` tells that there is no sum to compare.
constexpr int kSumColumn = 3;
// 64-bit FNV-1a.
constexpr std::uint64_t kSumBasis = 0xcbf29ce484222325;
constexpr std::uint64_t kSumPrime = 0x100000001b3;

// Whether the row holds a name, a kind that the game knows and a value of that kind.
bool holdsItsKind(sqlite3_stmt* row) {
    const bool named = sqlite3_column_type(row, 0) == SQLITE_TEXT;
    const bool kindKnown = sqlite3_column_type(row, 1) == SQLITE_INTEGER;
    const int valueType = sqlite3_column_type(row, 2);
    if (!named || !kindKnown) return false;
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    switch (sqlite3_column_int64(row, 1)) {
        case kBool: return valueType == SQLITE_INTEGER && (number == 0 || number == 1);
        // A number beyond the range of int is refused here, as `valueAt` would cut it: 4294967301
        // would come out as 5.
        case kInt: return valueType == SQLITE_INTEGER && number == static_cast<int>(number);
        case kText: return valueType == SQLITE_TEXT;
        default: return false;
    }
}

// Whether the row is one that the game wrote: of its kind and, where the table keeps sums, with
// the sum of what it holds.
bool isWhole(sqlite3_stmt* row, const std::string& name, const Value& value) {
    if (!holdsItsKind(row)) return false;
    if (sqlite3_column_count(row) <= kSumColumn) return true;
    // A row that a store without sums held when it took them on is summed as it is next written.
    if (sqlite3_column_type(row, kSumColumn) == SQLITE_NULL) return true;
    return sqlite3_column_type(row, kSumColumn) == SQLITE_INTEGER &&
           sqlite3_column_int64(row, kSumColumn) == sumOf(name, value);
}

// Runs before the row is checked, so it has to give something for an unknown kind as well. That
// comes out as text, and `isWhole` then turns the row down.
Value valueAt(sqlite3_stmt* row) {
    switch (sqlite3_column_int(row, 1)) {
        case kBool: return sqlite3_column_int(row, 2) != 0;
        case kInt: return sqlite3_column_int(row, 2);
        default: return textAt(row, 2);
    }
}

}  // namespace

// Sums the name, a zero byte, the digit of the kind and the value as text: the key "a" with the
// int 12 gives 'a', 0, '1', '1', '2'. The digit keeps `true` and 1 apart. A change to this layout
// makes the sums in existing stores fail, and their rows with them.
sqlite3_int64 sumOf(const std::string& name, const Value& value) {
    std::string bytes = name;
    bytes += '\0';
    bytes += static_cast<char>('0' + value.index());
    if (const auto* text = std::get_if<std::string>(&value)) {
        bytes += *text;
    } else {
        const int* number = std::get_if<int>(&value);
        bytes += std::to_string(number ? *number : std::get<bool>(value));
    }
    std::uint64_t sum = kSumBasis;
    for (const unsigned char byte : bytes) sum = (sum ^ byte) * kSumPrime;
    return static_cast<sqlite3_int64>(sum);
}

bool hasSums(sqlite3* database) {
    return prepare(database, "SELECT sum FROM keys LIMIT 0") != nullptr;
}

// The owner takes the handle before the result is looked at, since SQLite can give one that needs
// closing even when the opening fails.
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

// The text is asked for before its length, so that the length is that of the UTF-8 form. A NULL
// reads as an empty string.
std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::string untouchedUri(const std::string& path) {
    std::string uri = "file:";
    // Each byte is escaped, so a '?' or '#' in the path cannot end it early: "a?b" becomes
    // "file:%61%3F%62?immutable=1". The opening needs SQLITE_OPEN_URI for this to be understood.
    for (unsigned char character : path) uri += format("%%%02X", character);
    return uri + "?immutable=1";
}

bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

// With rows a to e and an unreadable c, the first reading gives a and b, the second e and d.
// `values` should come in empty, since a name that is already there ends the second reading.
int readRows(sqlite3* database, Values& values) {
    int failure = SQLITE_OK;
    const Readings& readings = hasSums(database) ? kSummedReadings : kReadings;
    for (const char* reading : readings) {
        const Statement query = prepare(database, reading);
        if (!query) return failure == SQLITE_OK ? sqlite3_errcode(database) : failure;
        sqlite3_stmt* row = query.get();
        int result;
        while ((result = sqlite3_step(row)) == SQLITE_ROW) {
            std::string name = textAt(row, 0);
            Value value = valueAt(row);
            if (!isWhole(row, name, value)) {
                // A bad row is left out without ending the reading, but the failure is remembered
                // for the caller.
                failure = SQLITE_CORRUPT;
                continue;
            }
            if (reading != readings[0] && values.contains(name)) break;
            values[std::move(name)] = std::move(value);
        }
        // SQLITE_ROW is left here only by the `break` above, where the two readings have met.
        if (result == SQLITE_DONE || result == SQLITE_ROW) return failure;
        failure = result;
    }
    return failure;
}

}  // namespace engine::keys
