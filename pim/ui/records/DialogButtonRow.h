#pragma once
// OK and Cancel centred in one row below a dialog's fields: ids 1 and 2, OK the default
// button, wired to accept and reject.
class CButtonST;
class QDialog;
class QHBoxLayout;

QHBoxLayout* OkCancelRow(QDialog* dialog, CButtonST* ok, CButtonST* cancel);
