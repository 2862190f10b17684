#pragma once
// What the database upgrade asks of the user and of the modules while it runs. The frame
// answers with its dialogs; tests answer with a script.
#include <QString>

class UpgradeHost
{
public:
    virtual ~UpgradeHost() = default;
    // The income item that receives deposit interest; empty when there is none to choose.
    virtual QString AskDepositInterestItem(bool sampleDatabase) = 0;
    // Lets the user give the credit-card items their type before their entries are converted.
    virtual void ReviewCreditCardItems() = 0;
    // The conversions changed entries or items: the modules read them again.
    virtual void ItemsChanged() = 0;
    // Entries and plans that could not be converted because their items have no type.
    virtual void TellLeftEntries(int count) = 0;
};
