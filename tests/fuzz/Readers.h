// The game's readers of what comes from outside, each followed as far as the screens that use what
// it has read. The fuzzers feed them, and so do the tests, with what once broke them. All three
// take a launched game, and throw when it accepts something that it should not.
#pragma once

#include "tools/drive/Driver.h"

namespace fuzz {

// `overlay` is the game's folder of that name.
void readLevel(drive::Driver& game, const std::string& overlay, const std::string& text);
void readSave(drive::Driver& game, const std::string& text);
void mergeCloudCopy(drive::Driver& game, const std::string& text);

}  // namespace fuzz
