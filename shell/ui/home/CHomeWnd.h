#pragma once
// The home page: one scrolling window drawn by the program, a centred column with the welcome
// picture, today's date, the welcome words and the sections below. The page lays itself out
// into a display list and draws it into a body image that paints only copy; it reads its data
// (prompt settings, reminders, figures, pictures) in a stage slot run from the event loop, never
// while painting. Links open views through the link handler with their kind and value.
#include "controls/buttons/CScrollWndExBtn.h"
#include "controls/pictures/BackgroundPicture.h"
#include "shell/HomeHeaderLayout.h"
#include "shell/HomePageLayout.h"
#include "shell/HomePageStages.h"
#include "shell/HomePromptSettings.h"

#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CPictureEx;
class HomeReminderSection;
class HomeSection;
class PersonalDates;

class CHomeWnd : public CScrollWndExBtn
{
    Q_OBJECT

public:
    static constexpr int PageId = 100;
    static constexpr unsigned FirstLinkId = 100;

    explicit CHomeWnd(QWidget* parent = nullptr);
    ~CHomeWnd() override;

    // ---- Where the page reads ----
    // The user's prompt settings, read at each refresh.
    void SetPromptSource(std::function<HomePromptSettings()> source) { m_promptSource = std::move(source); }
    void SetWelcome(const QString& word, const QString& picturePath);
    // The festival list of the reminders; null: no reminders.
    void SetPersonalDates(std::unique_ptr<PersonalDates> dates);
    // Adds a section below the reminders.
    void AddSection(std::unique_ptr<HomeSection> section);
    void SetLinkHandler(std::function<void(const HomeLink&)> handler) { m_linkHandler = std::move(handler); }

    // ---- Look ----
    void SetBackgroundColor(COLORREF colour);
    // display: 0 centred, 1 stretched, 2 tiled, + 10 scrolling with the page.
    void SetBackgroundPicture(const QString& path, int display, int transparency);
    int BackgroundType() const { return m_backgroundType; }
    void SetReportLinks(bool on) { m_reportLinks = on; }
    bool ReportLinks() const { return m_reportLinks; }
    // Returns the previous font; an unset font is the default GUI font.
    QFont SetPageFont(const QFont& font);
    QFont GetDefaultFont() const override;

    // ---- Reloading ----
    // Draw again; with reload also read the figures again, from the first stage.
    void Refresh(bool reload);
    // Forget the reminders and the figures too (the prompt settings changed).
    void ReloadAll();
    // Read the welcome picture's file again.
    void ReloadWelcomePicture();

    // ---- State, for the panel and tests ----
    const HomePageStages& stages() const { return m_stages; }
    const HomePageLayout& pageLayout() const { return m_layout; }
    const HomePromptSettings& prompts() const { return m_prompts; }
    const QImage& body() const { return m_body; }
    HomeReminderSection* reminders(int which) const { return m_reminders[which]; }
    bool isStagePending() const { return m_stagePending; }
    // The link of a button id; empty when there is none.
    std::optional<HomeLink> linkOf(unsigned id) const;
    // Runs the next stage at once (the event loop runs it otherwise).
    void RunStage();

signals:
    // The last stage is drawn: the page is there as the user sees it.
    void pageComplete();

protected:
    void DrawContentLayers() override;
    void OnVScroll(ScrollCode code, int pos) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scheduleStage();
    void prepareData();
    void loadWelcomePicture();
    bool figuresReady() const;
    void layOut();
    HomePageLayout buildLayout(int width) const;
    void placeLinks();
    void drawBody(const QRect& clip);
    void drawPicture(QPainter& painter, const QRect& rect) const;
    void onPictureFrame();
    void openLink(unsigned id);

    HomePageStages m_stages;
    HomePageLayout m_layout;
    QImage m_body;
    std::function<HomePromptSettings()> m_promptSource;
    HomePromptSettings m_prompts;
    bool m_prepared = false;
    bool m_stagePending = false;
    QDate m_today;

    std::unique_ptr<PersonalDates> m_dates;
    std::vector<std::unique_ptr<HomeSection>> m_sections;
    HomeReminderSection* m_reminders[2] = {nullptr, nullptr};

    QString m_welcomeWord;
    QString m_welcomePath;
    std::unique_ptr<CPictureEx> m_welcome;
    bool m_welcomeTried = false;

    int m_backgroundType = 0;
    BackgroundPicture m_background;
    bool m_reportLinks = false;
    std::optional<QFont> m_pageFont;

    std::map<unsigned, HomeDisplayItem> m_links;
    std::function<void(const HomeLink&)> m_linkHandler;
};
