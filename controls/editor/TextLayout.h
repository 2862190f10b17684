#pragma once
// Word wrap of the editor's text into lines of equal height: Chinese characters take two columns,
// others one; the first line of a paragraph is indented; a soft-wrapped line is spread to end flush
// at the right; certain punctuation never starts a line. Plain arithmetic on cell sizes, so tests
// give it any metrics.
#include <QPoint>
#include <QStringView>
#include <functional>
#include <vector>

struct LineInfo
{
    qsizetype start = 0;    // first position of the line
    qsizetype end = 0;      // one past its last
    int indentColumns = 0;  // the first-line indent on a paragraph's first line, else 0
    bool paragraphStart = false;
    bool hardBreak = false; // the line ends with the CR of a line break
    double spacing = 0;     // pixels added after every character (justification)

    bool operator==(const LineInfo&) const = default;
};

struct TextCellMetrics
{
    int columnWidth = 8; // one column; a Chinese character takes two
    int charHeight = 16;
    int lineHeight = 24;
};

class TextLayout
{
public:
    // Where a character of a line stands: x from the left margin, its columns and its advance.
    struct Cell
    {
        qsizetype pos;
        qsizetype length;
        double x;
        int columns;
        double advance;
    };

    void setMetrics(const TextCellMetrics& metrics);
    const TextCellMetrics& metrics() const { return m_metrics; }
    // The body's width in pixels; the text block is centred in it.
    void setWidth(int width);
    int width() const { return m_width; }
    void setFirstLineIndent(int columns);
    int firstLineIndent() const { return m_firstLineIndent; }

    int columnsPerLine() const { return m_columnsPerLine; }
    int leftMargin() const { return m_leftMargin; }

    // Drops every line, so the next layout starts from the top.
    void clear() { m_lines.clear(); }
    // Lays the text out again from the line before the one that held `changedFrom`; lines before
    // that are kept. A negative `changedFrom` means nothing changed.
    void layout(QStringView text, qsizetype changedFrom = 0);
    const std::vector<LineInfo>& lines() const { return m_lines; }
    int lineCount() const { return int(m_lines.size()); }
    int contentHeight() const { return lineCount() * m_metrics.lineHeight; }

    // The line that holds pos: the first whose end lies beyond it, or whose end equals it when
    // that is the preferred line (the caret stays at the end of a wrapped line), else the last.
    int lineOf(qsizetype pos, int preferredLine = -1) const;
    // The caret's point for a position: x from the left margin, y the top of its line.
    QPoint caretPoint(QStringView text, qsizetype pos, int preferredLine = -1) const;
    // The position nearest to a point (x from the left margin, y from the top of the text): a
    // point in the right half of a character lies after it. `snapped` receives the caret's point.
    qsizetype positionAt(QStringView text, QPoint point, QPoint* snapped = nullptr) const;
    // Calls `visit` for each drawn character of a line (line breaks are not drawn).
    void forEachCell(QStringView text, int line, const std::function<void(const Cell&)>& visit) const;

private:
    void updateColumns();
    LineInfo layoutLine(QStringView text, qsizetype start, bool paragraphStart) const;

    TextCellMetrics m_metrics;
    int m_width = 0;
    int m_firstLineIndent = 4;
    int m_columnsPerLine = 1;
    int m_leftMargin = 0;
    std::vector<LineInfo> m_lines;
};
