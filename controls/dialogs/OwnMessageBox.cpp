/*
 * Shows a message box, or hands its content to the active script, and returns the id of the chosen
 * button. The id variant loads its texts and goes through the same function.
 */
#include "OwnMessageBox.h"

#include "controls/buttons/ButtonST.h"
#include "MessageBoxScript.h"
#include "OperatePrompt.h"

#include "foundation/ModalGuard.h"
#include "foundation/text/StringTable.h"

#include <QApplication>

int OwnMessageBox(const QString& text, const QString& caption, unsigned type, QWidget* parent)
{
    QWidget* owner = parent ? parent : QApplication::activeWindow();
    // Built even under a script, because the caption, icon, buttons and size reported below are
    // read from the finished box.
    COperatePrompt box(text, caption, type, owner);
    // Under a script the answer is given here, on the same stack the box's loop would run.
    const ModalGuard loop(&box);
    if (MessageBoxScript* script = MessageBoxScript::active()) {
        ShownMessageBox shown;
        shown.text = text;
        shown.caption = box.windowTitle();
        shown.type = type;
        shown.iconId = box.layout().iconId();
        for (const MessageBoxButton& b : box.layout().buttons()) {
            shown.buttons.append(b.label);
            shown.resultIds.append(b.resultId);
        }
        shown.size = box.layout().boxSize();
        return script->respond(shown);
    }
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec();
}

int OwnMessageBoxId(int textId, int captionId, unsigned type, QWidget* parent)
{
    // Id 0 is not looked up; the null caption leaves the choice of title to the box.
    const QString caption = captionId == 0 ? QString() : LoadStringText(captionId);
    return OwnMessageBox(LoadStringText(textId), caption, type, parent);
}
