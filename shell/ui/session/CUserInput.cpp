/*
 * Collects one user's name, password, state and module rights, for adding or for editing. The
 * members carry the data both ways: OnInitDialog shows them in the controls, after loading them
 * from the database when editing, and Store reads the controls back through takeControls, checks
 * the name and only then calls m_store. Rights travel by index, so RightCaptions, RightIds,
 * m_rightBoxes and m_rights.allow must keep one order. In edit mode the password is neither shown
 * nor read.
 */
#include "CUserInput.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/fields/WholeCharacters.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "shell/UserAdmin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// The captions of the check boxes, in the order of UserRights.
const char* const RightCaptions[UserRights::Count] = {"日常记账", "账薄查询", "图表统计", "收支预算",
                                                      "系统管理", "家庭物品", "通 讯 录", "备 忘 录",
                                                      "事件提醒", "电子日记", "万 年 历"};

QFrame* box(QWidget* parent, const char* id)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(id));
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}
} // namespace

CUserInput::CUserInput(bool editMode, QWidget* parent)
    : COwnDialog(parent),
      m_bEditMode(editMode),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_name(new QLineEdit(this)),
      m_passwordLabel(new QLabel(QStringLiteral("密    码："), this)),
      m_password(new QLineEdit(this)),
      m_normal(new QRadioButton(QStringLiteral("正常"), this)),
      m_frozen(new QRadioButton(QStringLiteral("冻结"), this))
{
    setObjectName(QStringLiteral("416"));
    setWindowTitle(QStringLiteral("增加用户"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);
    m_name->setObjectName(QStringLiteral("1019"));
    LimitWholeCharacters(m_name, kMaxLength);
    m_password->setObjectName(QStringLiteral("1015"));
    LimitWholeCharacters(m_password, kMaxLength);
    m_password->setEchoMode(QLineEdit::Password);
    m_normal->setObjectName(QStringLiteral("1033"));
    m_frozen->setObjectName(QStringLiteral("1034"));
    // The group ids match the values of m_nState, 0 and 1.
    auto* states = new QButtonGroup(this);
    states->addButton(m_normal, 0);
    states->addButton(m_frozen, 1);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->setVerticalSpacing(8);
    auto* nameLabel = new QLabel(QStringLiteral("用 户 名："), this);
    nameLabel->setBuddy(m_name);
    layout->addWidget(nameLabel, 0, 0);
    layout->addWidget(m_name, 0, 1);
    m_passwordLabel->setBuddy(m_password);
    layout->addWidget(m_passwordLabel, 1, 0);
    layout->addWidget(m_password, 1, 1);

    auto* stateLabel = new QLabel(QStringLiteral("用户状态："), this);
    stateLabel->setObjectName(QStringLiteral("1142"));
    layout->addWidget(stateLabel, 2, 0, 1, 2);
    QFrame* stateBox = box(this, "1146");
    auto* stateRow = new QHBoxLayout(stateBox);
    // Adding the radio buttons to this layout makes the frame their parent, though they were
    // created on the dialog. The button group keeps them exclusive either way.
    stateRow->addWidget(m_normal);
    stateRow->addWidget(m_frozen);
    stateRow->addStretch();
    layout->addWidget(stateBox, 3, 0, 1, 2);

    auto* rightsLabel = new QLabel(QStringLiteral("模块权限："), this);
    rightsLabel->setObjectName(QStringLiteral("1144"));
    layout->addWidget(rightsLabel, 4, 0, 1, 2);
    QFrame* rightsBox = box(this, "1148");
    auto* rightsGrid = new QGridLayout(rightsBox);
    for (int i = 0; i < UserRights::Count; ++i) {
        auto* check = new QCheckBox(QString::fromUtf8(RightCaptions[i]), rightsBox);
        check->setObjectName(QString::number(RightIds[size_t(i)]));
        m_rightBoxes[size_t(i)] = check;
        // Three boxes to a row: index 4 goes to row 1, column 1, and index 10 to row 3, column 1.
        rightsGrid->addWidget(check, i / 3, i % 3);
    }
    layout->addWidget(rightsBox, 5, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 6, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &CButtonST::clicked, this, &CUserInput::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CUserInput::reject);
}

void CUserInput::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    // loadUser sets only the members for name, state and rights, so it must run before the lines
    // below copy them into the controls. When adding, the state goes from its initial -1 to 0, and
    // the rights start from the UserRights::All default unless the caller changed them.
    if (m_bEditMode) {
        loadUser();
    } else {
        m_nState = 0;
    }
    m_name->setText(m_strName);
    stateButton(m_nState)->setChecked(true);
    for (int i = 0; i < UserRights::Count; ++i)
        m_rightBoxes[size_t(i)]->setChecked(m_rights.allow[size_t(i)] != 0);
    m_name->setFocus();
}

void CUserInput::loadUser()
{
    setWindowTitle(QStringLiteral("修改用户资料"));
    if (const std::optional<UserListRow> row = UserAdmin().LoadUser(m_nPersonNo)) {
        m_strName = row->name;
        // Any state other than 1 is taken as normal, so a stored 2 becomes 0.
        m_nState = row->state == 1 ? 1 : 0;
        m_nLevel = row->level;
        m_rights = row->rights;
        m_bRightsFound = row->hasRightsRow;
    } else {
        // Without a row the name, level and rights keep their earlier values; only the state is
        // set.
        m_nState = 0;
    }
    // Filler rather than the real password; takeControls leaves this field alone in edit mode.
    m_password->setText(QStringLiteral("**********"));
    // The administrator keeps every right and can never be frozen.
    const bool administrator = m_nLevel == 0;
    // Disabled buttons and boxes still answer isChecked, so takeControls hands the administrator's
    // state and rights back as they were shown.
    m_normal->setEnabled(!administrator);
    m_frozen->setEnabled(!administrator);
    for (QCheckBox* check : m_rightBoxes)
        check->setEnabled(!administrator);
    // The password is changed by its owner alone.
    m_passwordLabel->hide();
    m_password->hide();
}

void CUserInput::takeControls()
{
    m_strName = m_name->text();
    if (!m_bEditMode)
        m_strPassword = m_password->text();
    m_nState = m_frozen->isChecked() ? 1 : 0;
    for (int i = 0; i < UserRights::Count; ++i)
        m_rights.allow[size_t(i)] = m_rightBoxes[size_t(i)]->isChecked() ? 1 : 0;
}

bool CUserInput::Store()
{
    // The controls are read first because the checks and m_store work on the members. A refusal
    // leaves the members changed, and the next OK reads the controls again.
    takeControls();
    if (m_strName.isEmpty()) {
        OwnMessageBoxId(589, 0, MB_ICONINFORMATION, this);
        m_name->setFocus();
        return false;
    }
    // Editing passes the user's own number along with the name; a user being added has none yet,
    // so 0 is passed.
    if (UserAdmin().IsNameTaken(m_strName, m_bEditMode ? m_nPersonNo : 0)) {
        OwnMessageBoxId(604, 0, MB_ICONINFORMATION, this);
        m_name->setFocus();
        m_name->selectAll();
        return false;
    }
    // An unset m_store counts as success: the dialog accepts, and the values are only in its
    // members.
    if (m_store && !m_store())
        return false;
    return true;
}
