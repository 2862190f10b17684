/*
 * Pages through a list of notes in a read-only editor below a tool bar. The tool bar's commands
 * arrive in OnCommand, which works out a position from the current one and hands it to showAt,
 * where the position and the text change together. The dialog keeps its own list of notes and
 * opens at the title given to the constructor.
 */
#include "CKnowledge.h"

#include "controls/bars/CDToolBar.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/editor/CImageEdit.h"
#include "pim/ui/FestivalNotes.h"

namespace {
constexpr int ToolBarHeight = 40;
}

CKnowledge::CKnowledge(const QString& caption, const QString& title, const QList<DailyTip>& notes, QWidget* parent)
    : COwnDialog(parent), m_title(title), m_notes(notes), m_toolBar(new CDToolBar(this)), m_editor(new CImageEdit(this))
{
    setObjectName(QStringLiteral("676"));
    setWindowTitle(caption);
    resize(600, 450);
    m_toolBar->AddButton(First, 0, QStringLiteral("第一个"), 0, 0, First);
    m_toolBar->AddButton(Previous, 0, QStringLiteral("上一个"), 0, 0, Previous);
    m_toolBar->AddButton(Next, 0, QStringLiteral("下一个"), 0, 0, Next);
    m_toolBar->AddButton(Last, 0, QStringLiteral("最后一个"), 0, 0, Last);
    m_toolBar->AddButton(0, 1, QString(), 0, 0, 0); // a separator
    m_toolBar->AddButton(Close, 0, QStringLiteral("关闭"), 0, 0, Close);
    m_toolBar->SetLines(true, false, 0x800000);
    connect(m_toolBar, &CDToolBar::commandTriggered, this, &CKnowledge::OnCommand);
    m_editor->SetTextFont(QStringLiteral("宋体"), 14, 0x000000, 400, false, false, false);
    m_editor->SetLimitText(512);
    m_editor->SetReadOnly(true);
}

void CKnowledge::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    ShowNote(m_title);
}

// The bar keeps its height and the editor takes the rest: at 600 by 450 the editor is 410 high.
void CKnowledge::resizeEvent(QResizeEvent* event)
{
    COwnDialog::resizeEvent(event);
    m_toolBar->setGeometry(0, 0, width(), ToolBarHeight);
    m_editor->setGeometry(0, ToolBarHeight, width(), height() - ToolBarHeight);
}

// The title must match exactly; with duplicate titles the first note is shown.
void CKnowledge::ShowNote(const QString& title)
{
    for (int i = 0; i < m_notes.size(); ++i)
        if (m_notes.at(i).title == title)
            return showAt(i);
}

// Positions outside the list are ignored, so Previous on the first note and Next on the last
// change nothing. While no note is shown the position is -1, and Next leads to note 0.
void CKnowledge::showAt(int index)
{
    if (index < 0 || index >= m_notes.size())
        return;
    m_current = index;
    m_editor->SetText(FestivalNotes::ViewerText(m_notes.at(index), m_editor->GetColumnsPerLine()));
}

void CKnowledge::OnCommand(unsigned command)
{
    switch (command) {
    case First: showAt(0); break;
    case Previous: showAt(m_current - 1); break;
    case Next: showAt(m_current + 1); break;
    case Last: showAt(int(m_notes.size()) - 1); break;
    case Close: reject(); break;
    default: break; // 709 (find) does nothing here
    }
}
