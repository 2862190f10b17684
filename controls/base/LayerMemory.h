#pragma once
// Pixel memory for the layers of the scroll windows. A layer is as big as the window's client
// area, and memory the process has never touched costs a page fault per 4 KB on first use,
// which for a whole layer is a visible part of opening a view. A dropped layer's memory is
// therefore kept for the next window's layers, and Prepare lets the program touch memory for
// the first one while it is idle.
#include <QImage>

namespace LayerMemory {

// An RGB32 image of the size. Big images are made on kept memory when some is large enough;
// their memory is kept again once the image and all its copies are gone.
QImage Image(QSize size);

// Keeps memory for an image of the size, touched once, unless some is kept already.
void Prepare(QSize size);

// The bytes kept and not in use (for tests).
qsizetype SpareBytes();

} // namespace LayerMemory
