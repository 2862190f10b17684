#pragma once
// The words of the balance tables of the property and debt types: the two-line header of the
// table window, the printed and exported column captions, and the detail tables' columns.
#include <QString>

struct BalanceHeaderWords
{
    QString opening;
    QString increase;
    QString decrease;
    QString closing;
};

// Types 3 to 8; all four empty for any other type.
BalanceHeaderWords GetHeaderWords(int itemType);
// Print and export caption of a column (0 to 4) of the balance views 32942 to 32947; empty
// for other views and columns.
QString GetBalanceColumnCaption(int view, int column);
