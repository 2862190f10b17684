/*
 * Keeps a queue of prepared answers and a record of the dialogs that asked for them. The choose
 * functions and cancel append to the queue, and respond takes one entry from its front per dialog.
 * The constructor makes the script active and the destructor ends that, so its lifetime is the
 * scripted period.
 */
#include "SystemDialogScript.h"

#include <cassert>

namespace {
SystemDialogScript* g_script = nullptr;
}

SystemDialogScript::SystemDialogScript()
    : m_previous(g_script)
{
    assert(!g_script && "one system dialog script at a time");
    g_script = this;
}

SystemDialogScript::~SystemDialogScript()
{
    g_script = m_previous;
}

void SystemDialogScript::choose(SystemDialogKind kind, Answer answer)
{
    Scripted s;
    s.kind = kind;
    s.answer = std::move(answer);
    // Marked accepted here, so the choose functions fill in just the value for their kind.
    s.answer.accepted = true;
    m_answers.append(s);
}

void SystemDialogScript::chooseColor(COLORREF color)
{
    Answer answer;
    answer.color = color;
    choose(SystemDialogKind::Color, answer);
}

void SystemDialogScript::chooseFont(const QFont& font)
{
    Answer answer;
    answer.font = font;
    choose(SystemDialogKind::Font, answer);
}

void SystemDialogScript::chooseFile(const QString& path)
{
    Answer answer;
    answer.path = path;
    choose(SystemDialogKind::OpenFile, answer);
}

void SystemDialogScript::chooseFolder(const QString& path)
{
    Answer answer;
    answer.path = path;
    choose(SystemDialogKind::Folder, answer);
}

void SystemDialogScript::chooseSaveFile(const QString& path)
{
    Answer answer;
    answer.path = path;
    choose(SystemDialogKind::SaveFile, answer);
}

void SystemDialogScript::cancel()
{
    Scripted s;
    // The kind stays at its default and is not compared: a cancel fits whichever dialog comes
    // next.
    s.cancel = true;
    m_answers.append(s);
}

ShownSystemDialog SystemDialogScript::last() const
{
    return m_shown.isEmpty() ? ShownSystemDialog{} : m_shown.last();
}

SystemDialogScript* SystemDialogScript::active()
{
    return g_script;
}

SystemDialogScript::Answer SystemDialogScript::respond(ShownSystemDialog dialog)
{
    Answer result;
    if (m_answers.isEmpty()) {
        ++m_unanswered;
    } else {
        const Scripted wanted = m_answers.takeFirst();
        // The entry is used up even when the kind differs. A font answer met by a colour dialog is
        // dropped, the dialog counts as cancelled and m_mismatched goes up by one. The default
        // result is already a cancelled one.
        if (!wanted.cancel && wanted.kind == dialog.kind)
            result = wanted.answer;
        else if (!wanted.cancel)
            ++m_mismatched;
    }
    dialog.accepted = result.accepted;
    m_shown.append(dialog);
    return result;
}
