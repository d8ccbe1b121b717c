/*
 * Opens a key store from each fuzz input with logging off, and aborts on a std::logic_error so
 * that the fuzzer reports that input.
 */
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "tests/fuzz/KeyStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        fuzz::openKeys({data, size});
    } catch (const std::logic_error& broken) {
        std::fprintf(stderr, "%s\n", broken.what());
        std::abort();
    }
    return 0;
}
