/*
 * Holds the keys in memory and carries their changes to SQLite. A `set` changes the map, notes the
 * name as unsaved and tells `Transaction`, which calls `flush` as the outermost unit ends; `flush`
 * then writes the noted names in one SQLite transaction. Opening looks for damage before SQLite
 * may write to the store, and what could be rescued goes through the same path as other changes.
 * The free functions at the end all work on the one `Store`.
 */
#include "engine/storage/Keys.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/storage/KeyLog.h"
#include "engine/storage/KeySalvage.h"
#include "engine/storage/KeySitting.h"
#include "engine/storage/KeyTable.h"
#include "engine/storage/Transaction.h"

namespace engine::keys {
namespace {

// In this mode a commit goes to the log without a sync of its own, so a power cut may cost the
// latest commits but leaves the store consistent.
constexpr const char* kSetUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
// The column lands last, which the four places of the REPLACE statement rely on. Rows already
// there get NULL as their sum, which the reading accepts.
constexpr const char* kAddSums = "ALTER TABLE keys ADD COLUMN sum INTEGER";
// A full disk has no room for the index of SQLite's log, and the log may hold the newest values.
constexpr const char* kWithoutSharedMemory = "PRAGMA locking_mode = EXCLUSIVE";

// SQLITE_TRANSIENT makes SQLite copy the text. `write` passes the key as a temporary Value that is
// gone before the statement runs.
void bindValue(sqlite3_stmt* statement, int place, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    } else {
        const int* number = std::get_if<int>(&value);
        sqlite3_bind_int(statement, place, number ? *number : std::get<bool>(value));
    }
}

class Store {
public:
    void open(const std::string& path) {
        close();
        // Asked before anything is opened, since opening the store for writing starts a log of its
        // own.
        const bool hadLog = hasLog(path);
        Values readable;
        // The log comes first, since SQLite would drop its damaged frames as the store opens.
        const LogCheck log = keepDamagedLog(path, readable);
        const bool damaged = log != LogCheck::kWhole || meansDamage(inspect(path, readable));
        // A store with a whole log has to be set aside only if it is damaged itself; with a bad
        // log, all depends on whether `keepDamagedLog` kept it aside. Without that, `load` would
        // write into the only copy of the damaged store.
        const bool kept = log == LogCheck::kWhole ? !damaged || setAside(path, readable.size())
                                                  : log == LogCheck::kKeptAside;
        // With no statement to write with, `flush` does nothing and reports success, so the game
        // goes on with what was read.
        if (!kept) {
            m_values = std::move(readable);
            return;
        }
        int result = load(path);
        if (result != SQLITE_OK) result = load(path, kWithoutSharedMemory);
        if (result != SQLITE_OK) {
            // What it reads then is the store alone, without the newest changes of its log.
            const char* older = hasLog(path) ? "; its log cannot be read, so the keys are as of an "
                                               "older state"
                                             : "";
            logLine("cannot open %s: %s%s; nothing will be saved", path.c_str(),
                    sqlite3_errstr(result), older);
            const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            if (connect(m_database, untouchedUri(path), flags) == SQLITE_OK) {
                readRows(m_database.get(), m_values);
            }
            // Dropped after the reading, so that no sitting is marked in a store that cannot be
            // written.
            m_database.reset();
        }
        if (damaged) keep(std::move(readable));
        if (!damaged && m_values.empty()) keep(salvageAgain(path));
        if (m_database) beginSitting(m_database.get(), path, hadLog);
        // Taken last, so that a store refilled with rescued keys does not count as empty.
        m_openedEmpty = m_values.empty();
    }

    bool openedEmpty() const { return m_openedEmpty; }

    // The order matters: `finish` makes the last `flush` and needs the statement and the
    // connection, and the statement has to go before the connection can really close. Changes that
    // still could not be written are dropped here.
    void close() {
        Transaction::finish();
        m_replace.reset();
        if (m_database) endSitting(m_database.get());
        m_database.reset();
        m_values.clear();
        m_unsaved.clear();
        m_failing = false;
        m_openedEmpty = false;
    }

    // The pointer outlives changes to other keys, as the map does not move its elements, but not a
    // `close`.
    const Value* find(const std::string& key) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? nullptr : &found->second;
    }

    void set(const std::string& key, Value value) {
        // Values of different types are unequal, so setting 1 over `true` is a change and is
        // written.
        if (const Value* old = find(key); old && *old == value) return;
        m_values.insert_or_assign(key, std::move(value));
        m_unsaved.insert(key);
        // Comes last because, outside any open transaction, it writes at once and has to find the
        // name among the unsaved.
        Transaction::noteKeyChange();
    }

    bool flush() {
        if (!m_replace || m_unsaved.empty()) return true;
        // Takes the write lock at the start, so that a store locked by another connection is
        // noticed before any row is written.
        int result = run("BEGIN IMMEDIATE");
        for (const std::string& key : m_unsaved) {
            if (result == SQLITE_OK) result = write(key);
        }
        if (result == SQLITE_OK) result = run("COMMIT");
        if (result == SQLITE_OK) {
            // Names are forgotten only after the commit. After a failure they stay, and the next
            // `flush` tries them again with the newest values.
            m_unsaved.clear();
        } else {
            run("ROLLBACK");
            // `m_failing` still tells of the previous attempt here, so a row of failures is logged
            // once.
            if (!m_failing) logLine("cannot save the keys: %s", sqlite3_errstr(result));
        }
        m_failing = result != SQLITE_OK;
        return !m_failing;
    }

private:
    int run(const char* statements) {
        return sqlite3_exec(m_database.get(), statements, nullptr, nullptr, nullptr);
    }

    // Either leaves a connection, a statement and the values behind, or clears connection and
    // values so that a second try starts afresh. One bad row is enough to fail it.
    int load(const std::string& path, const char* mode = "") {
        int result = connect(m_database, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // The locking mode has to be set before the log is first used, or SQLite would already
        // have asked for shared memory.
        if (result == SQLITE_OK) result = run(mode);
        if (result == SQLITE_OK) result = run(kSetUp);
        if (result == SQLITE_OK) result = run(kMakeTable);
        const bool unsummed = result == SQLITE_OK && !hasSums(m_database.get());
        if (unsummed) result = run(kAddSums);
        if (result == SQLITE_OK) result = readRows(m_database.get(), m_values);
        if (result == SQLITE_OK) {
            m_replace = prepare(m_database.get(), "REPLACE INTO keys VALUES (?, ?, ?, ?)");
            // Writes all keys again, which gives the old rows their sums. It needs the statement
            // prepared just above.
            if (unsummed) keep({});
        } else {
            m_database.reset();
            m_values.clear();
        }
        return result;
    }

    // Writes again every key that is held, and with them the keys that could be read from a
    // damaged store.
    void keep(Values readable) {
        for (auto& [name, value] : readable) m_values.insert_or_assign(name, std::move(value));
        for (const auto& [name, value] : m_values) m_unsaved.insert(name);
        flush();
    }

    int write(const std::string& key) {
        // `at` cannot fail, since a name becomes unsaved only after its value is in the map.
        const Value& value = m_values.at(key);
        bindValue(m_replace.get(), 1, key);
        bindValue(m_replace.get(), 2, static_cast<int>(value.index()));
        bindValue(m_replace.get(), 3, value);
        sqlite3_bind_int64(m_replace.get(), 4, sumOf(key, value));
        const int result = sqlite3_step(m_replace.get());
        // Without the reset, the statement would refuse the bindings of the next key.
        sqlite3_reset(m_replace.get());
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }

    Database m_database;
    // Null while there is no store to write to, which `flush` goes by.
    Statement m_replace;
    Values m_values;
    std::set<std::string> m_unsaved;
    bool m_failing = false;
    bool m_openedEmpty = false;
};

// Not freed, so the keys can still be used while the process exits.
Store& store() {
    static auto* instance = new Store;
    return *instance;
}

template <class T>
T getAs(const std::string& key, const T& fallback) {
    // `get_if` gives null for a null pointer too, so an unset key and one of another type take the
    // same way.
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

bool openedEmpty() {
    return store().openedEmpty();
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
