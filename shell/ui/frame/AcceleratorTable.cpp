/*
 * Holds the key-to-command pairs in one list that serves three uses: putting key hints into menu
 * texts, looking up a key's command, and creating the window's actions. Since all three read the
 * same list, a shown hint and the key behind it cannot drift apart.
 */
#include "AcceleratorTable.h"

#include <QAction>
#include <QWidget>

QList<Accelerator> MainAccelerators()
{
    return {
        {QKeySequence(Qt::Key_F1), 32703},
        {QKeySequence(Qt::CTRL | Qt::Key_R), 33000},
        {QKeySequence(Qt::CTRL | Qt::Key_D), 33051}, // today's diary page, not the database page
        {QKeySequence(Qt::CTRL | Qt::Key_E), 33100},
        {QKeySequence(Qt::CTRL | Qt::Key_P), 33150},
        {QKeySequence(Qt::CTRL | Qt::Key_B), 33202},
        {QKeySequence(Qt::CTRL | Qt::Key_I), 33201},
        {QKeySequence(Qt::CTRL | Qt::Key_U), 33200},
        {QKeySequence(Qt::CTRL | Qt::Key_H), 32850},
        {QKeySequence(Qt::CTRL | Qt::Key_N), 33300},
    };
}

QString WithAcceleratorHint(const QString& menuText, int command)
{
    const qsizetype tab = menuText.indexOf(QLatin1Char('\t'));
    // A hint already in the text is cut off first: "Text\tCtrl+G" with command 33150 becomes
    // "Text\tCtrl+P", and with a command that has no key just "Text".
    QString text = tab < 0 ? menuText : menuText.left(tab);
    for (const Accelerator& a : MainAccelerators()) {
        if (a.command == command)
            return text + QLatin1Char('\t') + a.key.toString(QKeySequence::PortableText);
    }
    return text;
}

int AcceleratorCommand(const QKeySequence& key)
{
    for (const Accelerator& a : MainAccelerators()) {
        if (a.key == key)
            return a.command;
    }
    return 0;
}

QList<QAction*> CreateAcceleratorActions(QWidget* window)
{
    QList<QAction*> actions;
    for (const Accelerator& a : MainAccelerators()) {
        // The window is the action's parent and so deletes it; callers must not.
        auto* action = new QAction(window);
        action->setShortcut(a.key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(a.command);
        window->addAction(action);
        actions.append(action);
    }
    return actions;
}
