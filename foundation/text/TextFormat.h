#pragma once
// Small text helpers: numbers, dates as text, code-page conversions and line wrapping.
#include "foundation/calendar/DateTime.h"

#include <QByteArray>
#include <QString>

// Code pages by their usual numbers. The program's "ANSI" code page is the Chinese one
// (GB18030, a superset of GBK that can hold every character).
inline constexpr unsigned CP_ACP = 0;
inline constexpr unsigned CP_GBK = 936;
inline constexpr unsigned CP_UTF8 = 65001;

// 3.14159, 2 -> "3.14"; values within 1e-7 of zero print without a minus sign; with percent
// the value × 100 follows a "%" sign: 0.125, 1, percent -> "%12.5".
QString FormatDecimal(double value, int decimals, bool percent = false);
// "%Y-%m-%d", or "%Y-%m-%d %H:%M:%S" with the time.
QString FormatDateText(const CDateTime& value, bool withTime = false);
// A text of exactly 10 characters read as year, month and day from characters 0, 5 and 8;
// anything else is the zero date 1899-12-30.
CDateTime ParseDateText(const QString& text);
QString RemoveSpaces(const QString& text);
// The first `count` characters of the text, a character outside the basic plane (an emoji, a
// rare CJK character) counted as one and never split.
QString LeftCharacters(const QString& text, int count);
QString StringOrEmpty(const char16_t* text);

QString MultiByteToCString(const QByteArray& bytes, unsigned codePage);
QByteArray CStringToMultiByte(const QString& text, unsigned codePage);
QByteArray CStringToAnsi(const QString& text);
QString AnsiToCString(const QByteArray& bytes);

// Breaks the text into lines of `width` columns (a character above U+00FF takes two);
// a closing mark right after a break stays on the line it closes. Returns the line count.
int WrapText(QString& text, int width);

// "名称 (*.x)|*.x|...||" as the program's texts write file filters -> Qt's ";;" form.
QString FileFilterToQt(const QString& filter);
