/*
 * Builds the button row and ties its clicks to the dialog's accept and reject. The returned layout
 * has no parent yet; the caller must add it to the dialog's layout, which then owns it.
 */
#include "DialogButtonRow.h"

#include "controls/buttons/ButtonST.h"

#include <QDialog>
#include <QHBoxLayout>

QHBoxLayout* OkCancelRow(QDialog* dialog, CButtonST* ok, CButtonST* cancel)
{
    ok->setObjectName(QStringLiteral("1"));
    cancel->setObjectName(QStringLiteral("2"));
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch();
    // accept and reject are virtual, so a dialog's own override receives the click.
    QObject::connect(ok, &CButtonST::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &CButtonST::clicked, dialog, &QDialog::reject);
    return row;
}
