/*
 * Lends pixel buffers to images and keeps up to two spare ones for reuse, under a mutex. Image
 * takes a buffer out of the pool and wraps it in a QImage; when the last copy of that image goes,
 * Qt calls releaseBuffer, which returns the buffer. Small images and failed allocations use
 * QImage's own memory instead.
 */
#include "LayerMemory.h"

#include <QMutex>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Below this a layer's memory is a few pages: not worth keeping.
constexpr qsizetype MinKeptBytes = 256 * 1024;
// The body layers of the two tables a panel shows at most at once.
constexpr std::size_t MaxSpareBuffers = 2;

struct Buffer
{
    uchar* data = nullptr;
    qsizetype bytes = 0;
};

class Pool
{
public:
    ~Pool()
    {
        // Only spare buffers are owned here; a buffer in use belongs to its image.
        for (const Buffer& buffer : m_spare)
            std::free(buffer.data);
    }

    // The smallest spare buffer that holds the bytes; a new one when none does.
    Buffer* take(qsizetype bytes)
    {
        {
            const QMutexLocker lock(&m_mutex);
            auto best = m_spare.end();
            for (auto it = m_spare.begin(); it != m_spare.end(); ++it) {
                // With spares of 1 MB and 3 MB, a request for 800 KB takes the 1 MB one and leaves
                // the larger for a larger layer.
                if (it->bytes >= bytes && (best == m_spare.end() || it->bytes < best->bytes))
                    best = it;
            }
            if (best != m_spare.end()) {
                auto* buffer = new Buffer(*best);
                m_spare.erase(best);
                return buffer;
            }
        }
        // Allocated after the lock is released, so other threads do not wait for it.
        auto* data = static_cast<uchar*>(std::malloc(std::size_t(bytes)));
        return data ? new Buffer{data, bytes} : nullptr;
    }

    // The largest buffers are kept: they serve any smaller layer.
    void giveBack(Buffer* buffer)
    {
        Buffer dropped;
        {
            const QMutexLocker lock(&m_mutex);
            m_spare.push_back(*buffer);
            // With spares of 2 MB and 4 MB, the return of 3 MB drops the 2 MB one.
            if (m_spare.size() > MaxSpareBuffers) {
                const auto smallest = std::min_element(m_spare.begin(), m_spare.end(),
                                                       [](const Buffer& a, const Buffer& b) { return a.bytes < b.bytes; });
                dropped = *smallest;
                m_spare.erase(smallest);
            }
        }
        // Freed outside the lock; when nothing was dropped the pointer is null and free() does
        // nothing.
        std::free(dropped.data);
        delete buffer;
    }

    bool hasSpare(qsizetype bytes)
    {
        const QMutexLocker lock(&m_mutex);
        return std::any_of(m_spare.begin(), m_spare.end(), [bytes](const Buffer& b) { return b.bytes >= bytes; });
    }

    qsizetype spareBytes()
    {
        const QMutexLocker lock(&m_mutex);
        qsizetype total = 0;
        for (const Buffer& buffer : m_spare)
            total += buffer.bytes;
        return total;
    }

private:
    QMutex m_mutex;
    std::vector<Buffer> m_spare;
};

Q_GLOBAL_STATIC(Pool, pool)

void releaseBuffer(void* info)
{
    auto* buffer = static_cast<Buffer*>(info);
    // An image that outlives the pool at exit frees its own memory.
    if (Pool* p = pool())
        p->giveBack(buffer);
    else {
        std::free(buffer->data);
        delete buffer;
    }
}

qsizetype bytesOf(QSize size)
{
    // Widened before multiplying, so that big sizes do not overflow int. A layer of 1920 by 1080
    // takes 8,294,400 bytes.
    return qsizetype(size.width()) * size.height() * 4;
}

} // namespace

namespace LayerMemory {

QImage Image(QSize size)
{
    const qsizetype bytes = bytesOf(size);
    // An empty size is raised to at least 1 by 1, because a QImage without area is null and cannot
    // be painted on.
    if (size.isEmpty() || bytes < MinKeptBytes)
        return QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    Pool* p = pool();
    Buffer* buffer = p ? p->take(bytes) : nullptr;
    if (!buffer)
        return QImage(size, QImage::Format_RGB32);
    // The row length is given explicitly because the buffer may be larger than the image needs.
    return QImage(buffer->data, size.width(), size.height(), size.width() * 4, QImage::Format_RGB32, releaseBuffer, buffer);
}

void Prepare(QSize size)
{
    const qsizetype bytes = bytesOf(size);
    Pool* p = pool();
    if (size.isEmpty() || bytes < MinKeptBytes || !p || p->hasSpare(bytes))
        return;
    if (Buffer* buffer = p->take(bytes)) {
        // Writing every byte takes the page faults now; malloc alone may only reserve addresses.
        std::memset(buffer->data, 0, std::size_t(bytes));
        p->giveBack(buffer);
    }
}

qsizetype SpareBytes()
{
    Pool* p = pool();
    return p ? p->spareBytes() : 0;
}

} // namespace LayerMemory
