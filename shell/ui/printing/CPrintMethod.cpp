/*
 * Builds a fixed help dialog: wrapped text paragraphs stacked over one OK button, all created in
 * the constructor and owned by the dialog through Qt's parent links.
 */
#include "CPrintMethod.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CPrintMethod::CPrintMethod(QWidget* parent)
    : COwnDialog(parent)
{
    setObjectName(QStringLiteral("662"));
    setWindowTitle(QStringLiteral("打印技巧"));
    auto* layout = new QVBoxLayout(this);
    const QStringList tips = {
        QStringLiteral("    表格中每一列的打印宽度取决于该列占全部打印列的比例。因此，改变表格中列的宽度也就改变了该列在纸张中的宽度。"),
        QStringLiteral("    1、有些列我不想打印出来，该怎么办？"),
        QStringLiteral("    答：在打印格式对话框中取消该列。"),
        QStringLiteral("    2、有些列打印出来后太窄，该怎么办？"),
        QStringLiteral("    答：在软件界面中改变该列的宽度，或者将纸张的打印方向改为横向。"),
    };
    for (const QString& tip : tips) {
        auto* label = new QLabel(tip, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintMethod::accept);
    // A wrapping label accepts almost any width, so this minimum keeps the paragraphs from folding
    // into a narrow, tall column.
    setMinimumWidth(420);
}

void CPrintMethod::paintEvent(QPaintEvent* event)
{
    // Goes straight to QDialog, so any painting of COwnDialog's own is bypassed for this window.
    QDialog::paintEvent(event);
}
