/*
 * Turns an index name into its download address, Temp path and installed path. All three go
 * through RelativePath, so they agree on the folders.
 */
#include "UpdateFilePaths.h"

#include <QStringList>

QString UpdateFilePaths::RelativePath(const QString& name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QUrl UpdateFilePaths::SourceUrl(const QString& baseUrl, const QString& name)
{
    // No '/' is put after the base, so it must bring its own. The name "a\b#1" adds "a/b%231":
    // splitting before encoding keeps the separators.
    QByteArray encoded = baseUrl.toUtf8();
    const QStringList parts = RelativePath(name).split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            encoded += '/';
        // "#", "?" or "%" in a name are part of the name, not of the address.
        encoded += QUrl::toPercentEncoding(parts.at(i));
    }
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QString UpdateFilePaths::TempPath(const QString& tempFolder, const QString& name)
{
    return tempFolder + QLatin1Char('/') + RelativePath(name);
}

QString UpdateFilePaths::TargetPath(const QString& programDir, const QString& name)
{
    return programDir + QLatin1Char('/') + RelativePath(name);
}
