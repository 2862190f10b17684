#include "PlainMessage.h"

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
        sink()(text);
        return;
    }
    qWarning("%s", qUtf8Printable(text));
}
