/*
 * Opens the search statement and looks only at whether the record set is at its end; no row is
 * read.
 */
#include "SearchTrial.h"

#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/db/DBPack.h"

bool SearchFindsRows(const SqlStatement& statement, QWidget* parent)
{
    CDBPack rs;
    if (!rs.Open(statement))
        return false;
    if (rs.IsEOF()) {
        OwnMessageBoxId(687, 0, MB_ICONINFORMATION, parent);
        return false;
    }
    return true;
}
