/*
 * Edits two values, the backup folder and the number of copies to keep. OnInitDialog takes them
 * from the database, or falls back to defaults, and puts them in the fields. Nothing typed or
 * browsed reaches m_strFolder or m_nRetain until Store runs: exchange checks the fields and fills
 * the members, and store then writes the members to the database.
 */
#include "CDBBackup.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/CFolderDialog.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/paint/DialogUnits.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CDBBackup::CDBBackup(QWidget* parent)
    : COwnDialog(parent),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_browse(new CButtonST(this)),
      m_folder(new QLineEdit(this)),
      m_number(new QLineEdit(this))
{
    setObjectName(QStringLiteral("635"));
    setWindowTitle(QStringLiteral("数据库自动备份"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_browse->setObjectName(QStringLiteral("1074"));
    m_folder->setObjectName(QStringLiteral("1136"));
    m_number->setObjectName(QStringLiteral("1135"));
    m_number->setAlignment(Qt::AlignCenter);
    m_ok->setDefault(true);

    const DialogUnits units(DefaultGuiFont());
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(units.toPixelsX(10), units.toPixelsY(10), units.toPixelsX(10), units.toPixelsY(8));
    grid->setVerticalSpacing(units.toPixelsY(6));
    auto* folderLabel = new QLabel(QStringLiteral("备份文件夹："), this);
    folderLabel->setBuddy(m_folder);
    grid->addWidget(folderLabel, 0, 0);
    m_folder->setMinimumWidth(units.toPixelsX(150));
    grid->addWidget(m_folder, 0, 1);
    // Both sides use the vertical unit, so the button stays square whatever the font's
    // proportions.
    m_browse->setFixedSize(units.toPixelsY(14), units.toPixelsY(14));
    grid->addWidget(m_browse, 0, 2);
    auto* numberLabel = new QLabel(QStringLiteral("保留文件数："), this);
    numberLabel->setBuddy(m_number);
    grid->addWidget(numberLabel, 1, 0);
    m_number->setFixedWidth(units.toPixelsX(30));
    grid->addWidget(m_number, 1, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 2, 0, 1, 3);

    connect(m_ok, &CButtonST::clicked, this, &CDBBackup::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CDBBackup::reject);
    connect(m_browse, &CButtonST::clicked, this, &CDBBackup::browse);
}

QString CDBBackup::DefaultFolder()
{
    return GetProgramDir() + QStringLiteral("/Backup");
}

void CDBBackup::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    InitButtonST(m_browse, ThemeBackColor(), 162, 106);
    // The defaults go in first and the row replaces them, so a failed query or an empty result
    // leaves five copies in the default folder.
    m_strFolder = DefaultFolder();
    m_nRetain = kDefaultCopies;
    CDBPack rs;
    if (rs.Open(LoadSqlText(360)) && !rs.IsEOF()) {
        m_nRetain = rs.GetShort("RetainFile");
        m_strFolder = rs.GetString("Dir");
    }
    // The field shows the platform's separators; exchange turns them back, so the member and the
    // database keep forward slashes.
    m_folder->setText(QDir::toNativeSeparators(m_strFolder));
    m_number->setText(QString::number(m_nRetain));
}

void CDBBackup::browse()
{
    // Makes the folder that the chooser is given, which may not exist before the first backup. The
    // result is ignored because mkdir also returns false for a folder that is already there.
    QDir().mkdir(DefaultFolder());
    CFolderDialog dialog(DefaultFolder(), this);
    dialog.SetTitle(QStringLiteral("请选择数据库的备份文件夹"));
    if (dialog.DoModal() == IDOK)
        m_folder->setText(QDir::toNativeSeparators(dialog.GetFolderPath()));
}

bool CDBBackup::exchange()
{
    bool ok = false;
    const int number = m_number->text().trimmed().toInt(&ok);
    // toInt clears ok for empty text, for letters and for values too large for an int. So "",
    // "abc", "-1" and "16" are refused, while "0" and " 5 " pass.
    if (!ok || number < 0 || number > kMaxCopies) {
        OwnMessageBox(QStringLiteral("请输入一个 0 到 %1 之间的整数。").arg(kMaxCopies), QString(), MB_ICONEXCLAMATION,
                      this);
        m_number->setFocus();
        m_number->selectAll();
        return false;
    }
    const QString folder = QDir::fromNativeSeparators(m_folder->text().trimmed());
    const QFileInfo info(folder);
    // An existing folder is taken as it is, and a missing one is created with its parents. The
    // path of an existing file is refused, since it exists but is no folder. The folder is created
    // before anything is written, so it remains even if the write then fails.
    const bool usable = !folder.isEmpty() && (info.isDir() || (!info.exists() && QDir().mkpath(folder)));
    if (!usable) {
        OwnMessageBox(QStringLiteral("备份文件夹“%1”不存在，也无法创建。\n\n请选择其他文件夹。").arg(m_folder->text()),
                      QString(), MB_ICONEXCLAMATION, this);
        m_folder->setFocus();
        return false;
    }
    // Assigned only after both checks, so refused input leaves the members unchanged.
    m_nRetain = number;
    m_strFolder = folder;
    return true;
}

// The && chain stops at the first failure, so Commit is reached only when both statements
// succeeded. The arguments are bound by position: the number, then the folder.
bool CDBBackup::store() const
{
    SqlTransaction transaction;
    return transaction.IsActive() && ExecuteSql(LoadSqlText(358))
           && ExecuteSql(LoadSqlText(359), {SqlArg::Int(m_nRetain), SqlArg::Text(m_strFolder)})
           && transaction.Commit();
}

bool CDBBackup::Store()
{
    // Has to come before store, which takes its values from the members and not from the fields.
    if (!exchange())
        return false;
    // The data layer has told what failed; the settings are as they were.
    if (!store()) {
        OwnMessageBox(QStringLiteral("备份设置没有保存。"), QString(), MB_ICONERROR, this);
        return false;
    }
    return true;
}
