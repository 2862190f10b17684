#pragma once
// What a number edit lets into its text: digits, one decimal point, a leading minus where
// negatives are allowed and, in percent mode, one percent sign at the end that it keeps in
// place itself. Typed and pasted characters go through the same rule.
#include <QString>

struct NumberEditState
{
    QString text;
    int selStart = 0; // selection, or the caret when both are equal
    int selEnd = 0;
};

class NumberTextRule
{
public:
    enum class CharAction {
        Refuse,
        Insert,         // replaces the selection
        InsertOverPoint // the text's point stands at the caret: the typed point replaces it
    };

    NumberTextRule(bool allowNegative, bool percentMode)
        : m_allowNegative(allowNegative), m_percent(percentMode)
    {
    }

    // The full-width full stop counts as a point; other characters as they are.
    static QChar normalise(QChar c);
    CharAction judge(QChar c, const NumberEditState& state) const;
    // Applies one typed character and the percent rule; false when it is refused.
    bool type(NumberEditState& state, QChar c) const;
    // Applies each character in turn as if typed; returns how many were refused.
    int paste(NumberEditState& state, const QString& text) const;
    // In percent mode a missing sign is appended with the caret just before it; true when it was.
    bool keepPercentSign(NumberEditState& state) const;
    // Whether a whole text could have come from typing.
    bool isAcceptable(const QString& text) const;

    // The value shown with `decimals` places, times 100 with a sign in percent mode.
    static QString formatValue(double value, int decimals, bool percentMode);
    // The number the text starts with (0 when none), divided by 100 in percent mode.
    static double parseValue(const QString& text, bool percentMode);

private:
    bool m_allowNegative;
    bool m_percent;
};
