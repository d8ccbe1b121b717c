/*
 * Formats printf-style text, writes it to standard error while logging is on, and remembers each
 * missing name once. The flag is atomic and the set has its own lock, so threads can share both.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::atomic<bool> loggingOn = true;
std::mutex missingLock;
std::set<std::string> missing;

// Formats twice: the first pass only measures, the second writes. The first uses up its argument
// list, hence the copy. A pattern that fails to format gives an empty text.
std::string formatList(const char* pattern, va_list arguments) {
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    std::string text(length > 0 ? length : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    return text;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void logLine(const char* pattern, ...) {
    if (!loggingOn) return;
    va_list arguments;
    va_start(arguments, pattern);
    std::fprintf(stderr, "%s\n", formatList(pattern, arguments).c_str());
    va_end(arguments);
}

void setLogging(bool on) {
    loggingOn = on;
}

void reportMissing(const std::string& name, const std::string& reason) {
    const std::scoped_lock lock(missingLock);
    // The name is recorded even while logging is off, so turning logging on later does not report
    // it.
    if (missing.insert(name).second) logLine("missing %s: %s", name.c_str(), reason.c_str());
}

std::vector<std::string> missingNames() {
    const std::scoped_lock lock(missingLock);
    return {missing.begin(), missing.end()};
}

void forgetMissing() {
    const std::scoped_lock lock(missingLock);
    missing.clear();
}

}  // namespace engine
