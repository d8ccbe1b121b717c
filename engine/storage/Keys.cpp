#include "engine/storage/Keys.h"

#include <sqlite3.h>

#include <memory>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Transaction.h"

namespace engine::keys {
namespace {

constexpr int kBusyMilliseconds = 200;
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS keys (name TEXT PRIMARY KEY, kind INTEGER, value) WITHOUT ROWID";
// A full disk has no room for the index of SQLite's log, and the log may hold the newest values.
constexpr const char* kWithoutSharedMemory = "PRAGMA locking_mode = EXCLUSIVE";

// As stored in the column `kind`; the order is that of Value's alternatives.
enum Kind { kBool, kInt, kText };

using Database = std::unique_ptr<sqlite3, decltype([](sqlite3* db) { sqlite3_close_v2(db); })>;
using Statement =
    std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* sql) { sqlite3_finalize(sql); })>;

Statement prepare(sqlite3* database, const char* text) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, text, -1, &statement, nullptr);
    return Statement(statement);
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Value valueAt(sqlite3_stmt* row, int column, int kind) {
    switch (kind) {
        case kBool: return sqlite3_column_int(row, column) != 0;
        case kInt: return sqlite3_column_int(row, column);
        default: return textAt(row, column);
    }
}

void bindValue(sqlite3_stmt* statement, int place, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    } else {
        const int* number = std::get_if<int>(&value);
        sqlite3_bind_int(statement, place, number ? *number : std::get<bool>(value));
    }
}

bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

// The address under which SQLite reads a file without creating anything beside it.
std::string untouchedUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char character : path) uri += format("%%%02X", character);
    return uri + "?immutable=1";
}

class Store {
public:
    void open(const std::string& path) {
        close();
        int result = load(path);
        if (meansDamage(result)) {
            for (const std::string& file : {path, path + "-wal", path + "-shm"}) {
                if (files::exists(file)) files::setAside(file);
            }
            result = load(path);
        }
        if (result != SQLITE_OK) result = load(path, kWithoutSharedMemory);
        if (result == SQLITE_OK) return;
        logLine("cannot open %s: %s; changes will not be saved", path.c_str(),
                sqlite3_errstr(result));
        if (connect(untouchedUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK) {
            readAll();
        }
        m_database.reset();
    }

    void close() {
        Transaction::finish();
        m_replace.reset();
        m_database.reset();
        m_values.clear();
        m_unsaved.clear();
        m_failing = false;
    }

    const Value* find(const std::string& key) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? nullptr : &found->second;
    }

    void set(const std::string& key, Value value) {
        if (const Value* old = find(key); old && *old == value) return;
        m_values.insert_or_assign(key, std::move(value));
        m_unsaved.insert(key);
        Transaction::noteKeyChange();
    }

    bool flush() {
        if (!m_replace || m_unsaved.empty()) return true;
        int result = run("BEGIN IMMEDIATE");
        for (const std::string& key : m_unsaved) {
            if (result == SQLITE_OK) result = write(key);
        }
        if (result == SQLITE_OK) result = run("COMMIT");
        if (result == SQLITE_OK) {
            m_unsaved.clear();
        } else {
            run("ROLLBACK");
            if (!m_failing) logLine("cannot save the keys: %s", sqlite3_errstr(result));
        }
        m_failing = result != SQLITE_OK;
        return !m_failing;
    }

private:
    int run(const char* statements) {
        return sqlite3_exec(m_database.get(), statements, nullptr, nullptr, nullptr);
    }

    int connect(const std::string& name, int flags) {
        sqlite3* database = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
        m_database.reset(database);
        if (result == SQLITE_OK) sqlite3_busy_timeout(database, kBusyMilliseconds);
        return result;
    }

    int load(const std::string& path, const char* mode = "") {
        int result = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (result == SQLITE_OK) result = run(mode);
        if (result == SQLITE_OK) result = run(kSetUp);
        if (result == SQLITE_OK) result = readAll();
        if (result == SQLITE_OK) {
            m_replace = prepare(m_database.get(), "REPLACE INTO keys VALUES (?, ?, ?)");
        } else {
            m_database.reset();
            m_values.clear();
        }
        return result;
    }

    int readAll() {
        const Statement query = prepare(m_database.get(), "SELECT name, kind, value FROM keys");
        sqlite3_stmt* row = query.get();
        if (!row) return sqlite3_errcode(m_database.get());
        int result;
        while ((result = sqlite3_step(row)) == SQLITE_ROW) {
            m_values[textAt(row, 0)] = valueAt(row, 2, sqlite3_column_int(row, 1));
        }
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }

    int write(const std::string& key) {
        const Value& value = m_values.at(key);
        bindValue(m_replace.get(), 1, key);
        bindValue(m_replace.get(), 2, static_cast<int>(value.index()));
        bindValue(m_replace.get(), 3, value);
        const int result = sqlite3_step(m_replace.get());
        sqlite3_reset(m_replace.get());
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }

    Database m_database;
    Statement m_replace;
    std::unordered_map<std::string, Value> m_values;
    std::set<std::string> m_unsaved;
    bool m_failing = false;
};

Store& store() {
    static auto* instance = new Store;
    return *instance;
}

template <class T>
T getAs(const std::string& key, const T& fallback) {
    const T* value = std::get_if<T>(store().find(key));
    return value ? *value : fallback;
}

}  // namespace

void open(const std::string& path) {
    store().open(path);
}

void close() {
    store().close();
}

std::optional<Value> get(const std::string& key) {
    const Value* value = store().find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void set(const std::string& key, Value value) {
    store().set(key, std::move(value));
}

bool flush() {
    return store().flush();
}

bool getBool(const std::string& key, bool fallback) {
    return getAs(key, fallback);
}

int getInt(const std::string& key, int fallback) {
    return getAs(key, fallback);
}

std::string getText(const std::string& key, const std::string& fallback) {
    return getAs(key, fallback);
}

void setBool(const std::string& key, bool value) {
    set(key, value);
}

void setInt(const std::string& key, int value) {
    set(key, value);
}

void setText(const std::string& key, const std::string& value) {
    set(key, value);
}

}  // namespace engine::keys
