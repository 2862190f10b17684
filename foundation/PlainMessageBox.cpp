/*
 * Sends a text to the innermost living recorder, else to a modal box, or to the log when no widget
 * application runs.
 */
#include "PlainMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
PlainMessageRecorder* g_recorder = nullptr;
}

PlainMessageRecorder::PlainMessageRecorder()
    : m_previous(g_recorder)
{
    g_recorder = this;
}

PlainMessageRecorder::~PlainMessageRecorder()
{
    // Brings back the outer recorder, so nested recorders must be destroyed in reverse order.
    g_recorder = m_previous;
}

void ShowPlainMessage(const QString& text)
{
    if (g_recorder) {
        g_recorder->m_texts.append(text);
        return;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("%s", qUtf8Printable(text));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.exec();
}
