/*
 * Fills the home page step by step. RunStage, called from a zero timer, reads settings, figures
 * and pictures; DrawContentLayers, called while painting, lays out and draws what is there and
 * asks for the next step until the page is complete. Both keep their progress in m_stages. Changes
 * to content or look end in Refresh, which clears m_prepared and so starts the cycle anew. The
 * display list holds page coordinates, and the scroll origin is subtracted only when an item is
 * drawn or its button placed.
 */
#include "CHomeWnd.h"

#include "controls/base/LayerMemory.h"
#include "controls/pictures/CPictureEx.h"
#include "foundation/calendar/Clock.h"
#include "foundation/paint/AlphaDrawing.h"
#include "foundation/paint/FontMeasure.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/TextDrawing.h"
#include "shell/HomeReminderSection.h"
#include "shell/HomeSection.h"
#include "shell/PersonalDates.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace {
constexpr COLORREF White = RGB(255, 255, 255);
// Provisional content height that layOut sets before the real one is known. It has to exceed the
// body height for the vertical bar to count in the first measurement.
constexpr int MeasureHeight = 2000;
} // namespace

CHomeWnd::CHomeWnd(QWidget* parent) : CScrollWndExBtn(parent)
{
    setObjectName(QString::number(PageId));
    SetBkColor(0, White);
    for (int i = 0; i < 2; ++i) {
        auto section = std::make_unique<HomeReminderSection>(i == 0 ? HomeReminderSection::Calendar
                                                                     : HomeReminderSection::AddressBook);
        // m_sections owns the section and m_reminders only points at it. The pointer stays valid
        // while the vector grows, because moving a unique_ptr leaves the object where it is.
        m_reminders[i] = section.get();
        m_sections.push_back(std::move(section));
    }
    connect(this, &CScrollWndExBtn::buttonClicked, this, &CHomeWnd::openLink);
    // The slot runs only once control is back in the event loop, so setters called right after
    // construction are already in force when it reads.
    scheduleStage();
}

CHomeWnd::~CHomeWnd()
{
    if (m_welcome)
        m_welcome->UnLoad();
}

// ---- Where the page reads ----

void CHomeWnd::SetWelcome(const QString& word, const QString& picturePath)
{
    m_welcomeWord = word;
    // An unchanged path keeps the loaded picture and its running animation; a changed one clears
    // m_welcomeTried, without which loadWelcomePicture would return at once.
    if (picturePath != m_welcomePath) {
        m_welcomePath = picturePath;
        m_welcome.reset();
        m_welcomeTried = false;
    }
    Refresh(false);
}

void CHomeWnd::SetPersonalDates(std::unique_ptr<PersonalDates> dates)
{
    // The window owns the list and gives the sections a raw pointer. Replacing the list and
    // handing on the new pointer must stay together, with no use of the sections in between.
    m_dates = std::move(dates);
    for (HomeReminderSection* section : m_reminders) {
        section->SetDates(m_dates.get());
        section->DropCaches();
    }
    Refresh(false);
}

void CHomeWnd::AddSection(std::unique_ptr<HomeSection> section)
{
    if (!section)
        return;
    m_sections.push_back(std::move(section));
    // The section is not prepared here. Refresh clears m_prepared, so the next prepareData reaches
    // it along with the others.
    Refresh(false);
}

// ---- Look ----

void CHomeWnd::SetBackgroundColor(COLORREF colour)
{
    int flag = 0;
    // Reads the current flag so that setting the colour leaves it as it was.
    GetBkColor(&flag, nullptr);
    SetBkColor(flag, colour);
    m_backgroundType = 0;
    m_background.switchOff();
    Refresh(false);
}

void CHomeWnd::SetBackgroundPicture(const QString& path, int display, int transparency)
{
    m_background.set(path, display, transparency);
    // Type 1 is provisional: the picture is prepared later in RunStage, which goes back to type 0
    // if that fails.
    m_backgroundType = 1;
    m_stages.BackgroundChanged();
    Refresh(false);
}

QFont CHomeWnd::SetPageFont(const QFont& font)
{
    // This is the font in effect, not the stored one. Passing the returned default back to
    // SetPageFont therefore stores it as an explicit page font.
    const QFont previous = GetDefaultFont();
    m_pageFont = font;
    Refresh(false);
    return previous;
}

QFont CHomeWnd::GetDefaultFont() const
{
    return m_pageFont ? *m_pageFont : CScrollWndExBtn::GetDefaultFont();
}

// ---- Reloading ----

void CHomeWnd::Refresh(bool reload)
{
    if (reload) {
        for (auto& section : m_sections)
            section->DropFigures();
    }
    m_stages.Refresh(reload);
    // The prompt settings are read again before the next drawing.
    m_prepared = false;
    // Several refreshes before the slot runs share one slot, so a series of setters costs a single
    // reading.
    scheduleStage();
    update();
}

void CHomeWnd::ReloadAll()
{
    for (auto& section : m_sections)
        section->DropCaches();
    Refresh(false);
}

void CHomeWnd::ReloadWelcomePicture()
{
    m_welcome.reset();
    m_welcomeTried = false;
    Refresh(false);
}

std::optional<HomeLink> CHomeWnd::linkOf(unsigned id) const
{
    const auto it = m_links.find(id);
    if (it == m_links.end())
        return std::nullopt;
    return it->second.link;
}

void CHomeWnd::openLink(unsigned id)
{
    // linkOf returns a copy, so the handler may cause a new layout, which clears m_links, and
    // still use its link.
    const std::optional<HomeLink> link = linkOf(id);
    if (link && m_linkHandler)
        m_linkHandler(*link);
}

// ---- Stages ----

void CHomeWnd::scheduleStage()
{
    if (m_stagePending)
        return;
    m_stagePending = true;
    // With the window as context object, a slot still queued when the window is destroyed is
    // dropped.
    QTimer::singleShot(0, this, &CHomeWnd::RunStage);
}

void CHomeWnd::RunStage()
{
    // Cleared first, so that work done in this run can queue the following slot.
    m_stagePending = false;
    // Each call takes one step: it either reads the data and restarts the stages, or moves them on
    // by one. The update at the end leads to the drawing, which schedules the next call.
    if (!m_prepared) {
        prepareData();
        // A paint may have drawn the old data meanwhile.
        m_stages.Refresh(false);
    } else if (!m_stages.Advance()) {
        return; // the page is complete
    }
    if (m_stages.LoadsFigures()) {
        for (auto& section : m_sections) {
            // Hidden sections cost no reading, and figures already held are not read twice.
            if (section->IsShown(m_prompts) && !section->HasFigures())
                section->LoadFigures();
        }
    }
    if (m_stages.DrawsBackground() && m_backgroundType == 1 && !m_stages.has(HomePageStages::BackgroundReady)) {
        // A picture that cannot be read leaves the plain colour.
        if (!m_background.prepare())
            m_backgroundType = 0;
        // Set whether or not the picture could be read, so a bad file is not tried again at every
        // stage.
        m_stages.SetFlag(HomePageStages::BackgroundReady);
    }
    update();
}

void CHomeWnd::prepareData()
{
    m_prompts = m_promptSource ? m_promptSource() : HomePromptSettings();
    // Taken once per preparation, so the header and the sections agree on the date even around
    // midnight.
    m_today = Clock::now().date();
    loadWelcomePicture();
    for (auto& section : m_sections) {
        if (section->IsShown(m_prompts))
            section->Prepare(m_prompts, m_today);
    }
    m_prepared = true;
}

void CHomeWnd::loadWelcomePicture()
{
    if (m_welcomeTried)
        return;
    // Set before loading, so a missing or unreadable file is tried once and not at each refresh.
    m_welcomeTried = true;
    auto picture = std::make_unique<CPictureEx>();
    if (m_welcomePath.isEmpty() || !picture->LoadFromFile(m_welcomePath))
        return;
    // Stored only after a successful load: a non-null m_welcome means there is a picture to
    // measure and draw.
    m_welcome = std::move(picture);
    if (m_welcome->IsAnimatedGIF()) {
        connect(m_welcome.get(), &CPictureEx::frameChanged, this, &CHomeWnd::onPictureFrame);
        m_welcome->StartAnimation();
    }
}

// Only shown sections count, so a hidden one cannot hold the page back; with none shown the answer
// is true.
bool CHomeWnd::figuresReady() const
{
    for (const auto& section : m_sections) {
        if (section->IsShown(m_prompts) && !section->HasFigures())
            return false;
    }
    return true;
}

// ---- Layout ----

HomePageLayout CHomeWnd::buildLayout(int width) const
{
    const QFont font = GetDefaultFont();
    const QFontMetrics metrics(font);
    // The measuring function holds its own copy of the metrics because the layout outlives this
    // call in m_layout.
    HomePageLayout layout(width, {metrics.height(), GetFontAveCharWidth(font),
                                  [metrics](const QString& text) { return metrics.horizontalAdvance(text); }});
    HomeHeader header;
    // A paint can come before the first prepareData, when m_today is still invalid.
    header.today = m_today.isValid() ? m_today : Clock::now().date();
    header.picture = m_welcome ? m_welcome->GetSize() : QSize();
    header.showWelcome = m_prompts.value[HomePromptSettings::Welcome] != 0;
    header.welcomeWord = m_welcomeWord;
    // The bottom edge is passed down the page: each shown section starts from the one before and
    // returns its own, so hidden sections leave no gap.
    int bottom = header.Layout(layout);
    if (m_prepared) {
        for (const auto& section : m_sections) {
            if (section->IsShown(m_prompts))
                bottom = section->Layout(layout, bottom, m_prompts);
        }
    }
    layout.Finish(bottom);
    return layout;
}

void CHomeWnd::layOut()
{
    const int bodyHeight = bodyRect().height();
    // Measured with room for the vertical bar, then laid out again should the bar not be needed.
    SetScrollSizes(0, QSize(0, MeasureHeight), QSize(0, bodyHeight), QSize(0, qMax(1, bodyHeight / 10)));
    // Say the body is 783 wide with the bar and 800 without. If the content laid out at 783 fits,
    // the bar goes, the width becomes 800 and the second pass lays out for that. The limit of two
    // passes keeps a borderline height from switching the bar on and off forever.
    for (int pass = 0; pass < 2; ++pass) {
        const int width = bodyRect().width();
        m_layout = buildLayout(width);
        const int height = bodyRect().height();
        // The last size is a tenth of the body height but at least 1: a height of 600 gives 60, a
        // height of 7 gives 1.
        SetScrollSizes(0, QSize(0, m_layout.totalHeight()), QSize(0, height), QSize(0, qMax(1, height / 10)));
        if (bodyRect().width() == width)
            break;
    }
    m_stages.SetFlag(HomePageStages::LayoutSettled);

    RemoveAllButtons();
    m_links.clear();
    // Ids follow the order of the display list, so three links get 100, 101 and 102. They hold
    // only until the next layout, which is why buttons and map are rebuilt together.
    unsigned id = FirstLinkId;
    for (const HomeDisplayItem& item : m_layout.items()) {
        if (item.kind != HomeDisplayItem::Link)
            continue;
        const QRect r = item.rect.translated(0, -GetScrollOrigin().y());
        // Right and bottom are computed from the size because QRect::right() is one less: left 10
        // and width 50 give 60 here, not 59.
        AddButton(id, item.text, r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), ExButtonLink, true);
        m_links[id++] = item;
    }
}

void CHomeWnd::placeLinks()
{
    const int y = GetScrollOrigin().y();
    for (const auto& [id, item] : m_links) {
        // The stored rectangle stays in page coordinates, so repeated scrolling adds up no error
        // and the ids remain valid.
        const QRect r = item.rect.translated(0, -y);
        SetButtonRect(id, r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    }
}

// ---- Painting ----

void CHomeWnd::DrawContentLayers()
{
    if (!m_stages.IsComplete() || m_body.size() != bodyRect().size()) {
        m_stages.BeginPaint(bodyRect().size(), figuresReady());
        if (!m_stages.has(HomePageStages::LayoutSettled))
            layOut();
        drawBody(QRect());
        m_stages.SetFlag(HomePageStages::ContentDrawn);
        // A paint that came before the data was read also needs a slot, whatever the stage says.
        // The signal is sent only after a fresh drawing, not when a paint merely copies m_body.
        if (!m_prepared || m_stages.WantsNextStage())
            scheduleStage();
        else if (m_stages.IsComplete())
            emit pageComplete();
    }
    if (QImage* layer = GetMemDC(BodyLayer)) {
        QPainter painter(layer);
        painter.drawImage(0, 0, m_body);
    }
}

// A null clip draws the whole body. Otherwise the clip is in body coordinates, as it is set before
// the painter is shifted, and pixels outside it stay as they were.
void CHomeWnd::drawBody(const QRect& clip)
{
    const QSize size = bodyRect().size().expandedTo(QSize(1, 1));
    if (m_body.size() != size)
        m_body = LayerMemory::Image(size);
    const int scrollY = GetScrollOrigin().y();
    QPainter painter(&m_body);
    if (!clip.isNull())
        painter.setClipRect(clip);

    const bool full = m_stages.DrawsBackground();
    // The colour goes down even under a picture, which may be centred or translucent and let it
    // show.
    painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(GetBkColor()));
    if (full && m_backgroundType == 1 && m_background.isOn())
        m_background.paint(painter, size, scrollY);
    // Ready means that no picture is wanted or that it has been painted in this drawing; in
    // earlier stages a page with a picture shows the colour alone.
    if (m_backgroundType == 0 || (full && m_background.isOn()))
        m_stages.SetFlag(HomePageStages::BackgroundReady);

    // Items are drawn in page coordinates from here on: with a scroll origin of 300, an item at
    // 500 lands at 200 in the body.
    painter.translate(0, -scrollY);
    painter.setFont(GetDefaultFont());
    const QRect visible(0, scrollY, size.width(), size.height());
    for (const HomeDisplayItem& item : m_layout.items()) {
        // Items wholly out of view are skipped to save work; lines are exempt and simply cut off
        // at the image edge.
        if (item.kind != HomeDisplayItem::Line && !item.rect.intersects(visible))
            continue;
        switch (item.kind) {
        case HomeDisplayItem::TextRun: {
            painter.setPen(ToQColor(item.color));
            const TextAlign align = item.align == HomeDisplayItem::AlignRight    ? TextAlign::Right
                                    : item.align == HomeDisplayItem::AlignCenter ? TextAlign::Center
                                                                                 : TextAlign::Left;
            DrawMultiLineText(painter, item.text, item.rect.left(), item.rect.top(), item.rect.left() + item.rect.width(),
                              item.rect.top() + item.rect.height(), 0, align);
            break;
        }
        case HomeDisplayItem::Line:
            painter.setPen(Qt::black);
            // A rectangle at 40, 100 of size 600 by 1 gives a line from 40, 100 to 639, 100.
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        case HomeDisplayItem::Band:
            // The translucent bands come with the last stage, together with the picture.
            if (full)
                FillTransparentShape(painter, item.rect.left(), item.rect.top(), item.rect.left() + item.rect.width(),
                                     item.rect.top() + item.rect.height(), item.color,
                                     HomePageLayout::BandTransparency, ShapeRectangle);
            break;
        case HomeDisplayItem::Picture:
            drawPicture(painter, item.rect);
            break;
        case HomeDisplayItem::Link:
            break; // drawn as buttons on top
        }
    }
}

void CHomeWnd::drawPicture(QPainter& painter, const QRect& rect) const
{
    if (!m_welcome || rect.isEmpty())
        return;
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the given size, so the frame is reduced by 1 to stay
    // within the rectangle.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    const QRect inside = rect.adjusted(1, 1, -1, -1);
    const QSize own = m_welcome->GetSize();
    // A picture that fits keeps its size and is centred: 80 by 60 in 100 by 100 starts 10 from the
    // left and 20 from the top. If either side is too large, it is drawn into the whole inner
    // rectangle.
    if (own.width() <= inside.width() && own.height() <= inside.height()) {
        const QPoint at(inside.left() + (inside.width() - own.width()) / 2,
                        inside.top() + (inside.height() - own.height()) / 2);
        m_welcome->Draw(painter, 0, at.x(), at.y(), at.x() + own.width(), at.y() + own.height());
    } else {
        m_welcome->Draw(painter, 0, inside.left(), inside.top(), inside.left() + inside.width(),
                        inside.top() + inside.height());
    }
    painter.restore();
}

void CHomeWnd::onPictureFrame()
{
    // A whole drawing is on its way anyway; a picture out of view keeps animating undrawn.
    if (!m_stages.IsComplete())
        return;
    for (const HomeDisplayItem& item : m_layout.items()) {
        if (item.kind != HomeDisplayItem::Picture || item.pictureId != HomeHeader::WelcomePictureId)
            continue;
        const QRect onBody = item.rect.translated(0, -GetScrollOrigin().y());
        if (!onBody.intersects(QRect(QPoint(0, 0), m_body.size())))
            return;
        // Everything within the clip is drawn again, not just the picture, so a transparent frame
        // does not show remains of the last one.
        drawBody(onBody);
        update();
        return;
    }
}

// ---- Events ----

void CHomeWnd::OnVScroll(ScrollCode code, int pos)
{
    const int before = GetScrollOrigin().y();
    CScrollWndExBtn::OnVScroll(code, pos);
    // A scroll message at the end of the range moves nothing and needs no new drawing.
    if (GetScrollOrigin().y() == before)
        return;
    // The layout stays; only the content is drawn again at the new origin.
    m_stages.Scrolled();
    placeLinks();
}

void CHomeWnd::resizeEvent(QResizeEvent* event)
{
    CScrollWndExBtn::resizeEvent(event);
    m_stages.Resized();
    // The figures are kept, but the settings and the date are read again.
    Refresh(false);
}
