/*
 * Reads the daily tips from an XML file: each note element below the root becomes one tip, with
 * its name attribute as title and its p elements as lines of text. A file that cannot be opened,
 * does not parse or has no root gives an empty list.
 */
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
} // namespace

QString DailyNoteFile::DefaultPath()
{
    return GetProgramDir() + QStringLiteral("/Config/DailyNotes.xml");
}

QList<DailyTip> DailyNoteFile::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Parse(file.readAll());
}

QList<DailyTip> DailyNoteFile::Parse(const QByteArray& content)
{
    TiXmlDocument document;
    document.Parse(content.constData(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error())
        return {};
    const TiXmlElement* root = document.RootElement();
    if (!root)
        return {};
    QList<DailyTip> tips;
    for (const TiXmlElement* note = root->FirstChildElement("note"); note; note = note->NextSiblingElement()) {
        DailyTip tip;
        tip.title = utf8(note->Attribute("name"));
        QStringList parts;
        for (const TiXmlElement* p = note->FirstChildElement("p"); p; p = p->NextSiblingElement())
            parts << utf8(p->GetText());
        // An empty p between "a" and "b" gives a blank line between them, since utf8 turns its
        // missing text into an empty string.
        tip.text = parts.join(QStringLiteral("\r\n"));
        tips.append(tip);
    }
    return tips;
}
