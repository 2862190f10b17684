/*
 * Answers message boxes from a queue instead of a user and keeps a record of each. respond lets
 * the look callback run, picks the answer, then stores the box with it. A queued answer goes
 * before the standing one from answerAlways, and IDCANCEL is the last resort.
 */
#include "MessageBoxScript.h"

#include "MessageBoxTypes.h"

#include <QByteArray>
#include <cassert>
#include <cstdio>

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

std::unique_ptr<MessageBoxScript> MessageBoxScript::FromEnvironment()
{
    const QByteArray answer = qgetenv("BRAMBLECOTE_TEST_ANSWER").trimmed().toLower();
    // An unset variable or another word matches nothing and gives 0, so no script goes live.
    const int id = answer == "yes" ? IDYES : answer == "no" ? IDNO : answer == "ok" ? IDOK : answer == "cancel" ? IDCANCEL : 0;
    if (id == 0)
        return nullptr;
    auto script = std::make_unique<MessageBoxScript>();
    script->answerAlways(id);
    return script;
}

int MessageBoxScript::respond(ShownMessageBox box)
{
    // Runs before the queue is read, so the callback can still add the answer for this very box.
    if (m_look)
        m_look(box);
    int result = IDCANCEL;
    if (m_answers.isEmpty() && m_always != 0) {
        // A box without that button gets its first one (OK of a plain message).
        result = box.resultIds.contains(m_always) ? m_always : box.resultIds.value(0, IDCANCEL);
        std::fprintf(stderr, "message box: %s -> %d\n", box.text.toUtf8().constData(), result);
        std::fflush(stderr);
    } else if (m_answers.isEmpty()) {
        ++m_unanswered;
    } else {
        const int wanted = m_answers.takeFirst();
        // IDCANCEL is accepted without a matching button, since closing a box gives it too.
        // Another unmatched answer is used up all the same.
        if (wanted == IDCANCEL || box.resultIds.contains(wanted))
            result = wanted;
        else
            ++m_mismatched;
    }
    box.answer = result;
    m_shown.append(box);
    return result;
}
