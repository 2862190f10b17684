#pragma once
// Diary texts and event contents are stored with their characters in reverse order.
// Reversal is by Unicode code points, so surrogate pairs stay whole. Values reach the
// database as bound parameters, so none of these quote anything: the "Quote" forms are
// kept for the callers that prepare a text for storing, the plain forms for reading back.
#include <QString>

void ReverseString(QString& text);
void ReverseQuoteString(QString& text);
// The narrow forms of older callers: the same reversal on the same Unicode text.
void ReverseStringA(QString& text);
void ReverseQuoteStringA(QString& text);
