/*
 * Builds the page's texts and stacks them from top to bottom. Layout fixes the column first, then
 * runs one y position through the sections, each of which takes its title band, its wrapped lines
 * and a gap of one line. The results stay in the object until the next Layout call, which starts
 * afresh, so a new width, font or backup setting needs a new call.
 */
#include "DBPageLayout.h"

#include "foundation/text/StringTable.h"
#include "foundation/text/TextFormat.h"

#include <algorithm>

namespace {
constexpr int SectionTextIds[DBPageLayout::SectionCount] = {762, 763, 764};

// The text's "%s" and "%d" in turn.
QString fillIn(QString text, const QStringList& values)
{
    for (const QString& value : values) {
        const qsizetype s = text.indexOf(QStringLiteral("%s"));
        const qsizetype d = text.indexOf(QStringLiteral("%d"));
        // The placeholder nearest the start is taken, whichever kind it is; -1 means that kind is
        // absent. Values beyond the last placeholder are dropped.
        const qsizetype at = s < 0 ? d : (d < 0 ? s : std::min(s, d));
        if (at < 0)
            break;
        text.replace(at, 2, value);
    }
    return text;
}
} // namespace

int DBPageLayout::LeftMargin(int clientWidth)
{
    // The two cases meet without a jump: 700 gives the fixed 20, 701 gives (701 - 660) / 2 = 20,
    // and 1000 gives 170.
    return clientWidth < NarrowBelow ? NarrowMargin : (clientWidth - ColumnWidth) / 2;
}

QString DBPageLayout::SectionTitle(int section)
{
    static const char* const titles[SectionCount] = {"  备份数据库", "  还原数据库", "  压缩数据库"};
    return section >= 0 && section < SectionCount ? QString::fromUtf8(titles[section]) : QString();
}

QString DBPageLayout::SectionText(int section, const QString& backupFolder, int keptBackups, const QString& programDir)
{
    const QString database = QStringLiteral("Larkmere.mdb");
    switch (section) {
    case 0: return fillIn(LoadStringText(SectionTextIds[0]), {backupFolder, QString::number(keptBackups)});
    case 1: return fillIn(LoadStringText(SectionTextIds[1]), {programDir, database, database});
    case 2: return LoadStringText(SectionTextIds[2]);
    default: return QString();
    }
}

void DBPageLayout::Layout(int clientWidth, int lineHeight, int averageCharWidth, const QString& backupFolder,
                          int keptBackups, const QString& programDir, const TextMeasure& measure)
{
    m_sections.clear();
    m_left = LeftMargin(clientWidth);
    m_lineHeight = std::max(lineHeight, 1);
    // A narrow window shrinks the column instead of the margins: 500 leaves 460. The lower limit
    // of 1 keeps the width positive in a tiny window.
    const int columnWidth = std::max(clientWidth - 2 * m_left, 1);
    const int columns = columnWidth / std::max(averageCharWidth, 1);
    int y = TopMargin;
    for (int s = 0; s < SectionCount; ++s) {
        DBPageSection section;
        section.title = SectionTitle(s);
        section.band = QRect(m_left, y, columnWidth, 2 * m_lineHeight);
        y += 2 * m_lineHeight;
        QString text = SectionText(s, backupFolder, keptBackups, programDir);
        if (measure) {
            section.lines = WrapToWidth(text, columnWidth, measure);
        } else {
            WrapText(text, columns);
            section.lines = text.split(QLatin1Char('\n'));
        }
        section.textTop = y;
        y += int(section.lines.size()) * m_lineHeight;
        m_height = y;
        y += m_lineHeight;
        m_sections.append(section);
    }
}
