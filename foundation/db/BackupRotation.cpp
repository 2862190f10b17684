#include "BackupRotation.h"

#include "DatabaseFileCopy.h"

#include "foundation/FaultPoint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
const QString kExtension = QStringLiteral(".mdb");
const QString kTemporaryTag = QStringLiteral("XXX_");
} // namespace

BackupRotation::BackupRotation(const QString& folder, const QString& baseName)
    : m_folder(folder)
    , m_baseName(baseName)
{
    while (m_folder.size() > 1 && m_folder.endsWith(QLatin1Char('/')))
        m_folder.chop(1);
}

QString BackupRotation::copyPath(int n) const
{
    const QString separator = m_folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return m_folder + separator + m_baseName + QLatin1Char('_') + QString::number(n) + kExtension;
}

int BackupRotation::copyNumber(const QString& fileName, bool temporary) const
{
    const QString prefix = m_baseName + QLatin1Char('_') + (temporary ? kTemporaryTag : QString());
    if (!fileName.startsWith(prefix) || !fileName.endsWith(kExtension))
        return 0;
    const QString digits = fileName.mid(prefix.size(), fileName.size() - prefix.size() - kExtension.size());
    bool ok = false;
    const int n = digits.toInt(&ok);
    // Only the plain spelling the rotation writes: "Larkmere_01.mdb" or "Larkmere_+1.mdb" are not ours.
    if (!ok || n <= 0 || n >= kNumberLimit || QString::number(n) != digits)
        return 0;
    return n;
}

bool BackupRotation::rotate(int retain, QString* error, const QString& newCopy) const
{
    QDir dir(m_folder);
    const QStringList filter{m_baseName + QStringLiteral("_*") + kExtension};
    const QDir::Filters kinds = QDir::Files | QDir::Hidden | QDir::System;
    const QString temporaryPrefix = m_baseName + QLatin1Char('_') + kTemporaryTag;
    const auto temporaryName = [&](int n) { return temporaryPrefix + QString::number(n) + kExtension; };
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        SyncFolderOf(copyPath(1));
        return false;
    };

    // Copies an interrupted rotation left under their temporary names: "XXX_k" came from copy
    // k-1. Before the first of them was placed the slot it came from is still free, and it
    // goes back there; once the move up has begun that slot is taken, and it goes on to k.
    // Going in number order, no copy is ever renamed over one that has not moved.
    QList<int> waiting;
    for (const QString& name : dir.entryList(filter, kinds)) {
        if (const int n = copyNumber(name, true); n != 0)
            waiting.append(n);
    }
    std::sort(waiting.begin(), waiting.end());
    bool resumed = false;
    for (int n : waiting) {
        const QString from = dir.filePath(temporaryName(n));
        const QString to = n > 1 && !QFileInfo::exists(copyPath(n - 1)) ? copyPath(n - 1) : copyPath(n);
        FaultPoint::Reach();
        if (!MoveFileOver(from, to))
            return fail(QStringLiteral("无法重命名备份文件“%1”").arg(temporaryName(n)));
        resumed = resumed || to == copyPath(n);
    }
    // The new copy becomes copy 1; false with the reason when it cannot.
    const auto placeNewCopy = [&] {
        if (newCopy.isEmpty())
            return true;
        QString reason;
        FaultPoint::Reach();
        if (MoveFileOver(newCopy, copyPath(1), &reason))
            return true;
        if (error)
            *error = QStringLiteral("无法把备份文件改名为“%1”：%2").arg(QFileInfo(copyPath(1)).fileName(), reason);
        return false;
    };
    // A move up that was finished leaves copy 1 free: the new copy has its room already.
    if (resumed && !QFileInfo::exists(copyPath(1))) {
        const bool placed = placeNewCopy();
        SyncFolderOf(copyPath(1));
        return placed;
    }

    // The first free number from 1 up: only the copies below it move, so a hole left by a cut
    // backup is filled before any copy is pushed out. Without a hole copy retain is the one that
    // goes, replaced by the very last rename below.
    int hole = retain;
    for (int n = 1; n <= retain; ++n) {
        if (!QFileInfo::exists(copyPath(n))) {
            hole = n;
            break;
        }
    }
    QList<int> kept;
    for (int n = 1; n < hole; ++n)
        kept.append(n);
    // Copies above retain are left from a larger setting.
    for (const QString& name : dir.entryList(filter, kinds)) {
        if (copyNumber(name) > retain && !QFile::remove(dir.filePath(name)))
            return fail(QStringLiteral("无法删除多余的备份文件“%1”").arg(name));
    }

    // First every copy to be kept goes to a temporary name, the new copy takes number 1, then
    // each old one takes its new number; copy retain is replaced only by the very last rename,
    // when the new copy is in place already. Cut off anywhere, no generation is lost.
    QList<int> moved;
    QList<int> placed;
    bool newPlaced = false;
    const auto undo = [&] {
        if (newPlaced)
            MoveFileOver(copyPath(1), newCopy);
        for (int n : placed)
            MoveFileOver(copyPath(n + 1), copyPath(n));
        for (int n : moved) {
            if (!placed.contains(n))
                MoveFileOver(dir.filePath(temporaryName(n + 1)), copyPath(n));
        }
    };
    for (int n : kept) {
        QString reason;
        FaultPoint::Reach();
        if (!MoveFileOver(copyPath(n), dir.filePath(temporaryName(n + 1)), &reason)) {
            undo();
            return fail(QStringLiteral("无法重命名备份文件“%1”：%2").arg(QFileInfo(copyPath(n)).fileName(), reason));
        }
        moved.append(n);
    }
    if (!placeNewCopy()) {
        undo();
        SyncFolderOf(copyPath(1));
        return false;
    }
    newPlaced = !newCopy.isEmpty();
    for (int n : moved) {
        QString reason;
        FaultPoint::Reach();
        if (!MoveFileOver(dir.filePath(temporaryName(n + 1)), copyPath(n + 1), &reason)) {
            undo();
            return fail(QStringLiteral("无法重命名备份文件“%1”：%2").arg(temporaryName(n + 1), reason));
        }
        placed.append(n);
    }
    SyncFolderOf(copyPath(1));
    return true;
}
