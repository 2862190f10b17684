#include "ExitMaintenance.h"

#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "foundation/db/DatabaseMaintenance.h"
#include "foundation/settings/SettingKeys.h"
#include "shell/CManualBackupDB.h"
#include "shell/DatabaseStartCheck.h"

#include <cstdlib>

ExitMaintenance::ExitMaintenance(QWidget* parent) : m_parent(parent) {}

bool ExitMaintenance::ShouldCompact(quint32 compressTime, const QDateTime& now)
{
    if (compressTime == 0)
        return true;
    const QDate last = QDateTime::fromSecsSinceEpoch(compressTime).toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    return last.year() != today.year() || last.month() != today.month();
}

bool ExitMaintenance::ManualBackupDue(qint64 last, qint64 today, quint32 frequency)
{
    const qint64 interval = frequency == 0 ? kDefaultFrequency : frequency;
    return std::llabs(last - today) >= interval;
}

qint64 ExitMaintenance::DayNumber(const QDateTime& time)
{
    return time.toSecsSinceEpoch() / 86400;
}

void ExitMaintenance::Run(bool userDatabase)
{
    if (userDatabase) {
        // The settings keep the low 32 bits of the seconds.
        const quint32 now = quint32(Clock::now().toSecsSinceEpoch());
        if (backUp(now)) {
            compact(now);
            CheckManualBackup();
        }
    }
    CloseDatabase();
}

bool ExitMaintenance::backUp(quint32 now)
{
    QString reason;
    switch (AutoBackupDatabase(false, &reason)) {
    case AutoBackupDone:
        WriteSetting(SettingKeys::BackupTime, now);
        return true;
    case AutoBackupSwitchedOff:
        return true;
    case AutoBackupDatabaseDamaged:
        // The copy read every page and the book failed, not the folder: its newest sound backup
        // is offered now; declined, the next start checks the book and offers it again.
        DatabaseStartCheck::OfferSoundBackup(QStringLiteral("数据库自动备份失败！\n\n%1。").arg(reason), m_parent);
        return false;
    default:
        OwnMessageBox(QStringLiteral("数据库自动备份失败！\n\n%1%2请在数据库管理中检查备份文件夹的设置。")
                          .arg(reason, reason.isEmpty() ? QString() : QStringLiteral("。\n\n")),
                      QString(), MB_ICONERROR, m_parent);
        return true;
    }
}

void ExitMaintenance::compact(quint32 now)
{
    if (!ShouldCompact(ReadSetting(SettingKeys::CompressTime), Clock::now()))
        return;
    // A failed compaction was told by the data layer; the next exit tries again.
    if (CompactDatabase(false))
        WriteSetting(SettingKeys::CompressTime, now);
}

void ExitMaintenance::CheckManualBackup()
{
    const qint64 today = DayNumber(Clock::now());
    const qint64 last = ReadSetting(SettingKeys::ManualBackupTime);
    quint32 frequency = ReadSetting(SettingKeys::ManualBackupFreq);
    if (frequency == 0)
        frequency = kDefaultFrequency;
    if (!ManualBackupDue(last, today, frequency))
        return;
    const auto remember = [today](quint32 days) {
        const bool day = WriteSetting(SettingKeys::ManualBackupTime, quint32(today));
        return WriteSetting(SettingKeys::ManualBackupFreq, days) && day;
    };
    if (last <= 0) {
        remember(frequency);
        return;
    }
    // The dialog writes the interval before it closes, so that a refused write is said.
    CManualBackupDB dialog(frequency, quint32(std::llabs(today - last)), m_parent);
    dialog.SetFileChooser(m_chooser);
    dialog.storeReminder = remember;
    dialog.DoModal();
}
