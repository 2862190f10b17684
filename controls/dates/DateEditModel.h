#pragma once
// The fixed-width text of the date edit ("2012-05-17", "2012-05" or "08:30:00"), changed digit
// by digit: typing overwrites, Backspace and Delete put a "0", separators are skipped and Up
// and Down step the field under the caret. No window: the edit forwards its keys here.
#include "foundation/calendar/DateTime.h"

#include <QDateTime>
#include <QString>

class DateEditModel
{
public:
    enum Mode { NotSet = 0, DateMode = 1, TimeMode = 2 };
    enum Snap {
        SnapNone = 0,
        SnapMonthStart = 3,
        SnapMonthEnd = 4,
        SnapQuarterStart = 5,
        SnapQuarterEnd = 6,
        SnapYearStart = 7,
        SnapYearEnd = 8,
    };
    // What a key did: changed the text, refused (the edit beeps) or nothing.
    enum class Edit { Changed, Refused, Ignored };

    DateEditModel();

    void SetFormat(bool withDay, bool yearEditable, bool monthEditable, bool dayEditable);
    void SetSnapMode(int mode);
    // Ignores an invalid date and the empty date (1899-12-30 00:00).
    void SetDate(const CDateTime& date);
    // Reads the shown date, mending month and day into range. False when the year is below
    // 1900 (it is then read as 1900, and the date is still delivered).
    bool GetDate(CDateTime* out, bool rewrite);
    // The same day as local time at 00:00:00, with the same result.
    bool GetCTime(QDateTime* out);
    void SetTime(const CDateTime& time);
    // Today at the shown time; an hour of 24 or more is 23:59:59.
    CDateTime GetTime() const;
    void SetMaskText(const QString& mask, const QString& text);

    QString Text() const { return m_text; }
    QString Mask() const { return m_mask; }
    Mode GetMode() const { return m_mode; }
    bool WithDay() const { return m_withDay; }
    int SnapMode() const { return m_snap; }

    // Selection (start <= end); the caret is at the end after every key.
    int SelectionStart() const { return m_selStart; }
    int SelectionEnd() const { return m_selEnd; }
    int Caret() const { return m_selEnd; }
    void SetSelection(int start, int end);
    void SetCaret(int position) { SetSelection(position, position); }

    // A typed character: digits overwrite the next editable digit, Backspace ("\b") clears
    // the one before the caret; other characters are swallowed.
    Edit TypeChar(QChar c);
    Edit Delete();
    // Up (true) or Down on the field that holds the selection's end.
    Edit Step(bool up);

private:
    bool editable(int position) const;
    bool skipForward(int& p) const;
    bool skipBackward(int& p) const;
    bool digitAllowed(int position, QChar digit) const;
    int fieldAt(int position, int length) const;
    bool maskIs(int position, const char* pattern) const;
    void normalise();
    void writeDate(const CDateTime& date);

    Mode m_mode = NotSet;
    QString m_mask;
    QString m_text;
    bool m_withDay = true;
    bool m_yearEditable = true;
    bool m_monthEditable = true;
    bool m_dayEditable = true;
    int m_snap = SnapNone;
    int m_selStart = 0;
    int m_selEnd = 0;
};
