#include "PageCheckWait.h"

#include "foundation/ModalGuard.h"
#include "foundation/ThreadedWork.h"
#include "foundation/db/Database.h"
#include "foundation/text/StringTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The start's own category: the start's benchmark reads when the first window shows.
Q_LOGGING_CATEGORY(lcStartWait, "cotekeep.startup", QtInfoMsg)
} // namespace

PageCheckWait::PageCheckWait(const QString& filePath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("PageCheckWait"));
    setWindowTitle(LoadStringText(128));
    setWindowModality(Qt::ApplicationModal);
    m_text->setText(QStringLiteral("正在检查整个数据库文件“%1”。\n请稍候...")
                        .arg(QFileInfo(filePath).fileName()));
    m_text->setWordWrap(true);
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0); // how far a page check has come is not known: it moves while it works
    bar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(bar);
    setMinimumWidth(360);
}

void PageCheckWait::Install()
{
    SetPageCheckRunner(&PageCheckWait::Run);
}

void PageCheckWait::Run(const QString& filePath, const std::function<void()>& check)
{
    PageCheckWait window(filePath);
    // The wait is a nested loop: requests that would delete its caller wait until it is over.
    const ModalGuard loop(&window);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    window.show();
    QTimer::singleShot(0, &window, [] { qCDebug(lcStartWait) << "page check window shown"; });
    RunOnThreadWhileLooping(check);
    QApplication::restoreOverrideCursor();
}

QString PageCheckWait::Text() const
{
    return m_text->text();
}

// Neither Esc nor the window's close button ends the wait: the check goes on either way.
void PageCheckWait::reject() {}

void PageCheckWait::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
