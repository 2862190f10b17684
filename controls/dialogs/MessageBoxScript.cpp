#include "MessageBoxScript.h"

#include "MessageBoxTypes.h"

#include <cassert>

namespace {
MessageBoxScript* g_script = nullptr;
}

MessageBoxScript::MessageBoxScript()
    : m_previous(g_script)
{
    assert(!g_script && "one message box script at a time");
    g_script = this;
}

MessageBoxScript::~MessageBoxScript()
{
    g_script = m_previous;
}

void MessageBoxScript::answer(int resultId)
{
    m_answers.append(resultId);
}

ShownMessageBox MessageBoxScript::last() const
{
    return m_shown.isEmpty() ? ShownMessageBox{} : m_shown.last();
}

MessageBoxScript* MessageBoxScript::active()
{
    return g_script;
}

int MessageBoxScript::respond(ShownMessageBox box)
{
    int result = IDCANCEL;
    if (m_answers.isEmpty()) {
        ++m_unanswered;
    } else {
        const int wanted = m_answers.takeFirst();
        if (wanted == IDCANCEL || box.resultIds.contains(wanted))
            result = wanted;
        else
            ++m_mismatched;
    }
    box.answer = result;
    m_shown.append(box);
    return result;
}
