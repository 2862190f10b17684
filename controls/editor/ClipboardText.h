#pragma once
// Plain text between the editor and the clipboard. Outside the editor each paragraph keeps an
// indent of four spaces; coming back in, that indent (spaces or full-width spaces) is dropped again.
#include <QString>

// The selected text as plain text for the clipboard: four spaces in front of the first line and of
// every line after a break; line breaks as LF.
QString TextForClipboard(const QString& selected);
// Clipboard text for the editor: line breaks as CR LF; at the start and after every break up to
// four leading columns of spaces or full-width spaces are dropped. Nothing else changes.
QString TextFromClipboard(const QString& plain);
