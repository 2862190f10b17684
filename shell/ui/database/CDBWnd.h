#pragma once
// The database page of the system panel (view 33202): a scrolling page that explains backup,
// restore and compaction, with the automatic backup's folder and number of copies filled in.
// The tasks themselves are the panel's commands; the page only shows text.
#include "controls/base/CScrollWnd.h"
#include "shell/DBPageLayout.h"

#include <QFont>

class CDBWnd : public CScrollWnd
{
    Q_OBJECT

public:
    static constexpr COLORREF TitleColor = RGB(0, 0, 96);
    static constexpr COLORREF HighlightColor = RGB(0, 0, 255);
    static constexpr int HighlightTransparency = 80;

    explicit CDBWnd(QWidget* parent = nullptr);

    // Stores both and lays the page out again.
    void SetBackupInfo(int keptBackups, const QString& folder);
    int KeptBackups() const { return m_kept; }
    QString BackupFolder() const { return m_folder; }
    // Returns the font used before; a default font stands for the default GUI font.
    QFont SetFont(const QFont& font);
    void SetBkColor(int flag, COLORREF colour);

    const DBPageLayout& PageLayout() const { return m_layout; }
    // The titles are overlaid with blue once the page has been painted in full.
    bool IsTitleHighlighted() const { return m_highlight; }

protected:
    void DrawLayers() override;
    void OnHScroll(ScrollCode code, int pos) override;
    void OnVScroll(ScrollCode code, int pos) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    void ensureLayout();

    int m_kept = 0;
    QString m_folder;
    QFont m_font;
    bool m_fontSet = false;
    DBPageLayout m_layout;
    bool m_layoutCurrent = false;
    bool m_highlight = false;
    bool m_highlightPending = false;
};
