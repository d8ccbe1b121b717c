// The store is checked as it opens. A damaged one is kept as it is, log and all, under a name of
// its own, and what can still be read of it goes to a new one.
#pragma once

#include <string>

#include "engine/storage/KeyTable.h"

namespace engine::keys {

// Reads the store and its log without writing to either. Gives SQLITE_OK when it is whole or new,
// and otherwise what stands in the way; `values` then holds every key that could still be read.
int inspect(const std::string& path, Values& values);
// Moves a damaged store and its log aside, and logs it. False when they stay where they are, and
// then nothing may be written in their place.
bool setAside(const std::string& path, std::size_t readable);
// Whether SQLite's log beside the store holds changes.
bool hasLog(const std::string& path);
// For a store that holds no keys: those that could be read of the one last set aside, whose salvage
// a full disk stopped, or whose new store was lost since. Logs it when there is one.
Values salvageAgain(const std::string& path);

}  // namespace engine::keys
