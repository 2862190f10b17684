#pragma once
// The settings file's text: every value a text under a key path such as "User3/T001/Col2",
// read by QSettings' INI reader and written here, so that a write syncs the file once (QSettings
// syncs a lock file beside it too).
#include <QByteArray>
#include <QMap>
#include <QString>

namespace IniFile
{
// The values of the file, each as QSettings reads it as text; empty when there is no file.
QMap<QString, QString> Read(const QString& path);
// The INI text that QSettings reads back as exactly these values.
QByteArray Format(const QMap<QString, QString>& values);
// Replaces the file with these values in one step: a crash leaves the old file or the new one.
bool Write(const QString& path, const QMap<QString, QString>& values);
} // namespace IniFile
