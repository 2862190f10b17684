/*
 * Collects two item codes picked outside the dialog, checks them and moves the first item's
 * bookkeeping data to the second. StartPick notes in m_pickState which field is being filled,
 * emits pickRequested and hides; OnItemPicked reads that state, stores the code, resets the state
 * and shows the dialog again. Store works from m_source and m_target, while the read-only edits
 * just display paths. Neither Store nor reject closes the dialog: they emit closeRequested and
 * leave that to the owner.
 */
#include "CItemTransfer.h"

#include "bookkeeping/ItemChartStore.h"
#include "bookkeeping/ItemTransferCheck.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/OwnMessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CItemTransfer::CItemTransfer(std::function<QString(const QString&)> pathOf, QWidget* parent)
    : COwnDialog(parent),
      m_pathOf(std::move(pathOf)),
      m_sourceEdit(new QLineEdit(this)),
      m_targetEdit(new QLineEdit(this)),
      m_pickSource(new CButtonST(QStringLiteral("选择..."), this)),
      m_pickTarget(new CButtonST(QStringLiteral("选择..."), this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("532"));
    setWindowTitle(QStringLiteral("记账数据转移"));
    m_sourceEdit->setObjectName(QStringLiteral("1151"));
    m_targetEdit->setObjectName(QStringLiteral("1152"));
    m_pickSource->setObjectName(QStringLiteral("1046"));
    m_pickTarget->setObjectName(QStringLiteral("1047"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    for (QLineEdit* edit : {m_sourceEdit, m_targetEdit}) {
        edit->setReadOnly(true);
        edit->setMinimumWidth(260);
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 18, 20, 14);
    grid->addWidget(new QLabel(QStringLiteral("将科目："), this), 0, 0);
    grid->addWidget(m_sourceEdit, 0, 1);
    grid->addWidget(m_pickSource, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("的记账数据转移到科目："), this), 1, 0, 1, 3);
    grid->addWidget(m_targetEdit, 2, 1);
    grid->addWidget(m_pickTarget, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 3, 0, 1, 3);
    connect(m_pickSource, &CButtonST::clicked, this, [this] { StartPick(PickingSource); });
    connect(m_pickTarget, &CButtonST::clicked, this, [this] { StartPick(PickingTarget); });
    connect(m_ok, &CButtonST::clicked, this, &CItemTransfer::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CItemTransfer::reject);
}

void CItemTransfer::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
}

void CItemTransfer::StartPick(int state)
{
    // The state is set before the signal so that the answer finds its field. OnItemPicked has to
    // come after this method returns, because hide runs last and would undo its show.
    m_pickState = state;
    emit pickRequested();
    hide();
}

void CItemTransfer::OnItemPicked(const QString& code, const QString& name)
{
    Q_UNUSED(name);
    QLineEdit* edit = nullptr;
    // An empty code, or a pick that arrives in the NotPicking state, changes neither code nor
    // text; the dialog is just shown again. Cancelling a second pick of the source therefore keeps
    // the first one.
    if (!code.isEmpty() && m_pickState == PickingSource) {
        m_source = code;
        edit = m_sourceEdit;
    } else if (!code.isEmpty() && m_pickState == PickingTarget) {
        m_target = code;
        edit = m_targetEdit;
    }
    m_pickState = NotPicking;
    show();
    if (edit) {
        edit->setText(m_pathOf(code));
        // The caret goes to the end, so the tail of a path too long for the edit stays visible.
        edit->end(false);
        edit->setFocus();
    }
}

bool CItemTransfer::Store()
{
    if (const std::optional<TransferRefusal> refusal = CheckItemTransfer(m_source, m_target, ReadTransferItem)) {
        if (refusal->messageId != 0)
            OwnMessageBoxId(refusal->messageId, 0, MB_ICONINFORMATION, this);
        else
            OwnMessageBox(refusal->text, QString(), MB_ICONINFORMATION, this);
        if (refusal->field == TransferRefusal::Source) {
            m_sourceEdit->setFocus();
            m_sourceEdit->selectAll();
        } else if (refusal->field == TransferRefusal::Target) {
            m_targetEdit->setFocus();
            m_targetEdit->selectAll();
        }
        return false;
    }
    if (OwnMessageBoxId(681, 682, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return false;
    // Both answers come before any write, so the move is one transaction.
    const bool withPlans = OwnMessageBoxId(168, 682, MB_YESNO | MB_ICONQUESTION, this) == IDYES;
    // The target comes first here, the reverse of CheckItemTransfer. A No to the plan question
    // only leaves the plans out and the move still runs; a false result emits no closeRequested.
    if (!ItemChartStore::TransferData(m_target, m_source, withPlans))
        return false;
    OwnMessageBoxId(683, 0, MB_ICONINFORMATION, this);
    emit closeRequested(true);
    return true;
}

void CItemTransfer::reject()
{
    emit closeRequested(false);
}
