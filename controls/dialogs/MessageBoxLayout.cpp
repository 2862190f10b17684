/*
 * Computes the whole geometry of a message box without creating a widget. The caller measures the
 * text with MeasureText and passes the size and type flags to the constructor, which derives the
 * text rectangle, box size, icon number and button rectangles from them. WindowPosition then
 * places a finished box on an area of the screen.
 */
#include "MessageBoxLayout.h"

#include "MessageBoxTypes.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/IconTable.h"

#include <QFontMetrics>

MessageBoxLayout::MessageBoxLayout(const QSize& textSize, unsigned type)
{
    // The text starts at (50, 20), with 5 pixels more on its right.
    m_textRect = QRect(50, 20, textSize.width() + 5, textSize.height());
    // Left plus width, because QRect::right() would give one pixel less.
    const int right = m_textRect.left() + m_textRect.width();
    const int bottom = m_textRect.top() + m_textRect.height();
    const QList<int> ids = ResultIdsOf(type);
    const int n = static_cast<int>(ids.size());
    // The widest of three needs wins. A 100 x 16 text with MB_YESNO has right = 155 and bottom =
    // 36, so the width is max(165, 240, 200) = 240 and the height 36 + 62 = 98.
    const int width = qMax(qMax(right + 10, 2 * ButtonWidth * n), MinimumWidth);
    const int height = bottom + ButtonHeight * 5 / 2;
    m_boxSize = QSize(width, height);
    m_iconId = IconIdOf(type);

    // Centred, 30 pixels apart: left = centre + (0.25 - 0.75 n + 1.5 i) x width, truncated.
    const int top = height - ButtonHeight * 3 / 2;
    const int centre = width / 2;
    for (int i = 0; i < n; ++i) {
        // For that 240 pixel box with two buttons the offsets are -75 and 15 from centre 120,
        // giving lefts of 45 and 135. The row spans 45 to 195, with equal margins.
        const int offset = static_cast<int>((0.25 - 0.75 * n + 1.5 * i) * ButtonWidth);
        m_buttons.append({ids[i], LabelOf(ids[i]), QRect(centre + offset, top, ButtonWidth, ButtonHeight)});
    }
}

QSize MessageBoxLayout::MeasureText(const QString& text, const QFont& font)
{
    if (text.isEmpty())
        return QSize(0, 0);
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QFontMetrics metrics(font);
    // No word wrap flag is given, so the 150 x 80 rectangle does not limit the result. The flags
    // must match those the text is painted with, or it would not fit its rectangle.
    const QRect r = metrics.boundingRect(QRect(50, 20, 150, 80),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextExpandTabs,
                                         lines);
    return r.size();
}

QList<int> MessageBoxLayout::ResultIdsOf(unsigned type)
{
    // The mask drops icon and other flags: 0x24 leaves 0x04, MB_YESNO.
    switch (type & MB_TYPEMASK) {
    case MB_OK:
        return {IDOK};
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        // The constructor then lays out a box with no buttons but keeps the height reserved for
        // them.
        return {};
    }
}

QString MessageBoxLayout::LabelOf(int resultId)
{
    switch (resultId) {
    case IDOK:
        return ConstText::ButtonOk + QStringLiteral("(&O)");
    case IDCANCEL:
        return ConstText::ButtonCancel + QStringLiteral("(&C)");
    case IDABORT:
        return ConstText::ButtonAbort + QStringLiteral("(&A)");
    case IDRETRY:
        return ConstText::ButtonRetry + QStringLiteral("(&R)");
    case IDIGNORE:
        return ConstText::ButtonIgnore + QStringLiteral("(&I)");
    case IDYES:
        return ConstText::ButtonYes + QStringLiteral("(&Y)");
    case IDNO:
        return ConstText::ButtonNo + QStringLiteral("(&N)");
    default:
        return QString();
    }
}

int MessageBoxLayout::IconIdOf(unsigned type)
{
    // Aliases such as MB_ICONWARNING share a value with a case here and need none of their own.
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return IconHand;
    case MB_ICONQUESTION:
        return IconQuestion;
    case MB_ICONEXCLAMATION:
        return IconExclamation;
    case MB_ICONASTERISK:
        return IconAsterisk;
    default:
        return 0;
    }
}

QPoint MessageBoxLayout::WindowPosition(const QRect& area, const QSize& boxSize)
{
    // Halves rounded toward zero, as integer division does.
    const int cx = area.left() + (area.width()) / 2;
    const int cy = area.top() + (area.height()) / 2;
    // The caption's 30 pixels count toward the height, so the client box itself sits higher. A 240
    // x 98 box on a 1920 x 1080 area at the origin goes to (960 - 120, 540 - 64) = (840, 476).
    return QPoint(cx - boxSize.width() / 2, cy - (boxSize.height() + CaptionAllowance) / 2);
}
