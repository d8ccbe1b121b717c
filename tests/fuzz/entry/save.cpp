/*
 * Feeds each input to the save reader of one shared game.
 */
#include "tests/fuzz/entry/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    fuzz::readSave(Session::get().next(), {data, size});
    return 0;
}
