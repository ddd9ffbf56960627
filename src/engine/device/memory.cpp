#include "engine/device/memory.h"

#include <malloc.h>
#include <unistd.h>

namespace engine {

size_t UsedHeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;  // Large blocks are mapped, and counted, on their own.
}

size_t SystemMemoryBytes() {
    return static_cast<size_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace engine
