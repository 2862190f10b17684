/*
 * Extends the entry dialog with a plan's rule and turns what was entered into a PlanInput. The
 * constructor moves the inherited controls down to make room, LoadEntry fills them from a due
 * plan, a stored plan or the remembered type, and Store checks the input, takes over the rule and
 * calls the save handler, which reads Result. RunPlanDialog wires this up for the plan list, so
 * the view command and plan id must be set before the dialog runs.
 */
#include "CChargeupPlan.h"

#include "CChargeupPlanContent.h"
#include "CSelectItemWnd.h"
#include "PlanRulePanel.h"

#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/EntryViews.h"
#include "bookkeeping/PlanContentToken.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/paint/DialogUnits.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString kRememberPrefix = QStringLiteral("AccountInputPlan");
// The rule's group above the entry's: the entry's controls move down by this much (dialog units).
constexpr int RuleGroupHeight = 70;
} // namespace

CChargeupPlan::CChargeupPlan(bool edit, ChargeupPlan* record, QWidget* parent)
    : CChargeUp(edit, parent, PlanTemplateId),
      m_record(record),
      m_rules(new PlanRulePanel(this)),
      m_token(new CButtonST(QStringLiteral("…"), this))
{
    m_planFlag = true;
    setWindowTitle(QStringLiteral("预约记账"));
    const DialogUnits units(font());
    const int dy = units.toPixels(0, 0, 0, RuleGroupHeight).height();
    // Runs before the entry group is created, so the inherited controls move while the rule panel,
    // the token button and the new group get positions of their own.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != m_rules && child != m_token)
            child->move(child->x(), child->y() + dy);
    }
    m_rules->setGeometry(units.toPixels(7, 6, 331, 62));
    auto* entryGroup = new QGroupBox(QStringLiteral("记账信息"), this);
    entryGroup->setObjectName(QStringLiteral("1191"));
    entryGroup->setGeometry(units.toPixels(4, RuleGroupHeight + 2, 337, 126));
    // Created last, the group would lie on top of the entry's controls; lowering it keeps them
    // visible and clickable.
    entryGroup->lower();

    // The token button sits right of the content, which gives it room.
    QLineEdit* content = ContentField();
    const QRect field = content->geometry();
    const int button = field.height();
    // Example: a field at x 100, 200 wide and 20 high ends at x 299. It shrinks to end at 277, and
    // the square button takes 280 to 299, which leaves a gap of two pixels.
    content->setGeometry(field.adjusted(0, 0, -button - 2, 0));
    m_token->setObjectName(QString::number(TokenButtonId));
    m_token->setGeometry(field.right() - button + 1, field.top(), button, button);
    connect(m_token, &CButtonST::clicked, this, &CChargeupPlan::OnInsertToken);
    // A plan has no date and is stored by its list, one at a time.
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text() == QStringLiteral("日    期："))
            label->hide();
    }
    SaveAndNewButton()->hide();
    resize(width(), height() + dy);
}

void CChargeupPlan::InitHook()
{
    m_rules->Fill(m_record ? m_record->YYear : 0);
}

void CChargeupPlan::OnInitDialog()
{
    CChargeUp::OnInitDialog();
    m_rules->SetLocked(m_locked);
}

void CChargeupPlan::loadPlan(const ChargeupPlan& plan)
{
    m_rules->SetRule({plan.YYear, plan.MMonth, plan.DDay, plan.Week}, plan.Chargeup_Type, plan.State);
    m_depositCode = plan.DepositCode;
    m_content = plan.Content;
    m_amount1 = plan.amount1;
    m_amount2 = plan.amount2;
    // The stored type decides which view is shown, so a plan can replace the view command the
    // dialog was opened with.
    const ViewOfType shown = SyncViewToType(plan.Input_Type, m_viewCommand);
    m_viewCommand = shown.view;
    m_inputType = shown.inputType;
    m_radio = shown.radio;
    SetupEntryType(m_inputType);
    for (int i = 0; i < 3; ++i)
        Selector(i)->SelectByCode(plan.item[i]);
    OkButton()->setText(QStringLiteral("确定(&O)"));
}

void CChargeupPlan::LoadEntry()
{
    if (m_record) {
        // A copy is loaded, so the reset state does not reach the caller's record.
        ChargeupPlan plan = *m_record;
        plan.State = 0;
        loadPlan(plan);
    } else if (m_planId > 0) {
        ChargeupPlan plan;
        if (ReadChargeupPlan(m_planId, &plan)) {
            // Only its creator changes a plan, and only while nobody has audited it.
            m_mayChangePlan = plan.Person_No == User() && plan.Checker_No <= 0;
            loadPlan(plan);
        } else {
            // A plan that cannot be read gets an empty entry of the current view, with OK disabled
            // and Store refusing.
            m_mayChangePlan = false;
            SetupEntryType(GetBaseInputType(m_viewCommand));
        }
        OkButton()->setEnabled(m_mayChangePlan);
    } else {
        m_radio = LoadRememberedType(kRememberPrefix, User(), m_viewCommand);
        // A type is the view's base type plus the chosen radio, so radio 1 gives the base type
        // plus one.
        m_inputType = GetBaseInputType(m_viewCommand) + m_radio;
        SetupEntryType(m_inputType);
    }
    DoDataExchange(false);
}

int CChargeupPlan::GetChargeupType() const
{
    return m_rules->ChargeupType();
}

bool CChargeupPlan::Store()
{
    if (!m_mayChangePlan || !ValidateInput())
        return false;
    // The rule and state must be taken over before the save handler runs, because the handler
    // calls Result and Result reads these members.
    m_rule = m_rules->Rule();
    m_state = m_rules->State();
    // When saving fails, Store returns false and the remembered type stays as it was.
    if (m_store && !m_store(*this))
        return false;
    SaveRememberedType(kRememberPrefix, User(), m_viewCommand, m_radio);
    return true;
}

// The rule and state are those of the last Store, while the way of booking is read from the panel
// at the time of the call. Amounts and items are not set in the plan here; the entry's values go
// beside it.
PlanInput CChargeupPlan::Result() const
{
    PlanInput result;
    result.entry = Entry().values;
    ChargeupPlan& plan = result.plan;
    plan.PlanID = m_planId;
    plan.YYear = m_rule.YYear;
    plan.MMonth = m_rule.MMonth;
    plan.DDay = m_rule.DDay;
    plan.Week = m_rule.Week;
    plan.Input_Type = StoredEntryType(m_inputType);
    plan.DepositCode = m_depositCode;
    plan.Chargeup_Type = GetChargeupType();
    plan.State = m_state;
    plan.Content = m_content;
    return result;
}

void CChargeupPlan::OnInsertToken()
{
    CChargeupPlanContent choice(this);
    if (choice.DoModal() != IDOK)
        return;
    QLineEdit* edit = ContentField();
    QString content = edit->text();
    // With a selection the token goes in at its start, otherwise at the cursor.
    const int position = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    int caret = 0;
    // The field's own character limit counts when it has one, else the general content limit. If
    // the token does not fit, a message is shown and the field keeps its text.
    if (!PlanContentToken::Insert(content, position, PlanContentToken::TokenOf(choice.m_nChoice), CharacterLimit(edit) > 0 ? CharacterLimit(edit) : PlanContentToken::ContentLimit,
                                  &caret)) {
        OwnMessageBoxId(143, 0, MB_ICONINFORMATION, this);
        return;
    }
    edit->setText(content);
    // setText puts the cursor at the end, so the caret behind the token is set afterwards.
    edit->setCursorPosition(caret);
    edit->setFocus();
}

bool RunPlanDialog(QWidget* parent, int viewCommand, int planId, const PlanSaver& save)
{
    CChargeupPlan dialog(planId > 0, nullptr, parent);
    dialog.m_viewCommand = viewCommand;
    dialog.m_planId = planId;
    // The list knows the session's user; the dialog may have no frame above it to ask.
    if (const auto* list = qobject_cast<const CChargeupPlanList*>(parent))
        dialog.SetUser(list->m_personNo, list->m_systemSet, list->m_voucherInput);
    // Holding the saver by reference is enough, since the dialog runs and ends within this call.
    // The cast holds because the handler is set on this plan dialog alone.
    dialog.SetStoreHandler([&save](CChargeUp& d) { return save(static_cast<CChargeupPlan&>(d).Result()); });
    return dialog.DoModal() == IDOK;
}
