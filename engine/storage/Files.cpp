#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Keys.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "keys.db";

std::vector<std::string> assetFolders;
std::string writable;

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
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

}  // namespace

void setAssetFolders(std::vector<std::string> folders) {
    assetFolders = std::move(folders);
}

std::optional<std::string> findAsset(const std::string& name) {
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

void setWritableFolder(const std::string& folder) {
    writable = folder.ends_with('/') ? folder : folder + "/";
    std::error_code error;
    fs::create_directories(writable, error);
    if (error) logLine("cannot create %s: %s", writable.c_str(), error.message().c_str());
    keys::open(writable + kStoreName);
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
    if (!file || !isFile(path)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool replace(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".tmp";
    if (writeAndSync(temporary, content) && ::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    logLine("cannot write %s: %s", path.c_str(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

void setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int copy = 2; exists(aside); ++copy) aside = format("%s.damaged%d", path.c_str(), copy);
    if (::rename(path.c_str(), aside.c_str()) == 0) {
        logLine("%s is damaged and was set aside as %s", path.c_str(), aside.c_str());
    } else {
        logLine("%s is damaged and cannot be set aside: %s", path.c_str(), std::strerror(errno));
    }
}

}  // namespace engine::files
