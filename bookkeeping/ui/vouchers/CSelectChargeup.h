#pragma once
// "记账数据查找": the criteria of an entry search in the ledger (a text in the entry's
// description, a range of days, an amount criterion). OK fills the caller's SearchCriteria;
// an amount search is taken only when some voucher of the view meets it.
#include "bookkeeping/EntrySearch.h"

#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class CDateEditEx;
class CNumberEdit;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CSelectChargeup : public COwnDialog
{
    Q_OBJECT
public:
    enum Id {
        ContentBoxId = 1068, ContentId = 1151, TimeBoxId = 1071, TimeGroupId = 1144, StartLabelId = 1157,
        EndLabelId = 1158, StartId = 1169, EndId = 1172, AmountBoxId = 1070, AmountGroupId = 1143,
        EqualId = 1035, GreaterId = 1036, LessId = 1037, BetweenId = 1038, Amount1LabelId = 1155,
        Amount1Id = 1073, Amount2LabelId = 1156, Amount2Id = 1074,
    };
    static constexpr int ContentLength = 50;

    // view: the entry view searched. out receives the criteria on OK and stays as it was on
    // Cancel.
    CSelectChargeup(int view, SearchCriteria* out, QWidget* parent = nullptr);

    // The fields as entered (description and dates included whether their box is checked).
    SearchCriteria Entered() const;

    // Enables each field by its check box, shows the second amount for "between" only, names
    // the first amount's comparison and lays the amount group out for one or two amounts.
    void UpdateControls();

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    QLabel* label(int id, const QString& text);
    void place(QWidget* widget, int x, int y, int width, int height);
    int comparison() const;

    int m_view;
    SearchCriteria* m_out;
    QCheckBox* m_contentBox;
    QLineEdit* m_content;
    QCheckBox* m_timeBox;
    QGroupBox* m_timeGroup;
    CDateEditEx* m_start;
    CDateEditEx* m_end;
    QCheckBox* m_amountBox;
    QGroupBox* m_amountGroup;
    QButtonGroup* m_comparisons;
    QRadioButton* m_radios[4];
    QLabel* m_amount1Label;
    CNumberEdit* m_amount1;
    QLabel* m_amount2Label;
    CNumberEdit* m_amount2;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
