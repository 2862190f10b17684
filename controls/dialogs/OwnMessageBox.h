#pragma once
// The program's message box, used everywhere in place of the system's.
// type: MB_* button and icon flags (MessageBoxTypes.h); the result is the id of the button
// pressed (IDOK ...), or IDCANCEL when the box is closed. Tests answer it through
// MessageBoxScript.
#include "MessageBoxTypes.h"

#include <QString>

class QWidget;

// A null caption shows "提示". Without a parent the box is owned by the active window.
int OwnMessageBox(const QString& text, const QString& caption = QString(), unsigned type = MB_OK,
                  QWidget* parent = nullptr);
// Text and caption from the string table; caption 0 shows "提示".
int OwnMessageBoxId(int textId, int captionId = 0, unsigned type = MB_OK, QWidget* parent = nullptr);
