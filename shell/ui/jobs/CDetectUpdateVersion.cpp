/*
 * Shows a new version's number and description in a fixed-size dialog that closes as accepted or
 * rejected. The constructor creates and connects the controls, OnInitDialog fills them and
 * resizeEvent places them. Starting the updater is left to whoever receives the result.
 */
#include "CDetectUpdateVersion.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/editor/CImageEdit.h"
#include "foundation/paint/DialogUnits.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/StringTable.h"

#include <QCheckBox>
#include <QLabel>

namespace {
// The text view's distance from the client edges: left and right, top, bottom.
constexpr int kSideInset = 15;
constexpr int kTopInset = 40;
constexpr int kBottomInset = 80;
constexpr int kProductTitleId = 128;
} // namespace

CDetectUpdateVersion::CDetectUpdateVersion(double version, const QString& description, QWidget* parent)
    : COwnDialog(parent),
      m_dVersion(version),
      m_strDescription(description),
      m_label(new QLabel(this)),
      m_autoCheck(new QCheckBox(this)),
      m_text(new CImageEdit(this)),
      m_ok(new CButtonST(QStringLiteral("开始升级(&S)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("756"));
    setWindowTitle(QStringLiteral("软件升级"));
    const DialogUnits units(DefaultGuiFont());
    // The size is given in dialog units and so grows with the GUI font, while resizeEvent works in
    // pixels.
    setFixedSize(units.toPixelsX(266), units.toPixelsY(200));
    m_label->setObjectName(QStringLiteral("1166"));
    m_autoCheck->setObjectName(QStringLiteral("1068"));
    m_text->setObjectName(QStringLiteral("2001"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);

    connect(m_ok, &CButtonST::clicked, this, &QDialog::accept);
    connect(m_cancel, &CButtonST::clicked, this, &QDialog::reject);
    // clicked comes only from the user, unlike toggled, so the setChecked call in OnInitDialog
    // does not write the setting.
    connect(m_autoCheck, &QCheckBox::clicked, this,
            [](bool checked) { WriteSetting(SettingKeys::AutoUpdate, checked ? 1 : 0); });
}

void CDetectUpdateVersion::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    // Two decimals are always shown: 7.5 reads as 7.50.
    m_label->setText(QString::asprintf("检测到了新版本 %.2f", m_dVersion));
    m_autoCheck->setText(QStringLiteral("%1启动后自动检测是否有升级版本").arg(LoadStringText(kProductTitleId)));
    m_autoCheck->setChecked(true);
    m_text->SetBorderStyle(6);
    m_text->SetTextFont(QStringLiteral("宋体"), 12, 0x000000, 0, false, false, false);
    m_text->SetReadOnly(true);
    m_text->SetText(m_strDescription);
}

void CDetectUpdateVersion::resizeEvent(QResizeEvent* event)
{
    COwnDialog::resizeEvent(event);
    const QRect client = rect();
    // The label is 22 high and ends at 34, which leaves 6 pixels above the text view.
    m_label->setGeometry(kSideInset, 12, client.width() - 2 * kSideInset, kTopInset - 18);
    m_text->setGeometry(client.adjusted(kSideInset, kTopInset, -kSideInset, -kBottomInset));
    const int below = client.height() - kBottomInset;
    m_autoCheck->setGeometry(kSideInset, below + 10, client.width() - 2 * kSideInset, 22);
    const QSize button(100, 28);
    // In the bottom strip of 80 pixels the check box takes 10 to 32 and the buttons 38 to 66.
    const int top = client.height() - button.height() - 14;
    m_cancel->setGeometry(client.width() - kSideInset - button.width(), top, button.width(), button.height());
    // Placed from the cancel button, which must therefore be set first: at a width of 400 they
    // start at 285 and 175.
    m_ok->setGeometry(m_cancel->x() - 10 - button.width(), top, button.width(), button.height());
}
