#include "IniFile.h"

#include <QSaveFile>
#include <QSettings>

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Letters, digits and "_-." as they are; "/" separates the parts; anything else as %UXXXX.
QByteArray escapedKey(const QString& key)
{
    QByteArray out;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
            || u == u'-' || u == u'.')
            out += char(u);
        else if (u == u'/')
            out += '\\';
        else
            out += "%U" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
    }
    return out;
}

// A quoted text: the reader keeps commas, blanks and semicolons inside quotes as they are.
QByteArray quotedValue(const QString& value)
{
    // A text beginning with "@" would be read as a typed value.
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QString out = QStringLiteral("\"");
    bool hexBefore = false; // a \x escape takes every hex digit after it
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool hexEscape = u < 0x20 || u == 0x7F || (hexBefore && isHexDigit(c));
        hexBefore = false;
        switch (u) {
        case u'\\': out += QLatin1String("\\\\"); continue;
        case u'"': out += QLatin1String("\\\""); continue;
        case u'\n': out += QLatin1String("\\n"); continue;
        case u'\r': out += QLatin1String("\\r"); continue;
        case u'\t': out += QLatin1String("\\t"); continue;
        default: break;
        }
        if (hexEscape) {
            out += QLatin1String("\\x") + QString::number(u, 16);
            hexBefore = true;
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out.toUtf8();
}

} // namespace

namespace IniFile
{

QMap<QString, QString> Read(const QString& path)
{
    QMap<QString, QString> values;
    // Only read: without a change QSettings writes nothing and takes no lock.
    const QSettings file(path, QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        values.insert(key, file.value(key).toString());
    return values;
}

QByteArray Format(const QMap<QString, QString>& values)
{
    // Every key in the one section of the root: the reader takes "\" in a key as "/".
    QByteArray text = "[General]\n";
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        text += escapedKey(it.key()) + '=' + quotedValue(it.value()) + '\n';
    return text;
}

bool Write(const QString& path, const QMap<QString, QString>& values)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = Format(values);
    return file.write(text) == text.size() && file.commit();
}

} // namespace IniFile
