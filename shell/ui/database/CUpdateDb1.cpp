/*
 * Asks for one income item and hands its code back in m_strItemNo. fill reads the stored items
 * into the list, with each code kept as row data; GetItemCode reads it back from the current row.
 * The current row also decides whether OK is enabled, and Store copies the code when the dialog is
 * accepted.
 */
#include "CUpdateDb1.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "foundation/text/StringTable.h"
#include "shell/ModuleServices.h"
#include "shell/StoredItems.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Used both to filter the list and to open the item settings, so the user edits the same type of
// items that is offered here.
constexpr int kIncomeItems = 1;

QString databaseWord(bool sample)
{
    return sample ? QStringLiteral("演示数据库") : QStringLiteral("用户数据库");
}

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

CUpdateDb1::CUpdateDb1(bool sampleDatabase, const BookkeepingServices* services, QWidget* parent)
    : COwnDialog(parent),
      m_sample(sampleDatabase),
      m_services(services),
      m_notice(wrappedLabel(QString(), this)),
      m_items(new QListWidget(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_settings(new CButtonST(QStringLiteral("科目设置(&S)"), this))
{
    setObjectName(QString::number(kTemplateId));
    // The question must be answered: no close box.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    m_notice->setObjectName(QString::number(kNoticeId));
    m_items->setObjectName(QString::number(kItemListId));
    m_ok->setObjectName(QStringLiteral("1"));
    m_settings->setObjectName(QString::number(kSettingsButtonId));
    m_ok->setDefault(true);
    m_settings->setEnabled(m_services != nullptr);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->addWidget(wrappedLabel(
        QStringLiteral("    这个升级版本对资金转换记账细分为存款、取款、现金往来、银行转账等记账方式，同时数据库也需要升级。"),
        this));
    layout->addWidget(
        wrappedLabel(QStringLiteral("    由于通过科目名称无法准确的确定存款利息科目，因此需要您在此指出这个科目。"), this));
    layout->addWidget(m_notice);
    auto* itemRow = new QHBoxLayout;
    auto* itemLabel = new QLabel(QStringLiteral("存款利息科目："), this);
    itemLabel->setBuddy(m_items);
    itemRow->addWidget(itemLabel, 0, Qt::AlignTop);
    itemRow->addWidget(m_items, 1);
    layout->addLayout(itemRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_settings);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    m_items->setMinimumHeight(120);

    connect(m_ok, &CButtonST::clicked, this, &CUpdateDb1::accept);
    connect(m_settings, &CButtonST::clicked, this, &CUpdateDb1::onSettings);
    // Connected before the first fill, so the selection made there already passes through it.
    connect(m_items, &QListWidget::currentRowChanged, this, [this](int row) { m_ok->setEnabled(row >= 0); });

    setWindowTitle(QStringLiteral("数据库升级 - ") + databaseWord(m_sample));
    m_notice->setText(LoadStringText(kNoticeTextId).replace(QStringLiteral("%s"), databaseWord(m_sample)));
    // No item is chosen yet, so the empty code leaves the first row selected.
    fill(QString());
}

void CUpdateDb1::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_settings, 699, 0);
    SetupButton(m_ok, 138, 0);
    // Puts the keyboard in the list, so the arrow keys change the item at once.
    m_items->setFocus();
}

QString CUpdateDb1::GetItemCode() const
{
    const QListWidgetItem* item = m_items->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void CUpdateDb1::Refill()
{
    // The code is read before fill clears the list; afterwards there would be no current row to
    // take it from.
    fill(GetItemCode());
}

void CUpdateDb1::fill(const QString& keep)
{
    m_items->clear();
    StoredItems items;
    items.Read();
    int chosen = 0;
    for (const StoredItems::Item& item : items.OfType(kIncomeItems)) {
        // The row is not added yet, so count() is the index it will get: for the third item it is
        // 2. Comparing after the row is created would give the next index. If no code matches,
        // chosen stays 0, the first row.
        if (item.code == keep)
            chosen = m_items->count();
        auto* row = new QListWidgetItem(item.name + QStringLiteral("  (") + item.code + QLatin1Char(')'), m_items);
        row->setData(Qt::UserRole, item.code);
    }
    m_items->setCurrentRow(m_items->count() > 0 ? chosen : -1);
    // Set here as well as by the signal: in an empty list the current row is -1 before and after,
    // so currentRowChanged is not emitted and OK would stay enabled.
    m_ok->setEnabled(m_items->currentRow() >= 0);
}

void CUpdateDb1::onSettings()
{
    if (m_services)
        m_services->ManageItems(this, kIncomeItems);
    // Items may have been added, renamed or removed in the settings, so the list is read again.
    Refill();
}

bool CUpdateDb1::Store()
{
    const QString code = GetItemCode();
    // Guards against an accept that does not come from the button; m_strItemNo is then left alone.
    if (code.isEmpty())
        return false;
    m_strItemNo = code;
    return NoStore();
}

void CUpdateDb1::closeEvent(QCloseEvent* event)
{
    // The window system can ask for closing even without a close box, so the request is refused
    // here; the empty reject covers the Esc key.
    event->ignore();
}
