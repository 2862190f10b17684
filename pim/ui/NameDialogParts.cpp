/*
 * Lays out a name dialog from widgets the caller has made, and brings the user back to the name
 * after an error message.
 */
#include "NameDialogParts.h"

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
    ok->setObjectName(QStringLiteral("1"));
    cancel->setObjectName(QStringLiteral("2"));
    name->setObjectName(QStringLiteral("1157"));
    ok->setDefault(true);

    auto* grid = new QGridLayout(dialog);
    grid->setContentsMargins(20, 16, 20, 14);
    int row = 0;
    // The prompt may be null. With it the rows are prompt 0, name 1, buttons 2; without it name 0,
    // buttons 1.
    if (prompt)
        grid->addWidget(prompt, row++, 0, 1, 2);
    grid->addWidget(label, row, 0);
    grid->addWidget(name, row++, 1);
    grid->setColumnMinimumWidth(1, 180);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, row, 0, 1, 2);

    // QDialog's accept is virtual, so a dialog that overrides it to check the name has its
    // override called from here.
    QObject::connect(ok, &CButtonST::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &CButtonST::clicked, dialog, &QDialog::reject);
}

void RefuseName(QDialog* dialog, QLineEdit* name, int messageId)
{
    OwnMessageBoxId(messageId, 552, MB_ICONERROR, dialog);
    name->setFocus();
    name->selectAll();
}
