/*
 * Places the widgets of a name dialog in a two-column grid, and brings the user back to the field
 * after a refused name.
 */
#include "NameDialogParts.h"

#include "pim/ui/DialogButtonRow.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/OwnMessageBox.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

void LayOutNameDialog(QDialog* dialog, QLabel* prompt, QLabel* label, QLineEdit* name, CButtonST* ok,
                      CButtonST* cancel)
{
    name->setObjectName(QStringLiteral("1157"));

    auto* grid = new QGridLayout(dialog);
    grid->setContentsMargins(20, 16, 20, 14);
    int row = 0;
    // With a prompt, the rows are prompt 0, name 1, buttons 2; without one, the name moves up to 0
    // and the buttons to 1.
    if (prompt)
        grid->addWidget(prompt, row++, 0, 1, 2);
    grid->addWidget(label, row, 0);
    grid->addWidget(name, row++, 1);
    grid->setColumnMinimumWidth(1, 180);
    grid->addLayout(OkCancelRow(dialog, ok, cancel), row, 0, 1, 2);
}

void RefuseName(QDialog* dialog, QLineEdit* name, int messageId)
{
    OwnMessageBoxId(messageId, 552, MB_ICONERROR, dialog);
    name->setFocus();
    name->selectAll();
}
