#pragma once
// "记账详细数据": the income and expense lines booked on one day with their total; "查看"
// shows a line's entry read-only.
#include "controls/dialogs/OwnDialog.h"
#include "foundation/calendar/DateTime.h"

#include <QFont>

class CButtonST;
class CListWnd;

class CChargeupDailyRecord : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }
public:
    static constexpr int ListId = 2001;
    static constexpr int ViewId = 100;

    // kind: 0 income lines, 1 expense lines, 2 both (DailyRecordModel::Kind).
    CChargeupDailyRecord(int kind, const CDateTime& day, QWidget* parent = nullptr);

    CListWnd* List() const { return m_list; }
    CButtonST* ViewButton() const { return m_viewButton; }
    CButtonST* OkButton() const { return m_okButton; }
    int Kind() const { return m_kind; }
    const CDateTime& Day() const { return m_day; }

    // "查看" and a double click: the current row's entry, read-only; a refusal without a
    // current row or on the total row.
    void OnView();

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupList();
    void loadRows();
    void placeControls();

    CListWnd* m_list;
    CButtonST* m_okButton;
    CButtonST* m_viewButton;
    int m_kind;
    CDateTime m_day;
    QFont m_font; // the list keeps a pointer to it
};
