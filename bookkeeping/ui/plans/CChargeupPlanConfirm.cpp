/*
 * Puts the plan window above a centred OK button and titles the dialog by its mode. The plans are
 * handed to the inner window as a pointer, so the caller's list must outlive the dialog. Changes
 * of size go through placeChildren.
 */
#include "CChargeupPlanConfirm.h"

#include "CChargeupPlanWnd.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "foundation/paint/FontMapping.h"


namespace {
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 30;
} // namespace

CChargeupPlanConfirm::CChargeupPlanConfirm(QList<ChargeupPlan>* plans, PlanWindowMode mode, QWidget* parent)
    : COwnDialog(parent),
      m_mode(mode),
      m_window(new CChargeupPlanWnd(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this))
{
    setObjectName(QStringLiteral("676"));
    setWindowTitle(QStringLiteral("预约记账数据"));
    resize(620, 500);
    m_ok->setObjectName(QStringLiteral("1"));
    m_ok->setDefault(true);
    m_ok->setFont(DefaultGuiFont());
    m_window->setObjectName(QString::number(WindowId));
    m_window->SetBorderStyle(6);
    m_window->SetPlans(plans);
    m_window->SetMode(mode);
    connect(m_ok, &CButtonST::clicked, this, &QDialog::accept);
    // A hidden widget gets its resize event only when it is shown, so the children are placed here
    // once by hand.
    placeChildren();
}

CChargeupPlanConfirm::~CChargeupPlanConfirm()
{
    // The window goes first: it borrows the records.
    delete m_window;
}

void CChargeupPlanConfirm::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    m_window->CreateRowButtons();
    // Replaces the neutral title from the constructor, as the mode tells whether the plans are
    // still to be booked.
    setWindowTitle(m_mode == PlanWindowMode::Confirm ? QStringLiteral("预约记账确认") : QStringLiteral("预约记账结果"));
}

void CChargeupPlanConfirm::resizeEvent(QResizeEvent* event)
{
    COwnDialog::resizeEvent(event);
    placeChildren();
}

void CChargeupPlanConfirm::placeChildren()
{
    const QRect client = rect();
    // At 620 by 500 the button lies at x 268, y 460, and the plan window ends at y 450, ten pixels
    // above it.
    m_ok->setGeometry((client.width() - kButtonWidth) / 2, client.height() - 10 - kButtonHeight, kButtonWidth,
                      kButtonHeight);
    m_window->setGeometry(10, 10, client.width() - 20, client.height() - 60);
}
