#include "DailyNoteFile.h"

#include "foundation/settings/ProgramFolder.h"

#include <QFile>
#include <QStringList>
#include <tinyxml.h>

namespace {
QString utf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Far above any real tip or festival file, far below what overflows TinyXML's recursion or
// keeps it busy for minutes.
constexpr qsizetype kMaxBytes = 2 * 1024 * 1024;
constexpr int kMaxDepth = 32;
constexpr int kMaxElements = 50000;
constexpr int kMaxAttributes = 50000;

// A linear look at the markup before the parser sees it: nesting, elements and attributes
// counted; comments, declarations and quoted values stepped over.
bool withinBounds(const QByteArray& text)
{
    if (text.size() > kMaxBytes)
        return false;
    int depth = 0;
    int elements = 0;
    int attributes = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text.at(i) != '<')
            continue;
        if (text.mid(i, 4) == "<!--") {
            const qsizetype end = text.indexOf("-->", i + 4);
            if (end < 0)
                return true; // unterminated: the parser refuses it
            i = end + 2;
            continue;
        }
        const char next = i + 1 < size ? text.at(i + 1) : '\0';
        const bool closing = next == '/';
        const bool special = next == '?' || next == '!';
        char quote = 0;
        qsizetype j = i + 1;
        for (; j < size; ++j) {
            const char c = text.at(j);
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                ++attributes;
            } else if (c == '>') {
                break;
            }
        }
        const bool selfClosing = j < size && j > i + 1 && text.at(j - 1) == '/';
        if (closing)
            depth = qMax(0, depth - 1);
        else if (!special) {
            ++elements;
            if (!selfClosing)
                ++depth;
        }
        if (depth > kMaxDepth || elements > kMaxElements || attributes > kMaxAttributes)
            return false;
        i = j;
    }
    return true;
}
} // namespace

QString DailyNoteFile::DefaultPath()
{
    return GetProgramDir() + QStringLiteral("/Config/DailyNotes.xml");
}

QList<DailyTip> DailyNoteFile::Load(const QString& path, bool* damaged)
{
    return LoadNotes(path, "note", QStringLiteral("\r\n"), damaged);
}

QList<DailyTip> DailyNoteFile::LoadNotes(const QString& path, const char* element, const QString& separator,
                                         bool* damaged)
{
    if (damaged)
        *damaged = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One byte past the limit tells a file too large without reading all of it.
    return ParseNotes(file.read(kMaxBytes + 1), element, separator, damaged);
}

QList<DailyTip> DailyNoteFile::Parse(const QByteArray& content)
{
    return ParseNotes(content, "note", QStringLiteral("\r\n"));
}

QList<DailyTip> DailyNoteFile::ParseNotes(const QByteArray& content, const char* element, const QString& separator,
                                          bool* damaged)
{
    if (damaged)
        *damaged = false;
    if (!withinBounds(content)) {
        if (damaged)
            *damaged = true;
        return {};
    }
    // TinyXML steps over a character by the length its first byte announces, past a damaged
    // sequence's end and at the end of the text past the text itself. The file is UTF-8: what is
    // not becomes replacement characters before TinyXML sees it.
    const QByteArray text = QString::fromUtf8(content).toUtf8();
    TiXmlDocument document;
    document.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error())
        return {};
    const TiXmlElement* root = document.RootElement();
    if (!root)
        return {};
    QList<DailyTip> tips;
    for (const TiXmlElement* note = root->FirstChildElement(element); note; note = note->NextSiblingElement()) {
        DailyTip tip;
        tip.title = utf8(note->Attribute("name"));
        QStringList parts;
        for (const TiXmlElement* p = note->FirstChildElement("p"); p; p = p->NextSiblingElement())
            parts << utf8(p->GetText());
        tip.text = parts.join(separator);
        tips.append(tip);
    }
    return tips;
}
