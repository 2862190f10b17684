/*
 * Replaces one file by a complete copy of another. The bytes go through a FileReplacement, and the
 * target changes only at its Commit, so each earlier return leaves the installed file alone.
 */
#include "UpdateFileCopy.h"

#include "foundation/FaultPoint.h"
#include "foundation/db/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}
} // namespace

bool UpdateFileCopy::IsWriteProtected(const QString& path)
{
    struct stat info {};
    // A target that does not exist yet counts as unprotected, so new files can be installed.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // The mode bit is tested, not the access of this process, so the protection also holds for
    // root.
    return (info.st_mode & S_IWUSR) == 0;
}

bool UpdateFileCopy::IsProgramFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    // The literal is split because E is a hex digit and would otherwise be read as part of \x7f.
    return head == QByteArrayLiteral("\x7f" "ELF") || head.startsWith("#!");
}

bool UpdateFileCopy::CopyOver(const QString& source, const QString& target, QString* error)
{
    const QString shownTarget = QDir::toNativeSeparators(target);
    if (IsWriteProtected(target)) {
        setError(error, QStringLiteral("文件“%1”是只读的").arg(shownTarget));
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("不能读取文件“%1”").arg(QDir::toNativeSeparators(source)));
        return false;
    }
    FileReplacement out(target);
    QString reason;
    if (!out.Begin(&reason)) {
        setError(error, QStringLiteral("不能写入文件“%1”：%2").arg(shownTarget, reason));
        return false;
    }
    FaultPoint::Reach();
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read < 0) {
            setError(error, QStringLiteral("不能读取文件“%1”").arg(QDir::toNativeSeparators(source)));
            return false;
        }
        if (read == 0)
            break;
        // A short write counts as a failure too; otherwise a truncated file could be committed.
        if (out.Device()->write(buffer.constData(), read) != read) {
            setError(error, QStringLiteral("不能写入文件“%1”，磁盘可能已满").arg(shownTarget));
            return false;
        }
    }
    const QFile::Permissions usual = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                     | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions program = usual | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    // The source decides between 0755 and 0644, since a new target has no content or mode to go
    // by. These permissions are for a new file; a replaced one keeps its old mode.
    out.SetNewFilePermissions(IsProgramFile(source) ? program : usual);
    FaultPoint::Reach();
    if (!out.Commit(&reason)) {
        setError(error, QStringLiteral("不能替换文件“%1”：%2").arg(shownTarget, reason));
        return false;
    }
    return true;
}
