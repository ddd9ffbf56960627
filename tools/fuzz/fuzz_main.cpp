// The entry point of one fuzzer, whose reader the build names in PLINKETT_FUZZ_READER.
#include <cstddef>
#include <cstdint>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PLINKETT_FUZZ_READER({reinterpret_cast<const char*>(data), size});
    return 0;
}
