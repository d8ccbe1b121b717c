/*
 * Finds and reads assets in a list of folders, and sets up the one folder chosen for writing. Both
 * settings are shared by the whole process, and the writable folder stays empty until
 * `setWritableFolder` succeeds. Reads go straight to the disk, while replacements are handed to
 * `Transaction`. Damaged files are renamed to a free numbered name instead of being deleted.
 */
#include "engine/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Keys.h"
#include "engine/storage/Transaction.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "keys.db";

std::vector<std::string> assetFolders;
std::string writable;

bool isFile(const std::string& path) {
    // The overload with an error code does not throw; a failure counts as no file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// The first copy set aside is ".damaged", the next ".damaged2", and so on.
std::string asideName(const std::string& path, int copy) {
    return copy == 1 ? path + ".damaged" : format("%s.damaged%d", path.c_str(), copy);
}

// The first copy whose name is taken by neither the file nor those that go with it.
int firstFreeCopy(const std::string& path, std::initializer_list<std::string_view> companions) {
    // With the companion "-wal", a leftover "a.damaged-wal" alone makes copy 1 taken, so that a
    // later rename does not overwrite it.
    const auto taken = [&](const std::string& name) {
        return exists(name) || std::ranges::any_of(companions, [&](std::string_view ending) {
                   return exists(name + std::string(ending));
               });
    };
    int copy = 1;
    while (taken(asideName(path, copy))) ++copy;
    return copy;
}

}  // namespace

void setAssetFolders(std::vector<std::string> folders) {
    assetFolders = std::move(folders);
    // Names that were missing before may exist in the new folders.
    forgetMissing();
}

std::optional<std::string> findAsset(const std::string& name) {
    // The first folder that has the name wins.
    for (const std::string& folder : assetFolders) {
        if (std::string path = folder + "/" + name; isFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> readAsset(const std::string& name) {
    const auto path = findAsset(name);
    auto content = path ? read(*path) : std::nullopt;
    if (!content) reportMissing(name);
    return content;
}

bool setWritableFolder(const std::string& folder) {
    const std::string chosen = folder.ends_with('/') ? folder : folder + "/";
    std::error_code error;
    fs::create_directories(chosen, error);
    // Only logged, because holding the folder decides whether it can be used.
    if (error) logLine("cannot create %s: %s", chosen.c_str(), error.message().c_str());
    if (!holdFolder(chosen)) return false;
    // Set only once the folder is held, so a failure leaves the earlier choice in place.
    writable = chosen;
    keys::open(writable + kStoreName);
    Transaction::recover(writable);
    return true;
}

const std::string& writableFolder() {
    return writable;
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Some systems let a directory open as a stream, so the kind is checked as well.
    if (!file || !isFile(path)) return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit on `content` but still gives an empty string, not nothing.
    content << file.rdbuf();
    return std::move(content).str();
}

void replace(const std::string& path, std::string_view content) {
    // Copies the content, so the caller's text need not outlive the call.
    Transaction::addFile(path, std::string(content));
}

std::optional<std::string> moveAside(const std::string& path,
                                     std::initializer_list<std::string_view> companions) {
    // The empty ending is the file itself. It is always tried, so a missing file fails, while
    // missing companions are skipped.
    std::vector<std::string> endings{""};
    endings.insert(endings.end(), companions.begin(), companions.end());
    const std::string aside = asideName(path, firstFreeCopy(path, companions));

    // They belong together, so they move together or not at all.
    std::vector<std::string> moved;
    for (const std::string& ending : endings) {
        if (!ending.empty() && !exists(path + ending)) continue;
        if (::rename((path + ending).c_str(), (aside + ending).c_str()) != 0) {
            // Renaming back may change `errno`, and `setAside` reads it for its message.
            const int error = errno;
            for (const std::string& back : moved) {
                ::rename((aside + back).c_str(), (path + back).c_str());
            }
            errno = error;
            return std::nullopt;
        }
        moved.push_back(ending);
    }
    return aside;
}

std::optional<std::string> lastMovedAside(const std::string& path,
                                          std::initializer_list<std::string_view> companions) {
    const int next = firstFreeCopy(path, companions);
    // With ".damaged" and ".damaged2" taken, copy 3 is the first free one and ".damaged2" is the
    // answer. If copy 1 is free, there is none.
    return next == 1 ? std::nullopt : std::optional(asideName(path, next - 1));
}

void setAside(const std::string& path) {
    if (const auto aside = moveAside(path)) {
        logLine("%s is damaged and was set aside as %s", path.c_str(), aside->c_str());
    } else {
        logLine("%s is damaged and cannot be set aside: %s", path.c_str(), std::strerror(errno));
    }
}

}  // namespace engine::files
