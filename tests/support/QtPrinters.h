#pragma once
// A failing expectation shows a QString as its text, not as the bytes of its characters.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
