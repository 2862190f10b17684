#pragma once
// The upgrade's question for the deposit-interest item: older releases booked withdrawals
// with their interest as one fund transfer, and the item that takes the interest cannot be
// told by its name. The dialog offers the income items; it ends only with OK, and OK is
// enabled only while an item is chosen.
#include "controls/dialogs/OwnDialog.h"

class BookkeepingServices;
class CButtonST;
class QLabel;
class QListWidget;

class CUpdateDb1 : public COwnDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 682;
    static constexpr int kItemListId = 1173;
    static constexpr int kNoticeId = 1142;
    static constexpr int kSettingsButtonId = 783;
    static constexpr int kNoticeTextId = 153;

    // services: null until the bookkeeping module registered (then "科目设置" is off).
    CUpdateDb1(bool sampleDatabase, const BookkeepingServices* services, QWidget* parent = nullptr);

    QString m_strItemNo; // the chosen item, set by OK

    QListWidget* itemList() const { return m_items; }
    CButtonST* okButton() const { return m_ok; }
    CButtonST* settingsButton() const { return m_settings; }
    // The income items again, keeping the chosen one when it is still there.
    void Refill();
    // The code of the chosen item; empty for none.
    QString GetItemCode() const;

protected:
    void OnInitDialog() override;
    bool Store() override;
    // No way out but OK.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void fill(const QString& keep);
    void onSettings();

    bool m_sample;
    const BookkeepingServices* m_services;
    QLabel* m_notice;
    QListWidget* m_items;
    CButtonST* m_ok;
    CButtonST* m_settings;
};
