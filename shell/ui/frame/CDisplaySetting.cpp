/*
 * Lets the user move grid columns between a box of hidden and a box of shown ones. The choice
 * lives in m_model, which is built from the caller's records: a move button or a double-click
 * changes the model, and fill then rebuilds both boxes from it, so the boxes hold no state of
 * their own. The caller's flags are written in Store, which puts the old records back when the
 * store hook refuses. Cancelling therefore has nothing to undo.
 */
#include "CDisplaySetting.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/text/StringTable.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
constexpr int NoSelectionText = 565;
// This text carries a %s, which OnRemove replaces with the column's title.
constexpr int MustShowText = 172;
constexpr int ErrorCaption = 552;
} // namespace

// A null columns pointer or a negative count gives an empty dialog. The model is built from
// m_count, so m_count must stay declared before m_model in the class.
CDisplaySetting::CDisplaySetting(ListColumn* columns, int count, QWidget* parent)
    : COwnDialog(parent),
      m_columns(columns),
      m_count(columns ? qMax(0, count) : 0),
      m_model(columns, m_count),
      m_hiddenList(new QListWidget(this)),
      m_shownList(new QListWidget(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_add(new CButtonST(QStringLiteral("添    加(D)"), this)),
      m_addAll(new CButtonST(QStringLiteral("全部添加(&F)"), this)),
      m_remove(new CButtonST(QStringLiteral("删    除(&A)"), this)),
      m_removeAll(new CButtonST(QStringLiteral("全部删除(&S)"), this))
{
    setObjectName(QStringLiteral("754"));
    setWindowTitle(QStringLiteral("表格显示设置"));
    m_hiddenList->setObjectName(QString::number(HiddenListId));
    m_shownList->setObjectName(QString::number(ShownListId));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_add->setObjectName(QString::number(AddId));
    m_addAll->setObjectName(QString::number(AddAllId));
    m_remove->setObjectName(QString::number(RemoveId));
    m_removeAll->setObjectName(QString::number(RemoveAllId));
    m_ok->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("不显示的列"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("显示的列"), this), 0, 2);
    grid->addWidget(m_hiddenList, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (CButtonST* b : {m_add, m_addAll, m_remove, m_removeAll}) {
        b->setMinimumSize(124, 30);
        moves->addWidget(b);
    }
    moves->addStretch();
    grid->addLayout(moves, 1, 1);
    grid->addWidget(m_shownList, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("列名前有星号(*)表示该列必须显示"), this));
    bottom->addStretch();
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    grid->addLayout(bottom, 2, 0, 1, 3);

    connect(m_add, &CButtonST::clicked, this, &CDisplaySetting::OnAdd);
    connect(m_addAll, &CButtonST::clicked, this, &CDisplaySetting::OnAddAll);
    connect(m_remove, &CButtonST::clicked, this, &CDisplaySetting::OnRemove);
    connect(m_removeAll, &CButtonST::clicked, this, &CDisplaySetting::OnRemoveAll);
    connect(m_ok, &CButtonST::clicked, this, &CDisplaySetting::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CDisplaySetting::reject);
    // A double-click makes its entry the selected one first, so the button handlers can read it
    // from the box and the signal's item argument is dropped.
    connect(m_hiddenList, &QListWidget::itemDoubleClicked, this, &CDisplaySetting::OnAdd);
    connect(m_shownList, &QListWidget::itemDoubleClicked, this, &CDisplaySetting::OnRemove);
    resize(520, 320);
}

void CDisplaySetting::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_add, 479, 0);
    SetupButton(m_addAll, 477, 0);
    SetupButton(m_remove, 478, 0);
    SetupButton(m_removeAll, 476, 0);
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    fill();
}

// Both boxes are emptied and rebuilt, which loses their selection and invalidates every item
// pointer taken before.
void CDisplaySetting::fill(QListWidget* target, int selected)
{
    auto refill = [this](QListWidget* box, const QList<int>& columns) {
        box->clear();
        for (int column : columns) {
            auto* item = new QListWidgetItem(m_model.EntryText(column), box);
            // The row in a box is not the column's index, so each entry carries the index. With
            // columns 0 to 3 and 1 and 3 hidden, row 1 of the hidden box is column 3.
            item->setData(Qt::UserRole, column);
        }
    };
    refill(m_hiddenList, m_model.Hidden());
    refill(m_shownList, m_model.Shown());
    if (target && selected >= 0)
        target->setCurrentRow(selected);
}

int CDisplaySetting::selectedColumn(QListWidget* box) const
{
    const QListWidgetItem* item = box->currentItem();
    // A list can have a current entry that is not selected, for instance after merely getting the
    // focus; that counts as no choice.
    if (!item || !item->isSelected()) {
        OwnMessageBoxId(NoSelectionText, ErrorCaption, MB_ICONERROR, const_cast<CDisplaySetting*>(this));
        return -1;
    }
    return item->data(Qt::UserRole).toInt();
}

void CDisplaySetting::OnAdd()
{
    const int column = selectedColumn(m_hiddenList);
    if (column < 0)
        return;
    // Show changes the model before fill runs, and its result is the row to select in the other
    // box, so the selection follows the moved column.
    fill(m_shownList, m_model.Show(column));
}

void CDisplaySetting::OnRemove()
{
    const int column = selectedColumn(m_shownList);
    if (column < 0)
        return;
    // Asked before Hide, so a refused column leaves the model and both boxes as they are.
    if (m_model.IsFixed(column)) {
        OwnMessageBox(LoadStringText(MustShowText).replace(QStringLiteral("%s"), m_model.Title(column)),
                      LoadStringText(ErrorCaption),
                      MB_ICONERROR, this);
        return;
    }
    fill(m_hiddenList, m_model.Hide(column));
}

void CDisplaySetting::OnAddAll()
{
    m_model.ShowAll();
    // Without a target no row is selected, so the next single move needs a new selection.
    fill();
}

void CDisplaySetting::OnRemoveAll()
{
    m_model.HideAll();
    fill();
}

bool CDisplaySetting::Store()
{
    // Without a hook the flags are still written, and NoStore decides the result.
    if (!store) {
        m_model.WriteVisible(m_columns, m_count);
        return NoStore();
    }
    // The copy must be taken before WriteVisible changes the records, as it is what a failed store
    // is undone with.
    const QList<ListColumn> before(m_columns, m_columns + m_count);
    m_model.WriteVisible(m_columns, m_count);
    if (store())
        return true;
    // The caller's records go back, but the model keeps the user's choice, so another OK tries the
    // same layout again.
    std::copy(before.begin(), before.end(), m_columns);
    return false;
}
