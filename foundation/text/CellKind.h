#pragma once
// What the cells of one column hold, declared where a list or table is made: text, a number
// shown with its decimals (or as a percentage), or a date shown in a given form. The grid's
// sort and the spreadsheet export both follow it, so a figure stays a figure.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

class CellKind
{
public:
    enum Type { Text = 0, Number = 1, Date = 2 };
    static constexpr int AsShown = -1; // decimals: as many as each cell shows

    // A plain kind: text, a number with the places each cell shows, or an ISO date.
    CellKind(int type = Text); // NOLINT: lists pass their column type as a plain value
    // A number shown with `decimals` places ("12.50" for 2).
    static CellKind Numbers(int decimals);
    // An amount of money: two places.
    static CellKind Amount() { return Numbers(2); }
    // A number shown as a percentage with `decimals` places: "12.5%" is 0.125.
    static CellKind Percent(int decimals);
    // A date (and time) in the Qt form the list shows it ("yyyy-MM-dd", "yyyy-MM-dd HH:mm").
    static CellKind Dates(const QString& format = QStringLiteral("yyyy-MM-dd"));

    Type type() const { return m_type; }
    bool isNumber() const { return m_type == Number; }
    bool isDate() const { return m_type == Date; }
    int decimals() const { return m_decimals; }
    bool percent() const { return m_percent; }
    const QString& dateFormat() const { return m_dateFormat; }

    // The value a number cell shows: a plain decimal ("-12.50", without leading zeros or an
    // exponent, at most 15 digits), or one followed by "%" divided by 100. Nothing for other
    // texts, so "007" or "+86 10 1234" stay texts. `sheetFormat` gets the spreadsheet format
    // that shows the value as the cell does ("0.00", "0.0%"), `shownDecimals` its places.
    std::optional<double> NumberValue(const QString& text, QString* sheetFormat = nullptr,
                                      int* shownDecimals = nullptr) const;
    // The moment a date cell shows; nothing for an empty text or another form.
    std::optional<QDateTime> DateValue(const QString& text) const;
    // The spreadsheet format that shows a date as the list does ("yyyy-mm-dd").
    QString DateSheetFormat() const;

    bool operator==(const CellKind&) const = default;

private:
    Type m_type = Text;
    int m_decimals = AsShown;
    bool m_percent = false;
    QString m_dateFormat;
};
