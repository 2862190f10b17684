/*
 * Adds the paragraph indent to text leaving the editor and takes it off text coming in, while
 * converting the line breaks.
 */
#include "ClipboardText.h"

#include "TextUnits.h"

namespace {
constexpr int IndentColumns = 4;

// A space counts one column, a full-width space two; one that would pass four stays. Three spaces
// and a full-width space make 5, so only the three go.
qsizetype skipIndent(const QString& text, qsizetype pos)
{
    int columns = 0;
    while (pos < text.size()) {
        const QChar c = text[pos];
        const int width = c == u' ' ? 1 : c == TextUnits::IdeographicSpace ? 2 : 0;
        if (width == 0 || columns + width > IndentColumns)
            break;
        columns += width;
        ++pos;
    }
    return pos;
}
} // namespace

QString TextForClipboard(const QString& selected)
{
    const QString indent(IndentColumns, u' ');
    QString plain = selected;
    // CR LF becomes LF first, or a CR would stay before each indent.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\n', QStringLiteral("\n") + indent);
    return indent + plain;
}

QString TextFromClipboard(const QString& plain)
{
    const QString text = TextUnits::NormalizeBreaks(plain);
    QString result;
    result.reserve(text.size());
    qsizetype pos = skipIndent(text, 0);
    while (pos < text.size()) {
        const qsizetype lf = text.indexOf(u'\n', pos);
        const qsizetype end = lf < 0 ? text.size() : lf + 1;
        result += QStringView(text).mid(pos, end - pos);
        pos = lf < 0 ? end : skipIndent(text, end);
    }
    return result;
}
