#include "PlainMessage.h"

#include "foundation/ModalGuard.h"

#include <QtGlobal>

namespace {
PlainMessageRecorder* g_recorder = nullptr;

PlainMessageSink& sink()
{
    static PlainMessageSink s;
    return s;
}
} // namespace

PlainMessageRecorder::PlainMessageRecorder()
    : m_previous(g_recorder)
{
    g_recorder = this;
}

PlainMessageRecorder::~PlainMessageRecorder()
{
    g_recorder = m_previous;
}

void SetPlainMessageSink(PlainMessageSink newSink)
{
    sink() = std::move(newSink);
}

void ShowPlainMessage(const QString& text)
{
    if (g_recorder) {
        g_recorder->m_texts.append(text);
        return;
    }
    if (sink()) {
        // The box is a nested loop, often shown inside a write that has not ended yet.
        const ModalGuard loop;
        sink()(text);
        return;
    }
    qWarning("%s", qUtf8Printable(text));
}
