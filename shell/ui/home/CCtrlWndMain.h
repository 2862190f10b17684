#pragma once
// The home panel (view 32850, the first panel of every session): a navigation tree that opens
// every module, and the home page as its one content window. It owns the page's settings
// commands: the prompt settings (730) and the page's background picture (743); the scheduled
// bookkeeping's command 1199 makes the page read its figures again.
#include "shell/CCkCtrlWnd.h"
#include "shell/HomePromptSettings.h"

class CHomeWnd;
struct BackgroundSetting;

class CCtrlWndMain : public CCkCtrlWnd
{
    Q_OBJECT

public:
    static constexpr int HomeCommand = 32850;
    static constexpr int PromptCommand = 730;
    static constexpr int BackgroundCommand = 743;
    static constexpr int RefreshCommand = 1199;
    static constexpr unsigned PageMenu = 733;
    static constexpr int NavigationIcon = 624;
    static constexpr int BackgroundPlace = 1;

    CCtrlWndMain();
    ~CCtrlWndMain() override;

    // Builds the panel once per creation; false when it already shows the home page.
    bool OpenView(int command, bool historyNavigation) override;

    void GetCaption(CaptionInfo* out) override;
    void SaveState(HistoryEntry* entry) override;
    void SetScrollBarColor(COLORREF colour) override;
    void GetColors(COLORREF* back, COLORREF* header) const override;
    void SetColors(COLORREF back, COLORREF header, bool redraw) override;
    QString GetCommandTitle(int id) const override;
    QFont ApplyFont(const QFont& font) override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    CHomeWnd* Page() const { return m_page; }
    // Command 730: the prompt settings dialog; every setting but Event comes from it.
    void EditPromptSettings();
    // Command 743: the background of the home page in the font and background dialog.
    void EditBackground();
    // The seven settings the dialog offers taken over into the stored ones; Event stays.
    static HomePromptSettings MergePromptSettings(const HomePromptSettings& stored, const HomePromptSettings& edited);

private:
    void BuildPanel();
    void ApplyBackground(const BackgroundSetting& background);
    bool HasPromptDialog() const;

    CHomeWnd* m_page = nullptr; // owned as the panel's content window
};
