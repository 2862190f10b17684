#pragma once
// The database page's text and its layout: three sections (backup, restore, compaction),
// each a title band two lines high over its wrapped text, in a column 660 pixels wide centred
// in a wide window, or 20 pixels in from the left in a narrow one.
#include "foundation/text/TextFit.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

struct DBPageSection
{
    QString title;
    QStringList lines;
    QRect band;    // the title's band
    int textTop = 0; // the first text line's top
};

class DBPageLayout
{
public:
    static constexpr int SectionCount = 3;
    static constexpr int TopMargin = 20;
    static constexpr int NarrowMargin = 20;
    static constexpr int NarrowBelow = 701;
    static constexpr int ColumnWidth = 660;

    static int LeftMargin(int clientWidth);
    static QString SectionTitle(int section);
    // The section's text with the backup settings, the program folder and the file name filled in.
    static QString SectionText(int section, const QString& backupFolder, int keptBackups, const QString& programDir);

    // Lays the sections out for the client width and the font's line height and average
    // character width; the texts are SectionText's. With a measure, lines are wrapped to the
    // column's width as the font measures them, so no line runs past it.
    void Layout(int clientWidth, int lineHeight, int averageCharWidth, const QString& backupFolder, int keptBackups,
                const QString& programDir, const TextMeasure& measure = {});
    const QList<DBPageSection>& Sections() const { return m_sections; }
    int LeftMarginUsed() const { return m_left; }
    int LineHeight() const { return m_lineHeight; }
    // The bottom of the last text line.
    int ContentHeight() const { return m_height; }

private:
    QList<DBPageSection> m_sections;
    int m_left = NarrowMargin;
    int m_lineHeight = 0;
    int m_height = 0;
};
