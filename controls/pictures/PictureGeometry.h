#pragma once
// Where a picture goes in a control: scaled down to fit, keeping its proportions, and centred.
#include <QRect>
#include <QSize>

// A picture of `picture` size in `area`: its own size when it fits, else the largest size
// with the same proportions that does; centred (integer halves of the free space).
QRect FitPictureRect(const QSize& picture, const QRect& area);
