/*
 * Shows either one diary page in an editor or a list of diaries or categories, and keeps the task
 * pane's lines in step. OpenView chooses: preparePage and prepareList each delete the other's
 * window, so m_edit and m_list are not set together and many methods branch on which one exists.
 * ShowDiary finds a page and showPage displays it; showEmptyPage stands in when today has none.
 * These two set the page number, category, author and right that printing and history use later.
 * Opening from a list or a search first stores its input in members, which OpenView then reads.
 */
#include "CCtrlWndDiary.h"
#include "DiaryCommands.h"

#include "pim/DiaryCategories.h"
#include "pim/DiaryNavigator.h"
#include "pim/DiaryPrintText.h"
#include "pim/DiarySearch.h"
#include "pim/DiaryStore.h"
#include "pim/DiaryWeathers.h"
#include "pim/ui/ClassTableDialogs.h"

#include "controls/bars/CaptionInfo.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/editor/CDiaryEdit.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/settings/ProgramFolder.h"
#include "shell/CFontImage.h"
#include "foundation/db/SqlTransaction.h"
#include "shell/CMainFrame.h"
#include "shell/HistoryEntry.h"
#include "shell/PanelCommands.h"
#include "shell/UserStore.h"

#include <QMap>

namespace {
constexpr int ContentId = 100;

struct ViewTexts
{
    int view;
    const char* caption;
    const char* title;
    const char* printTitle;
};
constexpr ViewTexts Texts[] = {
    {CCtrlWndDiary::PageView, "电子日记", "显示电子日记", ""},
    {CCtrlWndDiary::TodayView, "电子日记", "今天的电子日记", ""},
    {CCtrlWndDiary::CatalogueView, "电子日记目录", "电子日记目录", "电子日记目录"},
    {CCtrlWndDiary::CategoryView, "电子日记分类", "电子日记分类", "电子日记类别"},
    {CCtrlWndDiary::SearchView, "电子日记 - 查找结果", "电子日记查找结果", "电子日记 - 查找结果"},
};

// Null for a command that is no view of this panel; the callers then give an empty text or leave
// the title alone.
const ViewTexts* textsOf(int view)
{
    for (const ViewTexts& t : Texts) {
        if (t.view == view)
            return &t;
    }
    return nullptr;
}

void applyFont(CImageEdit* edit, const FontSetting& f)
{
    edit->SetTextFont(f.faceName, f.height, f.color, f.bold ? 700 : 0, f.italic, f.underline, f.strikeOut);
}

void applyBackground(CImageEdit* edit, const BackgroundSetting& b)
{
    edit->SetBkColor(b.color);
    // Any nonzero tens digit of the display value counts as a single ten, and the units digit is
    // kept: 23 becomes 13, 10 stays 10 and 3 stays 3.
    if (b.type == 1)
        edit->SetBkPicture(b.picturePath, (b.display / 10 != 0 ? 10 : 0) + b.display % 10, b.transparency);
}
} // namespace

CCtrlWndDiary::CCtrlWndDiary() : m_commands(std::make_unique<DiaryCommands>(*this)) {}

// Saves the columns of a list that is still open, since no further change of view will do it.
CCtrlWndDiary::~CCtrlWndDiary()
{
    saveLayout();
}

// ---- Session ----

int CCtrlWndDiary::currentUser() const
{
    return Session().currentUser;
}

// Gives an SQL condition that is placed raw in the WHERE clause. It falls back to the user's own
// pages because an empty condition would break the statement built in BuildListQuery.
QString CCtrlWndDiary::visibility() const
{
    const QString filter = Session().ShareFilter(PimSession::Diary);
    return filter.isEmpty() ? DiaryNavigator::OwnPages(currentUser()) : filter;
}

QString CCtrlWndDiary::userName(int personNo) const
{
    // The main frame answers without a query here; under another frame, or none, the name is read
    // from the database, and an unknown person gives an empty name.
    if (const auto* main = qobject_cast<const CMainFrame*>(GetMainFrame()))
        return main->GetUserName(personNo);
    CDBPack rs;
    rs.Open(LoadSqlText(548), {SqlArg::Int(personNo)});
    return rs.IsEOF() ? QString() : rs.GetString("Person_Name");
}

void CCtrlWndDiary::reloadCategories()
{
    m_categories = DiaryCategories::Table().Load();
}

QString CCtrlWndDiary::GetCategoryName(int classId) const
{
    // A category added since the list was read (in a dialog that was then cancelled, too) is
    // read at its first use.
    for (int pass = 0; pass < 2; ++pass) {
        for (const ClassEntry& e : m_categories) {
            if (e.ClassID == classId)
                return e.Class;
        }
        // Only a positive key is worth a reload: the -1 of an empty page ends at the text for "not
        // set" without a database read.
        if (pass == 0 && classId > 0)
            m_categories = DiaryCategories::Table().Load();
    }
    return QStringLiteral("未设置");
}

int CCtrlWndDiary::GetCategoryId(const QString& name) const
{
    // Read fresh: the key is what a page is stored under.
    m_categories = DiaryCategories::Table().Load();
    for (const ClassEntry& e : m_categories) {
        if (e.Class == name)
            return e.ClassID;
    }
    return 0;
}

// ---- Views ----

bool CCtrlWndDiary::OpenView(int command, bool historyNavigation)
{
    if (command < PageView || command > SearchView)
        return false;
    if (command == SearchView && historyNavigation) {
        if (!RestoreSearchFromHistory())
            return false;
        // The second text is the one SaveState appends after the search state. An entry without it
        // is searched with an empty text.
        const QList<QString> texts = GetHistoryTextList();
        m_searchText = texts.size() > 1 ? texts[1] : QString();
    }
    // Done before a view is prepared, because today's page is searched category by category and
    // the catalogue's navigation is filled from this list.
    reloadCategories();
    PaneItem* group = FindItem(nullptr, 1);
    if (!group)
        AddItem(nullptr, 1, QStringLiteral("电子日记"), 0);

    switch (command) {
    case PageView: {
        // A history step reopens the page stored in its entry. Otherwise the page chosen in a list
        // is opened, or the page already shown is read again. With none of these the key stays -1.
        const QList<int> numbers = GetHistoryIntList();
        int key = -1;
        if (historyNavigation && numbers.size() >= 2)
            key = numbers[1];
        else if (m_bOpenFromList || (IsPageView() && m_nLogNo >= 0))
            key = m_nLogNo;
        // Holds for one opening only; left set, it would make a later opening from a list view
        // return to the old page.
        m_bOpenFromList = false;
        SetCurrentCommand(command);
        preparePage();
        // The page may be gone or no longer visible to this user, so the last visible page is
        // tried next and then today's. A key of -1 skips the first attempt.
        if (key < 0 || !ShowDiary(DiaryNavigator::ByKey, key, CDateTime(), 0, true)) {
            if (!ShowDiary(DiaryNavigator::Last, 0, CDateTime(), 0, true))
                OpenDiaryOfDate();
        }
        break;
    }
    case TodayView:
        SetCurrentCommand(command);
        preparePage();
        OpenDiaryOfDate();
        break;
    default:
        prepareList(command);
        break;
    }
    Refresh();
    emit captionChanged();
    return true;
}

void CCtrlWndDiary::preparePage()
{
    // The columns can only be saved while the list exists, so this comes before its deletion
    // below.
    saveLayout();
    RemoveItem(nullptr, CategoryNavPosition);
    if (PaneItem* group = FindItem(nullptr, 1))
        RemoveItem(group, CountLine);
    if (m_list) {
        delete m_list.data();
        m_list = nullptr;
    }
    // An editor already there is reused with its fonts; the stored fonts are loaded only for a new
    // one.
    if (m_edit)
        return;
    m_edit = new CDiaryEdit;
    m_edit->setObjectName(QString::number(ContentId));
    const int user = currentUser();
    const UserStore store;
    applyFont(m_edit, store.LoadFontSetting(user, BodyPlace));
    const FontSetting header = store.LoadFontSetting(user, HeaderPlace);
    m_edit->SetHeaderFont(header.faceName, header.height, header.color, header.bold ? 700 : 0, header.italic,
                          header.underline, header.strikeOut);
    applyPageBackground();
    SetContentWindows(m_edit);
}

// Called after each page shown and after a change of theme colours, so that the user's background
// ends up on top. Without a frame the editor keeps the background it has.
void CCtrlWndDiary::applyPageBackground()
{
    if (!m_edit)
        return;
    if (CMainFrameBase* frame = GetMainFrame())
        applyBackground(m_edit, frame->LoadBackgroundSetting(BodyPlace));
}

void CCtrlWndDiary::prepareList(int view)
{
    // Has to run before m_layoutView and the columns change below; otherwise the old view's
    // columns would be stored under the new view.
    saveLayout();
    SetCurrentCommand(view);
    if (m_edit) {
        delete m_edit.data();
        m_edit = nullptr;
    }
    if (PaneItem* group = FindItem(nullptr, 1)) {
        // These lines describe a single page and mean nothing beside a list. The loop relies on
        // DateLine to AuthorLine being numbered in sequence.
        for (int line = DateLine; line <= AuthorLine; ++line)
            RemoveItem(group, line);
    }
    if (!m_list) {
        m_list = new CListWnd;
        m_list->setObjectName(QString::number(ContentId));
        m_list->SetBorderStyle(5);
        m_list->SetWheelRelay(true);
        m_list->SetFont(&m_font);
        // Connected once, when the list is created. The list is reused by the other list views, so
        // the handler asks for the current view at each double click.
        connect(m_list, &CListWnd::rowDoubleClicked, this, [this](int row) {
            if (CurrentCommand() == CategoryView)
                m_commands->RenameCategory(row);
            else if (CurrentCommand() == CatalogueView || CurrentCommand() == SearchView)
                OpenSelectedDiary(row);
        });
        SetContentWindows(m_list);
    }
    m_list->DeleteAllItems();
    m_list->ResetContent();
    // The search result has the same five columns as the catalogue and shares its stored layout.
    m_layoutView = view == SearchView ? CatalogueView : view;
    m_list->SetMenu(view == CategoryView ? 745 : DiaryListMenu);
    if (view == CategoryView) {
        RemoveItem(nullptr, CategoryNavPosition);
        m_list->SetColumnCount(1, false, true);
        m_list->SetColumn(0, 200, QStringLiteral("类别名称"));
        // Names in the order a reader looks them up; the diaries stand in their statement's order.
        m_list->SetSort(true, 0, true);
        FillClassList(DiaryCategories::Table(), m_list);
        setPaneLine(CountLine, QStringLiteral("日记类别：共有%1个类别").arg(m_list->GetItemCount()));
    } else {
        // The list may come from the category view, where sorting was switched on; the diaries
        // must keep the order of their statement.
        m_list->SetSort(false, 0, true);
        m_list->SetColumnCount(5, false, true);
        m_list->SetColumn(0, 90, QStringLiteral("日期"), ListColumn::Left, true, CellKind::Dates());
        m_list->SetColumn(1, 80, QStringLiteral("类别"));
        m_list->SetColumn(2, 70, QStringLiteral("天气"));
        m_list->SetColumn(3, 360, QStringLiteral("内容"));
        m_list->SetColumn(4, 80, QStringLiteral("作者"));
        if (view == CatalogueView) {
            LoadCategories();
            // Loads the diaries and sets the count line. It acts only while the catalogue is the
            // current command, which is why the command is set at the top of this method.
            OnCategorySelected(AllCategories);
        } else {
            RemoveItem(nullptr, CategoryNavPosition);
            const int count = LoadDiaryList(SearchStatement(), m_searchText);
            setPaneLine(CountLine, QStringLiteral("日记数量：共有%1篇日记").arg(count));
        }
    }
    // Stored columns are applied after the defaults, which would overwrite them, and the position
    // is restored once the rows exist.
    LoadListColumns(m_list, m_layoutView, false);
    RestoreListPosition(view, m_list, 0);
    m_list->Refresh();
}

// Does nothing before a list view has been laid out: m_layoutView is then 0, or the list is
// missing or has no columns.
void CCtrlWndDiary::saveLayout()
{
    if (m_list && m_layoutView != 0 && m_list->GetColumnCount() > 0)
        SaveListColumns(m_list, m_layoutView);
}

void CCtrlWndDiary::setPaneLine(int position, const QString& text)
{
    PaneItem* group = FindItem(nullptr, 1);
    if (!group)
        group = AddItem(nullptr, 1, QStringLiteral("电子日记"), 0);
    AddItem(group, position, text, 0);
    Refresh();
}

void CCtrlWndDiary::GetCaption(CaptionInfo* out)
{
    if (const ViewTexts* t = textsOf(CurrentCommand()))
        out->title = QString::fromUtf8(t->caption);
}

QString CCtrlWndDiary::GetCommandTitle(int id) const
{
    const ViewTexts* t = textsOf(id);
    if (!t)
        return QString();
    QString title = QString::fromUtf8(t->title);
    if (id == SearchView)
        title += QStringLiteral(" - ") + SearchDescription();
    return title;
}

void CCtrlWndDiary::SaveState(HistoryEntry* entry)
{
    SaveCommonState(entry);
    if (IsPageView() && m_edit) {
        // OpenView takes the page number from the second place, so this order must stay.
        entry->numbers = {m_edit->scrollPosition(), m_nLogNo};
    } else if (m_list) {
        SaveListPosition(m_list, true, &entry->x, &entry->y, &entry->selection);
        if (CurrentCommand() == SearchView) {
            SaveSearchState(entry);
            entry->strings.append(m_searchText);
        }
    }
}

// True lets the command go on. A question is asked only for a changed page, and then the result of
// AskSave decides.
bool CCtrlWndDiary::CanExecuteCommand(int id)
{
    if (!IsPageView() || !m_edit || !m_edit->GetModify())
        return true;
    // Only what leaves or reloads the page asks: another view or panel, a history step, and
    // what ends the session (exit, re-logon).
    const bool endsSession = id == PanelCommands::Exit || id == CMainFrame::RelogonCommand;
    const bool view = PanelForCommand(id) != PanelKind::None;
    if (!view && !endsSession && id != PanelCommands::Back && id != PanelCommands::Forward)
        return true;
    // A view command opens nothing when the frame shows that view already and it is no history
    // step. What the frame shows may differ from the page's own kind (33050/33051), so ask it.
    if (view && !HistoryTarget() && !RunsAgainWhenCurrent(id)) {
        const CMainFrameBase* frame = GetMainFrame();
        // With no frame to ask, the panel's own current command is compared instead.
        if ((frame ? frame->GetCurrentPanelID() : CurrentCommand()) == id)
            return true;
    }
    // Before the session ends, No leaves the page as it is: a cancelled logon keeps it changed.
    return m_commands->AskSave(!endsSession);
}

// Either pointer may be null. Without an editor or a list the values are left as they were.
void CCtrlWndDiary::GetColors(COLORREF* back, COLORREF* header) const
{
    if (m_edit) {
        if (back)
            *back = m_edit->GetEditBkColor();
        if (header)
            *header = m_edit->GetHeaderColor();
    } else if (m_list) {
        if (back)
            *back = m_list->GetBkColor();
        if (header)
            *header = m_list->GetHeaderColor();
    }
}

void CCtrlWndDiary::SetColors(COLORREF back, COLORREF header, bool redraw)
{
    if (m_edit) {
        // The theme's background under the user's own page background (a picture stays).
        m_edit->SetBkColor(back);
        applyPageBackground();
        m_edit->SetHeaderColor(header);
        if (redraw)
            m_edit->Redraw();
    } else if (m_list) {
        m_list->SetThemeColors(back, header);
        if (redraw)
            m_list->Refresh();
    }
}

void CCtrlWndDiary::SetScrollBarColor(COLORREF colour)
{
    if (m_edit) {
        m_edit->SetScrollBarColor(colour);
        m_edit->Redraw();
    } else if (m_list) {
        m_list->SetScrollBarColor(colour);
        m_list->Refresh();
    }
}

QFont CCtrlWndDiary::ApplyFont(const QFont& font)
{
    const QFont previous = m_font;
    // Kept for lists created later as well, since prepareList passes this member on. The editor is
    // not touched, as its fonts come from the user's stored settings.
    m_font = font;
    if (m_list) {
        m_list->SetFont(&m_font);
        m_list->Refresh();
    }
    return previous;
}

// ---- The page ----

bool CCtrlWndDiary::ShowDiary(int how, int key, const CDateTime& date, int classId, bool useShare)
{
    if (!m_edit)
        return false;
    // Without sharing, only the current user's own pages can be found.
    const QString condition = useShare ? visibility() : DiaryNavigator::OwnPages(currentUser());
    // Previous and Next start from the day and category of the page on screen and ignore the
    // arguments; the other ways of searching use the arguments.
    const CDateTime day = (how == DiaryNavigator::Previous || how == DiaryNavigator::Next) ? m_edit->GetDate() : date;
    const int category = (how == DiaryNavigator::Previous || how == DiaryNavigator::Next) ? m_nClassID : classId;
    const std::optional<DiaryPage> page =
        DiaryStore::ReadFirst(DiaryNavigator::Build(how, condition, day, category, key));
    // The page on screen stays as it is, so the caller can try another search.
    if (!page)
        return false;
    showPage(*page);
    return true;
}

void CCtrlWndDiary::showPage(const DiaryPage& page)
{
    m_nLogNo = page.logNo;
    m_nClassID = page.classId;
    m_nWeatherID = page.weatherId;
    m_nAuthor = page.personNo;
    m_nOperation = -1;
    PaneItem* group = FindItem(nullptr, 1);
    if (isOwn(page.personNo)) {
        m_nRight = 0;
        if (group) {
            RemoveItem(group, ShareLine);
            RemoveItem(group, AuthorLine);
        }
    } else {
        const int flag = Session().shareFlag ? Session().shareFlag(page.personNo, PimSession::Diary) : 2;
        // The right is 0 for an own page, 1 for a read-only page and 2 for one that may be
        // changed; the editor is locked below for 1 alone.
        m_nRight = flag == 1 ? 1 : 2;
        setPaneLine(ShareLine, QStringLiteral("共享属性：")
                                   + (m_nRight == 1 ? QStringLiteral("只读（不能修改）")
                                                    : QStringLiteral("读写（允许修改）")));
        // Whose page it is, below its right.
        setPaneLine(AuthorLine, QStringLiteral("作    者：") + userName(page.personNo));
    }
    setPaneLine(DateLine, QStringLiteral("日期：") + page.date.Format(QStringLiteral("%Y-%m-%d")));
    m_edit->SetText(page.text);
    const QString weather = DiaryStore::WeatherName(page.weatherId);
    m_edit->SetWeather(weather);
    SetPaneInfo(GetCategoryName(page.classId), weather);
    // Follows the filling of text and weather, so that loading a page does not count as a change
    // and make CanExecuteCommand ask about saving.
    m_edit->SetModify(false);
    m_edit->SetReadOnly(m_nRight == 1);
    m_edit->SetDate(page.date);
    applyPageBackground();
    m_edit->setFocus();
    // Comes after SetDate, because the kind of view is worked out from the editor's date.
    UpdateViewKind();
}

// Shows a blank page for the date and stores nothing. It belongs to the current user and can be
// written in, whatever the right of the page before it was.
void CCtrlWndDiary::showEmptyPage(const CDateTime& date)
{
    setPaneLine(DateLine, QStringLiteral("日期：") + date.Format(QStringLiteral("%Y-%m-%d")));
    SetPaneInfo(QStringLiteral("未设置"), QStringLiteral("未设置"));
    if (PaneItem* group = FindItem(nullptr, 1)) {
        RemoveItem(group, ShareLine);
        RemoveItem(group, AuthorLine);
    }
    m_nRight = 0;
    m_nAuthor = currentUser();
    m_edit->SetReadOnly(false);
    m_edit->SetDate(date);
    m_edit->SetText(QString());
    m_edit->SetModify(false);
    // A page number of -1 marks a page that is not stored; OpenView and the print header test for
    // it.
    m_nLogNo = m_nClassID = m_nWeatherID = -1;
    m_nOperation = -1;
    m_edit->SetWeather(QString());
    applyPageBackground();
    m_edit->setFocus();
    UpdateViewKind();
}

void CCtrlWndDiary::OpenDiaryOfDate()
{
    if (!m_edit)
        return;
    // Cut to the day, because the search is for a date and not for a moment.
    const CDateTime today = CDateTime::GetCurrentTime().DatePart();
    // Tries one query per category in list order, among the user's own pages, and stops at the
    // first hit. With categories 3 and 5 and a page of today only in 5, the first query finds
    // nothing and the second shows the page.
    for (const ClassEntry& e : m_categories) {
        if (ShowDiary(DiaryNavigator::DayAndCategory, 0, today, e.ClassID, false))
            return;
    }
    showEmptyPage(today);
}

void CCtrlWndDiary::UpdateViewKind()
{
    if (!m_edit)
        return;
    const CDateTime today = CDateTime::GetCurrentTime();
    const CDateTime day = m_edit->GetDate();
    // Year, month and day are compared singly because the current time also carries the hour.
    const bool isToday = day.GetYear() == today.GetYear() && day.GetMonth() == today.GetMonth()
                         && day.GetDay() == today.GetDay();
    // The command follows the date shown, not the command that was given: a page dated today that
    // was opened as PageView becomes TodayView, and a step to yesterday's page turns it back.
    SetCurrentCommand(isToday ? TodayView : PageView);
    emit captionChanged();
}

void CCtrlWndDiary::SetPaneInfo(const QString& category, const QString& weather)
{
    setPaneLine(CategoryLine, QStringLiteral("类别：%1").arg(category));
    setPaneLine(WeatherLine, QStringLiteral("天气：%1").arg(weather));
}

void CCtrlWndDiary::ChangeFont(int place)
{
    if (!m_edit)
        return;
    const int user = currentUser();
    const UserStore store;
    CMainFrameBase* frame = GetMainFrame();
    CFontImage dialog(this);
    dialog.SetOptions(place == BodyPlace ? 0x11101 : 1);
    const BackgroundSetting background =
        frame ? frame->LoadBackgroundSetting(place)
              : store.LoadBackgroundSetting(user, place, m_edit->GetEditBkColor(), GetProgramDir());
    dialog.SetSettings(store.LoadFontSetting(user, place), background);
    // Saved before the dialog closes: a refused save keeps the choices on screen.
    dialog.store = [&store, user, place](const CFontImage& d) {
        SqlTransaction transaction; // the font and the background together or neither
        // The chain stops at the first refusal and so never reaches the commit. A background is
        // saved for the body only; the header has just a font.
        return transaction.IsActive()
            && (place != BodyPlace || store.SaveBackgroundSetting(user, place, d.GetBackgroundSetting()))
            && store.SaveFontSetting(user, place, d.GetFontSetting()) && transaction.Commit();
    };
    if (dialog.DoModal() != IDOK)
        return;
    // Reached only after a successful OK, so the editor takes over the new settings without
    // reading them again.
    const FontSetting font = dialog.GetFontSetting();
    if (place == BodyPlace) {
        applyBackground(m_edit, dialog.GetBackgroundSetting());
        applyFont(m_edit, font);
    } else {
        m_edit->SetHeaderFont(font.faceName, font.height, font.color, font.bold ? 700 : 0, font.italic,
                              font.underline, font.strikeOut);
    }
    m_edit->Redraw();
}

// ---- Printing and export ----

QString CCtrlWndDiary::PrintTitle() const
{
    if (IsPageView())
        return m_edit ? DiaryPrintText::Title(m_edit->GetDate()) : QString();
    const ViewTexts* t = textsOf(CurrentCommand());
    return t ? QString::fromUtf8(t->printTitle) : QString();
}

QString CCtrlWndDiary::PrintSubHeaderText() const
{
    if (IsPageView()) {
        // A page that is not stored has no author on record, so the current user's name is
        // printed.
        const int author = m_nLogNo >= 0 ? m_nAuthor : currentUser();
        return DiaryPrintText::SubHeader(userName(author), GetCategoryName(m_nClassID));
    }
    if (CurrentCommand() == SearchView && m_list)
        return QStringLiteral("查找条件：%1\n查找结果：找到%2篇日记").arg(SearchDescription()).arg(m_list->GetItemCount());
    return QString();
}

CListWnd* CCtrlWndDiary::ExportedList() const
{
    return IsPageView() ? nullptr : m_list.data();
}

int CCtrlWndDiary::GetPrintColumns(std::vector<PrintColumn>* columns)
{
    // A page is printed as running text and has no columns, hence 0.
    return !IsPageView() && m_list ? ListPrintColumns(m_list, columns) : 0;
}

void CCtrlWndDiary::PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                                 std::vector<PrintColumn>* columns)
{
    if (IsPageView()) {
        if (m_edit)
            PrintText(dc, fromPage, toPage, page, PrintTitle(), m_edit->GetText());
    } else if (m_list) {
        PrintList(dc, fromPage, toPage, page, columns, PrintTitle(), m_list);
    }
}

void CCtrlWndDiary::PrintSubHeader(PrintSurface* dc, TwipRect* area, int page, bool draw)
{
    const QString text = PrintSubHeaderText();
    // The header text is printed on the first page only, and left out where the view has none, as
    // in the catalogue.
    if (page == 1 && !text.isEmpty())
        PrintTextBlock(dc, area, text, 0, draw);
}

// ---- The lists ----

SqlStatement CCtrlWndDiary::BuildListQuery(int classId) const
{
    // For category 5 the statement ends in "WHERE ClassID=5 AND", the visibility condition and the
    // order by date and number. For 0 the category part is left out and the visibility condition
    // stands alone.
    SqlStatement statement(LoadSqlText(537));
    statement.append(QStringLiteral(" WHERE "));
    if (classId > 0)
        statement.append(QStringLiteral("ClassID=%d AND "), {SqlArg::Int(classId)});
    statement.append(QStringLiteral("%s ORDER BY Log_Date,Log_No"), {SqlArg::Raw(visibility())});
    return statement;
}

int CCtrlWndDiary::LoadDiaryList(const SqlStatement& statement, const QString& searchText)
{
    if (!m_list)
        return 0;
    m_list->DeleteAllItems();
    // The weathers are read once before the loop and each author's name is kept after its first
    // use, so long lists do not repeat these lookups for every row.
    QMap<int, QString> weathers;
    for (const WeatherEntry& e : DiaryWeathers::Load())
        weathers.insert(e.WeatherID, e.Weather);
    QMap<int, QString> names;
    CDBPack rs;
    rs.Open(statement);
    int count = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The text is compared here and not in the statement; a diary that does not match is
        // neither shown nor counted.
        if (!DiarySearch::Matches(rs.GetString("Log_Text"), searchText))
            continue;
        ++count;
        const DiaryPage page = DiaryStore::FromRow(rs);
        const int row = m_list->AddItem();
        // The row carries the page number, by which findRow finds it again and OpenSelectedDiary
        // opens it.
        m_list->SetItemDataInt(row, page.logNo);
        m_list->SetItemText(row, 0, page.date.Format(QStringLiteral("%Y-%m-%d")));
        m_list->SetItemText(row, 1, GetCategoryName(page.classId));
        m_list->SetItemText(row, 2, weathers.value(page.weatherId));
        m_list->SetItemText(row, 3, page.text);
        if (!names.contains(page.personNo))
            names.insert(page.personNo, userName(page.personNo));
        m_list->SetItemText(row, 4, names.value(page.personNo));
    }
    m_list->Refresh();
    return count;
}

// Writes the same five columns as LoadDiaryList, for one row; a change to the columns must be made
// in both. The row's page number is not set here.
void CCtrlWndDiary::fillRow(int row, const DiaryPage& page)
{
    m_list->SetItemText(row, 0, page.date.Format(QStringLiteral("%Y-%m-%d")));
    m_list->SetItemText(row, 1, GetCategoryName(page.classId));
    m_list->SetItemText(row, 2, DiaryStore::WeatherName(page.weatherId));
    m_list->SetItemText(row, 3, page.text);
    m_list->SetItemText(row, 4, userName(page.personNo));
}

// Gives -1 when no list is open or the page is not among its rows, for example because the
// category filter left it out.
int CCtrlWndDiary::findRow(int logNo) const
{
    if (!m_list)
        return -1;
    for (int r = 0; r < m_list->GetItemCount(); ++r) {
        if (m_list->GetItemDataInt(r) == logNo)
            return r;
    }
    return -1;
}

void CCtrlWndDiary::LoadCategories()
{
    // The map orders the categories by name and holds each name once; of two with the same name
    // the later key remains.
    QMap<QString, int> categories;
    for (const ClassEntry& e : m_categories)
        categories.insert(e.Class, e.ClassID);
    FillCategoryNav(CategoryNavPosition, categories, CategoryIcon);
    Refresh();
}

void CCtrlWndDiary::OnCategorySelected(int classId)
{
    if (CurrentCommand() != CatalogueView)
        return;
    // 0 stands for no restriction, which is how BuildListQuery reads it.
    m_classFilter = classId == AllCategories ? 0 : classId;
    const int count = LoadDiaryList(BuildListQuery(m_classFilter));
    setPaneLine(CountLine, QStringLiteral("日记数量：共有%1篇日记").arg(count));
}

void CCtrlWndDiary::OpenSelectedDiary(int row)
{
    if (!m_list || row < 0 || row >= m_list->GetItemCount())
        return;
    // Both members are set before the command, since OpenView has no parameter for a page. Without
    // the flag it would ignore the number while a list is shown and open the last page.
    m_bOpenFromList = true;
    m_nLogNo = m_list->GetItemDataInt(row);
    if (CMainFrameBase* frame = GetMainFrame())
        frame->ExecuteCommand(PageView);
    else
        OpenView(PageView, false);
}

void CCtrlWndDiary::ShowSearchResult(const SqlStatement& statement, const QString& text, const QString& description)
{
    // Statement, description and text must be in place before the command, because prepareList
    // reads them while opening the result.
    SetSearch(statement, description);
    m_searchText = text;
    // Through the frame, as every view: the result is a step of the history.
    if (CMainFrameBase* frame = GetMainFrame())
        frame->ExecuteCommand(SearchView);
    else
        OpenView(SearchView, false);
}

// ---- Commands ----

bool CCtrlWndDiary::OnCommand(int id)
{
    // The diary's own commands come first; what they do not handle goes to the base panel.
    return m_commands->OnCommand(id) || CPimCtrlWnd::OnCommand(id);
}

bool CCtrlWndDiary::OnUpdateCommand(int id, CommandState& state)
{
    return m_commands->OnUpdateCommand(id, state);
}
