/*
 * Lets the user tick the list columns to be printed and keeps the choice in the public vector
 * columns. Each check box writes its flag there as soon as it is toggled, so Store only has to
 * make sure that one is ticked. The vector is the dialog's own copy, and a caller that does not
 * get IDOK leaves its own columns as they were.
 */
#include "CListPrintFormat.h"

#include "foundation/db/PlainMessage.h"
#include "shell/CPrintMethod.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CListPrintFormat::CListPrintFormat(int columnCount, std::vector<PrintColumn> printColumns, QWidget* parent)
    : COwnDialog(parent),
      columns(std::move(printColumns))
{
    setObjectName(QStringLiteral("661"));
    setWindowTitle(QStringLiteral("打印格式"));
    auto* layout = new QHBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("打印以下选中的列"), this);
    group->setObjectName(QStringLiteral("1142"));
    auto* boxes = new QVBoxLayout(group);
    // Never more boxes than entries: a count of 8 with 5 entries gives 5 boxes, and a negative
    // count gives none.
    const int count = qBound(0, columnCount, int(columns.size()));
    for (int i = 0; i < count; ++i) {
        auto* box = new QCheckBox(columns[size_t(i)].caption, group);
        // The names count up from FirstCheckBoxId: 1000 for the first column, 1003 for the fourth.
        box->setObjectName(QString::number(FirstCheckBoxId + i));
        box->setChecked(columns[size_t(i)].print);
        // The index is captured, not a reference to the entry, so columns must keep its size and
        // order while the dialog is open.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { columns[size_t(i)].print = on; });
        boxes->addWidget(box);
        m_boxes.append(box);
    }
    boxes->addStretch();
    layout->addWidget(group, 1);

    auto* side = new QVBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    auto* tips = new QPushButton(QStringLiteral("打印技巧"), this);
    ok->setObjectName(QStringLiteral("1"));
    cancel->setObjectName(QStringLiteral("2"));
    tips->setObjectName(QString::number(TipsButtonId));
    ok->setDefault(true);
    side->addWidget(ok);
    side->addWidget(cancel);
    side->addStretch();
    side->addWidget(tips);
    layout->addLayout(side);
    connect(ok, &QPushButton::clicked, this, &CListPrintFormat::accept);
    connect(cancel, &QPushButton::clicked, this, &CListPrintFormat::reject);
    connect(tips, &QPushButton::clicked, this, &CListPrintFormat::OnPrintMethod);
    setMinimumHeight(150);
}

QCheckBox* CListPrintFormat::CheckBox(int column) const
{
    // Null for an index out of range, which includes entries of columns that got no box.
    return column >= 0 && column < m_boxes.size() ? m_boxes[column] : nullptr;
}

bool CListPrintFormat::Store()
{
    for (const QCheckBox* box : m_boxes) {
        // One ticked box is enough, and there is nothing left to write. With no boxes at all the
        // loop falls through to the message as well.
        if (box->isChecked())
            return NoStore();
    }
    ShowPlainMessage(QStringLiteral("您没有选择任何列，请至少选择一列。"));
    return false;
}

void CListPrintFormat::OnPrintMethod()
{
    CPrintMethod tips(this);
    tips.DoModal();
}

void CListPrintFormat::paintEvent(QPaintEvent* event)
{
    // Calls QDialog directly and so passes over the painting of COwnDialog.
    QDialog::paintEvent(event);
}
