#include "UpdateJournal.h"

#include "foundation/FaultPoint.h"
#include "foundation/UpdateIndex.h"
#include "foundation/db/DatabaseFileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QByteArray kHeader = QByteArrayLiteral("BRAMBLECOTE-UPDATE-JOURNAL 1");

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QByteArray encoded(const QString& name)
{
    return QUrl::toPercentEncoding(name, "/");
}

bool isSameContent(const QString& first, const QString& second)
{
    if (IsSameFile(first, second))
        return true;
    return !QFileInfo(second).isSymLink() && HaveSameBytes(first, second);
}

// The programs of the folder: an install replaces them, nothing ever removes them.
const QStringList kPrograms{QStringLiteral("Cotekeep"), QStringLiteral("Freshwell"), QStringLiteral("Swapling")};

// A journal lists the files of one index, whose size bounds it; far larger is no journal of ours.
constexpr qint64 kMaxJournalBytes = 16 * UpdateIndex::kMaxBytes;
constexpr qsizetype kMaxEntries = UpdateIndex::kMaxBytes / 16;

// A name read back must again be a plain path inside the program folder, also where it leads.
bool insideFolder(const QString& programDir, const QString& name)
{
    return !name.contains(QLatin1Char('\\')) && UpdateJournal::IsSafeTarget(programDir, name);
}
} // namespace

bool UpdateJournal::IsSafeTarget(const QString& programDir, const QString& name)
{
    if (!UpdateIndex::IsAllowedFileName(name))
        return false;
    const QString root = QFileInfo(programDir).canonicalFilePath();
    if (root.isEmpty())
        return false;
    // The deepest folder on the way that exists already, as the file system resolves it: a
    // symlinked subfolder may lead anywhere.
    QString folder = QFileInfo(programDir + QLatin1Char('/') + UpdateIndex::NormalName(name)).absolutePath();
    while (!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink() && folder.size() > programDir.size())
        folder = QFileInfo(folder).absolutePath();
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return resolved == root || resolved.startsWith(root + QLatin1Char('/'));
}

UpdateJournal::UpdateJournal(const QString& programDir)
    : m_programDir(programDir)
{
}

UpdateJournal::~UpdateJournal()
{
    if (m_lock >= 0)
        ::close(m_lock); // the lock goes with the descriptor, also when the process is killed
}

bool UpdateJournal::Lock()
{
    if (m_lock >= 0)
        return true;
    if (!QDir().mkpath(TempFolder()))
        return false;
    const QByteArray path = QFile::encodeName(TempFolder() + QStringLiteral("/Update.lock"));
    m_lock = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_lock < 0)
        return false;
    while (::flock(m_lock, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(m_lock);
            m_lock = -1;
            return false;
        }
    }
    return true;
}

QString UpdateJournal::TempFolder() const
{
    return m_programDir + QStringLiteral("/Temp");
}

QString UpdateJournal::DownloadFolder() const
{
    return TempFolder() + QStringLiteral("/Download");
}

QString UpdateJournal::BackupFolder() const
{
    return TempFolder() + QStringLiteral("/Backup");
}

QString UpdateJournal::BackupPath(const QString& name) const
{
    return BackupFolder() + QLatin1Char('/') + name;
}

QString UpdateJournal::JournalPath() const
{
    return TempFolder() + QStringLiteral("/Update.journal");
}

bool UpdateJournal::Write(const QList<Entry>& entries, const QStringList& madeFolders, QString* error)
{
    QByteArray text = kHeader + '\n';
    for (const QString& folder : madeFolders)
        text += "folder " + encoded(folder) + '\n';
    for (const Entry& entry : entries)
        text += (entry.existed ? "old " : "new ") + encoded(entry.name) + '\n';
    text += "end\n";
    FaultPoint::Reach();
    QSaveFile file(JournalPath());
    if (!QDir().mkpath(TempFolder()) || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size()
        || !file.commit()) {
        setError(error, QStringLiteral("不能写入升级记录“%1”").arg(QDir::toNativeSeparators(JournalPath())));
        return false;
    }
    SyncFolderOf(JournalPath());
    return true;
}

bool UpdateJournal::Commit(QString* error)
{
    FaultPoint::Reach();
    if (!QFile::remove(JournalPath())) {
        setError(error, QStringLiteral("不能删除升级记录“%1”").arg(QDir::toNativeSeparators(JournalPath())));
        return false;
    }
    SyncFolderOf(JournalPath());
    FaultPoint::Reach();
    QDir(BackupFolder()).removeRecursively();
    return true;
}

bool UpdateJournal::read(QList<Entry>* entries, QStringList* madeFolders) const
{
    QFile file(JournalPath());
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxJournalBytes)
        return false;
    const QList<QByteArray> lines = file.read(kMaxJournalBytes + 1).split('\n');
    if (lines.size() < 2 || lines.first() != kHeader)
        return false;
    bool ended = false;
    for (qsizetype i = 1; i < lines.size() && !ended; ++i) {
        const QByteArray& line = lines.at(i);
        const qsizetype space = line.indexOf(' ');
        const QByteArray kind = space < 0 ? line : line.left(space);
        const QString name = QUrl::fromPercentEncoding(line.mid(space + 1));
        if (kind == "end")
            ended = true;
        else if (space < 0 || !insideFolder(m_programDir, name) || entries->size() + madeFolders->size() >= kMaxEntries)
            return false;
        else if (kind == "folder")
            madeFolders->append(name);
        else if (kind == "new" && kPrograms.contains(UpdateIndex::NormalName(name)))
            return false; // an install replaces a program, it never adds one
        else if (kind == "old" || kind == "new")
            entries->append({name, kind == "old"});
        else
            return false;
    }
    return ended;
}

namespace {
const QRegularExpression& leftoverPattern()
{
    // FileReplacement's temporary copies: ".name.XXXXXX" beside the file.
    static const QRegularExpression pattern(QStringLiteral("^\\.(.+)\\.[A-Za-z0-9]{6}$"));
    return pattern;
}

// The leftovers in one folder of the files named: the folder is listed once.
QStringList leftoversIn(const QString& folder, const QSet<QString>& fileNames)
{
    QStringList found;
    const QDir dir(folder);
    if (!dir.exists())
        return found;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = leftoverPattern().match(name);
        if (match.hasMatch() && fileNames.contains(match.captured(1)))
            found.append(dir.filePath(name));
    }
    return found;
}
} // namespace

void UpdateJournal::RemoveLeftovers(const QString& target)
{
    const QFileInfo info(target);
    for (const QString& path : leftoversIn(info.absolutePath(), {info.fileName()})) {
        FaultPoint::Reach();
        QFile::remove(path);
    }
}

UpdateJournal::Outcome UpdateJournal::Recover(QString* error)
{
    if (!QFileInfo::exists(JournalPath())) {
        // Backups of an install that got as far as its end.
        if (QFileInfo::exists(BackupFolder()))
            QDir(BackupFolder()).removeRecursively();
        return Outcome::Nothing;
    }
    QList<Entry> entries;
    QStringList madeFolders;
    if (!read(&entries, &madeFolders)) {
        setError(error, QStringLiteral("升级记录“%1”已损坏，程序文件夹中的文件可能新旧混杂，请重新安装本软件")
                            .arg(QDir::toNativeSeparators(JournalPath())));
        return Outcome::Failed;
    }
    // Each folder is listed once, whatever the number of entries in it.
    QHash<QString, QSet<QString>> byFolder;
    for (const Entry& entry : std::as_const(entries)) {
        const QFileInfo target(m_programDir + QLatin1Char('/') + entry.name);
        byFolder[target.absolutePath()].insert(target.fileName());
    }
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        for (const QString& path : leftoversIn(it.key(), it.value())) {
            FaultPoint::Reach();
            QFile::remove(path);
        }
    }
    bool putBack = true;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const Entry& entry = entries.at(i);
        const QString target = m_programDir + QLatin1Char('/') + entry.name;
        const QString backup = BackupPath(entry.name);
        if (entry.existed) {
            // Without a backup the file was not reached yet, or was put back already. A target
            // that is still the old file (the backup a second name of it, or a copy of it) was
            // never replaced: its folder need not take a rename.
            if (QFileInfo::exists(backup) && isSameContent(backup, target)) {
                FaultPoint::Reach();
                QFile::remove(backup);
            } else if (QFileInfo::exists(backup)) {
                FaultPoint::Reach();
                QString reason;
                if (!MoveFileOver(backup, target, &reason)) {
                    putBack = false;
                    setError(error, QStringLiteral("不能恢复文件“%1”：%2").arg(QDir::toNativeSeparators(target), reason));
                }
            }
        } else if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            FaultPoint::Reach();
            if (!QFile::remove(target)) {
                putBack = false;
                setError(error, QStringLiteral("不能删除文件“%1”").arg(QDir::toNativeSeparators(target)));
            }
        }
    }
    // Only a failed put-back keeps the journal: the next start tries again.
    if (!putBack)
        return Outcome::Failed;
    for (qsizetype i = madeFolders.size() - 1; i >= 0; --i)
        QDir().rmdir(m_programDir + QLatin1Char('/') + madeFolders.at(i));
    FaultPoint::Reach();
    QFile::remove(JournalPath());
    SyncFolderOf(JournalPath());
    QDir(BackupFolder()).removeRecursively();
    return Outcome::RolledBack;
}

UpdateJournal::Outcome UpdateJournal::RecoverFolder(const QString& programDir, QString* error)
{
    UpdateJournal journal(programDir);
    if (!QFileInfo::exists(journal.JournalPath()) && !QFileInfo::exists(journal.BackupFolder()))
        return Outcome::Nothing;
    if (!journal.Lock()) {
        setError(error, QStringLiteral("程序文件夹“%1”不能写入，无法完成上次中断的升级")
                            .arg(QDir::toNativeSeparators(programDir)));
        return Outcome::Failed;
    }
    return journal.Recover(error);
}
