#pragma once
// The entry dialog: a new entry of a ledger view, an existing one to change, a locked one
// (audited, or another user's), or one only to look at. It collects and checks the input; the
// ledger stores it. The plan dialog derives from it and overrides the data exchange, the
// initialisation hook, LoadEntry and OK.
#include "bookkeeping/EntryInput.h"
#include "bookkeeping/LedgerEditor.h"
#include "controls/dialogs/OwnDialog.h"
#include "foundation/calendar/DateTime.h"

#include <functional>

class CButtonST;
class CComboEx;
class CDateEditEx;
class CNumberEdit;
class CSelectItemWnd;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CChargeUp : public COwnDialog
{
    Q_OBJECT
public:
    static constexpr int TemplateId = 406;
    static constexpr int SaveAndNewId = 787;
    // "日期的年份不能早于1900年…": a date field holds a year before 1900.

    // `edit`: an existing voucher is shown (set m_voucherNo). `templateId` 0 is this dialog's.
    explicit CChargeUp(bool edit, QWidget* parent = nullptr, int templateId = 0);
    ~CChargeUp() override;

    // Set by the caller before the run.
    int m_viewCommand = 0;
    int m_voucherNo = 0;
    bool m_viewOnly = false;

    // The logged-on user, whether the item selectors offer "设  置", and the item dialog's entry
    // mode; taken from the main frame above the parent unless set.
    void SetUser(int personNo, bool systemSet, int voucherInput = 0);
    int User() const { return m_user; }
    // Save-and-new hands the checked entry to the owner, which stores it at once and returns
    // whether it did (it tells the user why not).
    using SaveAndNewHandler = std::function<bool(CChargeUp& dialog)>;
    void SetSaveAndNewHandler(SaveAndNewHandler handler) { m_saveAndNew = std::move(handler); }
    // OK hands the checked entry to the owner, which stores it; the dialog closes only when it
    // did, and keeps everything typed otherwise.
    void SetStoreHandler(SaveAndNewHandler handler) { m_store = std::move(handler); }

    // The values after OK (or at save-and-new).
    int m_inputType = 0;
    CDateTime m_date;
    ItemEntry m_items[3];
    double m_amount1 = 0.0;
    double m_amount2 = 0.0;
    QString m_content;
    int m_depositCode = 0;
    int m_radio = -1;
    // The checked entry as the ledger stores it.
    StoredEntry Entry() const;
    // Whether the shown voucher may be changed (edit mode).
    bool MayChange() const { return m_mayChange; }

    // ---- Steps the plan dialog overrides or reuses ----
    // Runs just before LoadEntry; empty here.
    virtual void InitHook() {}
    // Fills the members from the voucher (edit) or the defaults (new), then the controls.
    virtual void LoadEntry();
    // Places the lower controls, the buttons and the dialog's bottom for the current type.
    virtual void ArrangeLayout();
    // Shows the type's rows and captions and fills the item selectors.
    void SetupEntryType(int inputType);
    // Reads and checks the controls; tells the user and returns false on a refusal.
    bool ValidateInput();
    // Moves the members into the controls (save false) or the controls into the members.
    virtual void DoDataExchange(bool save);

    // ---- Controls, for the plan dialog and tests ----
    CSelectItemWnd* Selector(int line) const { return m_selectors[line]; }
    CNumberEdit* Amount1Field() const { return m_amount1Field; }
    CNumberEdit* Amount2Field() const { return m_amount2Field; }
    CDateEditEx* DateField() const { return m_dateField; }
    QLineEdit* ContentField() const { return m_contentField; }
    CComboEx* DepositField() const { return m_depositField; }
    QRadioButton* Radio(int index) const { return m_radios[index]; }
    CButtonST* OkButton() const { return m_ok; }
    CButtonST* CancelButton() const { return m_cancel; }
    CButtonST* SaveAndNewButton() const { return m_saveAndNewButton; }

public slots:
    bool Store() override;

protected:
    void OnInitDialog() override;
    void OnSaveAndNew();
    void OnTypeRadio(int index);
    void OnItemSettings(CSelectItemWnd* selector);
    void InitDepositTypes();
    // Set by the plan dialog: no date field, no save-and-new, a content of at most 100 characters.
    bool m_planFlag = false;
    bool m_edit;
    int m_templateId;
    int m_previousType = 0;

private:
    void build();
    QLabel* label(int id, const QString& text, int x, int y);
    void place(QWidget* widget, int x, int y, int width, int height);
    void userFromFrame();

    CButtonST* m_saveAndNewButton;
    CNumberEdit* m_amount2Field;
    CNumberEdit* m_amount1Field;
    CButtonST* m_ok;
    CButtonST* m_cancel;
    CComboEx* m_depositField;
    CSelectItemWnd* m_selectors[3];
    CDateEditEx* m_dateField;
    QLineEdit* m_contentField;
    QGroupBox* m_typeBox;
    QRadioButton* m_radios[3];
    int m_depositPosition = -1;
    int m_user = 0;
    bool m_userSet = false;
    bool m_systemSet = true;
    int m_voucherInput = 0;
    bool m_mayChange = true;
    bool m_laidOut = false;
    SaveAndNewHandler m_saveAndNew;

protected:
    SaveAndNewHandler m_store;
};
