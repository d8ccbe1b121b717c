// The key store as a hostile file would leave it: rows of any name, kind, value and sum, in a store
// with or without its sums, perhaps with a log, perhaps damaged. Opening it, reading it, writing to
// it and opening it again has to keep the store's promises; what breaks one throws. It uses the
// store of the whole process, and leaves it closed.
#pragma once

#include <string>

namespace fuzz {

void openKeys(const std::string& input);

}  // namespace fuzz
