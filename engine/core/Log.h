// Text formatting, the log, and the record of things that were asked for and not found.
#pragma once

#include <string>
#include <vector>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// Writes one line to standard error. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void logLine(const char* pattern, ...);
void setLogging(bool on);

// Logs a missing or malformed asset, child or animation, once for each name. Safe on any thread.
void reportMissing(const std::string& name, const std::string& reason = "not found");
std::vector<std::string> missingNames();
// Other asset folders may hold what was missing.
void forgetMissing();

}  // namespace engine
