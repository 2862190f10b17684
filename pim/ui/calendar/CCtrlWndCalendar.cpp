/*
 * Runs the calendar panel, which shows either the month window or the list of festivals, one at a
 * time. OpenView drops the old content window, builds the new one and fills the side pane; later
 * calls look at m_calendar, m_list or the current command to see which view is up. The shown month
 * is held here, so it outlasts the month window. Commands arrive in OnCommand and end in ShowMonth
 * or in the add, edit and delete methods, which keep the table, the list rows and the month window
 * in step. After a paint the month window reports its festivals, and ShowMonthNotes lists the
 * matching notes in the pane.
 */
#include "CCtrlWndCalendar.h"

#include "pim/FestivalRow.h"
#include "pim/ui/CCalendarWnd.h"
#include "pim/ui/CFestaInput.h"
#include "pim/ui/CKnowledge.h"
#include "pim/ui/PimModule.h"

#include "controls/bars/CaptionInfo.h"
#include "controls/dates/CSelectMonthWnd.h"
#include "controls/dialogs/CSort.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/dialogs/SystemDialogs.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "shell/HistoryEntry.h"

#include <QCursor>
#include <QDir>

namespace {
constexpr int ContentId = 100;
// One year narrower than CCalendarWnd::SetMonth, which also takes 1900; ShowMonth checks against
// this range first.
constexpr int FirstYear = 1901;
constexpr int LastYear = 2050;
} // namespace

CCtrlWndCalendar::CCtrlWndCalendar()
{
    const QDate today = Clock::now().date();
    m_year = today.year();
    m_month = today.month();
}

CCtrlWndCalendar::~CCtrlWndCalendar()
{
    // A list still open when the panel goes saves its columns here, as dropContent does on a
    // change of view. A list without columns has no layout worth storing.
    if (m_list && m_list->GetColumnCount() > 0)
        SaveListColumns(m_list, ListView);
}

bool CCtrlWndCalendar::OpenView(int command, bool)
{
    // Unknown commands are refused before the current view is touched.
    if (command != MonthView && command != ListView)
        return false;
    // Set before the view is built, because the caption, the export and the command states go by
    // it.
    SetCurrentCommand(command);
    PaneItem* group = AddItem(nullptr, 1, QStringLiteral("万年历"), 0);
    AddItem(group, 1, QStringLiteral("万年历"), MonthView, 624);
    AddItem(group, 2, QStringLiteral("节日、生日、纪念日管理"), ListView, 624);
    // The notes belong to the month view; there they come back after the month window's next
    // paint.
    RemoveItem(nullptr, NotesPosition);
    ForgetRemovedItems();
    if (command == MonthView)
        showMonthView();
    else
        showListView();
    Refresh();
    emit captionChanged();
    return true;
}

void CCtrlWndCalendar::dropContent()
{
    // The window of the view that is left goes; the list keeps its layout first.
    if (m_list) {
        if (m_list->GetColumnCount() > 0)
            SaveListColumns(m_list, ListView);
        delete m_list;
    }
    delete m_calendar;
}

void CCtrlWndCalendar::showMonthView()
{
    dropContent();
    m_calendar = new CCalendarWnd;
    m_calendar->setObjectName(QString::number(ContentId));
    m_calendar->SetWheelRelay(true);
    // The filter and the connection must be in place before SetMonth below, which already reads
    // the birthdays through the filter.
    m_calendar->SetShareFilter([this] { return Session().ShareFilter(PimSession::AddressBook); });
    connect(m_calendar, &CCalendarWnd::monthFestivalsDrawn, this, &CCtrlWndCalendar::ShowMonthNotes);
    SetContentWindows(m_calendar);
    m_calendar->SetMonth(m_year, m_month);
}

void CCtrlWndCalendar::showListView()
{
    dropContent();
    m_list = new CListWnd;
    m_list->setObjectName(QString::number(ContentId));
    m_list->SetBorderStyle(5);
    m_list->SetWheelRelay(true);
    m_list->SetMenu(RecordListMenu);
    // A default QFont means that no font was applied yet, and the list keeps its own.
    if (m_font != QFont())
        m_list->SetFont(&m_font);
    connect(m_list, &CListWnd::rowDoubleClicked, this, &CCtrlWndCalendar::EditFestival);
    SetContentWindows(m_list);
    // The order matters: columns with default widths, then the rows, then the stored column layout
    // over the defaults, and last the position, which needs the rows to be there.
    m_list->SetColumnCount(4, false, true);
    m_list->SetColumn(0, 140, QStringLiteral("名称"));
    m_list->SetColumn(1, 70, QStringLiteral("类型"));
    m_list->SetColumn(2, 90, QStringLiteral("历法"));
    m_list->SetColumn(3, 180, QStringLiteral("日期"));
    loadList();
    LoadListColumns(m_list, ListView, true);
    RestoreListPosition(ListView, m_list, 0);
}

// Rebuilds the rows from the table. Needs an open list; callers check m_list or have just created
// it.
void CCtrlWndCalendar::loadList()
{
    m_list->DeleteAllItems();
    for (const FestivalRow& festival : FestivalTable::LoadAll())
        fillRow(m_list->AddItem(), festival);
    m_list->Refresh();
}

void CCtrlWndCalendar::fillRow(int row, const FestivalRow& festival)
{
    m_list->SetItemText(row, 0, festival.name);
    m_list->SetItemText(row, 1, FestivalTypeText(festival.type));
    m_list->SetItemText(row, 2, FestivalCalendarText(festival.isSolar));
    m_list->SetItemText(row, 3, FestivalRuleText(festival));
    // The id travels with the row, so editing and deleting find the record by it and not by the
    // row's position.
    m_list->SetItemData(row, QString::number(festival.id));
}

void CCtrlWndCalendar::ShowMonth(int year, int month)
{
    // Requests outside the range change nothing, so the month commands can step past either end
    // without a check of their own.
    if (year < FirstYear || year > LastYear || month < 1 || month > 12)
        return;
    m_year = year;
    m_month = month;
    // In the list view the month is just remembered; showMonthView applies it later.
    if (m_calendar)
        m_calendar->SetMonth(year, month);
    emit captionChanged();
}

void CCtrlWndCalendar::GetCaption(CaptionInfo* out)
{
    out->title = GetCommandTitle(CurrentCommand());
    // The link's id comes back through OnCommand as CaptionLink and opens the month picker. The
    // list view leaves these fields as they were.
    if (CurrentCommand() == MonthView) {
        out->subtitle = QStringLiteral("月份：%1年%2月").arg(m_year).arg(m_month);
        out->text = QStringLiteral("(更改)");
        out->id = CaptionLink;
    }
}

QString CCtrlWndCalendar::GetCommandTitle(int id) const
{
    switch (id) {
    case MonthView: return QStringLiteral("万年历");
    case ListView: return QStringLiteral("节日、生日、纪念日管理");
    default: return QString();
    }
}

void CCtrlWndCalendar::SaveState(HistoryEntry* entry)
{
    SaveCommonState(entry);
    if (CurrentCommand() == ListView && m_list)
        SaveListPosition(m_list, true, &entry->x, &entry->y, &entry->selection);
}

void CCtrlWndCalendar::GetColors(COLORREF* back, COLORREF* header) const
{
    // The month window has no header, so its background serves for both colours. Either pointer
    // may be null, and with no content window nothing is written.
    if (m_calendar) {
        if (back)
            *back = m_calendar->GetBkColor();
        if (header)
            *header = m_calendar->GetBkColor();
    } else if (m_list) {
        if (back)
            *back = m_list->GetBkColor();
        if (header)
            *header = m_list->GetHeaderColor();
    }
}

void CCtrlWndCalendar::SetColors(COLORREF back, COLORREF header, bool redraw)
{
    if (m_calendar) {
        // False keeps a chosen background picture. The month window schedules its own repaint, so
        // redraw matters for the list alone.
        m_calendar->SetBkColor(back, false);
    } else if (m_list) {
        m_list->SetThemeColors(back, header);
        if (redraw)
            m_list->Refresh();
    }
}

void CCtrlWndCalendar::SetScrollBarColor(COLORREF colour)
{
    if (m_list) {
        m_list->SetScrollBarColor(colour);
        m_list->Refresh();
    }
}

QFont CCtrlWndCalendar::ApplyFont(const QFont& font)
{
    // The font is stored in the month view too, for the next list that is built. The old one is
    // returned so that the caller can put it back.
    const QFont previous = m_font;
    m_font = font;
    if (m_list) {
        m_list->SetFont(&m_font);
        m_list->Refresh();
    }
    return previous;
}

CListWnd* CCtrlWndCalendar::ExportedList() const
{
    // Null in the month view, which makes GetPrintColumns report 0 columns and PrintContent print
    // nothing.
    return CurrentCommand() == ListView ? m_list.data() : nullptr;
}

int CCtrlWndCalendar::GetPrintColumns(std::vector<PrintColumn>* columns)
{
    CListWnd* list = ExportedList();
    return list ? ListPrintColumns(list, columns) : 0;
}

void CCtrlWndCalendar::PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                                    std::vector<PrintColumn>* columns)
{
    if (CListWnd* list = ExportedList())
        PrintList(dc, fromPage, toPage, page, columns, ExportTitle(), list);
}

bool CCtrlWndCalendar::OnCommand(int id)
{
    switch (id) {
    case NextYear:
        // At the last year the command still counts as handled and does nothing.
        if (m_year < LastYear)
            ShowMonth(m_year + 1, m_month);
        return true;
    case PreviousYear:
        if (m_year > FirstYear)
            ShowMonth(m_year - 1, m_month);
        return true;
    case PreviousMonth:
        // January steps to December of the year before: 1/2024 gives 12/2023. From 1/1901 the
        // result is 12/1900, which ShowMonth refuses.
        ShowMonth(m_month == 1 ? m_year - 1 : m_year, m_month == 1 ? 12 : m_month - 1);
        return true;
    case NextMonth:
        // The mirror case: 12/2023 gives 1/2024, and 12/2050 stays because 2051 is out of range.
        ShowMonth(m_month == 12 ? m_year + 1 : m_year, m_month == 12 ? 1 : m_month + 1);
        return true;
    case FindCommand:
    case CaptionLink:
        chooseMonth();
        return true;
    case BackgroundCommand: {
        if (!m_calendar)
            return true;
        const QString path = ChooseFileToOpen(this, QStringLiteral("背景图片"), QString(),
                                              QStringLiteral("图片文件 (*.bmp *.jpg *.jpeg *.png *.gif)"));
        // A cancelled file dialog gives an empty path, and the present background stays.
        if (!path.isEmpty())
            m_calendar->SetBkPicture(path, 1, 0);
        return true;
    }
    case Add:
        AddFestival();
        return true;
    case ChangeRow:
    case ChangeChecked:
        if (m_list)
            if (const QList<int> rows = ChooseRows(m_list, id); !rows.isEmpty())
                EditFestival(rows.first());
        return true;
    case DeleteRow:
    case DeleteChecked:
        if (m_list)
            if (const QList<int> rows = ChooseRows(m_list, id); !rows.isEmpty())
                DeleteFestivals(rows);
        return true;
    case SortCommand:
        if (m_list)
            ShowSortDialog(m_list);
        return true;
    default:
        return CPimCtrlWnd::OnCommand(id);
    }
}

bool CCtrlWndCalendar::OnUpdateCommand(int id, CommandState& state)
{
    switch (id) {
    case NextYear:
    case PreviousYear:
    case PreviousMonth:
    case NextMonth:
    case FindCommand:
    case BackgroundCommand:
        // Month commands need the month window and row commands the list; adding works in both
        // views.
        state.enabled = CurrentCommand() == MonthView;
        return true;
    case ChangeRow:
    case ChangeChecked:
    case DeleteRow:
    case DeleteChecked:
    case SortCommand:
    case ExportCommand:
        state.enabled = CurrentCommand() == ListView;
        return true;
    case Add:
        state.enabled = true;
        return true;
    default:
        return false;
    }
}

void CCtrlWndCalendar::chooseMonth()
{
    auto* picker = new CSelectMonthWnd(this);
    // The picker is not modal: show() returns at once, the choice arrives later through
    // monthChosen, and the window deletes itself when closed.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->SetDate(m_year, m_month);
    connect(picker, &CSelectMonthWnd::monthChosen, this, &CCtrlWndCalendar::ShowMonth);
    picker->move(QCursor::pos());
    picker->show();
}

bool CCtrlWndCalendar::AddFestival()
{
    CFestaInput dialog(0, this);
    if (dialog.DoModal() != IDOK)
        return false;
    FestivalRow festival = dialog.model.Row();
    // The row is given the dialog's id, so that fillRow stores the right key for later edits and
    // deletions.
    festival.id = dialog.festaId;
    if (m_list) {
        // The new festival gets its own row without a reload, and is selected and scrolled into
        // view.
        const int row = m_list->AddItem();
        fillRow(row, festival);
        m_list->SetCurSel(row);
        m_list->EnsureCurSelVisible(false);
        m_list->Refresh();
    }
    // The year is unchanged, so the month window has to be told to read its festivals again.
    if (m_calendar)
        m_calendar->ReloadFestivals();
    return true;
}

bool CCtrlWndCalendar::EditFestival(int row)
{
    if (!m_list || row < 0 || row >= m_list->GetItemCount())
        return false;
    CFestaInput dialog(1, this);
    // The dialog must know its record before it opens.
    dialog.festaId = m_list->GetItemDataInt(row);
    const int result = dialog.DoModal();
    // Tested before the result, because a record that no longer exists makes the whole list
    // outdated, however the dialog was closed. The row index is not used after the reload.
    if (dialog.RowGone()) {
        loadList();
        if (m_calendar)
            m_calendar->ReloadFestivals();
        return false;
    }
    if (result != IDOK)
        return false;
    FestivalRow festival = dialog.model.Row();
    festival.id = dialog.festaId;
    fillRow(row, festival);
    if (m_calendar)
        m_calendar->ReloadFestivals();
    m_list->Refresh();
    return true;
}

void CCtrlWndCalendar::DeleteFestivals(const QList<int>& rows)
{
    if (!m_list || !ConfirmDelete(618))
        return;
    // Removing a row shifts those below it, so the work goes upwards: with rows 2 and 5, row 5
    // goes first and 2 still means the same festival. The callback reads the id while its row is
    // still there.
    DeleteRowsBottomUp(m_list, rows, [this](int row) { return FestivalTable::Delete(m_list->GetItemDataInt(row)); });
    m_list->Refresh();
}

void CCtrlWndCalendar::ShowMonthNotes(const QStringList& festivalTexts)
{
    // This runs after each paint of the month window, so the old group goes first; otherwise the
    // groups would pile up.
    RemoveItem(nullptr, NotesPosition);
    ForgetRemovedItems();
    // A month without festivals needs no notes, so the file is not loaded for it.
    if (!festivalTexts.isEmpty())
        m_notes.LoadOnce();
    const QString damaged = m_notes.TakeDamagedFile();
    if (!damaged.isEmpty())
        OwnMessageBox(QStringLiteral("节日小知识文件“%1”已损坏，不能显示节日小知识。").arg(QDir::toNativeSeparators(damaged)),
                      QString(), MB_ICONERROR, this);
    const QStringList found = m_notes.Matching(festivalTexts);
    // With no matching note the group is left out altogether.
    if (!found.isEmpty()) {
        PaneItem* group = AddItem(nullptr, NotesPosition, QStringLiteral("节日小知识"), 0);
        int position = 0;
        for (const QString& text : found) {
            PaneItem* item = AddItem(group, ++position, text, 0, 624);
            // Choosing the item sends NoteMessage to OnPaneMessage, which opens the viewer at the
            // title carried in the message.
            PaneTree::MakeValueItem(item, NoteMessage, 0, 0, 1, text);
        }
    }
    Refresh();
}

void CCtrlWndCalendar::OnPaneMessage(const PaneItemMessage& message)
{
    if (message.message == NoteMessage) {
        ShowKnowledge(message.value1.toString());
        return;
    }
    CPimCtrlWnd::OnPaneMessage(message);
}

void CCtrlWndCalendar::ShowKnowledge(const QString& title)
{
    // The viewer receives the full set of notes, with the title naming the one asked for.
    CKnowledge viewer(QStringLiteral("节日小知识"), title, m_notes.Notes(), this);
    viewer.DoModal();
}
