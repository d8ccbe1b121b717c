/*
 * Feeds each input to the level reader of one shared game.
 */
#include "tests/fuzz/entry/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    fuzz::readLevel(Session::get().next(), Session::get().overlay.path(), {data, size});
    return 0;
}
