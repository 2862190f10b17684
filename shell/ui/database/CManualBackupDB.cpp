/*
 * Reminds the user of the days without a backup and lets them choose when to be reminded again.
 * Both ways out run takeInterval and then writeReminder, so the interval is stored whether or not
 * a copy is made. Only Store goes on to BackupDatabaseAs, and its result decides whether the
 * dialog may close.
 */
#include "CManualBackupDB.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CComboEx.h"
#include "foundation/paint/DialogUnits.h"
#include "foundation/paint/FontMapping.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const char* const kLines[] = {
    "　　Bramblecote有自动备份功能，但我们还是建议您将数据库文件备份到",
    "U盘、网盘或其他电脑中，以防止硬件或操作系统损坏造成数据的丢失。",
    "　　自动备份的数据库文件位于Bramblecote安装目录下的Backup文件夹中，",
    "您可以修改自动备份目录及保留最近备份数据库文件数量。详细方法请查看",
    "系统管理菜单下的数据库管理。",
};
constexpr quint32 kIntervals[] = {1, 3, 5, 10, 15, 30};
// A position in kIntervals and not a number of days: kIntervals[3] is 10. Inserting an interval
// before it means changing this too.
constexpr int kTenDays = 3;
} // namespace

CManualBackupDB::CManualBackupDB(quint32 frequency, quint32 daysWithoutBackup, QWidget* parent)
    : COwnDialog(parent),
      m_nFrequency(frequency),
      m_nDays(daysWithoutBackup),
      m_daysLine(new QLabel(this)),
      m_interval(new CComboEx(this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_backup(new CButtonST(QStringLiteral("备份(&O)"), this))
{
    setObjectName(QStringLiteral("762"));
    setWindowTitle(QStringLiteral("数据库备份"));
    m_daysLine->setObjectName(QStringLiteral("1202"));
    m_interval->setObjectName(QStringLiteral("1208"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_backup->setObjectName(QStringLiteral("1"));
    m_backup->setDefault(true);

    const DialogUnits units(DefaultGuiFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.toPixelsX(10), units.toPixelsY(10), units.toPixelsX(10), units.toPixelsY(8));
    layout->setSpacing(units.toPixelsY(3));
    layout->addWidget(m_daysLine);
    // The five lines get the names 1203 to 1207. A sixth would get 1208, which the interval box
    // already has.
    int id = 1203;
    for (const char* line : kLines) {
        auto* label = new QLabel(QString::fromUtf8(line), this);
        label->setObjectName(QString::number(id++));
        layout->addWidget(label);
    }
    layout->addSpacing(units.toPixelsY(6));
    auto* row = new QHBoxLayout;
    auto* prompt = new QLabel(QStringLiteral("提示本窗口的间隔时间："), this);
    prompt->setBuddy(m_interval);
    row->addWidget(prompt);
    m_interval->setFixedWidth(units.toPixelsX(50));
    row->addWidget(m_interval);
    row->addStretch();
    row->addWidget(m_backup);
    row->addWidget(m_cancel);
    layout->addLayout(row);

    connect(m_backup, &CButtonST::clicked, this, &CManualBackupDB::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CManualBackupDB::reject);
}

void CManualBackupDB::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_backup, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_daysLine->setText(QStringLiteral("    您好，您有%1天没有备份数据库文件了。").arg(m_nDays));
    // Emptied first, so running the initialisation again would not double the entries.
    m_interval->ResetContent();
    for (quint32 days : kIntervals)
        m_interval->AddItem(QStringLiteral("%1天").arg(days), days);
    // A stored interval that is not in the list, such as 7, matches no entry and falls back to the
    // ten-day one.
    m_interval->SelectByDataOr(m_nFrequency, kTenDays);
}

// The reminder is already written when the file dialog opens, so cancelling there does not undo
// it; another press of the button writes it again.
bool CManualBackupDB::Store()
{
    // The interval first: a refused write keeps the dialog, before any copy is made.
    takeInterval();
    if (!writeReminder())
        return false;
    // A cancelled file dialog or a refused copy leaves the reminder open.
    return BackupDatabaseAs(this, m_chooser);
}

void CManualBackupDB::reject()
{
    takeInterval();
    // Closing cannot be refused; a failed write is said all the same.
    writeReminder();
    COwnDialog::reject();
}

bool CManualBackupDB::writeReminder()
{
    // Without a storeReminder there is nothing to write, which counts as success; calling an empty
    // std::function would throw.
    if (!storeReminder || storeReminder(m_nFrequency))
        return true;
    OwnMessageBox(QStringLiteral("备份提醒的设置没有保存。"), QString(), MB_ICONERROR, this);
    return false;
}

void CManualBackupDB::takeInterval()
{
    quint32 days = 0;
    // With nothing selected, or an entry of 0 days, m_nFrequency keeps its earlier value, so an
    // interval of zero is never taken from the list.
    if (m_interval->GetCurSelData(&days) && days > 0)
        m_nFrequency = days;
}
