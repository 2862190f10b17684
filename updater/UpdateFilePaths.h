#pragma once
// Where an entry of the update index comes from and goes to. The index names a file relative to
// the program folder with '\' between a folder and the name; here that is '/'.
#include <QString>
#include <QUrl>

namespace UpdateFilePaths {
// The entry's name with every '\' read as '/'.
QString RelativePath(const QString& name);
// The base address followed by the entry's path, each part percent-encoded.
QUrl SourceUrl(const QString& baseUrl, const QString& name);
// Where the download is put down: the Temp folder and the entry's path.
QString TempPath(const QString& tempFolder, const QString& name);
// The installed file the entry replaces.
QString TargetPath(const QString& programDir, const QString& name);
} // namespace UpdateFilePaths
