#include "DailyNoteFile.h"

#include "foundation/settings/ProgramFolder.h"

#include "foundation/text/BoundedXmlReader.h"

#include <QFile>
#include <QStringList>

namespace {
// Far above any real tip or festival file (a few kilobytes, a tag of one attribute, three
// levels), far below what would keep the logon waiting.
constexpr qsizetype kMaxBytes = 2 * 1024 * 1024;
constexpr XmlBounds kBounds{kMaxBytes, 32, 50000, 16, 8192};

// An element's own text, as the files have always been read: the text before its first child
// element or comment, its runs of white space made one space.
QString ownText(BoundedXmlReader& reader)
{
    QString text;
    bool leading = true;
    const int depth = reader.depth();
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.depth() < depth)
            break;
        if (token == QXmlStreamReader::Characters && leading)
            text += reader.text();
        else if (token != QXmlStreamReader::Characters)
            leading = false;
    }
    return text.simplified();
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
    // The root (any name) holds the notes: its first child named `element` and every element
    // after it. A note's text is its first "p" child and every element after that.
    const QLatin1String noteName(element);
    BoundedXmlReader reader(content, kBounds);
    QList<DailyTip> tips;
    QStringList parts;
    bool inNotes = false;
    bool inNote = false;
    bool inParts = false;
    auto endNote = [&] {
        if (inNote)
            tips.last().text = parts.join(separator);
        inNote = false;
    };
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::EndElement && reader.depth() == 1)
            endNote();
        if (!reader.isStartElement())
            continue;
        if (reader.depth() == 2) {
            endNote();
            inNotes = inNotes || reader.name() == noteName;
            if (!inNotes)
                continue;
            tips.append({reader.attributes().value(QLatin1String("name")).toString(), QString()});
            parts.clear();
            inNote = true;
            inParts = false;
        } else if (reader.depth() == 3 && inNote) {
            inParts = inParts || reader.name() == u"p";
            if (inParts)
                parts << ownText(reader);
        }
    }
    endNote();
    switch (reader.outcome()) {
    case BoundedXmlReader::Outcome::Done:
        return tips;
    case BoundedXmlReader::Outcome::NoRoot:
        return {}; // no root element: nothing to say
    default:
        // Cut short, not XML, or past a bound: the file is there but cannot be used.
        if (damaged)
            *damaged = true;
        return {};
    }
}
