#include "HeapPolicy.h"

#include <cstdlib>
#include <cstring>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Enough for a detail table of a year of a busy item and the database pages it reads.
constexpr std::size_t Pad = 8 * 1024 * 1024;
#ifdef __GLIBC__
// The largest block the C library takes from the heap once it has freed mapped blocks that big.
constexpr int MaxHeapBlock = 32 * 1024 * 1024;
#endif
} // namespace

void HeapPolicy::KeepBigBlocksInHeap()
{
#ifdef __GLIBC__
    // A fixed threshold also stops the C library from moving it, and the trim threshold with
    // it, as blocks are freed; it is set where it would end up.
    mallopt(M_MMAP_THRESHOLD, MaxHeapBlock);
    mallopt(M_TOP_PAD, int(Pad));
#endif
}

void HeapPolicy::TouchPad()
{
#ifdef __GLIBC__
    // Blocks well below the threshold, so that they come from the heap.
    constexpr std::size_t block = 64 * 1024;
    std::vector<void*> blocks;
    blocks.reserve(Pad / block);
    for (std::size_t done = 0; done < Pad; done += block) {
        void* p = std::malloc(block);
        if (!p)
            break;
        std::memset(p, 0, block);
        blocks.push_back(p);
    }
    for (void* p : blocks)
        std::free(p);
#endif
}
