#pragma once
// The frame's side of the database upgrade: the upgrade's questions as dialogs, the
// modules told, and the outcome told to the user in the program's message box.
#include "shell/DatabaseUpgrade.h"
#include "shell/UpgradeHost.h"

class BookkeepingServices;
class QWidget;

class UpgradeDialogs : public UpgradeHost
{
public:
    static constexpr int NewerDatabaseTextId = 2901;
    static constexpr int FailedTextId = 2902;
    static constexpr int UnreadableTextId = 2903;
    static constexpr int LeftEntriesTextId = 2904;

    // services: null until the bookkeeping module registered.
    UpgradeDialogs(const BookkeepingServices* services, QWidget* parent);

    // Upgrades the open database; false, after telling the user why, when it must not be used.
    bool Run(bool sampleDatabase);
    // Tells the user why a database is refused; nothing for a usable one.
    void TellOutcome(DatabaseUpgrade::Outcome outcome) const;

    QString AskDepositInterestItem(bool sampleDatabase) override;
    void ReviewCreditCardItems() override;
    void ItemsChanged() override;
    void TellLeftEntries(int count) override;

private:
    const BookkeepingServices* m_services;
    QWidget* m_parent;
};
