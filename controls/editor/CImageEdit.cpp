/*
 * Edits wrapped text by joining three parts: EditBuffer holds text, caret, selection and undo,
 * TextLayout breaks the text into lines, and TextEditPainter draws them into the layers of the
 * scroll window. The setters mostly store values and ask for a repaint; ensureLayout later brings
 * font, lines, scroll sizes and caret point up to date, so the input handlers and DrawLayers call
 * it before they use the layout. Edits go to the buffer and end in afterEdit, caret moves end in
 * afterMove. m_caretPoint, in content coordinates, must follow each change of the buffer's caret.
 */
#include "CImageEdit.h"

#include "ClipboardText.h"
#include "TextEditPainter.h"
#include "controls/bars/MenuEx.h"
#include "TextUnits.h"
#include "foundation/ModalGuard.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/FontMeasure.h"
#include "foundation/paint/QtColor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int BlinkInterval = 100; // ms; the caret shows for half of every ten ticks

// False for an empty text and for one holding a control character, so Escape (0x1B) or Tab (0x09)
// is not inserted as text.
bool isTypedText(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return !text.isEmpty();
}
} // namespace

CImageEdit::CImageEdit(QWidget* parent)
    : CScrollWnd(parent), m_blinkTimer(new QTimer(this)), m_face(ConstText::FontSong)
{
    // Without this attribute Qt sends the widget no input method events.
    setAttribute(Qt::WA_InputMethodEnabled);
    // Moves must arrive with no button held too, as mouseMoveEvent picks the cursor shape by
    // position.
    setMouseTracking(true);
    setCursor(Qt::IBeamCursor);
    m_blinkTimer->setInterval(BlinkInterval);
    // The timer is connected here but runs only between focusInEvent and focusOutEvent.
    connect(m_blinkTimer, &QTimer::timeout, this, &CImageEdit::onBlink);
}

CImageEdit::~CImageEdit() = default;

void CImageEdit::SetText(const QString& text)
{
    m_buffer.setText(text);
    // The old lines describe text that is gone, so they are dropped before anything can ask them
    // for a position.
    m_layout.clear();
    m_caretPoint = QPoint();
    ScrollTo(int(ScrollBar::Vertical), 0);
    update();
}

// Marks the font stale only when something that affects measuring differs. A new colour alone
// costs a repaint, not a new measurement.
void CImageEdit::SetTextFont(const QString& face, int height, COLORREF colour, int weight, bool italic,
                             bool underline, bool strikeOut)
{
    const bool bold = weight > 0;
    if (face != m_face || height != m_fontHeight || bold != m_bold || italic != m_italic
        || underline != m_underline || strikeOut != m_strikeOut) {
        m_face = face;
        m_fontHeight = height;
        m_bold = bold;
        m_italic = italic;
        m_underline = underline;
        m_strikeOut = strikeOut;
        m_fontStale = true;
    }
    m_textColour = colour;
    update();
}

void CImageEdit::SetFirstLineIndent(int columns)
{
    m_layout.setFirstLineIndent(columns);
    update();
}

void CImageEdit::SetBkColor(COLORREF colour)
{
    m_backColour = colour;
    m_picture.switchOff();
    update();
}

void CImageEdit::SetBkPicture(const QString& path, int placement, int transparency)
{
    m_picture.set(path, placement, transparency);
    update();
}

// Values of 0 or less are ignored, so a band once set can change its height but not go away. The
// base learns the new height in the next ensureLayout, which sees that it differs from
// m_appliedHeader.
void CImageEdit::SetHeaderHeight(int height)
{
    if (height <= 0 || height == m_headerHeight)
        return;
    m_headerHeight = height;
    m_layout.clear();
    update();
}

void CImageEdit::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    update();
}

void CImageEdit::SetLimitText(int limit)
{
    m_buffer.setLimit(limit);
}

// Lays out first, so the answer fits the present width even before the first paint.
int CImageEdit::GetColumnsPerLine()
{
    ensureLayout();
    return m_layout.columnsPerLine();
}

void CImageEdit::Redraw()
{
    m_fontStale = true;
    m_layout.clear();
    m_picture.reload();
    update();
}

void CImageEdit::DrawHeader(QPainter&, const QRect&) {}

// Rebuilds the font and the layout's metrics from the stored settings, but only after a setter or
// Redraw has marked them stale.
void CImageEdit::ensureFont()
{
    if (!m_fontStale)
        return;
    m_fontStale = false;
    m_font = QFont();
    m_font.setFamilies({MapFontFace(m_face), MapFontFace(ConstText::FontSong)});
    m_font.setPixelSize(qMax(1, m_fontHeight));
    m_font.setBold(m_bold);
    m_font.setItalic(m_italic);
    m_font.setUnderline(m_underline);
    m_font.setStrikeOut(m_strikeOut);
    // Measuring needs a painter but no widget surface; a single pixel is enough.
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    const QSize average = GetAverageCharSize(&painter, &m_font);
    // An average character of 6 by 12 gives the metrics 6, 24 and 36. The first is kept at 1 or
    // more even for a font that measures as zero wide.
    m_layout.setMetrics({qMax(1, average.width()), 2 * average.height(), 3 * average.height()});
}

// Font, header, lines, scroll sizes and caret point are refreshed in this order, because each step
// uses the results of the ones before it.
void CImageEdit::ensureLayout()
{
    ensureFont();
    // The header first, so that the body the text is laid out for is the real one.
    if (m_appliedHeader != m_headerHeight)
        applyScrollSizes();
    m_layout.setWidth(bodyRect().width());
    // The buffer gives the earliest position changed since the last pass. It is cleared right
    // after, so that the next pass does not count the same edit again.
    m_layout.layout(m_buffer.text(), m_buffer.changedFrom());
    m_buffer.clearChanged();
    // This may show or hide the scroll bar and so change the body width that is compared next.
    applyScrollSizes();
    // Done at most once and not in a loop, so a text that fits only without the bar cannot switch
    // it on and off forever.
    if (bodyRect().width() != m_layout.width()) {
        // The bar came or went: the lines are laid out once more for the new width.
        m_layout.setWidth(bodyRect().width());
        m_layout.layout(m_buffer.text());
        applyScrollSizes();
    }
    const int lineHeight = m_layout.metrics().lineHeight;
    m_caretPoint = m_layout.caretPoint(m_buffer.text(), m_buffer.caret(), m_caretPoint.y() / lineHeight);
}

// Runs with every ensureLayout, so it returns early when header, total size and line height are
// what the base already has. The body height is not compared; resizeEvent covers that by resetting
// m_appliedHeader.
void CImageEdit::applyScrollSizes()
{
    const QSize total(bodyRect().width(), m_layout.contentHeight());
    const int lineHeight = m_layout.metrics().lineHeight;
    if (m_appliedHeader == m_headerHeight && total == m_appliedTotal && lineHeight == m_appliedLineHeight)
        return;
    const int pageHeight = bodyRect().height();
    SetScrollSizes(m_headerHeight, total, QSize(0, pageHeight), QSize(0, lineHeight));
    // A new header height changes the body: the page step follows it.
    if (bodyRect().height() != pageHeight)
        SetScrollSizes(m_headerHeight, total, QSize(0, bodyRect().height()), QSize(0, lineHeight));
    m_appliedHeader = m_headerHeight;
    m_appliedTotal = total;
    m_appliedLineHeight = lineHeight;
}

// A refused edit still refreshes everything, because the buffer removes the selection before it
// checks the length limit, so the text may have changed anyway.
void CImageEdit::afterEdit(bool refused)
{
    if (refused)
        QApplication::beep();
    ensureLayout();
    m_caretPoint = m_layout.caretPoint(m_buffer.text(), m_buffer.caret());
    afterMove();
}

// m_caretPoint must already be set: the view is scrolled to it.
void CImageEdit::afterMove()
{
    keepCaretInView();
    restartBlink();
    update();
}

// Moves by text position; moveToPoint does the same by a point in the content. Both need a current
// layout, which their callers ensure.
void CImageEdit::moveTo(qsizetype pos, bool extend)
{
    m_buffer.moveCaret(pos, extend ? EditBuffer::Selecting::Extend : EditBuffer::Selecting::Collapse);
    m_caretPoint = m_layout.caretPoint(m_buffer.text(), m_buffer.caret());
    afterMove();
}

void CImageEdit::moveToPoint(QPoint point, bool extend)
{
    QPoint snapped;
    const qsizetype pos = m_layout.positionAt(m_buffer.text(), point, &snapped);
    m_buffer.moveCaret(pos, extend ? EditBuffer::Selecting::Extend : EditBuffer::Selecting::Collapse);
    // The caret goes where positionAt snapped the point. With no lines there is nothing to snap
    // to, and the place of position 0 is used.
    m_caretPoint = m_layout.lineCount() > 0 ? snapped : m_layout.caretPoint(m_buffer.text(), 0);
    afterMove();
}

QPoint CImageEdit::contentPoint(QPoint widgetPoint) const
{
    const QRect body = bodyRect();
    QPoint point(widgetPoint.x() - body.left() - m_layout.leftMargin(),
                 widgetPoint.y() - body.top() + scrollPosition());
    // Below the last line: the end of the text.
    if (m_layout.lineCount() > 0 && point.y() >= m_layout.contentHeight())
        point = QPoint(m_layout.metrics().columnWidth * m_layout.columnsPerLine() + m_layout.leftMargin(),
                       m_layout.contentHeight() - 1);
    return point;
}

// Scrolls no further than needed to show the caret's whole line. With lines of 24 in a body of 240
// at scroll 0, a caret at y 240 ends at 264, so the view moves to 24.
void CImageEdit::keepCaretInView()
{
    const int lineHeight = m_layout.metrics().lineHeight;
    const int bodyHeight = bodyRect().height();
    const int y = m_caretPoint.y();
    if (y < scrollPosition())
        ScrollTo(int(ScrollBar::Vertical), y);
    else if (y + lineHeight > scrollPosition() + bodyHeight)
        ScrollTo(int(ScrollBar::Vertical), y + lineHeight - bodyHeight);
}

void CImageEdit::restartBlink()
{
    // 5 is the first tick of the visible half, so the caret stays in sight while it moves or text
    // is typed.
    m_blink = hasFocus() ? 5 : 0;
}

// The counter runs from 0 to 9, one round a second: the caret is hidden at 0 to 4 and shown at 5
// to 9. Only ticks 0 and 5 change the picture and repaint. A read-only editor shows no caret and
// skips it all.
void CImageEdit::onBlink()
{
    if (m_readOnly)
        return;
    m_blink = (m_blink + 1) % 10;
    if (m_blink == 0 || m_blink == 5)
        update();
}

void CImageEdit::DrawLayers()
{
    // Comes before the layers and rectangles are asked for, since applying the scroll sizes can
    // change header and body.
    ensureLayout();
    if (QImage* header = GetMemDC(HeaderLayer); header && headerRect().height() > 0) {
        QPainter painter(header);
        // The header layer has its own origin, so the band starts at (0, 0). The clip keeps a
        // derived class from painting outside it.
        const QRect band(QPoint(0, 0), headerRect().size());
        painter.setClipRect(band);
        DrawHeader(painter, band);
    }
    QImage* layer = GetMemDC(BodyLayer);
    if (!layer)
        return;
    m_picture.prepare();
    QPainter painter(layer);
    const QSize body = bodyRect().size();
    painter.setClipRect(QRect(QPoint(0, 0), body));
    const TextEditPainter textPainter(m_layout, m_buffer.text());
    const TextEditLook look{m_font, m_textColour, m_backColour, m_picture.isOn() ? &m_picture : nullptr};
    textPainter.paintBody(painter, body, scrollPosition(), m_buffer.selection(), look);
    if (hasFocus() && !m_readOnly && m_blink >= 5)
        textPainter.paintCaret(painter, m_caretPoint, scrollPosition(), m_textColour);
    if (!m_preedit.isEmpty()) {
        // Text the input method is still composing, shown at the caret until it is committed.
        const QRect caret = textPainter.caretRect(m_caretPoint, scrollPosition());
        // The composed text is not in the buffer; it lies over the text behind the caret and does
        // not push it along.
        QFont font = m_font;
        font.setUnderline(true);
        painter.setFont(font);
        QRect box = QFontMetrics(font).boundingRect(m_preedit).adjusted(-1, 0, 1, 0);
        // boundingRect is relative to the baseline, so the box is moved to put its top left corner
        // at the caret.
        box.moveTopLeft(QPoint(caret.left(), caret.top()));
        painter.fillRect(box, Qt::white);
        painter.setPen(ToQColor(m_textColour));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, m_preedit);
    }
}

void CImageEdit::resizeEvent(QResizeEvent* event)
{
    CScrollWnd::resizeEvent(event);
    m_layout.clear();
    // No header height is negative, so -1 gets applyScrollSizes past its early return, and the
    // page step follows the new body height.
    m_appliedHeader = -1;
    update();
}

// Takes the key whenever Ctrl is held, so Ctrl with an arrow does not move the caret and Ctrl with
// a letter types nothing. Read-only is checked in ExecuteCommand.
bool CImageEdit::handleControlKey(QKeyEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_A: ExecuteCommand(CmdSelectAll); break;
    case Qt::Key_D: ExecuteCommand(CmdDelete); break;
    case Qt::Key_Z: ExecuteCommand(CmdUndo); break;
    case Qt::Key_Y: ExecuteCommand(CmdRedo); break;
    case Qt::Key_X: ExecuteCommand(CmdCut); break;
    case Qt::Key_C: ExecuteCommand(CmdCopy); break;
    case Qt::Key_V: ExecuteCommand(CmdPaste); break;
    default: break; // every other Ctrl key is taken without effect
    }
    return true;
}

// Returns true when the key is used up, even if nothing moved, as with Up on the first line. In a
// read-only editor the deleting keys and Enter return false and end up in the base class.
bool CImageEdit::handleEditKey(QKeyEvent* event)
{
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const QString& text = m_buffer.text();
    const int lineHeight = m_layout.metrics().lineHeight;
    switch (event->key()) {
    case Qt::Key_Left: moveTo(TextUnits::PrevPos(text, m_buffer.caret()), extend); return true;
    case Qt::Key_Right: moveTo(TextUnits::NextPos(text, m_buffer.caret()), extend); return true;
    case Qt::Key_Up:
        if (m_caretPoint.y() >= lineHeight)
            moveToPoint(m_caretPoint - QPoint(0, lineHeight), extend);
        return true;
    case Qt::Key_Down:
        if (m_caretPoint.y() / lineHeight < m_layout.lineCount() - 1)
            moveToPoint(m_caretPoint + QPoint(0, lineHeight), extend);
        return true;
    case Qt::Key_Home: moveToPoint(QPoint(0, m_caretPoint.y()), extend); return true;
    case Qt::Key_End:
        // Aims behind the last column at the same height, so the caret goes to the end of the
        // wrapped line, not of the paragraph.
        moveToPoint(QPoint(m_layout.metrics().columnWidth * m_layout.columnsPerLine(), m_caretPoint.y()), extend);
        return true;
    case Qt::Key_Delete:
        if (m_readOnly)
            return false;
        m_buffer.deleteForward();
        afterEdit(false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_readOnly)
            return false;
        // insertBreak returns false when the limit leaves no room, which makes afterEdit beep.
        afterEdit(!m_buffer.insertBreak());
        return true;
    case Qt::Key_Backspace:
        if (m_readOnly)
            return false;
        m_buffer.backspace();
        afterEdit(false);
        return true;
    default: return false;
    }
}

void CImageEdit::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys work from the caret point and the line count, which must match the present
    // text and width.
    ensureLayout();
    if (handleControlKey(event) || handleEditKey(event))
        return event->accept();
    // Tried after the control and edit keys. A read-only editor takes typed text without effect
    // instead of passing it on.
    if (isTypedText(event->text())) {
        if (!m_readOnly)
            afterEdit(!m_buffer.typeText(event->text()));
        return event->accept();
    }
    // Page Up and Page Down scroll, as in every scroll window.
    CScrollWnd::keyPressEvent(event);
}

void CImageEdit::inputMethodEvent(QInputMethodEvent* event)
{
    ensureLayout();
    // The empty commit that comes with mere composing is skipped: typeText would delete the
    // selection even for an empty text.
    if (!m_readOnly && !event->commitString().isEmpty())
        afterEdit(!m_buffer.typeText(event->commitString()));
    m_preedit = m_readOnly ? QString() : event->preeditString();
    update();
    event->accept();
}

QVariant CImageEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled: return !m_readOnly;
    case Qt::ImCursorRectangle: {
        const TextEditPainter textPainter(m_layout, m_buffer.text());
        // The caret rectangle is relative to the body, while Qt expects widget coordinates. This
        // method is const and lays nothing out, so it answers from the last layout.
        return textPainter.caretRect(m_caretPoint, scrollPosition()).translated(bodyRect().topLeft());
    }
    case Qt::ImFont: return m_font;
    case Qt::ImCursorPosition: return int(m_buffer.caret());
    case Qt::ImAnchorPosition:
        return int(m_buffer.selection().isEmpty() ? m_buffer.caret() : m_buffer.selection().anchor);
    case Qt::ImSurroundingText: return m_buffer.text();
    case Qt::ImCurrentSelection: return m_buffer.selectedText();
    case Qt::ImHints: return int(Qt::ImhMultiLine);
    default: return CScrollWnd::inputMethodQuery(query);
    }
}

// A left press in the body places the caret and begins a selection; other presses go to the base,
// which owns the scroll bar.
void CImageEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !bodyRect().contains(event->position().toPoint())) {
        setCursor(Qt::ArrowCursor);
        return CScrollWnd::mousePressEvent(event);
    }
    setFocus(Qt::MouseFocusReason);
    ensureLayout();
    moveToPoint(contentPoint(event->position().toPoint()), false);
    // From here on mouse moves extend the selection; the position just set becomes its anchor on
    // the first move.
    m_selecting = true;
}

void CImageEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // In the body a second press places the caret again; on a bar it scrolls again.
    if (event->button() == Qt::LeftButton && bodyRect().contains(event->position().toPoint()))
        return mousePressEvent(event);
    setCursor(Qt::ArrowCursor);
    CScrollWnd::mouseDoubleClickEvent(event);
}

void CImageEdit::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    setCursor(bodyRect().contains(pos) ? Qt::IBeamCursor : Qt::ArrowCursor);
    // Also while the pointer is outside the body: afterMove then scrolls the caret into view, so a
    // drag can select beyond the visible part.
    if (m_selecting) {
        ensureLayout();
        moveToPoint(contentPoint(pos), true);
    }
    // A dragged thumb moves on.
    CScrollWnd::mouseMoveEvent(event);
}

void CImageEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_selecting = false;
    CScrollWnd::mouseReleaseEvent(event);
}

void CImageEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // Only a mouse request is tied to a place; the menu key opens the menu wherever the pointer
    // is.
    if (event->reason() == QContextMenuEvent::Mouse && !bodyRect().contains(event->pos()))
        return;
    setFocus(Qt::PopupFocusReason);
    QMenu* menu = PrepareContextMenu();
    const ModalGuard loop(menu);
    menu->exec(event->globalPos());
}

void CImageEdit::focusInEvent(QFocusEvent* event)
{
    // One tick before the visible half: the caret appears 100 ms after the focus arrives.
    m_blink = 4;
    m_blinkTimer->start();
    update();
    CScrollWnd::focusInEvent(event);
}

void CImageEdit::focusOutEvent(QFocusEvent* event)
{
    m_blinkTimer->stop();
    m_blink = 0;
    update();
    CScrollWnd::focusOutEvent(event);
}

// The menu is built at the first call and kept; the enabled states and the styling are renewed at
// each call.
QMenu* CImageEdit::PrepareContextMenu()
{
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menuStyle = new CMenuEx(this);
        const struct { int id; const QString& word; const char* suffix; } entries[] = {
            {CmdUndo, ConstText::EditUndo, "(&Z)\t\tCtrl+Z"},      {CmdRedo, ConstText::EditRedo, "(&R)\t\tCtrl+Y"},
            {CmdCut, ConstText::EditCut, "(&X)\t\tCtrl+X"},        {CmdCopy, ConstText::EditCopy, "(&C)\t\tCtrl+C"},
            {CmdPaste, ConstText::EditPaste, "(&V)\t\tCtrl+V"},    {CmdDelete, ConstText::EditDelete, "(&D)\t\tCtrl+D"},
            {CmdSelectAll, ConstText::EditSelectAll, "(&A)\t\tCtrl+A"},
        };
        for (const auto& entry : entries) {
            QAction* action = m_menu->addAction(entry.word + QLatin1String(entry.suffix));
            // The id is read back below to enable or disable the entry.
            action->setData(entry.id);
            action->setObjectName(QString::number(entry.id));
            // A copy for the lambda, which outlives the loop and its array.
            const int id = entry.id;
            connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
            if (id == CmdRedo || id == CmdPaste || id == CmdDelete)
                m_menu->addSeparator();
        }
    }
    for (QAction* action : m_menu->actions())
        if (!action->isSeparator())
            action->setEnabled(IsCommandEnabled(action->data().toInt()));
    // Converted and coloured each time before it shows, as every context menu is.
    m_menuStyle->FreeItems();
    m_menuStyle->ConvertPopupMenu(m_menu);
    m_menuStyle->SetMenuBackground(m_menu, GetMenuBackColor(), GetMenuOtherColor());
    return m_menu;
}

// Copy and select all stay available in a read-only editor, as they change no text. Unknown
// commands are disabled.
bool CImageEdit::IsCommandEnabled(int command) const
{
    const bool selected = !m_buffer.selection().isEmpty();
    switch (command) {
    case CmdUndo: return m_buffer.canUndo() && !m_readOnly;
    case CmdRedo: return m_buffer.canRedo() && !m_readOnly;
    case CmdCut:
    case CmdDelete: return selected && !m_readOnly;
    case CmdCopy: return selected;
    case CmdPaste: {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        return !m_readOnly && data && data->hasText();
    }
    case CmdSelectAll: return !IsEmpty();
    default: return false;
    }
}

// Repeats the conditions of IsCommandEnabled where they matter, because the shortcut keys come
// here directly and not through the menu's disabled entries.
void CImageEdit::ExecuteCommand(int command)
{
    ensureLayout();
    switch (command) {
    case CmdUndo:
        if (!m_readOnly && m_buffer.undo())
            afterEdit(false);
        break;
    case CmdRedo:
        if (!m_readOnly && m_buffer.redo())
            afterEdit(false);
        break;
    case CmdCut:
        if (!m_readOnly && !m_buffer.selection().isEmpty()) {
            // Copied first, as cutting removes the selected text.
            copySelection();
            m_buffer.cutSelection();
            afterEdit(false);
        }
        break;
    case CmdCopy: copySelection(); break;
    case CmdPaste:
        if (!m_readOnly)
            pasteClipboard();
        break;
    case CmdDelete:
        if (!m_readOnly && !m_buffer.selection().isEmpty()) {
            m_buffer.cutSelection();
            afterEdit(false);
        }
        break;
    case CmdSelectAll:
        m_buffer.selectAll();
        // The buffer has already moved the caret to the end; going through moveTo would collapse
        // the selection again.
        m_caretPoint = m_layout.caretPoint(m_buffer.text(), m_buffer.caret());
        afterMove();
        break;
    default: break;
    }
}

// With no selection the clipboard keeps what it holds.
void CImageEdit::copySelection()
{
    if (!m_buffer.selection().isEmpty())
        QApplication::clipboard()->setText(TextForClipboard(m_buffer.selectedText()));
}

void CImageEdit::pasteClipboard()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    // A paste that would exceed the limit is refused as a whole and beeps.
    afterEdit(!m_buffer.paste(data->text()));
}
