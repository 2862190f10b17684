/*
 * Sends synthetic input to widgets. Typed characters go straight to the given widget as key
 * events, whatever has the focus, while clicks enter at the top-level window so that Qt picks the
 * receiver by position.
 */
#include "Typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

void TypeCharacters(QWidget* widget, const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        // Only ASCII letters and digits get a real key code ('a' gives Key_A); a space or an emoji
        // arrives as Key_unknown and counts through its text alone.
        const Qt::Key key = c < 0x80 && QChar(c).isLetterOrNumber() ? Qt::Key(QChar(c).toUpper().unicode()) : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, one);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, one);
        QApplication::sendEvent(widget, &release);
    }
}

namespace {
void throughWindow(QWidget* widget, QPoint point, bool twice)
{
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    // Without a native window, as before the first show, the click goes directly to the widget and
    // ignores whatever covers it.
    if (!window) {
        if (twice)
            QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
        else
            QTest::mouseClick(widget, Qt::LeftButton, {}, point);
        return;
    }
    const QPoint inWindow = widget->mapTo(top, point);
    if (twice)
        QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow);
    else
        QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
    QApplication::processEvents();
}
} // namespace

void ClickThroughWindow(QWidget* widget, QPoint point)
{
    throughWindow(widget, point, false);
}

void DoubleClickThroughWindow(QWidget* widget, QPoint point)
{
    throughWindow(widget, point, true);
}
