#include "FileReplacement.h"

#include "DatabaseFileCopy.h"

#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

FileReplacement::FileReplacement(const QString& target)
    : m_target(QFileInfo(target).absoluteFilePath())
{
    const QFileInfo info(m_target);
    m_temp.setFileTemplate(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
}

bool FileReplacement::Begin(QString* error)
{
    const QFileInfo target(m_target);
    if (target.isDir() || target.fileName().isEmpty()) {
        if (error)
            *error = QStringLiteral("该名称是一个文件夹");
        return false;
    }
    if (!QFileInfo(target.absolutePath()).isDir()) {
        if (error)
            *error = QStringLiteral("文件夹不存在");
        return false;
    }
    if (!m_temp.open()) {
        if (error)
            *error = QStringLiteral("不能在该文件夹中写入文件");
        return false;
    }
    return true;
}

namespace {
bool SyncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

bool FileReplacement::Commit(QString* error)
{
    // A writer may have closed the file itself when it finished.
    if (m_temp.fileName().isEmpty()) {
        if (error)
            *error = QStringLiteral("不能在该文件夹中写入文件");
        return false;
    }
    if (m_temp.isOpen()) {
        // The data reaches the disk before the rename does, so a power cut never leaves an
        // empty file under the old name.
        if (!m_temp.flush() || ::fsync(m_temp.handle()) != 0) {
            if (error)
                *error = QStringLiteral("文件写入失败，磁盘可能已满");
            return false;
        }
        m_temp.close();
    } else if (!SyncFile(m_temp.fileName())) {
        if (error)
            *error = QStringLiteral("文件写入失败，磁盘可能已满");
        return false;
    }
    const QFileInfo old(m_target);
    // A temporary file is private to its owner; the result is an ordinary file like the one it
    // replaces.
    m_temp.setPermissions(old.exists() ? old.permissions() : m_newPermissions);
    if (!MoveFileOver(m_temp.fileName(), m_target)) {
        if (error)
            *error = QStringLiteral("原文件不能被替换");
        return false;
    }
    m_temp.setAutoRemove(false);
    return true;
}
