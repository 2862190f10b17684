/*
 * Runs the database upgrade with this object as its host, so the upgrade's questions come back
 * here as virtual calls while Run still waits for the outcome. Run then tells the outcome and, for
 * a usable database, has the bookkeeping module prepare its data before returning. The services
 * pointer may be null, and the steps that need the module are then skipped.
 */
#include "UpgradeDialogs.h"

#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/text/StringTable.h"
#include "shell/CUpdateDb1.h"
#include "shell/ModuleServices.h"
#include "shell/StoredItems.h"

#include <QApplication>

UpgradeDialogs::UpgradeDialogs(const BookkeepingServices* services, QWidget* parent)
    : m_services(services), m_parent(parent)
{
}

bool UpgradeDialogs::Run(bool sampleDatabase)
{
    DatabaseUpgrade upgrade(*this, sampleDatabase);
    const DatabaseUpgrade::Outcome outcome = upgrade.Run();
    TellOutcome(outcome);
    if (!DatabaseUpgrade::IsUsable(outcome))
        return false;
    if (m_services) {
        // Built here, once, with the upgrade: not by the first view that needs them.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_services->PrepareBook();
        // Qt stacks override cursors, so the one set above needs exactly one restore or the wait
        // cursor would stay.
        QApplication::restoreOverrideCursor();
    }
    return true;
}

void UpgradeDialogs::TellOutcome(DatabaseUpgrade::Outcome outcome) const
{
    switch (outcome) {
    case DatabaseUpgrade::Outcome::Newer:
        OwnMessageBoxId(NewerDatabaseTextId, 0, MB_OK | MB_ICONWARNING, m_parent);
        break;
    case DatabaseUpgrade::Outcome::Failed:
        OwnMessageBoxId(FailedTextId, 0, MB_OK | MB_ICONWARNING, m_parent);
        break;
    case DatabaseUpgrade::Outcome::Unreadable:
        OwnMessageBoxId(UnreadableTextId, 0, MB_OK | MB_ICONWARNING, m_parent);
        break;
    default:
        break;
    }
}

QString UpgradeDialogs::AskDepositInterestItem(bool sampleDatabase)
{
    // Without any income item the question could not be answered: the withdrawals wait.
    StoredItems items;
    // A list of items that cannot be read is treated like one without income items: no dialog, and
    // an empty answer.
    if (!items.Read() || items.OfType(1).isEmpty())
        return QString();
    CUpdateDb1 dialog(sampleDatabase, m_services, m_parent);
    dialog.DoModal();
    return dialog.m_strItemNo;
}

void UpgradeDialogs::ReviewCreditCardItems()
{
    if (m_services)
        m_services->ConvertCreditCardItems(m_parent);
}

void UpgradeDialogs::ItemsChanged()
{
    if (m_services)
        m_services->ClearUserCaches();
}

void UpgradeDialogs::TellLeftEntries(int count)
{
    // The stored text holds a printf-style %d. Replacing it as plain text, instead of using the
    // text as a format, leaves other percent signs in it alone.
    OwnMessageBox(LoadStringText(LeftEntriesTextId).replace(QStringLiteral("%d"), QString::number(count)), QString(),
                  MB_OK | MB_ICONINFORMATION, m_parent);
}
