// One game to a data folder. Two that saved into one would each write their whole progress, and
// the last would undo the other's. A game holds its folder through a lock on a file in it for as
// long as it runs, which the system lets go of however the process ends, so a lock that a killed
// game left behind holds nothing.
#pragma once

#include <string>

namespace engine::files {

// False when another process holds the folder. One that cannot be held, such as a read-only one
// into which nothing will be saved anyway, is logged and taken as held. A process holds one folder
// at a time.
bool holdFolder(const std::string& folder);

}  // namespace engine::files
