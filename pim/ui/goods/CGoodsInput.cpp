/*
 * Modal form that creates a household item or edits a stored one, depending on whether m_nGoodsNo
 * is below 1. DoModal first checks that an item to change still exists, then OnInitDialog puts
 * defaults into the fields and lets fill overwrite them with the stored values. On the way back,
 * Input gathers the fields into a GoodsRecord, and SaveGoods adds the date, validates the record
 * and writes it. Both Store and OnSaveAndNew save through SaveGoods. m_nGoodsNo therefore changes
 * during the dialog's life, and m_recordGone separates a vanished item from an ordinary refusal.
 */
#include "CGoodsInput.h"

#include "pim/GoodsCategories.h"
#include "pim/GoodsStore.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/editor/CImageEdit.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/text/StringTable.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
constexpr int DialogWidth = 540;
constexpr int FieldsHeight = 330;
// The extra 50 pixels hold the button strip: 330 + 50 gives a height of 380, and the buttons are
// placed from y = 338.
constexpr int DialogHeight = FieldsHeight + 50;

// Builds a text field whose object name is the decimal form of id, so 1019 becomes "1019", and
// whose input is limited to maxLength. The parent owns the returned widget.
QLineEdit* lineEdit(int id, int maxLength, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    LimitWholeCharacters(edit, maxLength);
    return edit;
}
} // namespace

CGoodsInput::CGoodsInput(QWidget* parent)
    : COwnDialog(parent),
      m_name(lineEdit(1019, GoodsStore::NameMax, this)),
      m_category(new CComboEx(this)),
      m_date(new CDateEditEx(this)),
      m_value(new CNumberEdit(false, this)),
      m_seller(lineEdit(1074, GoodsStore::SellerMax, this)),
      m_address(lineEdit(1090, GoodsStore::AddressMax, this)),
      m_telephone(lineEdit(1086, GoodsStore::TelephoneMax, this)),
      m_invoiceYes(new QRadioButton(QStringLiteral("有"), this)),
      m_invoiceNo(new QRadioButton(QStringLiteral("无"), this)),
      m_remark(new CImageEdit(this)),
      m_buttons(this)
{
    setObjectName(QStringLiteral("758"));
    setWindowTitle(QStringLiteral("家庭物品"));
    m_date->setObjectName(QStringLiteral("1171"));
    m_remark->setObjectName(QStringLiteral("1183"));
    m_value->setObjectName(QStringLiteral("1073"));
    m_category->setObjectName(QStringLiteral("1182"));
    m_invoiceYes->setObjectName(QStringLiteral("1033"));
    m_invoiceNo->setObjectName(QStringLiteral("1034"));
    // The group makes the two choices exclusive and, having the dialog as parent, is destroyed
    // with it. One button is checked from the start, so Input can read the answer from
    // m_invoiceYes alone.
    auto* invoice = new QButtonGroup(this);
    invoice->addButton(m_invoiceYes, 0);
    invoice->addButton(m_invoiceNo, 1);
    m_invoiceYes->setChecked(true);

    auto* fields = new QWidget(this);
    fields->setGeometry(0, 0, DialogWidth, FieldsHeight);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(16, 14, 16, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    auto label = [fields](const char* text) { return new QLabel(QString::fromUtf8(text), fields); };
    auto* invoiceRow = new QHBoxLayout;
    invoiceRow->addWidget(m_invoiceYes);
    invoiceRow->addWidget(m_invoiceNo);
    invoiceRow->addStretch();
    grid->addWidget(label("物品名称："), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    grid->addWidget(label("类    别："), 1, 0);
    grid->addWidget(m_category, 1, 1);
    grid->addWidget(label("购买日期："), 1, 2);
    grid->addWidget(m_date, 1, 3);
    grid->addWidget(label("价　　值："), 2, 0);
    grid->addWidget(m_value, 2, 1);
    grid->addWidget(label("发    票："), 2, 2);
    grid->addLayout(invoiceRow, 2, 3);
    grid->addWidget(label("经 销 商："), 3, 0);
    grid->addWidget(m_seller, 3, 1);
    grid->addWidget(label("客服电话："), 3, 2);
    grid->addWidget(m_telephone, 3, 3);
    grid->addWidget(label("购买地址："), 4, 0);
    grid->addWidget(m_address, 4, 1, 1, 3);
    grid->addWidget(label("备    注："), 5, 0, Qt::AlignTop);
    grid->addWidget(m_remark, 5, 1, 1, 3);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The casts give the braced list a single element type; without them the differing pointer
    // types would not deduce to one initializer list.
    for (QWidget* w : {static_cast<QWidget*>(m_category), static_cast<QWidget*>(m_date), static_cast<QWidget*>(m_value)})
        w->setMinimumHeight(22);

    m_buttons.Place(DialogWidth, FieldsHeight + 8);
    setFixedSize(DialogWidth, DialogHeight);

    connect(m_buttons.saveAndNew, &CButtonST::clicked, this, &CGoodsInput::OnSaveAndNew);
    connect(m_buttons.ok, &CButtonST::clicked, this, &CGoodsInput::accept);
    connect(m_buttons.cancel, &CButtonST::clicked, this, &CGoodsInput::reject);
}

// The record read here is thrown away: the load just proves that the item exists before a window
// appears. OnInitDialog reads it again to fill the fields.
int CGoodsInput::DoModal()
{
    GoodsRecord record;
    if (m_nGoodsNo >= 1 && !GoodsStore::Load(m_nGoodsNo, &record)) {
        refuseGoneRecord();
        return IDCANCEL;
    }
    return COwnDialog::DoModal();
}

// Sets the flag that Store and RecordGone() rely on, then tells the user. Before the dialog is
// shown, the message belongs to the parent window, because this one is not yet visible.
void CGoodsInput::refuseGoneRecord()
{
    m_recordGone = true;
    OwnMessageBoxId(38012, 552, MB_ICONINFORMATION, isVisible() ? this : parentWidget());
}

void CGoodsInput::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    // Today is the starting date for a new item, and it also remains when fill meets a stored item
    // without a valid purchase date.
    m_date->SetDate(CDateTime::GetCurrentTime().DatePart());
    m_value->SetValue(0.0, 2);
    m_remark->SetBorderStyle(6);
    m_remark->SetTextFont(QStringLiteral("宋体"), 14, RGB(0, 0, 0), 0, false, false, false);
    m_remark->SetLimitText(GoodsStore::RemarkMax);

    m_category->ResetContent();
    for (const ClassEntry& e : GoodsCategories::Load())
        m_category->AddItem(e.Class, quint32(e.ClassID));
    // The first category is preselected for a new item only. An item being changed gets its
    // selection from fill, which may leave the box without one.
    if (m_category->GetCount() > 0 && m_nGoodsNo < 1)
        m_category->SetCurSel(0);

    // Must follow the filling of the category list, since fill selects the category by its number
    // among the entries already added.
    if (m_nGoodsNo >= 1) {
        GoodsRecord record;
        if (GoodsStore::Load(m_nGoodsNo, &record))
            fill(record);
        m_buttons.SetEditMode();
    }
    BuildNavigationList();
    m_name->setFocus();
}

void CGoodsInput::fill(const GoodsRecord& r)
{
    m_name->setText(r.name);
    // An item whose category was deleted shows none rather than one it never had.
    m_classId = r.classId;
    m_category->SelectByData(quint32(r.classId));
    if (r.buyDate.IsValid())
        m_date->SetDate(r.buyDate);
    m_seller->setText(r.seller);
    m_address->setText(r.address);
    m_telephone->setText(r.telephone);
    (r.haveInvoice ? m_invoiceYes : m_invoiceNo)->setChecked(true);
    m_value->SetValue(r.cash, 2);
    m_remark->SetText(r.remark);
}

// Leaves buyDate untouched, because reading the date can fail; SaveGoods takes it separately
// through TakeDate.
GoodsRecord CGoodsInput::Input() const
{
    GoodsRecord r;
    r.goodsNo = m_nGoodsNo;
    r.name = m_name->text();
    quint32 classId = 0;
    // Without a selection the remembered m_classId is used, so saving an item whose category was
    // deleted does not change its category number. For a new item that fallback is 0, as fill has
    // not run.
    r.classId = m_category->GetCurSelData(&classId) ? int(classId) : m_classId;
    r.cash = m_value->GetValue();
    r.seller = m_seller->text();
    r.address = m_address->text();
    r.telephone = m_telephone->text();
    r.haveInvoice = m_invoiceYes->isChecked();
    r.remark = m_remark->GetText();
    return r;
}

// Works in a fixed order: collect the input, take the date, validate, write. Each failure returns
// before the next step, and m_nGoodsNo changes only after a successful write.
bool CGoodsInput::SaveGoods()
{
    GoodsRecord record = Input();
    if (!TakeDate(m_date, &record.buyDate))
        return false;
    // Drops the time of day, so the stored purchase date is a plain day.
    record.buyDate = record.buyDate.DatePart();
    // Zero means the record is acceptable; any other result is the number of the message to show.
    // Message 189 sends the focus to the name, every other one to the value field, so a new
    // refusal about another field needs its own case here.
    if (const int refusal = GoodsStore::Refusal(record)) {
        OwnMessageBoxId(refusal, 552, MB_ICONINFORMATION, this);
        QLineEdit* field = refusal == 189 ? m_name : static_cast<QLineEdit*>(m_value);
        field->setFocus();
        field->selectAll();
        return false;
    }
    if (!GoodsStore::Save(&record)) {
        // A failed write has several possible causes. Reading the item again tells whether it has
        // disappeared; if it is still there, the dialog stays open for another try. A new item has
        // no number to look up.
        GoodsRecord stored;
        if (record.goodsNo > 0 && !GoodsStore::Load(record.goodsNo, &stored))
            refuseGoneRecord();
        return false; // the data layer has said why; the input stays
    }
    // Save receives the record by pointer, and the number is taken from it afterwards; this is how
    // a newly added item's number reaches the caller.
    m_nGoodsNo = record.goodsNo;
    return true;
}

bool CGoodsInput::Store()
{
    if (SaveGoods())
        return true;
    // Once the item is gone, another attempt could not succeed, so the dialog is cancelled. After
    // other failures it stays open with the input intact.
    if (m_recordGone)
        reject();
    return false;
}

// Does nothing while an existing item is being changed, since resetting the number would turn the
// edit into a new item.
void CGoodsInput::OnSaveAndNew()
{
    if (m_nGoodsNo > 0 || !SaveGoods())
        return;
    // The signal must go out before the reset to 0, or the owner would receive no usable number.
    // The reset makes the next save add another item instead of overwriting this one. Only the
    // value is cleared; the other fields keep their input for the next item.
    emit goodsSaved(m_nGoodsNo);
    m_nGoodsNo = 0;
    m_value->SetValue(0.0, 2);
    m_name->setFocus();
    OwnMessageBoxId(134, 0, MB_ICONINFORMATION, this);
}
