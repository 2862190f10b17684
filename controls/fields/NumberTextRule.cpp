/*
 * Decides character by character what may enter a number edit, and converts between its text and a
 * double. judge gives a verdict without touching the state, type carries it out, and paste runs
 * type over each character, so both ways in obey one rule. The object holds just the two mode
 * flags; text and selection travel in the state the caller passes.
 */
#include "NumberTextRule.h"

#include <QRegularExpression>

namespace {
constexpr QChar FullWidthStop(0x3002); // 。
}

QChar NumberTextRule::normalise(QChar c)
{
    return c == FullWidthStop ? QChar('.') : c;
}

NumberTextRule::CharAction NumberTextRule::judge(QChar typed, const NumberEditState& state) const
{
    const QChar c = normalise(typed);
    const QString& text = state.text;
    if (c == QChar('-')) {
        const bool ok = m_allowNegative && state.selStart == 0 && !text.startsWith(QChar('-'));
        return ok ? CharAction::Insert : CharAction::Refuse;
    }
    if (c == QChar('.')) {
        const int point = text.indexOf(QChar('.'));
        if (point < 0)
            return CharAction::Insert;
        // With "12.5" and the caret at 2, the typed point takes the place of the old one and the
        // caret moves on to 3; a second point elsewhere is refused.
        return point == state.selStart ? CharAction::InsertOverPoint : CharAction::Refuse;
    }
    if (c >= QChar('0') && c <= QChar('9')) {
        // The sign must stay last, so in "50%" a digit at position 3 is refused. An empty text
        // refuses digits as well: keepPercentSign has to supply the sign first.
        const bool ok = !m_percent || state.selStart < text.size();
        return ok ? CharAction::Insert : CharAction::Refuse;
    }
    return CharAction::Refuse;
}

bool NumberTextRule::type(NumberEditState& state, QChar typed) const
{
    const CharAction action = judge(typed, state);
    if (action == CharAction::Refuse)
        return false;
    if (action == CharAction::InsertOverPoint) {
        state.selEnd = state.selStart + 1;
    }
    const int from = qMin(state.selStart, state.selEnd);
    const int to = qMax(state.selStart, state.selEnd);
    state.text.replace(from, to - from, normalise(typed));
    state.selStart = state.selEnd = from + 1;
    // The replaced selection may have held the sign: "50%" selected whole and overtyped with 7
    // becomes "7", then "7%" with the caret at 1.
    keepPercentSign(state);
    return true;
}

int NumberTextRule::paste(NumberEditState& state, const QString& text) const
{
    int refused = 0;
    for (QChar c : text) {
        // A pasted percent sign is the one the edit keeps by itself.
        if (m_percent && c == QChar('%'))
            continue;
        if (!type(state, c))
            ++refused;
    }
    return refused;
}

bool NumberTextRule::keepPercentSign(NumberEditState& state) const
{
    if (!m_percent || state.text.contains(QChar('%')))
        return false;
    state.text.append(QChar('%'));
    state.selStart = state.selEnd = int(state.text.size()) - 1;
    return true;
}

bool NumberTextRule::isAcceptable(const QString& text) const
{
    static const QRegularExpression signed_(QStringLiteral("^-?[0-9]*\\.?[0-9]*%?$"));
    static const QRegularExpression unsigned_(QStringLiteral("^[0-9]*\\.?[0-9]*%?$"));
    if (!(m_allowNegative ? signed_ : unsigned_).match(text).hasMatch())
        return false;
    return m_percent || !text.endsWith(QChar('%'));
}

QString NumberTextRule::formatValue(double value, int decimals, bool percentMode)
{
    const int places = qBound(0, decimals, 15);
    QString text = QString::asprintf("%.*f", places, percentMode ? value * 100 : value);
    if (percentMode)
        text.append(QChar('%'));
    return text;
}

double NumberTextRule::parseValue(const QString& text, bool percentMode)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?)"));
    const QRegularExpressionMatch m = leading.match(text);
    // The match stops before a percent sign, so "12.5%" gives 12.5 here and 0.125 in percent mode.
    const double value = m.hasMatch() ? m.captured(1).toDouble() : 0.0;
    return percentMode ? value / 100 : value;
}
