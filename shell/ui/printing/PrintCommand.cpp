/*
 * Runs one print job from start to finish: it collects the panel's columns, lets the user settle
 * printer, pages, margins and columns in the dialog, then has the panel print on a surface over
 * the same QPrinter. Printer, dialog and surface live on the stack, so nothing may hold on to them
 * after the call.
 */
#include "PrintCommand.h"

#include "controls/dialogs/MessageBoxTypes.h"
#include "shell/CControlWnd.h"
#include "shell/COwnPrintDialog.h"
#include "shell/PanelPrintLayout.h"
#include "shell/PrinterSurface.h"

#include <QPrinter>

void RunPrintCommand(CControlWnd* panel, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    COwnPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    dialog.setMinMax(1, PanelPrintLayout::LastPage);
    dialog.setFromTo(1, 1);
    std::vector<PrintColumn> columns;
    // Without a panel the dialog still opens, with a count of 0, but nothing is printed after it.
    const int count = panel ? panel->GetPrintColumns(&columns) : 0;
    dialog.SetColumns(std::move(columns), count);
    if (dialog.DoModal() != IDOK || !panel)
        return;
    int from = 1;
    int to = PanelPrintLayout::LastPage;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        // A range of 0 to 0 becomes 1 to 1, and 5 to 3 becomes 5 to 5, so the range is never empty
        // or reversed.
        from = qMax(1, dialog.fromPage());
        to = qMax(from, dialog.toPage());
    }
    PrinterSurface surface(&printer);
    panel->Print(&surface, from, to, dialog.marginLeft, dialog.marginTop, dialog.marginRight, dialog.marginBottom,
                 &dialog.Columns());
}
