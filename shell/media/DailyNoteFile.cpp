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
    return LoadNotes(path, "note", QStringLiteral("\r\n"));
}

QList<DailyTip> DailyNoteFile::LoadNotes(const QString& path, const char* element, const QString& separator)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseNotes(file.readAll(), element, separator);
}

QList<DailyTip> DailyNoteFile::Parse(const QByteArray& content)
{
    return ParseNotes(content, "note", QStringLiteral("\r\n"));
}

QList<DailyTip> DailyNoteFile::ParseNotes(const QByteArray& content, const char* element, const QString& separator)
{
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
