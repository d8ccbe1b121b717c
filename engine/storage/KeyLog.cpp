#include "engine/storage/KeyLog.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeySalvage.h"

namespace engine::keys {
namespace {

constexpr const char* kLogEnding = "-wal";
constexpr const char* kIndexEnding = "-shm";
// The store with the log's verified frames put back into it, read as a store of its own.
constexpr const char* kReplayEnding = "-replayed";

// The log's header: a magic number whose lowest bit says in which byte order the sums read the
// words, the format's version, the page size, the count of restarts, two salts and the header's
// own sum. All are big-endian words.
constexpr std::size_t kHeaderSize = 32;
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kBigEndianSums = 1;
constexpr std::uint32_t kVersion = 3007000;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;
constexpr std::size_t kMagicAt = 0, kVersionAt = 4, kPageSizeAt = 8, kSaltsAt = 16, kSumAt = 24;
// The store's header gives its page size too, as a 16-bit word in which 1 stands for the largest.
constexpr std::size_t kStorePageSizeAt = 16;
constexpr std::uint32_t kStoreLargestPage = 1;
constexpr std::uint32_t kUsualPageSize = 4096;
// A store held in memory reads only when its header does not ask for a log.
constexpr std::size_t kStoreFormatAt = 18;
constexpr char kWithoutLog = 1;

// Each frame: the page's number, the store's size in pages when the frame ends a transaction (or
// 0), the header's salts, and the sum so far over the frame's first 8 bytes and its page.
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::size_t kSummedHeader = 8;
constexpr std::size_t kPageNumberAt = 0, kCommitAt = 4, kFrameSaltsAt = 8, kFrameSumAt = 16;

// A restart of the log adds one to the first salt and draws the second anew, and leaves the older
// frames beyond the new ones. Older generations than this are not looked for.
constexpr std::uint32_t kRestartsLookedBack = 1 << 16;

std::uint32_t wordAt(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i)
        word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

struct Sum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    bool operator==(const Sum&) const = default;
};

Sum sumAt(std::string_view bytes, std::size_t at) {
    return {wordAt(bytes, at), wordAt(bytes, at + 4)};
}

// SQLite's running sum, over pairs of words.
Sum addUp(Sum sum, std::string_view bytes, bool bigEndian) {
    const auto word = [&](std::size_t at) {
        const std::uint32_t big = wordAt(bytes, at);
        return bigEndian ? big : __builtin_bswap32(big);
    };
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        sum.first += word(at) + sum.second;
        sum.second += word(at + 4) + sum.first;
    }
    return sum;
}

struct Frame {
    std::size_t at = 0;
    std::uint32_t page = 0;
    std::uint32_t committedPages = 0;
    Sum salts;
    bool current = false;
    // Its sum follows from the sum that the frame before it holds, so a frame whose page alone is
    // damaged does not fail the one after it.
    bool chained = false;
    // Both, for a frame with a page.
    bool verified = false;
};

struct Log {
    std::string bytes;
    std::uint32_t pageSize = 0;
    Sum salts;
    bool headerWhole = false;
    std::vector<Frame> frames;
    // A last frame that the file ends within, too short to hold even its header.
    bool endsWithinAFrameHeader = false;
};

bool isPageSize(std::uint32_t size) {
    return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
}

// The page size that the store's own header gives, where the log's cannot be trusted.
std::uint32_t storePageSize(std::string_view store) {
    if (store.size() < kStorePageSizeAt + 2) return kUsualPageSize;
    const std::uint32_t size = static_cast<unsigned char>(store[kStorePageSizeAt]) << 8 |
                               static_cast<unsigned char>(store[kStorePageSizeAt + 1]);
    return size == kStoreLargestPage ? kLargestPage : size;
}

void readFrames(Log& log, bool bigEndian) {
    const std::string_view all = log.bytes;
    log.frames.clear();
    log.endsWithinAFrameHeader = false;
    Sum before = sumAt(all, kSumAt);
    for (std::size_t at = kHeaderSize; at < all.size(); at += kFrameHeaderSize + log.pageSize) {
        if (at + kFrameHeaderSize > all.size()) {
            log.endsWithinAFrameHeader = true;
            break;
        }
        Frame frame{at, wordAt(all, at + kPageNumberAt), wordAt(all, at + kCommitAt),
                    sumAt(all, at + kFrameSaltsAt)};
        frame.current = frame.salts == log.salts;
        const std::string_view page = all.substr(at + kFrameHeaderSize, log.pageSize);
        if (page.size() == log.pageSize) {
            const Sum sum =
                addUp(addUp(before, all.substr(at, kSummedHeader), bigEndian), page, bigEndian);
            frame.chained = sum == sumAt(all, at + kFrameSumAt);
        }
        frame.verified = frame.current && frame.chained && frame.page != 0;
        before = sumAt(all, at + kFrameSumAt);
        log.frames.push_back(frame);
    }
}

Log readLog(std::string bytes, std::string_view store) {
    Log log;
    log.bytes = std::move(bytes);
    const std::string_view all = log.bytes;
    if (all.size() < kHeaderSize) return log;
    const std::uint32_t magic = wordAt(all, kMagicAt);
    const bool bigEndian = magic & kBigEndianSums;
    log.pageSize = wordAt(all, kPageSizeAt);
    log.salts = sumAt(all, kSaltsAt);
    log.headerWhole = (magic & ~kBigEndianSums) == kMagic && wordAt(all, kVersionAt) == kVersion &&
                      isPageSize(log.pageSize) &&
                      addUp({}, all.substr(0, kSumAt), bigEndian) == sumAt(all, kSumAt);
    if (!log.headerWhole) {
        // Each frame carries the salts too, and the store its page size, so the frames can still
        // be verified.
        if (!isPageSize(log.pageSize)) log.pageSize = storePageSize(store);
        if (!isPageSize(log.pageSize)) return log;
        if (all.size() >= kHeaderSize + kFrameHeaderSize)
            log.salts = sumAt(all, kHeaderSize + kFrameSaltsAt);
    }
    readFrames(log, bigEndian);
    // A damaged magic number may give the other byte order.
    if (!log.headerWhole && std::ranges::none_of(log.frames, &Frame::verified))
        readFrames(log, !bigEndian);
    return log;
}

// A frame left from before the log was last restarted, where the new frames end.
bool isOlder(const Log& log, std::size_t index) {
    const Frame& frame = log.frames[index];
    const std::uint32_t restarts = log.salts.first - frame.salts.first;
    if (frame.salts.second == log.salts.second || restarts == 0 || restarts > kRestartsLookedBack)
        return false;
    // The next frame of its generation follows from its sum, as it did when both were written, so
    // an older frame copied over the last new one shows.
    const Frame* next = index + 1 < log.frames.size() ? &log.frames[index + 1] : nullptr;
    return !next || next->salts != frame.salts || next->chained;
}

// What is wrong with the log, when frames of its current generation would be dropped.
std::optional<std::string> faultOf(const Log& log) {
    // An empty log holds nothing, but one cut within its header may have held frames.
    if (!log.headerWhole) {
        if (log.bytes.empty()) return std::nullopt;
        return "has a damaged header";
    }
    std::size_t failing = 0;
    while (failing < log.frames.size() && log.frames[failing].verified) ++failing;
    if (failing == log.frames.size()) {
        if (!log.endsWithinAFrameHeader) return std::nullopt;
        return "ends in a torn frame";
    }
    bool currentBeyond = false;
    for (std::size_t later = failing + 1; later < log.frames.size(); ++later)
        currentBeyond = currentBeyond || log.frames[later].current;
    if (!currentBeyond && isOlder(log, failing)) return std::nullopt;
    if (!currentBeyond) return "ends in a torn frame";
    return format("is damaged from frame %zu of %zu on", failing + 1, log.frames.size());
}

// The store as the log's verified frames leave it once each transaction that they end is put into
// it, in order, as SQLite would.
std::string replayed(const std::string& store, const Log& log) {
    std::string pages = store;
    std::vector<const Frame*> pending;
    for (const Frame& frame : log.frames) {
        if (!frame.verified) continue;
        pending.push_back(&frame);
        if (frame.committedPages == 0) continue;
        for (const Frame* done : pending) {
            // Pages beyond the store's end are dropped with the end.
            if (done->page > frame.committedPages) continue;
            const std::size_t at = std::size_t{done->page - 1} * log.pageSize;
            if (pages.size() < at + log.pageSize) pages.resize(at + log.pageSize);
            pages.replace(at, log.pageSize, log.bytes, done->at + kFrameHeaderSize, log.pageSize);
        }
        pages.resize(std::size_t{frame.committedPages} * log.pageSize);
        pending.clear();
    }
    return pages;
}

bool writeWhole(const std::string& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    file.close();
    return file.good();
}

// Where no copy can be written, the rows are read from the pages in memory.
void readInMemory(std::string pages, Values& values) {
    Database database;
    if (pages.size() < kStoreFormatAt + 2 ||
        connect(database, ":memory:", SQLITE_OPEN_READWRITE) != SQLITE_OK) {
        return;
    }
    pages[kStoreFormatAt] = pages[kStoreFormatAt + 1] = kWithoutLog;
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(pages.size()));
    if (!bytes) return;
    std::memcpy(bytes, pages.data(), pages.size());
    const unsigned flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
    if (sqlite3_deserialize(database.get(), "main", bytes, pages.size(), pages.size(), flags) ==
        SQLITE_OK) {
        readRows(database.get(), values);
    }
}

void readReplayed(const std::string& path, const std::string& pages, Values& values) {
    // Beside the store or, in a folder that is full or cannot be written, among the temporary
    // files.
    const std::string places[] = {
        path + kReplayEnding,
        std::filesystem::temp_directory_path() / format("keys-%d%s", ::getpid(), kReplayEnding)};
    for (const std::string& copy : places) {
        const bool written = writeWhole(copy, pages);
        if (written) inspect(copy, values);
        std::error_code ignored;
        std::filesystem::remove(copy, ignored);
        if (written) return;
    }
    readInMemory(pages, values);
}

// What is wrong with the log beside the store, with the keys then read past it.
std::optional<std::string> readPastDamage(const std::string& path, Values& values) {
    auto bytes = files::read(path + kLogEnding);
    if (!bytes) return std::nullopt;
    const std::string store = files::read(path).value_or("");
    const Log log = readLog(std::move(*bytes), store);
    auto fault = faultOf(log);
    if (fault) readReplayed(path, replayed(store, log), values);
    return fault;
}

}  // namespace

LogCheck keepDamagedLog(const std::string& path, Values& values) {
    const auto fault = readPastDamage(path, values);
    if (!fault) return LogCheck::kWhole;
    const std::string logPath = path + kLogEnding;
    const std::size_t readable = values.size();
    const auto aside = files::moveAside(path, {kLogEnding});
    if (!aside) {
        logLine(
            "%s %s and cannot be kept aside: %s; %zu keys could be read, and changes will not "
            "be saved",
            logPath.c_str(), fault->c_str(), std::strerror(errno), readable);
        return LogCheck::kStuck;
    }
    std::error_code ignored;
    std::filesystem::remove(path + kIndexEnding, ignored);
    logLine("%s %s and was kept aside with its store as %s; %zu keys could still be read",
            logPath.c_str(), fault->c_str(), aside->c_str(), readable);
    return LogCheck::kKeptAside;
}

void readKept(const std::string& path, Values& values) {
    if (!readPastDamage(path, values)) inspect(path, values);
}

}  // namespace engine::keys
