#pragma once
// Statement texts by number. They live in resources/sql/NNN.sql and are built into the
// program enciphered; nothing is cached, each load deciphers again.
#include <QByteArray>
#include <QList>
#include <QString>

// The deciphered bytes (UTF-8) of the text; empty for a number without a text.
QByteArray LoadSqlResource(int number);
// The text as a template for SqlStatement; empty for a number without a text.
QString LoadSqlText(int number);

// Every number that has a text, ascending.
QList<int> SqlTextNumbers();
// The argument kinds that the callers of a text pass, as its file declares them
// ("int,text,amount"; empty for none; "-" for a text that is not a statement).
QString SqlTextArguments(int number);
