#include "controls/base/LayerMemory.h"

#include <QPainter>
#include <gtest/gtest.h>

// A dropped layer's memory serves the next layer that fits in it, once every copy of the
// image is gone, and holds what is drawn into it like any image.
TEST(LayerMemory, ADroppedLayersMemoryServesTheNextLayer)
{
    const QSize big(800, 600);
    QImage layer = LayerMemory::Image(big);
    ASSERT_EQ(layer.size(), big);
    EXPECT_EQ(layer.format(), QImage::Format_RGB32);
    const qsizetype spare = LayerMemory::SpareBytes();

    const QImage copy = layer;
    layer = QImage();
    EXPECT_EQ(LayerMemory::SpareBytes(), spare) << "a copy still uses the memory";

    QImage next = LayerMemory::Image(QSize(700, 500));
    next.fill(Qt::white);
    {
        QPainter painter(&next);
        painter.fillRect(QRect(10, 10, 5, 5), Qt::red);
    }
    EXPECT_EQ(next.pixel(12, 12), QColor(Qt::red).rgb());
    EXPECT_EQ(next.pixel(0, 0), QColor(Qt::white).rgb());
    EXPECT_EQ(copy.size(), big);
}

TEST(LayerMemory, PreparedMemoryIsTakenByALayerAndKeptAgain)
{
    const QSize size(1000, 700);
    LayerMemory::Prepare(size);
    const qsizetype prepared = LayerMemory::SpareBytes();
    EXPECT_GE(prepared, qsizetype(size.width()) * size.height() * 4);
    {
        const QImage layer = LayerMemory::Image(size);
        EXPECT_LT(LayerMemory::SpareBytes(), prepared);
    }
    EXPECT_EQ(LayerMemory::SpareBytes(), prepared);
    // A small layer is not worth keeping and takes nothing kept.
    const QImage header = LayerMemory::Image(QSize(100, 20));
    EXPECT_EQ(header.size(), QSize(100, 20));
    EXPECT_EQ(LayerMemory::SpareBytes(), prepared);
}
