#include "CCtrlWndDiary.h"

#include "pim/DiaryCategories.h"
#include "pim/DiaryNavigator.h"
#include "pim/DiaryPrintText.h"
#include "pim/DiaryPropertyChange.h"
#include "pim/DiarySearch.h"
#include "pim/DiaryStore.h"
#include "pim/DiaryWeathers.h"
#include "pim/ui/CClassInput.h"
#include "pim/ui/CSelectDiaryOperate.h"
#include "pim/ui/CSelectLog.h"
#include "pim/ui/CSetDiaryInfo.h"
#include "pim/ui/ClassTableDialogs.h"

#include "controls/bars/CaptionInfo.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/editor/CDiaryEdit.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/settings/ProgramFolder.h"
#include "shell/CFontImage.h"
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
    if (b.type == 1)
        edit->SetBkPicture(b.picturePath, (b.display / 10 != 0 ? 10 : 0) + b.display % 10, b.transparency);
}
} // namespace

CCtrlWndDiary::CCtrlWndDiary() = default;

CCtrlWndDiary::~CCtrlWndDiary()
{
    saveLayout();
}

// ---- Session ----

int CCtrlWndDiary::currentUser() const
{
    return Session().currentUser;
}

QString CCtrlWndDiary::visibility() const
{
    const QString filter = Session().ShareFilter(PimSession::Diary);
    return filter.isEmpty() ? DiaryNavigator::OwnPages(currentUser()) : filter;
}

QString CCtrlWndDiary::userName(int personNo) const
{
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
    for (const ClassEntry& e : m_categories) {
        if (e.ClassID == classId)
            return e.Class;
    }
    return QStringLiteral("未设置");
}

int CCtrlWndDiary::GetCategoryId(const QString& name) const
{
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
        const QList<QString> texts = GetHistoryTextList();
        m_searchText = texts.size() > 1 ? texts[1] : QString();
    }
    reloadCategories();
    PaneItem* group = FindItem(nullptr, 1);
    if (!group)
        AddItem(nullptr, 1, QStringLiteral("电子日记"), 0);

    switch (command) {
    case PageView: {
        const QList<int> numbers = GetHistoryIntList();
        int key = -1;
        if (historyNavigation && numbers.size() >= 2)
            key = numbers[1];
        else if (m_bOpenFromList || (IsPageView() && m_nLogNo >= 0))
            key = m_nLogNo;
        m_bOpenFromList = false;
        SetCurrentCommand(command);
        preparePage();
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
    saveLayout();
    RemoveItem(nullptr, CategoryNavPosition);
    if (PaneItem* group = FindItem(nullptr, 1))
        RemoveItem(group, CountLine);
    if (m_list) {
        delete m_list.data();
        m_list = nullptr;
    }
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
    if (CMainFrameBase* frame = GetMainFrame())
        applyBackground(m_edit, frame->LoadBackgroundSetting(BodyPlace));
    SetContentWindows(m_edit);
}

void CCtrlWndDiary::prepareList(int view)
{
    saveLayout();
    SetCurrentCommand(view);
    if (m_edit) {
        delete m_edit.data();
        m_edit = nullptr;
    }
    if (PaneItem* group = FindItem(nullptr, 1)) {
        for (int line = DateLine; line <= ShareLine; ++line)
            RemoveItem(group, line);
    }
    if (!m_list) {
        m_list = new CListWnd;
        m_list->setObjectName(QString::number(ContentId));
        m_list->SetBorderStyle(5);
        m_list->SetWheelRelay(true);
        m_list->SetFont(&m_font);
        connect(m_list, &CListWnd::rowDoubleClicked, this, [this](int row) {
            if (CurrentCommand() == CategoryView)
                RenameCategory(row);
            else if (CurrentCommand() == CatalogueView || CurrentCommand() == SearchView)
                OpenSelectedDiary(row);
        });
        SetContentWindows(m_list);
    }
    m_list->DeleteAllItems();
    m_list->ResetContent();
    m_layoutView = view == SearchView ? CatalogueView : view;
    m_list->SetMenu(view == CategoryView ? 745 : DiaryListMenu);
    if (view == CategoryView) {
        RemoveItem(nullptr, CategoryNavPosition);
        m_list->SetColumnCount(1, false, true);
        m_list->SetColumn(0, 200, QStringLiteral("类别名称"));
        FillClassList(DiaryCategories::Table(), m_list);
        setPaneLine(CountLine, QStringLiteral("日记类别：共有%1个类别").arg(m_list->GetItemCount()));
    } else {
        m_list->SetColumnCount(5, false, true);
        m_list->SetColumn(0, 90, QStringLiteral("日期"));
        m_list->SetColumn(1, 80, QStringLiteral("类别"));
        m_list->SetColumn(2, 70, QStringLiteral("天气"));
        m_list->SetColumn(3, 360, QStringLiteral("内容"));
        m_list->SetColumn(4, 80, QStringLiteral("作者"));
        if (view == CatalogueView) {
            LoadCategories();
            OnCategorySelected(AllCategories);
        } else {
            RemoveItem(nullptr, CategoryNavPosition);
            const int count = LoadDiaryList(SearchStatement(), m_searchText);
            setPaneLine(CountLine, QStringLiteral("日记数量：共有%1篇日记").arg(count));
        }
    }
    LoadListColumns(m_list, m_layoutView, false);
    RestoreListPosition(view, m_list, 0);
    m_list->Refresh();
}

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
        entry->numbers = {m_edit->scrollPosition(), m_nLogNo};
    } else if (m_list) {
        SaveListPosition(m_list, true, &entry->x, &entry->y, &entry->selection);
        if (CurrentCommand() == SearchView) {
            SaveSearchState(entry);
            entry->strings.append(m_searchText);
        }
    }
}

bool CCtrlWndDiary::CanExecuteCommand(int id)
{
    if (!IsPageView() || !m_edit || !m_edit->GetModify())
        return true;
    // Only what leaves or reloads the page asks. Opening the page view shown again does nothing,
    // unless it is a history step, which reopens another page.
    const bool leaves = PanelForCommand(id) != PanelKind::None || id == PanelCommands::Back
                        || id == PanelCommands::Forward || id == PanelCommands::Exit;
    if (!leaves || (id == PageView && CurrentCommand() == PageView && !HistoryTarget()))
        return true;
    return AskSave();
}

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
        m_edit->SetBkColor(back);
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
    const QString condition = useShare ? visibility() : DiaryNavigator::OwnPages(currentUser());
    const CDateTime day = (how == DiaryNavigator::Previous || how == DiaryNavigator::Next) ? m_edit->GetDate() : date;
    const int category = (how == DiaryNavigator::Previous || how == DiaryNavigator::Next) ? m_nClassID : classId;
    const std::optional<DiaryPage> page =
        DiaryStore::ReadFirst(DiaryNavigator::Build(how, condition, day, category, key));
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
        if (group)
            RemoveItem(group, ShareLine);
    } else {
        const int flag = Session().shareFlag ? Session().shareFlag(page.personNo, PimSession::Diary) : 2;
        m_nRight = flag == 1 ? 1 : 2;
        setPaneLine(ShareLine, QStringLiteral("共享属性：")
                                   + (m_nRight == 1 ? QStringLiteral("只读（不能修改）")
                                                    : QStringLiteral("读写（允许修改）")));
    }
    setPaneLine(DateLine, QStringLiteral("日期：") + page.date.Format(QStringLiteral("%Y-%m-%d")));
    m_edit->SetText(page.text);
    const QString weather = DiaryStore::WeatherName(page.weatherId);
    m_edit->SetWeather(weather);
    SetPaneInfo(GetCategoryName(page.classId), weather);
    m_edit->SetModify(false);
    m_edit->SetReadOnly(m_nRight == 1);
    m_edit->SetDate(page.date);
    m_edit->setFocus();
    UpdateViewKind();
}

void CCtrlWndDiary::showEmptyPage(const CDateTime& date)
{
    setPaneLine(DateLine, QStringLiteral("日期：") + date.Format(QStringLiteral("%Y-%m-%d")));
    SetPaneInfo(QStringLiteral("未设置"), QStringLiteral("未设置"));
    if (PaneItem* group = FindItem(nullptr, 1))
        RemoveItem(group, ShareLine);
    m_nRight = 0;
    m_nAuthor = currentUser();
    m_edit->SetReadOnly(false);
    m_edit->SetDate(date);
    m_edit->SetText(QString());
    m_edit->SetModify(false);
    m_nLogNo = m_nClassID = m_nWeatherID = -1;
    m_nOperation = -1;
    m_edit->SetWeather(QString());
    m_edit->setFocus();
    UpdateViewKind();
}

void CCtrlWndDiary::OpenDiaryOfDate()
{
    if (!m_edit)
        return;
    const CDateTime today = CDateTime::GetCurrentTime().DatePart();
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
    const bool isToday = day.GetYear() == today.GetYear() && day.GetMonth() == today.GetMonth()
                         && day.GetDay() == today.GetDay();
    SetCurrentCommand(isToday ? TodayView : PageView);
    emit captionChanged();
}

void CCtrlWndDiary::SetPaneInfo(const QString& category, const QString& weather)
{
    setPaneLine(CategoryLine, QStringLiteral("类别：%1").arg(category));
    setPaneLine(WeatherLine, QStringLiteral("天气：%1").arg(weather));
}

bool CCtrlWndDiary::AskSave()
{
    if (!m_edit || !m_edit->GetModify())
        return true;
    switch (OwnMessageBoxId(527, 528, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // A page that could not be saved stays open with its text.
        return SavePage();
    case IDNO:
        m_edit->SetModify(false);
        return true;
    default:
        return false;
    }
}

bool CCtrlWndDiary::SavePage()
{
    if (!m_edit || m_nRight == 1)
        return false;
    const QString text = m_edit->GetText();
    if (m_nLogNo >= 0) {
        if (!DiaryStore::WriteText(m_nLogNo, text))
            return false;
        m_edit->SetModify(false);
        return true;
    }
    CDateTime date = m_edit->GetDate();
    int classId = m_nClassID;
    int weatherId = m_nWeatherID;
    int operation = m_nOperation;
    if (classId < 0) {
        CSetDiaryInfo dialog(1, currentUser(), this);
        dialog.m_date = date;
        dialog.m_nWeatherID = weatherId;
        if (dialog.DoModal() != IDOK)
            return false;
        if (dialog.m_bClassAdded)
            reloadCategories();
        date = dialog.m_date;
        classId = GetCategoryId(dialog.m_strClass);
        weatherId = dialog.m_nWeatherID;
        operation = dialog.m_nOperation;
    } else if (operation < 0) {
        // The day and category were chosen before the page was written: one may be taken now.
        const std::optional<DiaryPage> taken = DiaryStore::FindOwn(currentUser(), date, classId);
        if (taken) {
            CSelectDiaryOperate question(this);
            if (question.DoModal() != IDOK)
                return false;
            operation = question.m_nOperate;
        }
    }
    const DiaryPropertyChange::Result result =
        DiaryPropertyChange::Apply(currentUser(), -1, text, date, classId, weatherId, operation);
    if (!result.ok)
        return false;
    ShowDiary(DiaryNavigator::ByKey, result.logNo, CDateTime(), 0, false);
    return true;
}

bool CCtrlWndDiary::NewDiary()
{
    if (!m_edit || !AskSave())
        return false;
    CSetDiaryInfo dialog(1, currentUser(), this);
    dialog.m_date = CDateTime::GetCurrentTime().DatePart();
    if (dialog.DoModal() != IDOK)
        return false;
    if (dialog.m_bClassAdded)
        reloadCategories();
    showEmptyPage(dialog.m_date);
    m_nClassID = GetCategoryId(dialog.m_strClass);
    m_nWeatherID = dialog.m_nWeatherID;
    m_nOperation = dialog.m_nOperation;
    m_edit->SetWeather(dialog.m_strWeather);
    SetPaneInfo(dialog.m_strClass, dialog.m_strWeather);
    return true;
}

bool CCtrlWndDiary::DeleteOpenPage()
{
    if (!m_edit || m_nLogNo < 0)
        return false;
    if (!isOwn(m_nAuthor)) {
        OwnMessageBoxId(146, 0, MB_ICONINFORMATION);
        return false;
    }
    if (!ConfirmDelete(618) || !DiaryStore::Delete(m_nLogNo))
        return false;
    // The neighbour in the order takes its place; without one, today's page.
    m_edit->SetModify(false);
    if (!ShowDiary(DiaryNavigator::Next, 0, CDateTime(), 0, true)
        && !ShowDiary(DiaryNavigator::Previous, 0, CDateTime(), 0, true))
        OpenDiaryOfDate();
    return true;
}

bool CCtrlWndDiary::Navigate(int command)
{
    if (!m_edit || !AskSave())
        return false;
    int how = DiaryNavigator::Last;
    switch (command) {
    case FirstPage: how = DiaryNavigator::First; break;
    case PreviousPage: how = DiaryNavigator::Previous; break;
    case NextPage: how = DiaryNavigator::Next; break;
    default: break;
    }
    return ShowDiary(how, 0, CDateTime(), 0, true);
}

bool CCtrlWndDiary::ChangeOpenPageProperties()
{
    if (!m_edit)
        return false;
    if (m_nLogNo >= 0 && !isOwn(m_nAuthor)) {
        OwnMessageBoxId(146, 0, MB_ICONINFORMATION);
        return false;
    }
    CSetDiaryInfo dialog(m_nLogNo >= 0 ? 0 : 1, currentUser(), this);
    if (!askNewProperties(dialog, m_nLogNo, m_nWeatherID, m_nClassID, m_edit->GetDate()))
        return false;
    const int classId = GetCategoryId(dialog.m_strClass);
    if (m_nLogNo < 0) {
        // Not saved yet: the page only takes the new day, category and weather.
        m_edit->SetDate(dialog.m_date);
        m_nClassID = classId;
        m_nWeatherID = dialog.m_nWeatherID;
        m_nOperation = dialog.m_nOperation;
        m_edit->SetWeather(dialog.m_strWeather);
        setPaneLine(DateLine, QStringLiteral("日期：") + dialog.m_date.Format(QStringLiteral("%Y-%m-%d")));
        SetPaneInfo(dialog.m_strClass, dialog.m_strWeather);
        UpdateViewKind();
        return true;
    }
    const DiaryPropertyChange::Result result = DiaryPropertyChange::Apply(
        currentUser(), m_nLogNo, m_edit->GetText(), dialog.m_date, classId, dialog.m_nWeatherID, dialog.m_nOperation);
    if (!result.ok)
        return false;
    ShowDiary(DiaryNavigator::ByKey, result.logNo, CDateTime(), 0, false);
    return true;
}

bool CCtrlWndDiary::askNewProperties(CSetDiaryInfo& dialog, int logNo, int weatherId, int classId,
                                     const CDateTime& date)
{
    dialog.m_nLogNo = logNo;
    dialog.m_nWeatherID = weatherId;
    dialog.m_strClass = classId >= 0 ? GetCategoryName(classId) : QString();
    dialog.m_date = date;
    dialog.m_strPrompt = QStringLiteral("您要更改为哪一天的日记？");
    if (dialog.DoModal() != IDOK)
        return false;
    if (dialog.m_bClassAdded)
        reloadCategories();
    return true;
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
    if (dialog.DoModal() != IDOK)
        return;
    const FontSetting font = dialog.GetFontSetting();
    if (place == BodyPlace) {
        const BackgroundSetting chosen = dialog.GetBackgroundSetting();
        applyBackground(m_edit, chosen);
        applyFont(m_edit, font);
        if (frame)
            frame->SaveBackgroundSetting(place, chosen);
        else
            store.SaveBackgroundSetting(user, place, chosen);
    } else {
        m_edit->SetHeaderFont(font.faceName, font.height, font.color, font.bold ? 700 : 0, font.italic,
                              font.underline, font.strikeOut);
    }
    store.SaveFontSetting(user, place, font);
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
    if (page == 1 && !text.isEmpty())
        PrintTextBlock(dc, area, text, 0, draw);
}

// ---- The lists ----

SqlStatement CCtrlWndDiary::BuildListQuery(int classId) const
{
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
    QMap<int, QString> weathers;
    for (const WeatherEntry& e : DiaryWeathers::Load())
        weathers.insert(e.WeatherID, e.Weather);
    QMap<int, QString> names;
    CDBPack rs;
    rs.Open(statement);
    int count = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (!DiarySearch::Matches(rs.GetString("Log_Text"), searchText))
            continue;
        ++count;
        const DiaryPage page = DiaryStore::FromRow(rs);
        const int row = m_list->AddItem();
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

void CCtrlWndDiary::fillRow(int row, const DiaryPage& page)
{
    m_list->SetItemText(row, 0, page.date.Format(QStringLiteral("%Y-%m-%d")));
    m_list->SetItemText(row, 1, GetCategoryName(page.classId));
    m_list->SetItemText(row, 2, DiaryStore::WeatherName(page.weatherId));
    m_list->SetItemText(row, 3, page.text);
    m_list->SetItemText(row, 4, userName(page.personNo));
}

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
    m_classFilter = classId == AllCategories ? 0 : classId;
    const int count = LoadDiaryList(BuildListQuery(m_classFilter));
    setPaneLine(CountLine, QStringLiteral("日记数量：共有%1篇日记").arg(count));
}

void CCtrlWndDiary::OpenSelectedDiary(int row)
{
    if (!m_list || row < 0 || row >= m_list->GetItemCount())
        return;
    m_bOpenFromList = true;
    m_nLogNo = m_list->GetItemDataInt(row);
    if (CMainFrameBase* frame = GetMainFrame())
        frame->ExecuteCommand(PageView);
    else
        OpenView(PageView, false);
}

bool CCtrlWndDiary::RenameCategory(int row)
{
    if (!m_list || row < 0 || row >= m_list->GetItemCount())
        return false;
    CClassInput dialog(CClassInput::Diaries, true, this);
    dialog.m_nMaxLength = CClassTable::DefaultMaxLength;
    dialog.m_strName = m_list->GetItemText(row, 0);
    dialog.m_nClassID = m_list->GetItemDataInt(row);
    if (dialog.DoModal() != IDOK || !DiaryCategories::Table().Rename(dialog.m_nClassID, dialog.m_strName))
        return false;
    m_list->SetItemText(row, 0, dialog.m_strName);
    m_list->Refresh();
    reloadCategories();
    return true;
}

void CCtrlWndDiary::DeleteRows(const QList<int>& rows)
{
    if (!m_list || rows.isEmpty() || !ConfirmDelete(618))
        return;
    if (CurrentCommand() == CategoryView) {
        // A category that still holds pages stays, also when it is deleted alone.
        bool inUse = false;
        DeleteRowsBottomUp(m_list, rows, [&](int row) {
            switch (DiaryCategories::Delete(m_list->GetItemText(row, 0))) {
            case DiaryCategories::DeleteResult::Deleted:
                return true;
            case DiaryCategories::DeleteResult::InUse:
                inUse = true;
                return false;
            case DiaryCategories::DeleteResult::Failed:
                return false;
            }
            return false;
        });
        if (inUse)
            OwnMessageBoxId(593, 552, MB_ICONERROR);
        reloadCategories();
        setPaneLine(CountLine, QStringLiteral("日记类别：共有%1个类别").arg(m_list->GetItemCount()));
        return;
    }
    bool refused = false;
    DeleteRowsBottomUp(m_list, rows, [&](int row) {
        const int logNo = m_list->GetItemDataInt(row);
        CDBPack rs;
        rs.Open(LoadSqlText(727), {SqlArg::Int(logNo)});
        if (rs.IsEOF())
            return true; // gone already
        if (!isOwn(int(rs.GetLong("Person_No")))) {
            refused = true;
            return false;
        }
        rs.Close();
        return DiaryStore::Delete(logNo);
    });
    if (refused)
        OwnMessageBoxId(146, 0, MB_ICONINFORMATION);
    setPaneLine(CountLine, QStringLiteral("日记数量：共有%1篇日记").arg(m_list->GetItemCount()));
}

bool CCtrlWndDiary::ChangeDiaryProperties(int row)
{
    if (!m_list || row < 0 || row >= m_list->GetItemCount())
        return false;
    const int logNo = m_list->GetItemDataInt(row);
    const std::optional<DiaryPage> page =
        DiaryStore::ReadFirst(DiaryNavigator::Build(DiaryNavigator::ByKey, visibility(), CDateTime(), 0, logNo));
    if (!page)
        return false;
    if (!isOwn(page->personNo)) {
        OwnMessageBoxId(146, 0, MB_ICONINFORMATION);
        return false;
    }
    CSetDiaryInfo dialog(0, currentUser(), this);
    if (!askNewProperties(dialog, logNo, page->weatherId, page->classId, page->date))
        return false;
    const int classId = GetCategoryId(dialog.m_strClass);
    const DiaryPropertyChange::Result result = DiaryPropertyChange::Apply(
        currentUser(), logNo, page->text, dialog.m_date, classId, dialog.m_nWeatherID, dialog.m_nOperation);
    if (!result.ok)
        return false;
    const bool merged = result.action == DiaryPropertyChange::Action::Append
                        || result.action == DiaryPropertyChange::Action::Replace;
    if (merged) {
        m_list->DeleteItem(row);
        if (const std::optional<DiaryPage> target = DiaryStore::ReadFirst(
                DiaryNavigator::Build(DiaryNavigator::ByKey, visibility(), CDateTime(), 0, result.logNo))) {
            const int targetRow = findRow(result.logNo);
            if (targetRow >= 0) {
                fillRow(targetRow, *target);
                m_list->SetCurSel(targetRow);
                m_list->EnsureCurSelVisible(false);
            }
        }
    } else {
        DiaryPage moved = *page;
        moved.date = dialog.m_date;
        moved.classId = classId;
        moved.weatherId = dialog.m_nWeatherID;
        fillRow(row, moved);
    }
    m_list->Refresh();
    if (CurrentCommand() == CatalogueView || CurrentCommand() == SearchView)
        setPaneLine(CountLine, QStringLiteral("日记数量：共有%1篇日记").arg(m_list->GetItemCount()));
    Refresh();
    return true;
}

bool CCtrlWndDiary::Search()
{
    CSelectLog dialog(m_categories, currentUser(), userName(currentUser()), visibility(), this);
    if (dialog.DoModal() != IDOK)
        return false;
    SetSearch(dialog.m_strSQL, dialog.m_strDesc);
    m_searchText = dialog.m_strText;
    if (CMainFrameBase* frame = GetMainFrame())
        frame->ExecuteCommand(SearchView);
    else
        OpenView(SearchView, false);
    return true;
}

void CCtrlWndDiary::ShowSearchResult(const SqlStatement& statement, const QString& text, const QString& description)
{
    SetSearch(statement, description);
    m_searchText = text;
    OpenView(SearchView, false);
}

// ---- Commands ----

QList<int> CCtrlWndDiary::chosenRows(int command) const
{
    return ChooseRows(m_list, command);
}

bool CCtrlWndDiary::OnCommand(int id)
{
    const bool page = IsPageView() && m_edit;
    const bool list = !IsPageView() && m_list;
    switch (id) {
    case Add:
        if (page)
            NewDiary();
        else if (list && CurrentCommand() == CategoryView && AddClassWithDialog(DiaryCategories::Table(),
                     QStringLiteral("日记类别"), QStringLiteral("请输入日记类别。"), QStringLiteral("日记类别"), this)
                                                                      .ClassID >= 0)
            OpenView(CategoryView, false);
        return true;
    case SaveCommand:
        if (page)
            SavePage();
        return true;
    case DeleteChecked:
        if (page)
            DeleteOpenPage();
        else if (list)
            DeleteRows(chosenRows(DeleteChecked));
        return true;
    case DeleteRow:
        if (list)
            DeleteRows(chosenRows(DeleteRow));
        return true;
    case ChangeChecked:
    case ChangeRow: {
        if (page) {
            if (m_nRight != 1) {
                m_edit->SetReadOnly(false);
                m_edit->setFocus();
            }
            return true;
        }
        if (!list)
            return true;
        const QList<int> rows = chosenRows(id);
        if (rows.isEmpty())
            return true;
        if (CurrentCommand() == CategoryView)
            RenameCategory(rows.first());
        else
            OpenSelectedDiary(rows.first());
        return true;
    }
    case ChangeProperties:
        if (page) {
            ChangeOpenPageProperties();
        } else if (list && CurrentCommand() != CategoryView) {
            const QList<int> rows = chosenRows(ChangeChecked);
            if (!rows.isEmpty())
                ChangeDiaryProperties(rows.first());
        }
        return true;
    case ChangeRowProperties:
        if (list && CurrentCommand() != CategoryView) {
            const QList<int> rows = chosenRows(DeleteRow); // the row under the last right click
            if (!rows.isEmpty())
                ChangeDiaryProperties(rows.first());
        }
        return true;
    case FirstPage:
    case PreviousPage:
    case NextPage:
    case LastPage:
        if (page)
            Navigate(id);
        return true;
    case FindCommand:
        if (page && !AskSave())
            return true;
        Search();
        return true;
    case BodyFont:
        ChangeFont(BodyPlace);
        return true;
    case HeaderFont:
        ChangeFont(HeaderPlace);
        return true;
    case SortCommand:
        if (list)
            ShowSortDialog(m_list);
        return true;
    case ExportCommand:
        if (page) {
            ExportToWord(PrintTitle(), PrintSubHeaderText(), m_edit->GetText());
            return true;
        }
        return CPimCtrlWnd::OnCommand(id);
    default:
        return CPimCtrlWnd::OnCommand(id);
    }
}

bool CCtrlWndDiary::OnUpdateCommand(int id, CommandState& state)
{
    const bool page = IsPageView() && m_edit;
    const bool list = !IsPageView() && m_list;
    const bool diaryList = list && CurrentCommand() != CategoryView;
    switch (id) {
    case Add:
        state.enabled = page || (list && CurrentCommand() == CategoryView);
        return true;
    case SaveCommand:
        state.enabled = page && m_nRight != 1;
        return true;
    case DeleteChecked:
    case DeleteRow:
    case ChangeChecked:
    case ChangeRow:
        state.enabled = page || list;
        return true;
    case ChangeProperties:
    case ChangeRowProperties:
        state.enabled = page || diaryList;
        return true;
    case FirstPage:
    case PreviousPage:
    case NextPage:
    case LastPage:
    case BodyFont:
    case HeaderFont:
        state.enabled = page;
        return true;
    case FindCommand:
        state.enabled = true;
        return true;
    case SortCommand:
        state.enabled = list;
        return true;
    case PanelCommands::Print:
    case ExportCommand:
        state.enabled = page || list;
        return true;
    default:
        return false;
    }
}
