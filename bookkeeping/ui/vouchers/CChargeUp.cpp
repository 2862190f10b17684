/*
 * Runs the entry dialog from building its controls to handing over a checked entry. OnInitDialog
 * finds the user, loads the voucher or the defaults, and then lays out the controls for the
 * resulting entry type. That type, m_inputType, is the shared state that decides the visible rows,
 * the captions, the selector contents and the dialog's height; a click on a type radio changes it
 * and refreshes them. Both save paths go through ValidateInput, which puts the checked values into
 * the members, and then call the owner's handler, which can read them through Entry.
 */
#include "CChargeUp.h"

#include "CSelectItemWnd.h"
#include "CSetItem.h"
#include "FillItemSelector.h"
#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/DepositTypes.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/EntryViews.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherAudit.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/paint/DialogUnits.h"
#include "shell/CMainFrame.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace AccountCommand;

const QString kRememberPrefix = QStringLiteral("AccountInput");

// The text a selector must hold to be preselected on line 3, "" for its first entry.
int findSelectorEntry(const CSelectItemWnd* selector, const QString& text)
{
    // Part of a name is enough and the first match wins; an empty selector gives -1, like a text
    // that is not found.
    for (int i = 0; i < selector->GetItemCount(); ++i) {
        if (selector->GetItemName(i).contains(text))
            return i;
    }
    return -1;
}

} // namespace

CChargeUp::CChargeUp(bool edit, QWidget* parent, int templateId)
    : COwnDialog(parent), m_edit(edit), m_templateId(templateId == 0 ? TemplateId : templateId)
{
    build();
}

CChargeUp::~CChargeUp() = default;

// Positions and sizes are given in dialog units and converted with the dialog's current font, so
// the layout scales with that font.
void CChargeUp::place(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(DialogUnits(font()).toPixels(x, y, width, height));
}

// An id of 0 leaves the label without an object name, which suits a caption that stays fixed; the
// others are named so that they can be found by number later.
QLabel* CChargeUp::label(int id, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, this);
    if (id)
        l->setObjectName(QString::number(id));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(l, x, y, 42, 10);
    return l;
}

// The object names are numeric control ids, and other methods reach controls by those numbers:
// SetupEntryType shows or hides 1189, 1170, 1156 and 1074, for example. Changing a number here
// means changing it there too.
void CChargeUp::build()
{
    setObjectName(QString::number(m_templateId));
    setWindowTitle(QStringLiteral("记账"));
    resize(DialogUnits(font()).toPixels(0, 0, 345, 165).size());

    m_typeBox = new QGroupBox(this);
    m_typeBox->setObjectName(QStringLiteral("1185"));
    place(m_typeBox, 52, 7, 150, 25);
    auto* radios = new QButtonGroup(this);
    const QString templateCaptions[] = {QStringLiteral("类型1"), QStringLiteral("类型2"), QStringLiteral("类型3")};
    for (int i = 0; i < 3; ++i) {
        m_radios[i] = new QRadioButton(templateCaptions[i], this);
        m_radios[i]->setObjectName(QString::number(1193 + i));
        place(m_radios[i], 58 + 50 * i, 15, 48, 11);
        radios->addButton(m_radios[i], i);
    }
    // The group reports clicks, not setChecked calls, so DoDataExchange can select a radio without
    // starting a type change.
    connect(radios, &QButtonGroup::idClicked, this, [this](int index) { OnTypeRadio(index); });

    label(0, QStringLiteral("日    期："), 8, 41);
    m_dateField = new CDateEditEx(this);
    m_dateField->setObjectName(QStringLiteral("1171"));
    place(m_dateField, 52, 40, 110, 13);
    label(1186, QString(), 177, 41);
    m_contentField = new QLineEdit(this);
    m_contentField->setObjectName(QStringLiteral("1151"));
    place(m_contentField, 221, 40, 114, 13);

    const int selectorPlaces[3][2] = {{52, 63}, {221, 63}, {221, 86}};
    for (int i = 0; i < 3; ++i) {
        m_selectors[i] = new CSelectItemWnd(this);
        m_selectors[i]->setObjectName(QString::number(1168 + i));
        place(m_selectors[i], selectorPlaces[i][0], selectorPlaces[i][1], i == 0 ? 110 : 114, 13);
        connect(m_selectors[i], &CSelectItemWnd::settingsRequested, this, [this](CSelectItemWnd* s) { OnItemSettings(s); });
    }
    label(1187, QString(), 8, 64);
    label(1188, QString(), 177, 64);
    label(1189, QString(), 177, 87);

    m_amount1Field = new CNumberEdit(false, this);
    m_amount1Field->setObjectName(QStringLiteral("1073"));
    place(m_amount1Field, 52, 86, 110, 13);
    m_amount2Field = new CNumberEdit(false, this);
    m_amount2Field->setObjectName(QStringLiteral("1074"));
    place(m_amount2Field, 52, 109, 110, 13);
    label(1155, QString(), 8, 87);
    label(1156, QString(), 8, 110);
    m_depositField = new CComboEx(this);
    m_depositField->setObjectName(QStringLiteral("1005"));
    place(m_depositField, 221, 109, 114, 13);
    label(1190, QStringLiteral("存款类型："), 177, 110);

    m_saveAndNewButton = new CButtonST(QStringLiteral("保存新增(&A)"), this);
    m_saveAndNewButton->setObjectName(QString::number(SaveAndNewId));
    place(m_saveAndNewButton, 49, 133, 70, 16);
    m_ok = new CButtonST(QStringLiteral("保存退出(&O)"), this);
    m_ok->setObjectName(QStringLiteral("1"));
    place(m_ok, 139, 133, 70, 16);
    m_cancel = new CButtonST(QStringLiteral("取消(&C)"), this);
    m_cancel->setObjectName(QStringLiteral("2"));
    place(m_cancel, 229, 133, 70, 16);
    connect(m_saveAndNewButton, &CButtonST::clicked, this, [this] { OnSaveAndNew(); });
    connect(m_ok, &CButtonST::clicked, this, &CChargeUp::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CChargeUp::reject);
}

// Values set here take precedence: the flag makes userFromFrame return at once. Call it before the
// dialog runs, because OnInitDialog uses the values for the selectors and for loading.
void CChargeUp::SetUser(int personNo, bool systemSet, int voucherInput)
{
    m_user = personNo;
    m_systemSet = systemSet;
    m_voucherInput = voucherInput;
    m_userSet = true;
}

void CChargeUp::userFromFrame()
{
    if (m_userSet)
        return;
    // The search climbs from the parent to the nearest main frame. Without one the defaults stay:
    // user 0, settings buttons offered, input mode 0.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<CMainFrame*>(w)) {
            UserRights rights;
            frame->GetUserRights(frame->CurrentUser(), &rights);
            SetUser(frame->CurrentUser(), rights.has(UserRights::SystemSet), frame->UserSettings().voucherInput);
            return;
        }
    }
}

// The order matters here. The user must be known before LoadEntry, which checks the right to
// change a voucher and looks up the remembered type; LoadEntry in turn fixes the view and the type
// that all the layout steps after it depend on.
void CChargeUp::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    if (!m_planFlag)
        SetupButton(m_saveAndNewButton, 699, 0);
    m_dateField->setVisible(!m_planFlag);
    if (m_planFlag)
        LimitWholeCharacters(m_contentField, 100);
    userFromFrame();
    for (CSelectItemWnd* selector : m_selectors)
        selector->ShowSettingsButton(m_systemSet);

    InitHook();
    LoadEntry();

    // This is tested after LoadEntry because loading a voucher can switch the view. The group box
    // then reaches to the pixel before the content field's left edge.
    if (m_viewCommand == CreditCard) {
        QRect box = m_typeBox->geometry();
        box.setRight(m_contentField->geometry().left() - 1);
        m_typeBox->setGeometry(box);
    }
    ArrangeLayout();

    // Base and count are read from the view as it stands after loading. A count of 0 still leaves
    // the first radio visible, since the limit used below is at least 1.
    const int base = GetBaseInputType(m_viewCommand);
    const int count = GetTypeCount(m_viewCommand);
    for (int i = 0; i < 3; ++i) {
        // A view outside the entry views keeps the template's captions.
        if (base != 0)
            m_radios[i]->setText(GetEntryTypeName(base + i));
        m_radios[i]->setVisible(i < std::max(count, 1));
    }
    m_amount1Field->SetValue(m_amount1, 2);
    m_amount2Field->SetValue(m_amount2, 2);
    InitDepositTypes();
}

// Refills the list and turns the stored deposit code into a list position. For types other than a
// deposit no position is selected here, and OnTypeRadio calls this again if a deposit is chosen
// while nothing is selected.
void CChargeUp::InitDepositTypes()
{
    m_depositField->ResetContent();
    for (int i = 0; i < GetDepositTypeCount(); ++i)
        m_depositField->AddString(GetDepositTypeName(i));
    const int position = FindDepositCode(m_depositCode);
    // A deposit always has a type: 活期存款 unless the entry names another.
    if (m_inputType == EntryType::Deposit)
        m_depositField->SetCurSel(position >= 0 ? position : 0);
    // The deposit row is built at y 109 and 110 but shown in the third selector's place, at 86 and
    // 87, so label and field take over that row's geometry.
    GetDlgItem(1190)->setGeometry(GetDlgItem(1189)->geometry());
    m_depositField->setGeometry(m_selectors[2]->geometry());
}

void CChargeUp::LoadEntry()
{
    if (m_edit) {
        VoucherHeader header;
        QList<VoucherLine> lines;
        if (LoadVoucher(m_voucherNo, &header, &lines)) {
            m_mayChange = MayChangeVoucher(header, m_user);
            m_depositCode = header.DepositCode;
            m_date = header.Input_Time;
            const EntryValues values = DecomposeVoucher(header, lines);
            m_content = values.content;
            m_amount1 = values.amount1;
            m_amount2 = values.amount2;
            // The voucher's own type decides what is shown: view, type and radio are all replaced
            // together, so the view set by the caller may change here.
            const ViewOfType shown = SyncViewToType(values.inputType, m_viewCommand);
            m_viewCommand = shown.view;
            m_inputType = shown.inputType;
            m_radio = shown.radio;
            // The selectors must be filled before the codes are selected, because SetupEntryType
            // empties them and returns each to a default entry.
            SetupEntryType(m_inputType);
            for (int i = 0; i < 3; ++i)
                m_selectors[i]->SelectByCode(values.itemNo[i]);
        } else {
            m_mayChange = false; // gone meanwhile: nothing to change
        }
        m_ok->setText(QStringLiteral("确定(&O)"));
        m_dateField->SetDate(m_date);
        m_saveAndNewButton->hide();
        m_ok->setEnabled(m_mayChange);
    } else {
        // The type last used is remembered per user and view. It is stored as a radio index, so a
        // remembered 2 gives the view's base type plus 2.
        m_radio = LoadRememberedType(kRememberPrefix, m_user, m_viewCommand);
        m_inputType = GetBaseInputType(m_viewCommand) + m_radio;
        m_date = CDateTime::GetCurrentTime().DatePart();
        m_dateField->SetDate(m_date);
        SetupEntryType(m_inputType);
    }
    DoDataExchange(false);
}

// Covers the amounts, the content and the radio, and the deposit position when saving. Selected
// items and the date are not exchanged here: ValidateInput reads them itself. If no radio is
// checked, m_radio keeps its value.
void CChargeUp::DoDataExchange(bool save)
{
    if (save) {
        m_amount1 = m_amount1Field->GetValue();
        m_amount2 = m_amount2Field->GetValue();
        m_content = m_contentField->text();
        for (int i = 0; i < 3; ++i) {
            if (m_radios[i]->isChecked())
                m_radio = i;
        }
        m_depositPosition = m_depositField->GetCurSel();
    } else {
        m_amount1Field->SetValue(m_amount1, 2);
        m_amount2Field->SetValue(m_amount2, 2);
        m_contentField->setText(m_content);
        if (m_radio >= 0 && m_radio < 3)
            m_radios[m_radio]->setChecked(true);
    }
}

// Rebuilds everything that depends on the type, which also discards the current selections. A
// caller that needs a certain item must select it afterwards, as LoadEntry does.
void CChargeUp::SetupEntryType(int inputType)
{
    const bool threeLines = GetEntryLineCount(StoredEntryType(inputType)) == 3;
    for (int id : {1189, 1170, 1156, 1074})
        ShowDlgItem(id, threeLines);
    for (int id : {1190, 1005})
        ShowDlgItem(id, inputType == EntryType::Deposit);
    // Emptying comes first because a line can take several item types, and the loop below makes
    // one fill call for each of them on the same selector.
    for (CSelectItemWnd* selector : m_selectors)
        selector->ResetContent();
    // The position in this array is the field number passed to GetEntryFieldCaption, so the order
    // must stay: field 0 goes to label 1187 and field 6 to 1186.
    static const int captionLabels[] = {1187, 1188, 1189, 1155, 1156, 1190, 1186};
    for (int field = 0; field < 7; ++field) {
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(captionLabels[field])))
            l->setText(GetEntryFieldCaption(inputType, field));
    }
    for (int line = 0; line < 3; ++line) {
        CSelectItemWnd* selector = m_selectors[line];
        for (int itemType : GetLineItemTypes(inputType, line))
            FillItemSelector(selector, itemType, inputType == EntryType::Opening && line == 1);
        if (line < 2) {
            selector->SetCurSel(0, true);
        } else {
            // The third line starts on the entry whose name contains the preferred text, or on the
            // first entry when there is none.
            const int found = findSelectorEntry(selector, GetLinePreferredItemName(inputType, line));
            selector->SetCurSel(found < 0 ? 0 : found, false);
        }
    }
}

void CChargeUp::OnTypeRadio(int index)
{
    // A click on the radio already chosen must not go on, since refilling the selectors would lose
    // the items picked so far.
    if (index == m_radio)
        return;
    m_radio = index;
    const int type = GetBaseInputType(m_viewCommand) + index;
    const bool mixed = m_viewCommand == Investment || m_viewCommand == CreditCard || m_viewCommand == DepositWithdraw;
    // The type has to be stored before ArrangeLayout, which compares m_inputType with the previous
    // type to find the new height.
    m_inputType = type;
    if (mixed)
        ArrangeLayout();
    // A two-line type has no second amount: none may be carried over from a three-line one.
    if (GetEntryLineCount(StoredEntryType(type)) < 3) {
        m_amount2 = 0.0;
        m_amount2Field->SetValue(0.0, 2);
    }
    SetupEntryType(type);
    // A deposit chosen after another type gets its type too (活期存款 unless one is set).
    if (type == EntryType::Deposit && m_depositField->GetCurSel() < 0)
        InitDepositTypes();
}

// Here s is the height to take away, negative to add it. The dialog is built for three lines, so a
// first layout shrinks it by d for a two-line type and leaves it for a three-line one; later calls
// act only when the line count changes. With a label height of 20, going from two lines to three
// and back gives 40, -40 and 40.
void CChargeUp::ArrangeLayout()
{
    const int d = 2 * GetDlgItem(1186)->height();
    const bool three = GetEntryLineCount(StoredEntryType(m_inputType)) == 3;
    const bool previousThree = m_previousType != 0 && GetEntryLineCount(StoredEntryType(m_previousType)) == 3;
    int s = 0;
    if (!three && (!m_laidOut || previousThree))
        s = d;
    else if (three && m_laidOut && !previousThree)
        s = -d;
    m_laidOut = true;

    const QRect okRect = m_ok->geometry();
    // The width is rounded down to an even number, 121 to 120, so that the halves used below are
    // exact.
    const int w = okRect.width() / 2 * 2;
    const int c = width() / 2;
    const int top = okRect.top() - s;
    const int h = okRect.height();
    const auto put = [&](QWidget* button, int left) { button->setGeometry(left, top, w, h); };
    if (m_viewOnly) {
        m_ok->hide();
        put(m_cancel, c - w / 2);
        m_cancel->setText(QStringLiteral("退出(&Q)"));
    } else if (m_edit || m_planFlag) {
        put(m_ok, c - 3 * w / 2);
        put(m_cancel, c + w / 2);
    } else {
        // Three buttons sit around the centre with gaps of half a button width; the pair in the
        // branch above has a gap of one full width.
        put(m_saveAndNewButton, c - 2 * w);
        put(m_ok, c - w / 2);
        put(m_cancel, c + w);
    }
    if (m_planFlag) {
        if (QWidget* box = GetDlgItem(1191)) {
            QRect r = box->geometry();
            r.setBottom(r.bottom() - s);
            box->setGeometry(r);
        }
    }
    if (s != 0) {
        // Equal minimum and maximum sizes keep the user from resizing the dialog. They are moved
        // first because resize is held within the limits in force.
        const QSize size(width(), height() - s);
        setMinimumSize(size);
        setMaximumSize(size);
        resize(size);
    }
    // Without this record a second call for the same type would change the height again.
    m_previousType = m_inputType;
}

bool CChargeUp::ValidateInput()
{
    DoDataExchange(true);
    EntryValues input;
    input.inputType = m_inputType;
    input.content = m_content;
    input.amount1 = m_amount1;
    input.amount2 = m_amount2;
    for (int i = 0; i < 3; ++i)
        input.itemNo[i] = m_selectors[i]->GetItemCode(-1);
    QList<ItemEntry> items;
    GetItemList(items);
    CheckedEntry checked;
    // The leading colons pick the free function, which the member of the same name hides. A
    // refusal from it leaves m_items and m_depositCode untouched, although amounts and content
    // already hold what was typed.
    const InputRefusal refusal = ::ValidateInput(input, m_depositPosition, items, &checked);
    if (!refusal.accepted()) {
        OwnMessageBoxId(refusal.message, 552, MB_ICONINFORMATION, this);
        if (QWidget* field = GetDlgItem(refusal.field))
            field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(refusal.field)))
            edit->selectAll(); // retyping replaces the refused value
        return false;
    }
    for (int i = 0; i < 3; ++i)
        m_items[i] = checked.items[i];
    // The checker's amounts replace the typed ones, so Entry passes on what was accepted.
    m_amount1 = checked.values.amount1;
    m_amount2 = checked.values.amount2;
    // A year before 1900 is refused, not stored as 1900.
    if (!m_planFlag && !TakeDate(m_dateField, &m_date))
        return false;
    m_depositCode = checked.depositCode;
    return true;
}

// Meaningful only after ValidateInput has returned true, because item numbers and types come from
// the checked m_items and not from the selectors.
StoredEntry CChargeUp::Entry() const
{
    StoredEntry entry;
    entry.values.inputType = m_inputType;
    entry.values.content = m_content;
    entry.values.amount1 = m_amount1;
    entry.values.amount2 = m_amount2;
    for (int i = 0; i < 3; ++i) {
        entry.values.itemNo[i] = m_items[i].Item_No;
        entry.values.itemType[i] = m_items[i].ItemType;
    }
    entry.date = m_date;
    entry.depositCode = m_depositCode;
    return entry;
}

bool CChargeUp::Store()
{
    if (m_viewOnly || (m_edit && !m_mayChange))
        return false;
    if (!ValidateInput())
        return false;
    // With no handler set, passing the checks is enough for success. A handler that returns false
    // stops here, so the type is remembered only for an entry that went through.
    if (m_store && !m_store(*this))
        return false;
    SaveRememberedType(kRememberPrefix, m_user, m_viewCommand, m_radio);
    return true;
}

void CChargeUp::OnSaveAndNew()
{
    // Unlike Store, this does nothing further without a handler.
    if (m_edit || m_viewOnly || !ValidateInput())
        return;
    // The owner stores the entry now; only a stored entry clears the amounts.
    if (!m_saveAndNew || !m_saveAndNew(*this))
        return;
    // Members and fields are cleared together; date, items and content stay as a starting point
    // for the next entry.
    m_amount1 = m_amount2 = 0.0;
    m_amount1Field->SetValue(0.0, 2);
    m_amount2Field->SetValue(0.0, 2);
    m_contentField->setFocus();
    OwnMessageBoxId(134, 0, MB_ICONINFORMATION, this);
}

void CChargeUp::OnItemSettings(CSelectItemWnd* selector)
{
    CSetItem dialog(CSetItem::Manage, m_voucherInput, this);
    dialog.SetStartItemType(GetItemType(selector->GetItemCode(-1)));
    dialog.DoModal();
    // Refilling returns the selectors to their default entries, so the user's choices are given up
    // only when the items really changed.
    if (dialog.m_bItemsModified)
        SetupEntryType(m_inputType);
}
