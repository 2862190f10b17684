#pragma once
// What the category name dialogs share: their layout (an optional prompt line, the label and
// the name field, OK and Cancel centred below) and the refusal of a name.
#include <QString>

class CButtonST;
class QDialog;
class QLabel;
class QLineEdit;

// prompt may be null.
void LayOutNameDialog(QDialog* dialog, QLabel* prompt, QLabel* label, QLineEdit* name, CButtonST* ok,
                      CButtonST* cancel);
// Message (caption 552, error icon), then the focus back in the name with it selected.
void RefuseName(QDialog* dialog, QLineEdit* name, int messageId);
