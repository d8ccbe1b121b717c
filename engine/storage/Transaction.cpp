// A unit with files in it is written in three steps: each file beside its place, under a name with
// the unit's number; the keys and that number in one SQLite transaction, which is the moment the
// unit counts; and the renames. The next start makes up for the renames of a unit that counted.
#include "engine/storage/Transaction.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Keys.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUnitKey = "last_unit";
constexpr const char* kStagedEnding = ".staged";

int depth = 0;
bool changed = false;
bool failing = false;

// By path. Never freed, since the game saves while the process exits.
auto& unwritten = *new std::map<std::string, std::string>;

// FNV-1a, which unlike std::hash is the same in every build.
std::uint32_t fingerprint(std::string_view text) {
    std::uint32_t hash = 2166136261;
    for (unsigned char byte : text) hash = (hash ^ byte) * 16777619;
    return hash;
}

// The name also tells what the file is to replace, so that it never replaces one that somebody has
// put there since.
std::string stagedName(const std::string& path, int unit) {
    return format("%s.%d-%08x%s", path.c_str(), unit, fingerprint(files::read(path).value_or("")),
                  kStagedEnding);
}

// A disk that stays full is logged once.
bool complain(const std::string& path) {
    if (!std::exchange(failing, true)) {
        logLine("cannot write %s: %s", path.c_str(), std::strerror(errno));
    }
    return false;
}

bool writeAndSync(const std::string& path, std::string_view content) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) content.remove_prefix(written);
    }
    const bool stored = content.empty() && ::fsync(file) == 0;
    return ::close(file) == 0 && stored;
}

bool moveIntoPlace(const std::string& staged, const std::string& path) {
    return ::rename(staged.c_str(), path.c_str()) == 0 || complain(path);
}

// What the disk refuses is held back whole, and tried again with the next change.
void write() {
    if (unwritten.empty()) return void(keys::flush());

    const int unit = keys::getInt(kUnitKey) + 1;
    std::map<std::string, std::string> staged;
    const auto stage = [&](const auto& file) {
        const auto& [path, content] = file;
        return writeAndSync(staged[path] = stagedName(path, unit), content) || complain(path);
    };
    const bool ready = std::ranges::all_of(unwritten, stage);
    if (ready) keys::setInt(kUnitKey, unit);
    if (!ready || !keys::flush()) {
        for (const auto& [path, name] : staged) ::unlink(name.c_str());
        return;
    }
    for (const auto& [path, name] : staged) {
        if (moveIntoPlace(name, path)) unwritten.erase(path);
    }
    failing = !unwritten.empty();
}

}  // namespace

Transaction::Transaction() {
    ++depth;
}

Transaction::~Transaction() {
    if (depth == 1 && changed) {
        write();
        changed = false;
    }
    --depth;
}

void Transaction::noteKeyChange() {
    const Transaction unit;
    changed = true;
}

void Transaction::addFile(const std::string& path, std::string content) {
    const Transaction unit;
    unwritten[path] = std::move(content);
    changed = true;
}

void Transaction::recover(const std::string& folder) {
    std::error_code ignored;
    for (const fs::path& found : fs::directory_iterator(folder, ignored)) {
        if (found.extension() != kStagedEnding) continue;
        const std::string path = found.parent_path() / found.stem().stem();
        if (found == stagedName(path, keys::getInt(kUnitKey))) {
            logLine("completing the interrupted save of %s", path.c_str());
            moveIntoPlace(found, path);
        } else {
            fs::remove(found, ignored);
        }
    }
}

void Transaction::finish() {
    noteKeyChange();
    unwritten.clear();
    failing = false;
}

}  // namespace engine
