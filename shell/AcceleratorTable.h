#pragma once
// The main window's keyboard shortcuts. The menu texts' hints differ in places (Ctrl+D stands
// at two entries, Ctrl+G has none): this table is what the keys do.
#include <QKeySequence>
#include <QList>

class QAction;
class QWidget;

struct Accelerator
{
    QKeySequence key;
    int command = 0;
};

QList<Accelerator> MainAccelerators();
// The command of a key sequence; 0 when no accelerator has it.
int AcceleratorCommand(const QKeySequence& key);
// One window-wide action per accelerator on `window`, its command in data(); the frame
// connects their triggered() to its command routing, which checks the user's rights.
QList<QAction*> CreateAcceleratorActions(QWidget* window);
