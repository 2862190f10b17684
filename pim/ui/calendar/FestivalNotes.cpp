/*
 * Keeps the festival notes read from the notes file, finds them by exact title and lays one out as
 * text for the viewer.
 */
#include "FestivalNotes.h"

#include "foundation/settings/ProgramFolder.h"

QString FestivalNotes::DefaultPath()
{
    return GetProgramDir() + QStringLiteral("/Config/Festival.xml");
}

void FestivalNotes::LoadOnce(const QString& path)
{
    if (m_loaded)
        return;
    // Set before reading, so a failed read is not repeated at the next call.
    m_loaded = true;
    m_notes = DailyNoteFile::LoadNotes(path, "f", QStringLiteral("\r\n\r\n"), &m_damaged);
    if (m_damaged)
        m_damagedPath = path;
}

QStringList FestivalNotes::Matching(const QStringList& festivalTexts) const
{
    QStringList found;
    for (const QString& text : festivalTexts)
        if (Find(text) >= 0)
            found.append(text);
    return found;
}

int FestivalNotes::Find(const QString& title) const
{
    for (int i = 0; i < m_notes.size(); ++i)
        if (m_notes.at(i).title == title)
            return i;
    return -1;
}

QString FestivalNotes::ViewerText(const DailyTip& note, int lineMeasure)
{
    QString spaced;
    for (qsizetype i = 0; i < note.title.size(); ++i) {
        if (i > 0)
            spaced += QStringLiteral("  ");
        spaced += note.title.at(i);
    }
    // A title of 3 characters is 7 wide when spaced; in a line of 60 that gives (60 - 7) / 2 - 2 =
    // 24 spaces. In a line of 10 the result is -1, and max makes it 0.
    const int indent = (lineMeasure - int(spaced.size())) / 2 - 2;
    return QStringLiteral("\r\n") + QString(std::max(indent, 0), QLatin1Char(' ')) + spaced + QStringLiteral("\r\n\r\n")
           + note.text;
}
