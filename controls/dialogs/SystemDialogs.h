#pragma once
// The system's colour, font, file-open and file-save dialogs, answered by the
// SystemDialogScript while one lives (tests).
#include "foundation/ColorRef.h"

#include <QFont>
#include <QString>
#include <optional>

class QWidget;

// The colour dialog, fully open, preset with the colour; nothing when cancelled.
std::optional<COLORREF> ChooseColorDialog(QWidget* parent, COLORREF initial);
// The font dialog with effects (underline, strike-out), preset with the font.
std::optional<QFont> ChooseFontDialog(QWidget* parent, const QFont& initial);
// The file-open dialog starting at the path; `filter` in the program's "a|b||" form.
// An empty text when cancelled.
QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& path, const QString& filter);
// The file-save dialog with no preset name; `filter` in the program's "a|b||" form. A name
// that does not end in the first pattern's suffix gets it ("*.xlsx": "2024.03账目" ->
// "2024.03账目.xlsx", "账目.xls" -> "账目.xls.xlsx"), so the name says what the file holds. An existing file is only
// returned after the user agreed to replace it (else the dialog comes again). An empty text
// when cancelled.
QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter);
