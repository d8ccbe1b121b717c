// The range that each of the game's counts has to stay in, whatever the player and the host do.
#pragma once

#include <string>
#include <vector>

namespace drive {

// Each as "name = value".
std::vector<std::string> countsOutOfRange();

}  // namespace drive
