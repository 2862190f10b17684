#include "FirstViewPreparation.h"

#include "TaskPanePainter.h"
#include "controls/base/LayerMemory.h"

#include <cstdlib>
#include <cstring>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Enough for a detail table of a year of a busy item and the database pages it reads.
constexpr std::size_t HeapReserve = 8 * 1024 * 1024;
#ifdef __GLIBC__
// The largest block the C library takes from the heap once it has freed mapped blocks that big.
constexpr int MaxHeapBlock = 32 * 1024 * 1024;
#endif

// The heap is grown and touched once, and the C library keeps that much free at its top
// instead of handing it back, so the small blocks of a view come from touched memory.
void reserveHeap(std::size_t bytes)
{
#ifdef __GLIBC__
    // Setting the pad stops the C library from raising by itself, as blocks are freed, the size
    // from which it maps memory apart from the heap; it is set where it would end up.
    mallopt(M_MMAP_THRESHOLD, MaxHeapBlock);
    mallopt(M_TOP_PAD, int(bytes));
    // Blocks well below the size from which the C library maps memory apart from the heap.
    constexpr std::size_t block = 64 * 1024;
    std::vector<void*> blocks;
    blocks.reserve(bytes / block);
    for (std::size_t done = 0; done < bytes; done += block) {
        void* p = std::malloc(block);
        if (!p)
            break;
        std::memset(p, 0, block);
        blocks.push_back(p);
    }
    for (void* p : blocks)
        std::free(p);
#else
    Q_UNUSED(bytes);
#endif
}

} // namespace

void PrepareFirstView(const QFont& paneFont, QSize contentSize)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Measured as a pane measures its headings and links, so the same font engines are loaded.
    const PaneMetrics metrics = TaskPaneMetrics(paneFont);
    const QRect area(0, 0, 200, 20);
    metrics.measure(QStringLiteral("明细表"), area, true);
    metrics.measure(QStringLiteral("现金明细表"), area, false);
    LayerMemory::Prepare(contentSize);
    reserveHeap(HeapReserve);
}
