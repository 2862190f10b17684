#pragma once
// The tips of the daily tip: read from the tip file in the program's Config folder.
#include <QList>
#include <QString>

struct DailyTip
{
    QString title;
    QString text; // its paragraphs joined by "\r\n"
};

namespace DailyNoteFile {
// "<program folder>/Config/DailyNotes.xml".
QString DefaultPath();
// The tips in file order: the root's first "note" element and every element after it; a
// tip's text is its first "p" element and every element after that. Nothing for a file that
// cannot be read, has no root element or cannot be used; `damaged` tells the last: cut short,
// not well-formed XML (a UTF-16 file, a document type, an unknown entity), or past a bound
// (too large, nested too deep, too many elements, attributes or too long a tag).
QList<DailyTip> Load(const QString& path, bool* damaged = nullptr);
// The same from the file's UTF-8 content.
QList<DailyTip> Parse(const QByteArray& content);
// Notes of that shape under another element name ("note" for the tips), their paragraphs
// joined by the separator ("\r\n" for the tips).
QList<DailyTip> ParseNotes(const QByteArray& content, const char* element, const QString& separator,
                           bool* damaged = nullptr);
QList<DailyTip> LoadNotes(const QString& path, const char* element, const QString& separator,
                          bool* damaged = nullptr);
} // namespace DailyNoteFile
