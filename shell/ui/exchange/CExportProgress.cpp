/*
 * Displays the type, target, state and percentage of an export that runs on the window's own
 * thread. ExportRunner calls SetInfo, then ShowModeless, then SetProgress for each step; with the
 * labels filled first, adjustSize can measure the real text. The getters read back what the
 * widgets hold, so no second copy of the state has to be kept in step.
 */
#include "CExportProgress.h"

#include "foundation/text/ConstTexts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

CExportProgress::CExportProgress(QWidget* parent)
    : COwnDialog(parent),
      m_info(new QLabel(this)),
      m_state(new QLabel(this)),
      m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("665"));
    setWindowTitle(QStringLiteral("数据导出"));
    setModal(false);
    m_info->setObjectName(QStringLiteral("1166"));
    m_state->setObjectName(QStringLiteral("1167"));
    m_bar->setObjectName(QStringLiteral("1165"));
    m_info->setWordWrap(true);
    m_info->setTextInteractionFlags(Qt::NoTextInteraction);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(m_info);
    layout->addWidget(m_state);
    layout->addWidget(m_bar);
    // With the width fixed and m_info wrapping, a longer text makes the window taller, not wider.
    setFixedWidth(380);
}

void CExportProgress::SetInfo(int type, const QString& file)
{
    QString text = QStringLiteral("导出类型：");
    if (type == Excel)
        text += QStringLiteral("Excel电子表格");
    else if (type == Word)
        text += QStringLiteral("Word文档");
    text += QStringLiteral("\n\n导出文件：") + file;
    m_info->setText(text);
}

void CExportProgress::SetProgress(int step)
{
    QString state;
    if (step == Initialising) {
        state = ConstText::ExportInitialising;
    } else if (step == Saving) {
        state = ConstText::ExportSaving;
    } else {
        // The text serves as a printf format, so it has to take exactly one int, the step.
        state = QString::asprintf(ConstText::ExportProgress.toUtf8().constData(), step);
        // Only percentages move the bar. The two named steps leave it where it is, so it stays
        // full while the state shows saving after 100.
        m_bar->setValue(qBound(0, step, 100));
    }
    m_state->setText(ConstText::ExportState + state);
    // The export runs on this thread: paint now rather than after it.
    if (isVisible())
        repaint();
}

void CExportProgress::ShowModeless()
{
    adjustSize();
    show();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame's size with its title bar is known only once the window is shown, so centring
        // comes after show().
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QString CExportProgress::InfoText() const
{
    return m_info->text();
}

QString CExportProgress::StateText() const
{
    return m_state->text();
}

int CExportProgress::Position() const
{
    return m_bar->value();
}
