/*
 * Registers a sink that shows each plain message in a modal box with an OK button.
 */
#include "PlainMessageBox.h"

#include "foundation/db/PlainMessage.h"

#include <QApplication>
#include <QMessageBox>

void InstallPlainMessageBox()
{
    SetPlainMessageSink([](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
        box.exec();
    });
}
