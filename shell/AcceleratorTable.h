#pragma once
// The main window's keyboard shortcuts. The menu texts' hints differ in places (Ctrl+D stands
// at two entries, Ctrl+G has none): this table is what the keys do.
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
