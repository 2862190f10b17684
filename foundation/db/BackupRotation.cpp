#include "BackupRotation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

void BackupRotation::rotate(int retain) const
{
    QDir dir(m_folder);
    const QStringList filter{m_baseName + QStringLiteral("_*") + kExtension};
    const QDir::Filters kinds = QDir::Files | QDir::Hidden | QDir::System;

    const QString temporaryPrefix = m_baseName + QLatin1Char('_') + kTemporaryTag;
    for (const QString& name : dir.entryList(filter, kinds)) {
        const int n = copyNumber(name);
        if (n == 0)
            continue;
        if (n >= retain)
            QFile::remove(dir.filePath(name));
        else
            dir.rename(name, temporaryPrefix + QString::number(n + 1) + kExtension);
    }
    for (const QString& name : dir.entryList(filter, kinds)) {
        const int n = copyNumber(name, true);
        if (n == 0)
            continue;
        const QString target = copyPath(n);
        QFile::remove(target); // a copy left by an interrupted rotation
        dir.rename(name, QFileInfo(target).fileName());
    }
}
