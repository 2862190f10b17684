// Writes the update index "Update.inf" of a folder that is to be published on the update
// server: every file below the folder (databases and the index itself left out) with its check
// number, size and SHA-256 digest.
//
//   MakeUpdateIndex <folder> <version> [date] [description]
#include "foundation/UpdateIndex.h"
#include "updater/UpdateFileCheck.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

// Exit codes: 2 for unusable arguments, 1 for a file that cannot be listed, read or written, 0
// once the index is in place.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: MakeUpdateIndex <folder> <version> [date] [description]\n");
        return 2;
    }
    const QDir folder(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    const QString version = QString::fromLocal8Bit(argv[2]);
    const QString date = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QDate::currentDate().toString(Qt::ISODate);
    const QString description = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    // A ']' closes each field of the index, so one inside the description would end it early.
    if (!folder.exists() || UpdateIndex::ToDouble(version) <= 0.0 || description.contains(QLatin1Char(']'))) {
        std::fprintf(stderr, "MakeUpdateIndex: a folder, a version above 0 and a description without ']' are needed\n");
        return 2;
    }

    QStringList names;
    QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = folder.relativeFilePath(files.next());
        // An index left by an earlier run must not list itself: its digest would be out of date as
        // soon as the new one is written. Names that are not allowed are passed over without a
        // message.
        if (name == UpdateIndex::FileName() || !UpdateIndex::IsAllowedFileName(name))
            continue;
        // ',' and ']' end fields in the index, and '\' is the folder separator there, so a file
        // "a\b" would look like "b" in folder "a". The run fails rather than publish an index with
        // a file missing.
        if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(',')) || name.contains(QLatin1Char(']'))) {
            std::fprintf(stderr, "MakeUpdateIndex: the name %s cannot be listed\n", qPrintable(name));
            return 1;
        }
        names << name;
    }
    // The iterator promises no order; sorting lists the same files in the same order on each run.
    names.sort();

    // One arg() call with all three texts fills the places in a single pass, so a "%1" inside the
    // description stays as it is.
    QString text = QStringLiteral("Version=%1]\nDate=%2]\nDescription=%3]\n").arg(version, date, description);
    for (const QString& name : std::as_const(names)) {
        UpdateFileCheck check;
        // One unreadable file ends the run before the index is opened for writing, so an earlier
        // index stays untouched.
        if (!check.AddFile(folder.filePath(name))) {
            std::fprintf(stderr, "MakeUpdateIndex: cannot read %s\n", qPrintable(name));
            return 1;
        }
        QString listed = name;
        listed.replace(QLatin1Char('/'), QLatin1Char('\\'));
        text += QStringLiteral("File=%1,\nCheckNumber=%2]\nSize=%3]\nSha256=%4]\n")
                    .arg(listed)
                    .arg(check.CheckNumber())
                    .arg(check.Size())
                    .arg(QString::fromLatin1(check.Sha256().toHex()));
    }
    // The bytes go to a temporary file that replaces the index only at commit(); a failed write
    // keeps the old one.
    QSaveFile out(folder.filePath(UpdateIndex::FileName()));
    const QByteArray bytes = text.toUtf8();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "MakeUpdateIndex: cannot write the index\n");
        return 1;
    }
    std::printf("%lld files listed\n", static_cast<long long>(names.size()));
    return 0;
}
