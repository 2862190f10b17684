#pragma once
// The system's colour, font and file-open dialogs, answered by the SystemDialogScript while
// one lives (tests).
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
