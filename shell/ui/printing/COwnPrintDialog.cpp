/*
 * Adds a tab with two buttons to Qt's print dialog, one for the page margins and one for the
 * columns to print. Each button opens a dialog on copies of the values, and only IDOK brings them
 * back into this object. The format button starts disabled, so SetColumns has to be called before
 * DoModal if columns are to be chosen. A runner set through SetRunner takes the place of exec()
 * for all dialogs of this class.
 */
#include "COwnPrintDialog.h"

#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/ModalGuard.h"
#include "shell/CListPrintFormat.h"
#include "shell/CMargin.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
COwnPrintDialog::Runner& runner()
{
    // Made on first use, so it is ready even if a static object elsewhere sets a runner early.
    static COwnPrintDialog::Runner r;
    return r;
}
} // namespace

COwnPrintDialog::COwnPrintDialog(QPrinter* printer, QWidget* parent)
    : QPrintDialog(printer, parent),
      m_tab(new QWidget),
      m_marginButton(new QPushButton(QStringLiteral("页边距") + QStringLiteral("(&M)"), m_tab)),
      m_formatButton(new QPushButton(QStringLiteral("打印格式") + QStringLiteral("(&F)"), m_tab))
{
    // Qt uses the window title of an option tab as its caption.
    m_tab->setWindowTitle(QStringLiteral("页边距和打印格式"));
    m_marginButton->setObjectName(QString::number(MarginButtonId));
    m_formatButton->setObjectName(QString::number(FormatButtonId));
    auto* layout = new QVBoxLayout(m_tab);
    auto* row = new QHBoxLayout;
    row->addWidget(m_marginButton);
    row->addWidget(m_formatButton);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    connect(m_marginButton, &QPushButton::clicked, this, &COwnPrintDialog::OnMargin);
    connect(m_formatButton, &QPushButton::clicked, this, &COwnPrintDialog::OnPrintFormat);
    m_formatButton->setEnabled(false);
    // Where the platform's dialog takes the tab, the tab gets a parent that deletes it; the
    // destructor handles the other case.
    setOptionTabs({m_tab});
}

COwnPrintDialog::~COwnPrintDialog()
{
    // A platform dialog that takes no option tabs leaves the tab without a parent.
    if (!m_tab->parent())
        delete m_tab;
}

void COwnPrintDialog::SetColumns(std::vector<PrintColumn> columns, int count)
{
    m_columns = std::move(columns);
    // Measured on m_columns, since the argument has been moved from. A count of 7 with 4 columns
    // becomes 4, and a negative one becomes 0.
    m_columnCount = qBound(0, count, int(m_columns.size()));
    // A panel that prints text has no columns to choose.
    m_formatButton->setEnabled(m_columnCount > 0);
}

int COwnPrintDialog::DoModal()
{
    // Made before the runner is looked at, so it covers a replaced run as well as a real one.
    const ModalGuard loop(this);
    if (runner())
        return runner()(*this);
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

COwnPrintDialog::Runner COwnPrintDialog::SetRunner(Runner r)
{
    // The old runner is handed back so that the caller can restore it later. An empty r brings
    // exec() back.
    Runner previous = std::move(runner());
    runner() = std::move(r);
    return previous;
}

void COwnPrintDialog::OnMargin()
{
    CMargin dialog(this);
    dialog.left = marginLeft;
    dialog.top = marginTop;
    dialog.right = marginRight;
    dialog.bottom = marginBottom;
    // CMargin changes its own copies while the user types, so after a cancel they are simply
    // dropped.
    if (dialog.DoModal() != IDOK)
        return;
    marginLeft = dialog.left;
    marginTop = dialog.top;
    marginRight = dialog.right;
    marginBottom = dialog.bottom;
}

void COwnPrintDialog::OnPrintFormat()
{
    if (m_columnCount <= 0)
        return;
    // All of m_columns is passed, though only the first m_columnCount get a box; the entries after
    // them come back unchanged.
    CListPrintFormat dialog(m_columnCount, m_columns, this);
    if (dialog.DoModal() == IDOK)
        m_columns = dialog.columns;
}
