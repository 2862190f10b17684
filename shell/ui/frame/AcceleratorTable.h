#pragma once
// The main window's keyboard shortcuts: this table is what the keys do, and the menus show
// their hints from it (the stored menu texts put Ctrl+D at two entries and Ctrl+G at one no key runs).
#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

struct Accelerator
{
    QKeySequence key;
    int command = 0;
};

QList<Accelerator> MainAccelerators();
// The menu text with the hint of the key that really runs its command ("\tCtrl+B"), or without
// a hint when no key does: the texts' own hints are not all right.
QString WithAcceleratorHint(const QString& menuText, int command);
// The command of a key sequence; 0 when no accelerator has it.
int AcceleratorCommand(const QKeySequence& key);
// One window-wide action per accelerator on `window`, its command in data(); the frame
// connects their triggered() to its command routing, which checks the user's rights.
QList<QAction*> CreateAcceleratorActions(QWidget* window);
