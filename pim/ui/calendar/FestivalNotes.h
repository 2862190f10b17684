#pragma once
// The short notes on festivals that the calendar offers in its task pane and shows in its
// note viewer, read from "Config/Festival.xml" of the program folder.
#include "shell/DailyNoteFile.h"

#include <QList>
#include <QStringList>

class FestivalNotes
{
public:
    // "<program folder>/Config/Festival.xml".
    static QString DefaultPath();
    // Reads the file the first time only; a missing or unreadable file gives no notes.
    void LoadOnce(const QString& path = DefaultPath());
    void SetNotes(const QList<DailyTip>& notes) { m_notes = notes; m_loaded = true; }
    const QList<DailyTip>& Notes() const { return m_notes; }
    // The file was there but could not be used (too large, too deep, too many parts, broken):
    // its path, once; empty after that and when the file was sound or missing.
    QString TakeDamagedFile()
    {
        const QString path = m_damagedPath;
        m_damagedPath.clear();
        return path;
    }

    // The festival texts, in their order, that have a note of exactly that title.
    QStringList Matching(const QStringList& festivalTexts) const;
    // The note's position; -1 when no note has the title.
    int Find(const QString& title) const;

    // What the viewer shows of a note: a line break, the title centred by spaces in a line
    // of `lineMeasure` characters with two spaces between its characters, an empty line
    // and the text.
    static QString ViewerText(const DailyTip& note, int lineMeasure);

private:
    QList<DailyTip> m_notes;
    bool m_loaded = false;
    bool m_damaged = false;
    QString m_damagedPath;
};
