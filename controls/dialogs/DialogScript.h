#pragma once
// The test hook of the program's own dialogs. While a DialogScript lives, COwnDialog::DoModal
// runs no modal loop: it shows the dialog, hands it to the next scripted step and returns the
// code the step ended it with (a button it clicked, or done()). A dialog the step left open
// is cancelled; a dialog with no step left is cancelled and counts as unanswered.
#include <QList>
#include <QStringList>
#include <functional>

class COwnDialog;

class DialogScript
{
public:
    using Step = std::function<void(COwnDialog& dialog)>;

    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The steps of the next dialogs, in order.
    void next(Step step);
    // A step that only ends the dialog with this code (IDOK, IDCANCEL, or the dialog's own).
    void answer(int code);

    // The class names of the dialogs that ran, first to last.
    const QStringList& ran() const { return m_ran; }
    int unanswered() const { return m_unanswered; }

    // The live script, or null.
    static DialogScript* active();
    // Runs the next step on the shown dialog; returns the code the dialog ended with.
    int run(COwnDialog& dialog);

private:
    QList<Step> m_steps;
    QStringList m_ran;
    int m_unanswered = 0;
    DialogScript* m_previous = nullptr;
};
