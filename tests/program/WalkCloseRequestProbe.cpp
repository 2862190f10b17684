/*
 * Registers two probes with the walk, one for dialogs and one for message boxes, which both end in
 * the same comparison. It records the visible dialogs, their field texts, the view and the panel,
 * sends a close request over the instance socket, then looks at the live program again. Each
 * difference adds a line to the fault list, led by the dialog's class name or the box's text.
 */
#include "WalkCloseRequestProbe.h"

#include "ProgramWalk.h"

#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/OwnDialog.h"
#include "foundation/db/Database.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/CMainFrame.h"
#include "support/CloseRequest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {
// What the person sees of the program: the open dialogs with their fields, the view, the panel.
struct Scene
{
    // Guarded pointers, so that a dialog deleted by the request reads as null afterwards instead
    // of being touched through a stale address.
    QList<QPointer<COwnDialog>> dialogs;
    QList<QStringList> fields; // of each dialog
    int view = 0;
    // Only compared, never dereferenced, since the panel may be gone by then.
    const CCkCtrlWnd* panelAddress = nullptr;
    QPointer<CCkCtrlWnd> panel; // null once deleted
};

QStringList fieldTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        texts << edit->text();
    for (const QTextEdit* edit : dialog.findChildren<QTextEdit*>())
        texts << edit->toPlainText();
    for (const QPlainTextEdit* edit : dialog.findChildren<QPlainTextEdit*>())
        texts << edit->toPlainText();
    return texts;
}

Scene look(CMainFrame& frame)
{
    Scene scene;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<COwnDialog*>(window);
        if (dialog && dialog->isVisible()) {
            // Both lists grow together, so index i means the same dialog in each.
            scene.dialogs << dialog;
            scene.fields << fieldTexts(*dialog);
        }
    }
    scene.view = frame.GetCurrentPanelID();
    scene.panelAddress = frame.CurrentPanel();
    scene.panel = frame.CurrentPanel();
    return scene;
}

// Sends the request and says what went, in the words of `where`.
void closeAndCompare(CMainFrame& frame, const QString& socket, const QString& where, QStringList* faults)
{
    // Must come before the request, since everything below is measured against it.
    const Scene before = look(frame);
    const QByteArray answer = SendCloseRequest(socket);
    if (answer != "ok")
        *faults << QStringLiteral("%1: the close request was not answered (%2)").arg(where, QString::fromLatin1(answer));
    if (!frame.isVisible())
        *faults << QStringLiteral("%1: a close request closed the frame under it").arg(where);
    if (!IsDatabaseOpen())
        *faults << QStringLiteral("%1: a close request closed the book under it").arg(where);
    // A new panel could be allocated at the address of a deleted one and pass the address test;
    // the guarded pointer, null by then, still gives the replacement away.
    if (frame.GetCurrentPanelID() != before.view || frame.CurrentPanel() != before.panelAddress
        || (before.panelAddress && before.panel.isNull()))
        *faults << QStringLiteral("%1: a close request changed the view from %2 to %3")
                       .arg(where).arg(before.view).arg(frame.GetCurrentPanelID());
    for (int i = 0; i < before.dialogs.size(); ++i) {
        const QPointer<COwnDialog>& dialog = before.dialogs.at(i);
        // A deleted dialog can no longer be asked for its class, hence the general name.
        const QString name = dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QStringLiteral("a dialog");
        if (!dialog || !dialog->isVisible())
            *faults << QStringLiteral("%1: a close request closed %2 under it").arg(where, name);
        else if (fieldTexts(*dialog) != before.fields.at(i))
            *faults << QStringLiteral("%1: a close request changed what %2 holds").arg(where, name);
    }
}
} // namespace

void AddCloseRequestProbe(ProgramWalk& walk)
{
    // The walk is captured by reference, so it must outlive the probe it holds.
    walk.AddDialogProbe([&walk](COwnDialog& dialog, CMainFrame& frame, QStringList* faults) {
        closeAndCompare(frame, walk.InstanceSocket(),
                        QString::fromLatin1(dialog.metaObject()->className()), faults);
    });
    walk.AddBoxProbe([&walk](const ShownMessageBox& box, CMainFrame& frame, QStringList* faults) {
        closeAndCompare(frame, walk.InstanceSocket(), QStringLiteral("box \"%1\"").arg(box.text), faults);
    });
}
