/*
 * Fills the home panel with its navigation tree and home page, and carries out the commands that
 * change the page's prompts and background. OpenView leads to BuildPanel, which creates the page,
 * connects it to the frame's services and hands it over as the content window. From then on
 * `m_page` is a borrowed pointer, null before the build and in destruction, so the methods that
 * can be called at such times test it. Both editing commands follow one path: load the stored
 * settings, run a dialog that saves through a callback, and update the page after a confirmed
 * close.
 */
#include "CCtrlWndMain.h"

#include "controls/bars/CaptionInfo.h"
#include "controls/base/MenuResource.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/ModalGuard.h"
#include "shell/CFontImage.h"
#include "shell/CHomeWnd.h"
#include "shell/HomeCardSection.h"
#include "shell/HomeFinanceSection.h"
#include "shell/CMainFrame.h"
#include "shell/FirstViewPreparation.h"
#include "shell/HistoryEntry.h"
#include "shell/HomeNavigation.h"
#include "shell/UserSettingsCommands.h"

#include <QMenu>
#include <QTimer>

namespace {
// The prompt and background entries are handled by OnCommand in this class; the numbered ones pass
// through it to the base class.
void fillPageMenu(QMenu& menu)
{
    menu.setTitle(QStringLiteral("用户首页"));
    AddMenuCommand(menu, CCtrlWndMain::PromptCommand, QStringLiteral("提示信息..."));
    AddMenuCommand(menu, CCtrlWndMain::BackgroundCommand, QStringLiteral("背景图片..."));
    menu.addSeparator();
    AddMenuCommand(menu, 32751, QStringLiteral("界面设置..."));
    AddMenuCommand(menu, 32753, QStringLiteral("修改密码..."));
    menu.addSeparator();
    QMenu* music = menu.addMenu(QStringLiteral("背景音乐"));
    AddMenuCommand(*music, 32749, QStringLiteral("播放音乐"));
    AddMenuCommand(*music, 32755, QStringLiteral("暂停播放"));
    AddMenuCommand(*music, 32758, QStringLiteral("停止播放"));
    music->addSeparator();
    AddMenuCommand(*music, 32763, QStringLiteral("顺序播放"));
    AddMenuCommand(*music, 32764, QStringLiteral("随机播放"));
    music->addSeparator();
    AddMenuCommand(*music, 32760, QStringLiteral("音乐文件列表..."));
    AddMenuCommand(*music, 32762, QStringLiteral("设置音乐目录..."));
}

// Null when the panel has no frame or the frame is a CMainFrameBase of another kind, so callers
// must test the result.
CMainFrame* mainFrameOf(const CControlWnd* panel)
{
    return qobject_cast<CMainFrame*>(panel->GetMainFrame());
}
} // namespace

CCtrlWndMain::CCtrlWndMain()
{
    RegisterMenuResource(PageMenu, fillPageMenu);
}

CCtrlWndMain::~CCtrlWndMain()
{
    // The page goes with the panel's content windows; nothing must reach it afterwards.
    m_page = nullptr;
}

bool CCtrlWndMain::OpenView(int command, bool historyNavigation)
{
    Q_UNUSED(historyNavigation);
    // A second build would add the navigation items again and replace `m_page` with another page,
    // so a panel already showing the home view refuses.
    if (CurrentCommand() == HomeCommand)
        return false;
    SetCurrentCommand(command);
    BuildPanel();
    return true;
}

void CCtrlWndMain::BuildPanel()
{
    CMainFrameBase* frame = GetMainFrame();
    CMainFrame* main = mainFrameOf(this);
    // Without a frame the panel is built with all rights and level 0. `frame` and `main` are
    // tested separately below, since a frame need not be a CMainFrame.
    const UserRights rights = frame ? frame->Rights() : UserRights::All();
    const int level = frame ? frame->UserLevel() : 0;

    m_page = new CHomeWnd;
    // A wheel turn over another window of the frame scrolls that window, not the page.
    m_page->SetWheelRelay(true);

    // Position 0 starts a group and the entries after it become its children, so a heading must
    // come before its entries: positions 0, 1, 2, 0, 1 make two groups, with two children and one.
    PaneItem* group = nullptr;
    for (const HomeNavItem& item : BuildNavigation(rights, level)) {
        if (item.position == 0)
            group = AddItem(nullptr, item.group, item.text, 0, NavigationIcon);
        else
            AddItem(group, item.position, item.text, unsigned(item.command), NavigationIcon, unsigned(item.tooltipId),
                    item.enabled);
    }

    m_page->SetReportLinks(rights.has(UserRights::VoucherQuery));
    m_page->SetBorderStyle(5);
    if (main) {
        // This function and the link handler below hold plain pointers to the frame, which must
        // therefore outlive the page.
        m_page->SetPromptSource([main] { return main->LoadHomePromptSettings(); });
        m_page->SetPersonalDates(main->Modules().CreatePersonalDates(main));
    }
    // Below the reminders: the credit-card bills, then the income and expense summary.
    const BookkeepingServices* books = frame ? frame->Modules().Bookkeeping() : nullptr;
    m_page->AddSection(std::make_unique<HomeCardSection>(books));
    m_page->AddSection(std::make_unique<HomeFinanceSection>(books, rights.has(UserRights::VoucherQuery)));
    if (frame) {
        m_page->SetWelcome(frame->UserSettings().welcomeWord, frame->UserSettings().welcomePicture);
        m_page->SetLinkHandler([frame](const HomeLink& link) { frame->OpenHomeLink(link.kind, link.value); });
    }
    // When the panel is opened from the history, the page starts at the scroll position SaveState
    // stored.
    if (const HistoryEntry* target = HistoryTarget())
        m_page->SetInitialScrollPos(target->x, target->y);
    if (frame)
        ApplyBackground(frame->LoadBackgroundSetting(BackgroundPlace));
    SetContentWindows(m_page);
    m_page->SetMenu(PageMenu);
    // The first view of the session finds its first-time work done and fresh memory ready.
    connect(m_page, &CHomeWnd::pageComplete, this, [this] {
        // The frame is asked for again inside, as this runs later than the build and the panel may
        // have none by then.
        ModalGuard::WhenReturned(this, [this] {
            if (const CMainFrameBase* main = GetMainFrame())
                PrepareFirstView(*main, m_page->size());
        });
    });
    // The menu entry gets the same state that OnUpdateCommand reports for this command.
    m_page->EnableMenuItem(PromptCommand, HasPromptDialog());
}

// The colour is set for every background, the picture just for type 1. The page must exist; both
// callers make sure of that.
void CCtrlWndMain::ApplyBackground(const BackgroundSetting& background)
{
    m_page->SetBackgroundColor(background.color);
    if (background.type == 1)
        m_page->SetBackgroundPicture(background.picturePath, background.display, background.transparency);
}

bool CCtrlWndMain::HasPromptDialog() const
{
    CMainFrame* main = mainFrameOf(this);
    return main && main->Modules().HomePrompts();
}

// ---- The panel interface ----

void CCtrlWndMain::GetCaption(CaptionInfo* out)
{
    if (out)
        out->title = GetCommandTitle(HomeCommand);
}

void CCtrlWndMain::SaveState(HistoryEntry* entry)
{
    if (!entry)
        return;
    SaveCommonState(entry);
    // Without a page the entry keeps the x and y it came with.
    if (m_page)
        m_page->GetScrollOrigin(&entry->x, &entry->y);
    entry->selection = -2;
}

void CCtrlWndMain::SetScrollBarColor(COLORREF colour)
{
    if (!m_page)
        return;
    m_page->SetScrollBarColor(colour);
    m_page->Refresh(false);
}

void CCtrlWndMain::GetColors(COLORREF* back, COLORREF* header) const
{
    // The page has no header of its own, so both outputs get its background colour, or white while
    // there is no page.
    const COLORREF colour = m_page ? m_page->GetBkColor() : 0xFFFFFF;
    if (back)
        *back = colour;
    if (header)
        *header = colour;
}

void CCtrlWndMain::SetColors(COLORREF back, COLORREF, bool redraw)
{
    if (!m_page)
        return;
    // The page's current flag is read and passed back, so that a new theme colour does not alter
    // it. The header colour has no use here.
    int flag = 0;
    m_page->GetBkColor(&flag, nullptr);
    m_page->SetBkColor(flag, back);
    if (redraw)
        m_page->Refresh(false);
}

QString CCtrlWndMain::GetCommandTitle(int id) const
{
    return id == HomeCommand ? QStringLiteral("用户首页") : QString();
}

QFont CCtrlWndMain::ApplyFont(const QFont& font)
{
    return m_page ? m_page->SetPageFont(font) : QFont();
}

// ---- Commands ----

bool CCtrlWndMain::OnCommand(int id)
{
    switch (id) {
    case PromptCommand:
        EditPromptSettings();
        return true;
    case BackgroundCommand:
        EditBackground();
        return true;
    case RefreshCommand:
        // Refresh(true) makes the page read its figures again, whereas the changes of look
        // elsewhere in this class use Refresh(false). The command counts as handled even without a
        // page.
        if (m_page)
            m_page->Refresh(true);
        return true;
    default:
        return CCkCtrlWnd::OnCommand(id);
    }
}

bool CCtrlWndMain::OnUpdateCommand(int id, CommandState& state)
{
    if (id == PromptCommand) {
        state.enabled = HasPromptDialog();
        return true;
    }
    if (id == BackgroundCommand) {
        // The background dialog needs a CMainFrame to load and save the setting; EditBackground
        // makes the same test, and one for the page as well.
        state.enabled = mainFrameOf(this) != nullptr;
        return true;
    }
    return CCkCtrlWnd::OnUpdateCommand(id, state);
}

// Starts from the edited settings and puts the stored Event value back, so whatever the dialog
// leaves in that field is not saved.
HomePromptSettings CCtrlWndMain::MergePromptSettings(const HomePromptSettings& stored, const HomePromptSettings& edited)
{
    HomePromptSettings merged = edited;
    merged.value[HomePromptSettings::Event] = stored.value[HomePromptSettings::Event];
    return merged;
}

void CCtrlWndMain::EditPromptSettings()
{
    CMainFrame* main = mainFrameOf(this);
    HomePromptDialog* dialog = main ? main->Modules().HomePrompts() : nullptr;
    if (!dialog)
        return;
    const HomePromptSettings stored = main->LoadHomePromptSettings();
    HomePromptSettings edited = stored;
    // The dialog stores before it closes: a refused write (the data layer tells why) keeps the choices.
    const auto store = [main, &stored](const HomePromptSettings& chosen) {
        return main->SaveHomePromptSettings(MergePromptSettings(stored, chosen));
    };
    // When the dialog is not confirmed the page is left alone; after a confirmed save it reloads
    // to show the new choices.
    if (!dialog->Run(edited, store))
        return;
    if (m_page)
        m_page->ReloadAll();
}

void CCtrlWndMain::EditBackground()
{
    CMainFrame* main = mainFrameOf(this);
    if (!main || !m_page)
        return;
    CFontImage dialog(main);
    dialog.SetOptions(FontImageRules::BackColor | FontImageRules::BackPicture | FontImageRules::PictureLayout
                      | FontImageRules::PictureScroll);
    // The options above offer background choices alone, so the font part is filled with the
    // default setting for this place.
    dialog.SetSettings(DefaultFontSetting(BackgroundPlace), main->LoadBackgroundSetting(BackgroundPlace));
    // Stored before the dialog closes: a refused write keeps the choices and leaves the page as it was.
    dialog.store = [main, &dialog](const CFontImage& d) {
        if (main->SaveBackgroundSetting(BackgroundPlace, d.GetBackgroundSetting()))
            return true;
        UserSettingsCommands::TellNotSaved(&dialog);
        return false;
    };
    if (dialog.DoModal() != IDOK)
        return;
    // Reached after a successful close with OK, so the page takes the dialog's background directly
    // instead of loading it again.
    ApplyBackground(dialog.GetBackgroundSetting());
    m_page->Refresh(false);
}
