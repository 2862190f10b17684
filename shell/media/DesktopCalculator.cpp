/*
 * Finds an installed calculator program by trying known names in the given folders, or in PATH
 * when none are given.
 */
#include "DesktopCalculator.h"

#include <QDir>
#include <QStandardPaths>

QStringList DesktopCalculator::Candidates()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),        QStringLiteral("mate-calc"),
            QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
}

QString DesktopCalculator::Find(const QStringList& folders)
{
    // Only absolute folders: a relative PATH entry would start whatever lies in the current folder.
    QStringList searched;
    const QStringList given =
        folders.isEmpty() ? qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts) : folders;
    for (const QString& folder : given) {
        if (QDir::isAbsolutePath(folder))
            searched << folder;
    }
    // findExecutable with an empty list would search PATH itself, relative entries included.
    if (searched.isEmpty())
        return {};
    // Names are the outer loop, so an earlier candidate in the last folder wins over a later one
    // in the first.
    for (const QString& name : Candidates()) {
        const QString path = QStandardPaths::findExecutable(name, searched);
        if (!path.isEmpty())
            return path;
    }
    return {};
}
