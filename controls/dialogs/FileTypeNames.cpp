#include "FileTypeNames.h"

#include <QFileInfo>
#include <QRegularExpression>

FileTypeNames::FileTypeNames(const QString& qtFilter)
{
    static const QRegularExpression entry(QStringLiteral("^(.*\\S)\\s*\\(([^)]*)\\)$"));
    static const QRegularExpression suffix(QStringLiteral("^\\*\\.([A-Za-z0-9]+)$"));
    for (const QString& part : qtFilter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = entry.match(part.trimmed());
        if (!m.hasMatch())
            continue;
        for (const QString& pattern : m.captured(2).split(QRegularExpression(QStringLiteral("[\\s;]+")),
                                                          Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch s = suffix.match(pattern);
            // The first filter that names a suffix gives its name; "*.*" names none.
            if (s.hasMatch() && !m_names.contains(s.captured(1).toLower()))
                m_names.insert(s.captured(1).toLower(), m.captured(1));
        }
    }
}

QString FileTypeNames::type(const QFileInfo& info) const
{
    if (info.isDir())
        return QStringLiteral("文件夹");
    const QString suffix = info.suffix();
    const auto it = m_names.constFind(suffix.toLower());
    if (it != m_names.constEnd())
        return *it;
    // The system's names of other types follow the machine's locale: the suffix says it in
    // the program's words.
    return suffix.isEmpty() ? QStringLiteral("文件") : suffix.toUpper() + QStringLiteral(" 文件");
}
