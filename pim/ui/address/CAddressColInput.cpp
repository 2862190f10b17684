/*
 * Asks for a field's caption and data type, in one of two modes fixed at construction by whether a
 * field was passed. At OK, Store tests the caption for length, blankness and duplicates, in that
 * order, then hands caption and type to the caller's callback. A refusal at any step keeps the
 * dialog open with the input intact, so the caller can do the real write while the user can still
 * correct it.
 */
#include "CAddressColInput.h"
#include "foundation/text/TextFormat.h"

#include "pim/AddressSchema.h"
#include "pim/ui/NameDialogParts.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/WholeCharacters.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// The types offered for a new field, in list order; the first one is preselected.
constexpr int TypeValues[] = {AddressField::TextType, AddressField::IntType, AddressField::DecimalType,
                              AddressField::DateType};
} // namespace

CAddressColInput::CAddressColInput(const AddressField* field, const AddressFieldList& shown, QWidget* parent)
    : COwnDialog(parent),
      m_edit(field != nullptr),
      m_field(field ? *field : AddressField()),
      m_fields(shown),
      m_caption(new QLineEdit(this)),
      m_type(new CComboEx(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("584"));
    setWindowTitle(m_edit ? QStringLiteral("修改项目") : QStringLiteral("增加项目"));
    m_caption->setObjectName(QStringLiteral("1071"));
    LimitWholeCharacters(m_caption, MaxCaptionLength);
    m_type->setObjectName(QStringLiteral("1005"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);
    // Each entry carries its type value as data, so Store reads the type itself and does not
    // depend on the position in the list.
    for (int value : TypeValues)
        m_type->AddItem(AddressSchema::GetColTypeName(value), quint32(value));
    m_type->SetCurSel(0);
    if (m_edit) {
        m_caption->setText(m_field.DisplayName);
        // Types below IntType are looked up as 0, and 0 is also the fallback, so the list may show
        // another type than the field's own. m_field keeps the real one.
        m_type->SelectByDataOr(quint32(m_field.ColType < AddressField::IntType ? 0 : m_field.ColType), 0);
        m_type->setEnabled(false); // a field keeps its type
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 14);
    grid->addWidget(new QLabel(QStringLiteral("项    目："), this), 0, 0);
    grid->addWidget(m_caption, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("数据类型："), this), 1, 0);
    grid->addWidget(m_type, 1, 1);
    grid->setColumnMinimumWidth(1, 180);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 2);
    connect(m_ok, &CButtonST::clicked, this, &QDialog::accept);
    connect(m_cancel, &CButtonST::clicked, this, &QDialog::reject);
}

void CAddressColInput::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    // The old caption is selected and focused, so typing replaces it at once.
    m_caption->selectAll();
    m_caption->setFocus();
}

// Looks in the stored definitions first, then in the fields given to the constructor. The result
// is a column name, not a yes or no, so that Store can recognise the field being renamed. Captions
// from the given fields are compared exactly, upper and lower case being different.
QString CAddressColInput::takenBy(const QString& caption) const
{
    const QString stored = AddressSchema::FindStoredCaption(caption);
    if (!stored.isEmpty())
        return stored;
    // The category and any shown field count too, stored or not.
    for (const AddressField& f : m_fields) {
        if (f.IsShown() && f.DisplayName == caption)
            return f.ColName;
    }
    return QString();
}

bool CAddressColInput::Store()
{
    QString caption;
    if (!TakeLimitedText(this, m_caption, &caption))
        return false;
    // Trimming serves only this test: a caption of spaces is refused, while spaces around other
    // text are passed on.
    if (caption.trimmed().isEmpty()) {
        RefuseName(this, m_caption, 566);
        return false;
    }
    const QString owner = takenBy(caption);
    // When renaming, a caption owned by the field itself is no conflict, so OK with the caption
    // unchanged passes. A new field has no such exception.
    if (!owner.isEmpty() && !(m_edit && owner == m_field.ColName)) {
        OwnMessageBoxId(700, 0, MB_ICONINFORMATION, this);
        m_caption->setFocus();
        m_caption->selectAll();
        return false;
    }
    quint32 type = 0;
    m_type->GetCurSelData(&type);
    m_strCaption = caption;
    m_nColType = m_edit ? m_field.ColType : int(type);
    if (store && !store(m_strCaption, m_nColType))
        return false; // refused and said why: the caption and type stay for another try
    return true;
}
