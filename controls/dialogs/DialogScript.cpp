/*
 * Stands in for a modal loop: run shows the dialog, lets pending events through, calls the oldest
 * queued step and returns the code caught from the finished signal. The live script is reached
 * through one file-wide pointer, which the constructor sets and the destructor puts back.
 */
#include "DialogScript.h"

#include "MessageBoxTypes.h"
#include "OwnDialog.h"

#include <QCoreApplication>
#include <cassert>

namespace {
DialogScript* g_script = nullptr;
}

DialogScript::DialogScript()
    : m_previous(g_script)
{
    assert(!g_script && "one dialog script at a time");
    g_script = this;
}

DialogScript::~DialogScript()
{
    g_script = m_previous;
}

void DialogScript::next(Step step)
{
    m_steps.append(std::move(step));
}

void DialogScript::answer(int code)
{
    // IDCANCEL (2) becomes Rejected (0), while a code such as IDYES (6) passes unchanged.
    next([code](COwnDialog& dialog) { dialog.done(code == IDOK ? int(QDialog::Accepted) : code == IDCANCEL ? int(QDialog::Rejected) : code); });
}

DialogScript* DialogScript::active()
{
    return g_script;
}

int DialogScript::run(COwnDialog& dialog)
{
    m_ran.append(QString::fromLatin1(dialog.metaObject()->className()));
    bool ended = false;
    int code = QDialog::Rejected;
    const auto connection = QObject::connect(&dialog, &QDialog::finished, [&](int result) {
        ended = true;
        code = result;
    });
    dialog.show();
    QCoreApplication::processEvents();
    if (m_steps.isEmpty()) {
        ++m_unanswered;
    } else {
        // Taken off the list before it runs, so a dialog opened inside the step gets the following
        // step.
        const Step step = m_steps.takeFirst();
        step(dialog);
    }
    // The handler writes to this call's locals by reference, so it must not outlive the call.
    QObject::disconnect(connection);
    if (!ended) {
        dialog.hide();
        dialog.setResult(QDialog::Rejected);
        code = QDialog::Rejected;
    }
    return code;
}
