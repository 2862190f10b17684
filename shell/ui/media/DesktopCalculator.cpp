/*
 * Finds a desktop calculator by handing a fixed list of program names, in order of preference, to
 * DesktopLauncher, which does the searching.
 */
#include "DesktopCalculator.h"

#include "shell/DesktopLauncher.h"

QStringList DesktopCalculator::Candidates()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),        QStringLiteral("mate-calc"),
            QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
}

QString DesktopCalculator::Find(const QStringList& folders)
{
    return DesktopLauncher::FindProgram(Candidates(), folders);
}
