#include "tests/fuzz/KeyStore.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyTable.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using keys::Value;

// An input that begins as a store does is taken for the store itself.
constexpr std::string_view kStoreHeader("SQLite format 3\0", 16);
constexpr unsigned kMostRows = 40;
constexpr unsigned kMostHarms = 4;
constexpr std::size_t kNameLength = 24;
// A text of this length is a run of one byte, long enough to spill over pages of its own.
constexpr unsigned kLongText = 255;
constexpr std::size_t kLongTextUnit = 100;
constexpr std::size_t kCopiedBlock = 64;
constexpr const char* kUnsummedTable =
    "CREATE TABLE keys (name TEXT PRIMARY KEY, kind INTEGER, value) WITHOUT ROWID";
constexpr const char* kLogEnding = "-wal";
constexpr const char* kAsideEnding = ".damaged";

// The bits of an input's first byte.
enum Shape { kSummed = 1, kWithLog = 2, kDamaged = 4, kLogDamaged = 8 };
enum Sum { kRightSum, kWrongSum, kNoSum };
enum Harm { kFlip, kZero, kCut, kCopy, kHarms };

class Input {
public:
    explicit Input(std::string_view bytes) : m_bytes(bytes) {}

    bool empty() const { return m_bytes.empty(); }

    unsigned byte() {
        if (m_bytes.empty()) return 0;
        const auto first = static_cast<unsigned char>(m_bytes.front());
        m_bytes.remove_prefix(1);
        return first;
    }

    std::string text(std::size_t most) {
        const std::size_t length = std::min<std::size_t>(byte() % (most + 1), m_bytes.size());
        std::string taken(m_bytes.substr(0, length));
        m_bytes.remove_prefix(length);
        return taken;
    }

    // Of one to eight bytes, so that small numbers and those at the edge of any range are as near.
    std::int64_t number() {
        const unsigned length = byte() % 9;
        std::uint64_t bits = 0;
        for (unsigned i = 0; i < length; ++i) bits |= std::uint64_t{byte()} << 8 * i;
        const unsigned unused = 64 - 8 * length;
        return length == 0 ? 0 : static_cast<std::int64_t>(bits << unused) >> unused;
    }

private:
    std::string_view m_bytes;
};

struct Row {
    std::string name;
    std::int64_t kind = 0;
    int type = SQLITE_INTEGER;
    std::int64_t number = 0;
    std::string bytes;
    Sum sum = kRightSum;

    // What the game reads the row as, when it is one that the game could have written.
    std::optional<Value> value() const {
        switch (kind) {
            case keys::kBool:
                if (type == SQLITE_INTEGER && (number == 0 || number == 1)) return number == 1;
                break;
            case keys::kInt:
                if (type == SQLITE_INTEGER && number == static_cast<int>(number)) {
                    return static_cast<int>(number);
                }
                break;
            // A bit of a text's type flipped makes it a blob of the same bytes, which the store
            // reads as the text it was, under its sum.
            case keys::kText:
                if (type == SQLITE_TEXT || type == SQLITE_BLOB) return bytes;
                break;
            default: break;
        }
        return std::nullopt;
    }
};

// A row's first byte holds its kind, its value's type and its sum; a kind of 3 is read in full.
Row readRow(Input& input) {
    constexpr int kOtherTypes[] = {SQLITE_INTEGER, SQLITE_TEXT, SQLITE_BLOB, SQLITE_FLOAT};
    constexpr Sum kSums[] = {kRightSum, kRightSum, kRightSum, kRightSum,
                             kRightSum, kWrongSum, kNoSum,    kRightSum};
    const unsigned head = input.byte();
    Row row;
    row.name = input.text(kNameLength);
    row.kind = head % 4 == 3 ? static_cast<std::int8_t>(input.byte()) : head % 4;
    const unsigned type = head / 4 % 8;
    row.type = type >= 4                 ? kOtherTypes[type - 4]
               : row.kind == keys::kText ? SQLITE_TEXT
                                         : SQLITE_INTEGER;
    row.sum = kSums[head / 32];
    if (row.type == SQLITE_TEXT || row.type == SQLITE_BLOB) {
        row.bytes = input.text(kLongText);
        if (row.bytes.size() == kLongText) {
            row.bytes = std::string(input.byte() * kLongTextUnit, static_cast<char>(input.byte()));
        }
    } else {
        row.number = input.number();
        if (type < 4 && row.kind == keys::kBool) row.number &= 1;
        if (row.type == SQLITE_FLOAT && row.number == 0) row.type = SQLITE_NULL;
    }
    return row;
}

void harm(std::string& file, Input& input) {
    const unsigned kind = input.byte() % kHarms;
    const std::size_t at = (input.byte() | input.byte() << 8) * file.size() >> 16;
    const unsigned amount = input.byte();
    if (file.empty()) return;
    switch (kind) {
        case kFlip: file[at] = static_cast<char>(file[at] ^ 1 << amount % 8); break;
        case kZero:
            file.replace(at, amount, std::min<std::size_t>(amount, file.size() - at), 0);
            break;
        case kCut: file.resize(at); break;
        default: {
            const std::size_t from = amount * file.size() >> 8;
            const std::string block = file.substr(from, kCopiedBlock);
            file.replace(at, std::min(block.size(), file.size() - at), block);
        }
    }
}

class Scratch {
public:
    Scratch() {
        fs::create_directory(store());
        fs::create_directory(maker());
    }
    ~Scratch() { fs::remove_all(m_path); }

    std::string store(const std::string& name = "") const { return m_path + "/store/" + name; }
    std::string maker(const std::string& name = "") const { return m_path + "/maker/" + name; }
    std::size_t keptAside() const {
        std::size_t kept = 0;
        for (const auto& file : fs::directory_iterator(store())) {
            kept += file.path().filename().string().find(kAsideEnding) != std::string::npos;
        }
        return kept;
    }

private:
    std::string m_path =
        mkdtemp((fs::temp_directory_path() / "pebbly-keys-XXXXXX").string().data());
};

std::string describe(const std::optional<Value>& value) {
    if (!value) return "unset";
    if (const auto* text = std::get_if<std::string>(&*value)) return '"' + *text + '"';
    if (const int* number = std::get_if<int>(&*value)) return std::to_string(*number);
    return std::get<bool>(*value) ? "true" : "false";
}

void check(bool kept, const std::string& what) {
    if (!kept) throw std::logic_error(what);
}

class HostileStore {
public:
    explicit HostileStore(std::string_view bytes) {
        // Of a store that was not spelled out, nothing is known but that it may be damaged.
        if (bytes.starts_with(kStoreHeader)) {
            m_store = bytes;
            m_shape = kDamaged;
            return;
        }
        Input input(bytes);
        m_shape = input.byte();
        for (unsigned rows = input.byte() % (kMostRows + 1); rows > 0 && !input.empty(); --rows) {
            m_rows.push_back(readRow(input));
        }
        write();
        m_logHarmed = (m_shape & kLogDamaged) && m_log;
        for (unsigned i = 0; i < kMostHarms && (m_shape & kDamaged) && !input.empty(); ++i) {
            harm(m_logHarmed ? *m_log : m_store, input);
        }
    }

    void place() const {
        std::ofstream(path(), std::ios::binary) << m_store;
        if (m_log) std::ofstream(path() + kLogEnding, std::ios::binary) << *m_log;
    }

    // Whatever a read gives comes from a row that the game could have written, and a row that
    // did not come back left the store kept aside as it was, with its log.
    void checkRead() const {
        const bool aside = files::exists(path() + kAsideEnding);
        if (aside) {
            check(files::read(path() + kAsideEnding) == m_store, "the store kept aside differs");
            check(!m_log || files::read(path() + kAsideEnding + kLogEnding) == m_log,
                  "the log kept aside differs");
        }
        std::map<std::string, const Row*> last;
        for (const Row& row : m_rows) last[row.name] = &row;
        // A log cut at the end of a frame is one that was never written further, and a store cut
        // to nothing is a new one: neither can be told from a store as it was.
        const bool damaged = m_shape & kDamaged;
        const bool undetectable = m_logHarmed || m_store.empty();
        bool refused = false;
        for (const auto& [name, row] : last) {
            const auto read = keys::get(name);
            const bool summed = (m_shape & kSummed) && row->sum != kNoSum;
            const auto wanted = summed && row->sum == kWrongSum ? std::nullopt : row->value();
            refused |= !wanted;
            if (!damaged) {
                check(read == wanted, "the key " + name + " reads as " + describe(read) +
                                          " where it holds " + describe(wanted));
            } else if (wasEverSummed(name)) {
                check(!read || wasStored(name, *read),
                      "the key " + name + " reads as no value that it held");
                check(read == wanted || aside || undetectable,
                      "the key " + name + " was lost without the store kept aside");
            }
        }
        check(damaged || aside == refused, "whether the store was kept aside");
    }

    std::string path() const { return m_scratch.store("keys.db"); }
    std::size_t keptAside() const { return m_scratch.keptAside(); }
    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const Row& row : m_rows) names.push_back(row.name);
        return names;
    }

private:
    bool wasEverSummed(const std::string& name) const {
        if (!(m_shape & kSummed)) return false;
        for (const Row& row : m_rows) {
            if (row.name == name && row.sum == kNoSum) return false;
        }
        return true;
    }

    bool wasStored(const std::string& name, const Value& value) const {
        for (const Row& row : m_rows) {
            if (row.name == name && row.sum == kRightSum && row.value() == value) return true;
        }
        return false;
    }

    void run(const char* statements) {
        sqlite3_exec(m_maker.get(), statements, nullptr, nullptr, nullptr);
    }

    void insert(const Row& row) {
        const bool summed = m_shape & kSummed;
        const keys::Statement statement =
            keys::prepare(m_maker.get(), summed ? "REPLACE INTO keys VALUES (?, ?, ?, ?)"
                                                : "REPLACE INTO keys VALUES (?, ?, ?)");
        sqlite3_stmt* insert = statement.get();
        sqlite3_bind_text64(insert, 1, row.name.data(), row.name.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        sqlite3_bind_int64(insert, 2, row.kind);
        switch (row.type) {
            case SQLITE_INTEGER: sqlite3_bind_int64(insert, 3, row.number); break;
            case SQLITE_FLOAT: sqlite3_bind_double(insert, 3, row.number / 3.0); break;
            case SQLITE_TEXT:
                sqlite3_bind_text64(insert, 3, row.bytes.data(), row.bytes.size(), SQLITE_TRANSIENT,
                                    SQLITE_UTF8);
                break;
            case SQLITE_BLOB:
                sqlite3_bind_blob64(insert, 3, row.bytes.data(), row.bytes.size(),
                                    SQLITE_TRANSIENT);
                break;
            default: sqlite3_bind_null(insert, 3);
        }
        const sqlite3_int64 sum = keys::sumOf(row.name, row.value().value_or(Value(0)));
        if (summed && row.sum == kRightSum) sqlite3_bind_int64(insert, 4, sum);
        if (summed && row.sum == kWrongSum) sqlite3_bind_int64(insert, 4, sum ^ 1);
        sqlite3_step(insert);
    }

    // The first half of the rows goes to the store, and with a log each later one is a frame of
    // its own, left in the log as a kill would leave it.
    void write() {
        const std::string path = m_scratch.maker("keys.db");
        keys::connect(m_maker, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        run("PRAGMA synchronous = OFF");
        if (m_shape & kWithLog) run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
        run(m_shape & kSummed ? keys::kMakeTable : kUnsummedTable);
        const std::size_t half = m_rows.size() / 2;
        run("BEGIN");
        for (std::size_t i = 0; i < half; ++i) insert(m_rows[i]);
        run("COMMIT");
        if (m_shape & kWithLog) run("PRAGMA wal_checkpoint(TRUNCATE)");
        for (std::size_t i = half; i < m_rows.size(); ++i) insert(m_rows[i]);
        if (m_shape & kWithLog) m_log = files::read(path + kLogEnding).value_or("");
        m_store = files::read(path).value_or("");
        m_maker.reset();
    }

    Scratch m_scratch;
    keys::Database m_maker;
    unsigned m_shape = 0;
    std::vector<Row> m_rows;
    std::string m_store;
    std::optional<std::string> m_log;
    bool m_logHarmed = false;
};

}  // namespace

void openKeys(const std::string& input) {
    const HostileStore store(input);
    store.place();
    keys::open(store.path());
    store.checkRead();

    // What a sitting writes over it, and a key of each kind, come back at the next start with all
    // that was read, and that start finds nothing to keep aside.
    const std::pair<std::string, Value> written[] = {
        {"written bool", true},
        {"written int", INT32_MIN},
        {"written text", std::string("\0\xff", 2)},
    };
    const std::vector<std::string> names = store.names();
    if (!names.empty()) keys::setText(names.front(), "changed");
    std::map<std::string, std::optional<Value>> held;
    for (const auto& [name, value] : written) {
        keys::set(name, value);
        check(keys::get(name) == value, "the key " + name + " reads otherwise than written");
        held[name] = value;
    }
    for (const std::string& name : names) held[name] = keys::get(name);
    const std::size_t kept = store.keptAside();
    keys::close();
    keys::open(store.path());
    for (const auto& [name, value] : held) {
        check(keys::get(name) == value, "the key " + name + " reads otherwise at the next start");
    }
    check(store.keptAside() == kept, "the next start kept aside the store that was written");
    keys::close();
}

}  // namespace fuzz
