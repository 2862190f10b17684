#pragma once
// The desktop's calculator program: the first one installed of those the desktops ship.
#include <QString>
#include <QStringList>

namespace DesktopCalculator {
// gnome-calculator, kcalc, mate-calc, galculator, qalculate-gtk, xcalc: tried in this order.
QStringList Candidates();
// The absolute path of the first candidate found in these folders (the PATH when empty);
// an empty text when none is there. A LauncherScript answers in its place (DesktopLauncher).
QString Find(const QStringList& folders = {});
} // namespace DesktopCalculator
