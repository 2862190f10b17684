/*
 * Decides what a cell's text can be read as, and guesses a column's type by trying date, integer,
 * decimal, text and memo in turn. The first type that fits every cell below the header wins, so
 * the order runs from strict to loose.
 */
#include "AddressImportType.h"

#include "pim/AddressField.h"

#include "foundation/settings/ProgramFolder.h"
#include "foundation/text/WholeText.h"

#include <QRegularExpression>
#include <QTime>
#include <functional>

namespace {
constexpr int TextLength = 255;

// A string of digits that a number field would change: a leading zero, or too long for 32 bits.
bool IsDigitCode(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return false;
    bool ok = false;
    text.toInt(&ok);
    // "007" and "3000000000" are codes and keep their column from becoming decimal; "0" alone is
    // not.
    return (text.size() > 1 && text.front() == QLatin1Char('0')) || !ok;
}

bool AllCells(const ImportSheet& sheet, int column, const std::function<bool(const QString&)>& pass)
{
    for (size_t r = 1; r < sheet.size(); ++r) {
        if (!pass(sheet[r][column]))
            return false;
    }
    return true;
}
} // namespace

QDate AddressImportType::ParseDate(const QString& text)
{
    // Each separator style has its own pair of groups, from 2 to 9, so mixed forms such as
    // "2024-1/5" do not match. Groups 10 to 12 hold the time; missing seconds read as 0.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{4})(?:-(\\d{1,2})-(\\d{1,2})|/(\\d{1,2})/(\\d{1,2})|\\.(\\d{1,2})\\.(\\d{1,2})"
                       "|年(\\d{1,2})月(\\d{1,2})日)"
                       "(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d{1,9})?)?)?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return QDate();
    // A date and time (what spreadsheets write for date columns) is read by its date part.
    if (m.capturedLength(10) > 0
        && !QTime(m.captured(10).toInt(), m.captured(11).toInt(), m.captured(12).toInt()).isValid())
        return QDate();
    // The one pair that captured text gives month and day. A day that does not exist, such as
    // February 30, comes back as an invalid date.
    for (int group = 2; group <= 8; group += 2) {
        if (m.capturedLength(group) > 0)
            return QDate(m.captured(1).toInt(), m.captured(group).toInt(), m.captured(group + 1).toInt());
    }
    return QDate();
}

bool AddressImportType::IsIntegerText(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Writing the number back must give the same text, which refuses "+5", "007" and "-0" although
    // they parse.
    return ok && QString::number(value) == text;
}

int AddressImportType::GuessColumnType(const ImportSheet& sheet, int column)
{
    if (AllCells(sheet, column, [](const QString& c) { return c.isEmpty() || ParseDate(c).isValid(); }))
        return AddressField::DateType;
    // Tried before decimal, since whole numbers could pass there as well.
    if (AllCells(sheet, column, IsIntegerText))
        return AddressField::IntType;
    if (AllCells(sheet, column, [](const QString& c) { return IsNumberText(c) && !IsDigitCode(c); }))
        return AddressField::DecimalType;
    if (AllCells(sheet, column, [](const QString& c) { return CharacterCount(c) <= TextLength; }))
        return AddressField::TextType;
    return AddressField::MemoType;
}
