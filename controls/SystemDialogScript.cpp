/*
 * Answers system dialogs from a queue prepared in advance and records what was shown. The choose
 * methods and cancel append answers, and respond takes them in the same order, one per dialog. The
 * constructor makes the object the one active() returns, and the destructor puts back the pointer
 * found at construction.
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

void SystemDialogScript::chooseColor(COLORREF color)
{
    Scripted s;
    s.kind = SystemDialogKind::Color;
    s.answer.accepted = true;
    s.answer.color = color;
    m_answers.append(s);
}

void SystemDialogScript::chooseFont(const QFont& font)
{
    Scripted s;
    s.kind = SystemDialogKind::Font;
    s.answer.accepted = true;
    s.answer.font = font;
    m_answers.append(s);
}

void SystemDialogScript::chooseFile(const QString& path)
{
    Scripted s;
    s.kind = SystemDialogKind::OpenFile;
    s.answer.accepted = true;
    s.answer.path = path;
    m_answers.append(s);
}

void SystemDialogScript::cancel()
{
    // No kind is set, because respond tests cancel first and lets it answer whichever dialog comes
    // next.
    Scripted s;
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
        // The answer is used up even when the kinds differ: a queued font met by a colour dialog
        // is removed, counted in m_mismatched, and the default Answer returned.
        const Scripted wanted = m_answers.takeFirst();
        if (!wanted.cancel && wanted.kind == dialog.kind)
            result = wanted.answer;
        else if (!wanted.cancel)
            ++m_mismatched;
    }
    dialog.accepted = result.accepted;
    m_shown.append(dialog);
    return result;
}
