// SQLite's log beside the store holds the newest changes, in frames that each carry a running sum.
// As it opens, SQLite drops every frame from the first that fails its sum on, without a word, and
// folds the rest into the store. So the log is checked first, frame by frame, as SQLite checks it.
#pragma once

#include <string>

#include "engine/storage/KeyTable.h"

namespace engine::keys {

enum class LogCheck {
    // Nothing that the log holds would be dropped: every frame of its current generation is whole.
    kWhole,
    // The store and its log were moved aside as they were, and that was logged.
    kKeptAside,
    // They could not be moved, so nothing may be written in their place.
    kStuck,
};

// Reads the log without writing to it. When frames of its current generation fail, keeps it aside
// with its store, and gives in `values` the keys of the store with the pages of every frame that
// still verifies put back into it, as far as they can be read.
LogCheck keepDamagedLog(const std::string& path, Values& values);
// Reads a store that was kept aside with its log as it was read then: with the pages of every frame
// that verifies, when some do not.
void readKept(const std::string& path, Values& values);

}  // namespace engine::keys
