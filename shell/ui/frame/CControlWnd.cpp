/*
 * Runs a pane of clickable items with up to two content windows, and gives panels their export and
 * printing steps. Painting lays out the item tree and keeps the result, which the mouse handlers
 * use to find the item under the pointer. A click ends in a paneCommand signal or in a queued
 * PaneItemMessage for OnPaneMessage and the paneItemClicked signal. The tree owns the items while
 * hover, press and last click point into it, so removals must be followed by ForgetRemovedItems.
 * Print narrows the page by the margins and leaves the rest to PrintContent.
 */
#include "CControlWnd.h"

#include "foundation/settings/SettingsBatch.h"

#include "controls/lists/CListWnd.h"
#include "shell/CMainFrameBase.h"
#include "shell/ExportRunner.h"
#include "shell/HistoryEntry.h"
#include "shell/PanelPrintLayout.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "shell/TaskPanePainter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

CControlWnd::CControlWnd()
{
    // Without tracking, Qt sends move events only while a button is down, and items could not
    // light up under a free pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_repeat.setInterval(100);
    // While a scroll button is held, each tick presses again at the pointer's present place.
    // Leaving the button only pauses the scrolling, as the timer runs on until the mouse is
    // released.
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        if (m_buttons.ScrollPressedInside())
            pressAt(mapFromGlobal(QCursor::pos()));
    });
}

CControlWnd::~CControlWnd()
{
    // The content windows are children of the pane's parent, not of the pane, so Qt would not
    // delete them along with it. The QPointer is null for a window that is already gone, and
    // deleting null does nothing.
    for (const QPointer<QWidget>& w : m_owned)
        delete w.data();
}

void CControlWnd::GetCaption(CaptionInfo*) {}

void CControlWnd::SaveState(HistoryEntry* entry)
{
    SaveCommonState(entry);
}

void CControlWnd::GetColors(COLORREF*, COLORREF*) const {}

QFont CControlWnd::ApplyFont(const QFont&)
{
    return QFont();
}

bool CControlWnd::ExportListToExcel(CListWnd* list, const QString& title)
{
    if (!list)
        return false;
    // The captions come from the virtual FillExportColumns, which writes none in this class, so a
    // derived panel decides what the caption row holds.
    return ExportRunner(this).ExportList(*list, title, [this, list](CExcelWrapper* sheet) {
        FillExportColumns(sheet, list);
    });
}

bool CControlWnd::ExportToWord(const QString& title, const QString& subtitle, const QString& text)
{
    return ExportRunner(this).ExportText(title, subtitle, text);
}

void CControlWnd::FillExportColumns(CExcelWrapper*, CListWnd*) {}

bool CControlWnd::Create(int left, int top, int right, int bottom, QWidget* parent)
{
    if (!parent)
        return false;
    setParent(parent);
    setObjectName(QString::number(PaneControlId));
    setGeometry(left, top, right - left, bottom - top);
    // Content windows set before the pane had a parent could not be placed under it then, so they
    // are moved now.
    for (const QPointer<QWidget>& w : m_owned) {
        if (w)
            w->setParent(parent);
    }
    show();
    return true;
}

void CControlWnd::SetPaneColors(COLORREF back, COLORREF border)
{
    if (m_back == back && m_border == border)
        return;
    m_back = back;
    m_border = border;
    update();
}

void CControlWnd::GetPaneColors(COLORREF* back, COLORREF* border) const
{
    if (back)
        *back = m_back;
    if (border)
        *border = m_border;
}

QFont CControlWnd::SetPaneFont(const QFont& font)
{
    ApplyFont(font);
    // Before a font has been set, the application font is reported as the previous one, as that is
    // what the pane was drawn with.
    const QFont previous = m_fontSet ? m_font : QApplication::font();
    m_font = font;
    m_fontSet = true;
    update();
    return previous;
}

void CControlWnd::SetCollapsed(bool collapsed)
{
    if (m_collapsed == collapsed)
        return;
    m_collapsed = collapsed;
    update();
}

CMainFrameBase* CControlWnd::GetMainFrame() const
{
    // The search starts at the parent, so a pane that has not been through Create finds no frame
    // and callers must expect null.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<CMainFrameBase*>(w))
            return frame;
    }
    return nullptr;
}

void CControlWnd::SaveCommonState(HistoryEntry* entry) const
{
    if (!entry)
        return;
    entry->command = m_currentCommand;
    entry->title = GetCommandTitle(m_currentCommand);
    // These are neutral values for a panel without a list position: scroll origin 0, 0 and
    // selection -2, which leaves the current row alone when the step is reopened.
    entry->x = entry->y = 0;
    entry->selection = -2;
    entry->clearLists();
}

void CControlWnd::SaveListPosition(const CListWnd* list, bool withSelection, int* x, int* y, int* row)
{
    // The row is set before the null check, so a missing list still yields -2, while x and y are
    // left untouched and need the caller's own initial values.
    if (row)
        *row = -2;
    if (!list)
        return;
    list->GetScrollOrigin(x, y);
    if (withSelection && row)
        *row = list->GetCurSel();
}

void CControlWnd::SetContentWindows(QWidget* first, QWidget* second)
{
    m_first = first;
    m_second = second;
    for (QWidget* w : {first, second}) {
        if (!w)
            continue;
        // A window handed in again is not listed twice. One replaced by a later call stays in
        // m_owned and is deleted with the pane, so callers must not assume it goes away at the
        // switch.
        if (std::find(m_owned.begin(), m_owned.end(), QPointer<QWidget>(w)) == m_owned.end())
            m_owned.emplace_back(w);
        if (parentWidget() && w->parentWidget() != parentWidget())
            w->setParent(parentWidget());
        // Qt hides a widget when its parent changes, so showing it has to come after setParent.
        w->show();
    }
}

void CControlWnd::SetSplit(bool stacked, int firstShare)
{
    m_stacked = stacked;
    m_firstShare = firstShare;
}

bool CControlWnd::MainContentHoldsFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    // Only the first window itself or a direct child of it counts; focus deeper inside gives
    // false.
    return focus && m_first && (focus == m_first || focus->parentWidget() == m_first);
}

void CControlWnd::FocusMainContent()
{
    if (m_first)
        m_first->setFocus(Qt::OtherFocusReason);
}

PaneItem* CControlWnd::AddItem(PaneItem* parent, int position, const QString& text, unsigned command, int iconId,
                               unsigned tooltipId, bool enabled)
{
    return m_tree.AddItem(parent, position, text, command, iconId, tooltipId, enabled);
}

void CControlWnd::RemoveItem(PaneItem* parent, int position)
{
    m_tree.RemoveItem(parent, position);
    ForgetRemovedItems();
}

void CControlWnd::ForgetRemovedItems()
{
    // The last layout may still point into the removed subtree.
    m_layout = PaneLayoutResult();
    // These pointers outlive a change of the tree, so each one whose item is gone is cleared
    // before a paint or click can use it.
    for (PaneItem** p : {&m_hovered, &m_pressed, &m_lastClicked}) {
        if (*p && !m_tree.ContainsItem(*p))
            *p = nullptr;
    }
    update();
}

void CControlWnd::CheckRadio(PaneItem* item)
{
    m_tree.CheckRadio(item);
    m_pressed = nullptr;
    repaint();
}

void CControlWnd::OnPaneMessage(const PaneItemMessage&) {}

PaneMetrics CControlWnd::metrics() const
{
    return TaskPaneMetrics(m_fontSet ? m_font : QApplication::font());
}

void CControlWnd::relayout()
{
    if (m_collapsed) {
        // A collapsed pane keeps an empty layout, so no item geometry from its open state remains.
        m_layout = PaneLayoutResult();
        return;
    }
    m_layout = LayoutPane(m_tree, rect(), m_scroll, unsigned(m_currentCommand), metrics());
    m_contentHeight = m_layout.contentHeight;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a pane 300 high has
    // bottom 299.
    m_buttons.SetScrollState(PaneScrollButtons(m_scroll, rect().bottom() + 1, m_contentHeight));
}

void CControlWnd::paintEvent(QPaintEvent*)
{
    // Laying out on every paint is what lets the other methods change the tree, font or scroll
    // offset and merely call update().
    relayout();
    QPainter painter(this);
    TaskPaneView view;
    view.client = rect();
    view.back = m_back;
    view.border = m_border;
    view.collapsed = m_collapsed;
    view.font = m_fontSet ? m_font : QApplication::font();
    view.layout = &m_layout;
    view.scroll = m_scroll;
    view.hovered = m_hovered;
    view.pressed = m_pressed;
    view.buttons = &m_buttons;
    PaintTaskPane(painter, view);
}

void CControlWnd::resizeEvent(QResizeEvent*)
{
    m_buttons.Layout(rect());
}

void CControlWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    PaneItem* hovered = m_collapsed ? nullptr : HitTestPane(m_layout, p, m_scroll);
    // MouseMove stands first because || would otherwise skip it whenever the hovered item changed,
    // and the buttons would miss the move.
    const bool changed = m_buttons.MouseMove(p) || hovered != m_hovered;
    m_hovered = hovered;
    setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (changed)
        update();
}

void CControlWnd::leaveEvent(QEvent*)
{
    if (m_buttons.MouseLeave())
        update();
}

void CControlWnd::pressAt(const QPoint& p)
{
    const int step = m_buttons.Press(p);
    // A step of 0 means there is nothing to scroll. The timer calls back into this method, so it
    // is started only when idle; starting it again would reset its interval.
    if (step != 0) {
        scrollBy(step);
        if (!m_repeat.isActive())
            m_repeat.start();
    }
}

void CControlWnd::scrollBy(int step)
{
    const int offset = ClampPaneScroll(m_scroll + step, rect().bottom() + 1, m_contentHeight);
    if (offset != m_scroll) {
        m_scroll = offset;
        // The layout is renewed at once rather than at the next paint, so that hit tests and the
        // scroll buttons already match the new offset.
        relayout();
    }
    update();
}

void CControlWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = m_hovered;
    pressAt(event->position().toPoint());
    update();
}

void CControlWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    // Qt sends a double click in place of the second press, so without this every other step of
    // fast clicking on a scroll button would be lost. Items need nothing here, as they act on the
    // release, which still follows.
    for (int id : {PaneButtons::ScrollUp, PaneButtons::ScrollDown}) {
        const PaneButton& b = m_buttons.button(id);
        if (b.visible && b.rect.contains(p))
            pressAt(p);
    }
}

void CControlWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The hovered item dates from an earlier mouse move, so it is checked against the tree before
    // use. One release may both toggle the item and act on it.
    if (m_hovered && m_tree.ContainsItem(m_hovered)) {
        PaneItem* item = m_hovered;
        const PaneRelease release = PaneReleaseAction(m_tree, *item, event->position().toPoint(), m_scroll);
        if (release.toggle) {
            item->expanded = !item->expanded;
            update();
        }
        if (release.act)
            clickItem(item);
    }
    m_repeat.stop();
    if (m_buttons.Release() == PaneButtons::Collapse)
        emit collapseToggleRequested();
    update();
}

void CControlWnd::clickItem(PaneItem* item)
{
    switch (item->type) {
    case PaneItem::CommandLink:
        // Only the low 16 bits are the command: 0x10301 is sent as 0x0301, which is 769.
        emit paneCommand(int(item->command & 0xFFFF));
        break;
    case PaneItem::ValueItem: {
        auto payload = [&](int which) -> QVariant {
            // The kinds field packs two kinds: the low 16 bits tell how value 1 is read, the high
            // 16 bits how value 2 is. A text kind yields the item's text, any other its number.
            const unsigned kind = which == 1 ? (item->kinds & 0xFFFF) : (item->kinds >> 16);
            if (kind == PaneItem::TextValue)
                return item->valueText(which);
            return which == 1 ? item->value1 : item->value2;
        };
        postPaneMessage(messageOf(item, payload(1), payload(2)));
        break;
    }
    case PaneItem::CheckItem:
        // The state flips before the message is built, so the receiver gets the new state, 1 for
        // checked and 0 for unchecked.
        item->checked = !item->checked;
        postPaneMessage(messageOf(item, int(item->checked), 0));
        repaint();
        break;
    case PaneItem::RadioItem:
        CheckRadio(item);
        postPaneMessage(messageOf(item, item->value1, 0));
        break;
    default:
        // Items of other types send nothing and do not become the last clicked one.
        return;
    }
    m_lastClicked = item;
}

PaneItemMessage CControlWnd::messageOf(const PaneItem* item, const QVariant& value1, const QVariant& value2) const
{
    PaneItemMessage message{item->command, value1, value2, 0, item->position};
    const PaneItem* top = item;
    // The climb ends at the top-level ancestor: an item at position 2 in the group at position 1
    // reports group 1, item 2. A top-level item reports its own position for both.
    while (const PaneItem* parent = m_tree.GetParentItem(top))
        top = parent;
    message.groupPosition = top->position;
    return message;
}

void CControlWnd::postPaneMessage(const PaneItemMessage& message)
{
    // The call is queued so that the receiver may rebuild or remove items only after the mouse
    // handler has finished with them. The message is captured by value and carries positions
    // instead of item pointers. With this pane as context, Qt drops the call if the pane is
    // deleted first.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            // A click on a link is one user action, as a command is.
            const SettingsBatch batch;
            OnPaneMessage(message);
            emit paneItemClicked(message);
        },
        Qt::QueuedConnection);
}

void CControlWnd::wheelEvent(QWheelEvent* event)
{
    if (!m_buttons.button(PaneButtons::ScrollUp).visible)
        return;
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    const int before = m_scroll;
    // Each wheel event scrolls one step whatever its size, so deltas of -120 and -240 move equally
    // far down.
    scrollBy(delta < 0 ? PaneGeometry::ScrollStep : -PaneGeometry::ScrollStep);
    if (before != m_scroll)
        update();
}

void CControlWnd::focusInEvent(QFocusEvent*)
{
    FocusMainContent();
}

// ---- Printing ----

namespace {
// Message 26001 is the program's own: a page without room would repeat forever.
void reportPrintResult(PanelPrintLayout::Result result)
{
    switch (result) {
    case PanelPrintLayout::Result::DocumentRefused:
        OwnMessageBoxId(129, 0, MB_ICONINFORMATION);
        break;
    case PanelPrintLayout::Result::PageRefused:
        OwnMessageBoxId(130, 0, MB_ICONINFORMATION);
        break;
    case PanelPrintLayout::Result::NoRoom:
        OwnMessageBoxId(26001, 0, MB_ICONINFORMATION);
        break;
    case PanelPrintLayout::Result::Printed:
        break;
    }
}
} // namespace

void CControlWnd::Print(PrintSurface* dc, int fromPage, int toPage, int marginLeft, int marginTop, int marginRight,
                        int marginBottom, std::vector<PrintColumn>* columns)
{
    if (!dc)
        return;
    // Millimetres become twips, 1440 to the inch, after 5 mm are taken off: a margin of 20 gives
    // 15 * 1440 / 25.4, cut to 850, and a margin of 5 leaves the edge where it is.
    auto twips = [](int millimetres) { return int((millimetres - 5) * 1440 / 25.4); };
    TwipRect page = dc->PageRect();
    page.left += twips(marginLeft);
    page.top += twips(marginTop);
    page.right -= twips(marginRight);
    page.bottom -= twips(marginBottom);
    const int previousFont = dc->FontHeight();
    // The surface belongs to the caller, so its font height is changed only for the content and
    // put back afterwards.
    dc->SetFontHeight(m_printUnit);
    PrintContent(dc, fromPage, toPage, page, columns);
    dc->SetFontHeight(previousFont);
}

void CControlWnd::PrintList(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                            const std::vector<PrintColumn>* columns, const QString& title, const CListWnd* list)
{
    if (!dc)
        return;
    static const std::vector<PrintColumn> none;
    PanelPrintLayout layout(*dc, m_printUnit);
    // The cell callback uses the list without a check; a null list gives 0 rows, so there is no
    // valid row to ask it for.
    const int rows = list ? list->GetItemCount() : 0;
    const PanelPrintLayout::CellText cell = [list](int row, int column) { return list->GetItemText(row, column); };
    // No printed cell loses characters: columns that do not fit are left out.
    const std::vector<PrintColumn> cols = layout.FitColumns(columns ? *columns : none, page.width(), rows, cell);
    // The header callback passes one area through the title, the sub-header and the table header
    // in that order, so what one changes in it reaches the next. It uses the fitted columns, which
    // keeps the captions in line with the cells.
    const auto result = layout.PrintTable(fromPage, toPage, page, cols, rows, cell, title,
                                          [&](TwipRect* area, int number, bool draw) {
                                              PrintHeader(dc, area, title, number, draw);
                                              PrintTableHeader(dc, area, &cols, list, draw);
                                          });
    reportPrintResult(result);
}

void CControlWnd::PrintText(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page, const QString& title,
                            const QString& text)
{
    if (!dc)
        return;
    PanelPrintLayout layout(*dc, m_printUnit);
    const auto result = layout.PrintText(fromPage, toPage, page, title, text,
                                         [&](TwipRect* area, int number, bool draw) {
                                             PrintHeader(dc, area, title, number, draw);
                                         });
    reportPrintResult(result);
}

void CControlWnd::PrintHeader(PrintSurface* dc, TwipRect* area, const QString& title, int page, bool draw)
{
    PrintTitle(dc, area, title, draw);
    PrintSubHeader(dc, area, page, draw);
}

void CControlWnd::PrintTableHeader(PrintSurface* dc, TwipRect* area, const std::vector<PrintColumn>* columns,
                                   const CListWnd*, bool draw)
{
    if (dc && area && columns)
        PanelPrintLayout(*dc, m_printUnit).TableHeader(area, *columns, draw);
}

void CControlWnd::PrintTitle(PrintSurface* dc, TwipRect* area, const QString& title, bool draw)
{
    if (dc && area)
        PanelPrintLayout(*dc, m_printUnit).Title(area, title, draw);
}

void CControlWnd::PrintTextBlock(PrintSurface* dc, TwipRect* area, const QString& text, int align, bool draw)
{
    if (dc && area)
        PanelPrintLayout(*dc, m_printUnit).TextBlock(area, text, align, draw);
}

int CControlWnd::ListPrintColumns(const CListWnd* list, std::vector<PrintColumn>* out)
{
    const int count = list ? list->GetColumnCount() : 0;
    if (!out)
        return count;
    // The old contents are replaced, so a null list leaves an empty vector. Calling with a null
    // out just asks for the count.
    out->assign(size_t(count), PrintColumn());
    const ListColumn* columns = list ? list->GetColumnArray() : nullptr;
    for (int i = 0; i < count && columns; ++i)
        (*out)[size_t(i)] = {columns[i].title, columns[i].width, columns[i].align, true};
    return count;
}
