#pragma once
// The print dialog: the system's, with one option tab of the program's own that opens the
// margin dialog and the print-format dialog. After IDOK the caller reads the printer's
// page range, the four margins and the columns.
#include "shell/PrintColumn.h"

#include <QPrintDialog>
#include <functional>
#include <vector>

class QPushButton;

class COwnPrintDialog : public QPrintDialog
{
    Q_OBJECT

public:
    static constexpr int FormatButtonId = 2000;
    static constexpr int MarginButtonId = 2001;
    // Shows the dialog and returns IDOK or IDCANCEL.
    using Runner = std::function<int(COwnPrintDialog& dialog)>;

    explicit COwnPrintDialog(QPrinter* printer, QWidget* parent = nullptr);
    ~COwnPrintDialog() override;

    // Margins in millimetres.
    int marginLeft = 15;
    int marginTop = 15;
    int marginRight = 15;
    int marginBottom = 15;

    // The columns of the panel's list; a count of 0 leaves nothing to choose.
    void SetColumns(std::vector<PrintColumn> columns, int count);
    const std::vector<PrintColumn>& Columns() const { return m_columns; }
    std::vector<PrintColumn>& Columns() { return m_columns; }
    int ColumnCount() const { return m_columnCount; }

    // The runner's answer, or the modal loop's when no runner is set.
    int DoModal();
    // Tests give the dialog to a function instead of a modal loop; returns the previous one.
    static Runner SetRunner(Runner runner);

    QWidget* OptionTab() const { return m_tab; }
    QPushButton* MarginButton() const { return m_marginButton; }
    QPushButton* FormatButton() const { return m_formatButton; }

    void OnMargin();
    void OnPrintFormat();

private:
    std::vector<PrintColumn> m_columns;
    int m_columnCount = 0;
    QWidget* m_tab;
    QPushButton* m_marginButton;
    QPushButton* m_formatButton;
};
