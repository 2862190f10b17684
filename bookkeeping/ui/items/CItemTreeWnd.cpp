/*
 * Draws an ItemTree as rows and turns mouse and keys into changes of that tree or into signals.
 * Expansion and the current node live in m_tree; layout derives row height, character width, type
 * column and scroll range, and painting and hit testing both rely on those numbers. After the
 * nodes or the font change, layout must run before the next scroll, hit test or paint, and Redraw
 * does that. Callers of AddNode, or of Tree() for changes, call Redraw themselves. Picks and
 * double-click change requests are queued, so they arrive after the input handler has returned.
 */
#include "CItemTreeWnd.h"

#include "foundation/ModalGuard.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/IconTable.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

const QString CItemTreeWnd::UnsetTypeText = QStringLiteral("[科目类型未设置]");

CItemTreeWnd::CItemTreeWnd(QWidget* parent)
    : CScrollWnd(parent)
{
    setObjectName(QStringLiteral("ItemTreeWnd"));
    setFocusPolicy(Qt::StrongFocus);
    SetBkColor(0, RGB(255, 255, 255));
}

CItemTreeWnd::~CItemTreeWnd() = default;

void CItemTreeWnd::SetEditMode(bool codeView, bool readOnly)
{
    m_codeView = codeView;
    m_readOnly = readOnly;
    Redraw();
}

void CItemTreeWnd::SetIcons(int leafIcon, int expandedIcon, int collapsedIcon)
{
    m_icons[0] = leafIcon;
    m_icons[1] = expandedIcon;
    m_icons[2] = collapsedIcon;
    update();
}

void CItemTreeWnd::SetSelectNotify(bool notify)
{
    m_selectNotify = notify;
}

QFont CItemTreeWnd::SetTreeFont(const QFont& font)
{
    const QFont previous = m_hasFont ? m_font : QFont();
    m_font = font;
    m_hasFont = true;
    Redraw();
    return previous;
}

bool CItemTreeWnd::AddNode(const QString& code, const QString& name, const QString& typeName)
{
    return m_tree.AddNode(code, name, typeName);
}

void CItemTreeWnd::DeleteAll()
{
    m_tree.DeleteAll();
    Redraw();
}

void CItemTreeWnd::Redraw()
{
    layout();
    update();
}

// Gives an even height with 5 or 6 pixels of air: a font height of 16 gives 22, and 15 gives 20.
// An even height makes m_rowHeight / 2 an exact middle for the connector lines.
int CItemTreeWnd::RowHeight() const
{
    const QFontMetrics metrics(m_hasFont ? m_font : GetDefaultFont());
    const int height = metrics.height();
    return height % 2 == 0 ? height + 6 : height + 5;
}

int CItemTreeWnd::textLeft(int level) const
{
    return Indent * level + 1 + IconSize + 4;
}

// Outside code view the untyped marker follows a leaf's name; in code view drawRow puts it in the
// type column instead. Nodes with children do not get it.
QString CItemTreeWnd::rowText(const ItemTreeNode* node) const
{
    if (m_codeView)
        return node->code + QLatin1Char(' ') + node->name;
    if (!node->hasChildren() && node->typeName.isEmpty())
        return node->name + QLatin1Char(' ') + UnsetTypeText;
    return node->name;
}

void CItemTreeWnd::layout()
{
    const QFontMetrics metrics(m_hasFont ? m_font : GetDefaultFont());
    m_rowHeight = RowHeight();
    m_charWidth = std::max(1, metrics.averageCharWidth());
    int width = 0;
    // The width is estimated from character counts over all nodes, while the height below counts
    // just the visible rows. At level 2, with a 4-character name and an m_charWidth of 7, a row
    // needs 19 * 2 + 16 + 5 + 5 * 7 = 94; a 4-character code adds 35, giving 129.
    for (const ItemTreeNode* node : m_tree.AllNodes()) {
        int row = Indent * node->level() + IconSize + 5 + (int(node->name.size()) + 1) * m_charWidth;
        if (m_codeView)
            row += (int(node->code.size()) + 1) * m_charWidth;
        width = std::max(width, row);
    }
    int total = width;
    // The type column starts 20 pixels right of the widest row and has room for 12 average
    // characters: a width of 129 puts it at 149 and makes the total 149 + 84 = 233.
    if (m_codeView) {
        m_typeColumnX = width + 20;
        total = m_typeColumnX + 12 * m_charWidth;
    }
    const int rows = int(m_tree.VisibleRows().size());
    SetScrollSizes(0, QSize(total, rows * m_rowHeight), QSize(0, 0), QSize(m_rowHeight, m_rowHeight));
}

void CItemTreeWnd::resizeEvent(QResizeEvent* event)
{
    CScrollWnd::resizeEvent(event);
    layout();
}

QRect CItemTreeWnd::RowRect(const ItemTreeNode* node) const
{
    const int row = m_tree.RowOf(node);
    if (row < 0)
        return {};
    const QRect body = bodyRect();
    return QRect(body.left(), body.top() + row * m_rowHeight - GetScrollOrigin().y(), body.width(), m_rowHeight);
}

QRect CItemTreeWnd::ExpandCell(const ItemTreeNode* node) const
{
    const QRect row = RowRect(node);
    if (row.isNull())
        return {};
    // This is in window coordinates, so the body's left edge is added, which drawRow leaves out.
    // At level 1, unscrolled, the icon starts 20 pixels into the body and the cell covers 1 to 19,
    // around the box centred on 11.
    const int iconLeft = bodyRect().left() + Indent * node->level() + 1 - GetScrollOrigin().x();
    return QRect(iconLeft - Indent, row.top(), Indent, row.height());
}

void CItemTreeWnd::DrawLayers()
{
    QImage* body = GetMemDC(BodyLayer);
    if (!body)
        return;
    QPainter painter(body);
    painter.setFont(m_hasFont ? m_font : GetDefaultFont());
    painter.fillRect(body->rect(), ToQColor(GetBkColor()));
    if (m_rowHeight <= 0)
        return;
    const QPoint origin = GetScrollOrigin();
    const QList<ItemTreeNode*> rows = m_tree.VisibleRows();
    // Starts at the first row that shows at all: a row height of 20 and an offset of 50 give row 2
    // at y = -10, its upper half cut off.
    for (int row = std::max(0, origin.y() / m_rowHeight); row < rows.size(); ++row) {
        const int y = row * m_rowHeight - origin.y();
        if (y >= body->height())
            break;
        drawRow(painter, rows[row], y, origin);
    }
}

void CItemTreeWnd::drawRow(QPainter& painter, const ItemTreeNode* node, int y, const QPoint& origin)
{
    const int level = node->level();
    const int middle = y + m_rowHeight / 2;
    QPen dotted(QColor(128, 128, 128));
    dotted.setStyle(Qt::CustomDashLine);
    dotted.setDashPattern({1, 1});
    painter.setPen(dotted);
    // Vertical lines of the ancestors that have a sibling below.
    int ancestorLevel = level - 1;
    for (const ItemTreeNode* up = node->parent; up; up = up->parent, --ancestorLevel) {
        if (m_tree.GetRelatedNode(ItemTree::NextSibling, up)) {
            // The same x at which the ancestor drew its own connector, so the pieces join into one
            // line: level 1, unscrolled, gives 19 + 1 - 9 = 11.
            const int x = Indent * ancestorLevel + 1 - Indent / 2 - origin.x();
            painter.drawLine(x, y, x, y + m_rowHeight);
        }
    }
    const int iconLeft = Indent * level + 1 - origin.x();
    const int lineX = iconLeft - Indent / 2;
    const bool followed = m_tree.GetRelatedNode(ItemTree::NextSibling, node) != nullptr;
    if (!node->hasChildren()) {
        painter.drawLine(lineX, y, lineX, followed ? y + m_rowHeight : middle);
        painter.drawLine(lineX, middle, iconLeft, middle);
    } else {
        // A lone root has nothing to connect to and gets no vertical line. The box is filled white
        // after the lines, so it covers the part that runs through it.
        if (node->parent || followed || m_tree.GetRelatedNode(ItemTree::PrevSibling, node))
            painter.drawLine(lineX, y, lineX, followed ? y + m_rowHeight : middle);
        painter.drawLine(lineX + 5, middle, iconLeft, middle);
        const QRect box(lineX - 4, middle - 4, 8, 8);
        painter.setPen(QColor(128, 128, 128));
        painter.fillRect(box, Qt::white);
        painter.drawRect(box);
        painter.setPen(Qt::black);
        painter.drawLine(box.left() + 2, middle, box.right() - 2, middle);
        if (!node->expanded)
            painter.drawLine(lineX, box.top() + 2, lineX, box.bottom() - 2);
    }
    const int icon = !node->hasChildren() ? m_icons[0] : node->expanded ? m_icons[1] : m_icons[2];
    LoadIconById(icon).paint(&painter, QRect(iconLeft, middle - IconSize / 2, IconSize, IconSize));

    const QString text = rowText(node);
    const int textX = iconLeft + IconSize + 4;
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    const bool untyped = !node->hasChildren() && node->typeName.isEmpty();
    if (node == m_tree.GetCurrentNode()) {
        const QRect mark(textX - 2, y + 1, textWidth + 4, m_rowHeight - 2);
        painter.fillRect(mark, ToQColor(CachedSystemColors().selection));
        QPen gold(QColor(245, 219, 149));
        gold.setStyle(Qt::CustomDashLine);
        gold.setDashPattern({1, 1});
        painter.setPen(gold);
        // With a one-pixel pen drawRect paints one pixel beyond the given width and height, so the
        // rectangle is shrunk to keep the frame on the filled mark.
        painter.drawRect(mark.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
    } else {
        painter.setPen(untyped ? QColor(Qt::red) : QColor(Qt::black));
    }
    painter.drawText(QRect(textX, y, textWidth + 2, m_rowHeight), Qt::AlignVCenter | Qt::TextSingleLine, text);
    if (m_codeView && !node->hasChildren()) {
        painter.setPen(untyped ? QColor(Qt::red) : QColor(Qt::black));
        painter.drawText(QRect(m_typeColumnX - origin.x(), y, 12 * m_charWidth, m_rowHeight),
                         Qt::AlignVCenter | Qt::TextSingleLine, untyped ? UnsetTypeText : node->typeName);
    }
}

ItemTreeNode* CItemTreeWnd::nodeAt(const QPoint& point) const
{
    const QRect body = bodyRect();
    if (!body.contains(point) || m_rowHeight <= 0)
        return nullptr;
    const int row = (point.y() - body.top() + GetScrollOrigin().y()) / m_rowHeight;
    const QList<ItemTreeNode*> rows = m_tree.VisibleRows();
    return row < rows.size() ? rows[row] : nullptr;
}

// The texts are captured by value, because the node they come from may be gone when the queued
// call runs. If this window is destroyed first, Qt drops the call.
void CItemTreeWnd::postPick(const QString& code, const QString& name)
{
    // The pick arrives after the click is done, as the dialog it reaches may show itself.
    QMetaObject::invokeMethod(this, [this, code, name] { emit itemPicked(code, name); }, Qt::QueuedConnection);
}

void CItemTreeWnd::leftPress(const QPoint& point)
{
    ItemTreeNode* node = nodeAt(point);
    if (!node)
        return;
    if (node->hasChildren() && ExpandCell(node).contains(point)) {
        m_tree.ToggleNode(node);
        Redraw();
        return;
    }
    m_tree.SetCurrentNode(node);
    update();
    if (m_selectNotify && !node->hasChildren())
        postPick(node->code, node->name);
}

void CItemTreeWnd::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!bodyRect().contains(point)) {
        CScrollWnd::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // A right press acts like a left one, so a row hit outside its expand cell is current before
    // the release opens the menu. Below the last row it changes nothing, and the menu serves the
    // node that was already current.
    if (event->button() == Qt::LeftButton)
        leftPress(point);
    else if (event->button() == Qt::RightButton && !m_readOnly && m_tree.GetCurrentNode())
        leftPress(point);
}

void CItemTreeWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    ItemTreeNode* node = event->button() == Qt::LeftButton ? nodeAt(event->position().toPoint()) : nullptr;
    if (!node) {
        CScrollWnd::mouseDoubleClickEvent(event);
        return;
    }
    if (node->hasChildren()) {
        m_tree.ExpandNode(node, node->expanded ? ItemTree::Collapse : ItemTree::ExpandDeep);
        // Collapsing may have hidden the current node, which then has a negative row; the
        // collapsed node takes over, so that keys go on from a row that is shown.
        if (!node->expanded && m_tree.GetCurrentNode() && m_tree.RowOf(m_tree.GetCurrentNode()) < 0)
            m_tree.SetCurrentNode(node);
        Redraw();
    } else if (!m_readOnly) {
        QMetaObject::invokeMethod(this, [this] { emit changeRequested(); }, Qt::QueuedConnection);
    }
}

QMenu* CItemTreeWnd::ItemMenu()
{
    if (!m_menu) {
        m_menu = new QMenu(this);
        const auto add = [this](const QString& text, int id) {
            QAction* action = m_menu->addAction(text);
            action->setData(id);
        };
        add(QStringLiteral("新增科目(为所选科目的同级科目)(&A)"), AddSiblingCommand);
        add(QStringLiteral("新增科目(为所选科目的下级科目)(&C)"), AddChildCommand);
        m_menu->addSeparator();
        add(QStringLiteral("更改科目(&M)"), ChangeCommand);
        m_menu->addSeparator();
        add(QStringLiteral("删除科目(&D)"), DeleteCommand);
    }
    // The menu is built once, but these states are refreshed on every call. Separators carry no
    // data, which toInt reads as 0, an id that no command has.
    const ItemTree::MenuState state = m_tree.GetMenuState(m_codeView);
    for (QAction* action : m_menu->actions()) {
        if (action->data().toInt() == AddSiblingCommand)
            action->setEnabled(state.addSibling);
        else if (action->data().toInt() == DeleteCommand)
            action->setEnabled(state.remove);
    }
    return m_menu;
}

void CItemTreeWnd::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::RightButton || m_readOnly || !m_tree.GetCurrentNode() || !bodyRect().contains(point)) {
        CScrollWnd::mouseReleaseEvent(event);
        return;
    }
    QAction* chosen = nullptr;
    {
        // The guard's scope ends before a signal is emitted, so a slot that opens a dialog runs
        // outside it.
        const ModalGuard loop(ItemMenu());
        chosen = ItemMenu()->exec(mapToGlobal(point));
    }
    if (!chosen)
        return;
    switch (chosen->data().toInt()) {
    case AddChildCommand: emit addChildRequested(); break;
    case AddSiblingCommand: emit addSiblingRequested(); break;
    case ChangeCommand: emit changeRequested(); break;
    case DeleteCommand: emit deleteRequested(); break;
    default: break;
    }
}

void CItemTreeWnd::scrollToRow(int row, bool alignTop)
{
    if (row < 0 || m_rowHeight <= 0)
        return;
    const QRect view = bodyView();
    const int top = row * m_rowHeight;
    // QRect::bottom() is top + height - 1, hence the + 1. With rows of 20 and a view of 0 to 99,
    // row 4 (80 to 99) fits and nothing moves; row 5 scrolls to 100 when aligned at the top, or to
    // 100 + 20 - 100 = 20 at the bottom.
    if (top >= view.top() && top + m_rowHeight <= view.bottom() + 1)
        return;
    ScrollTo(2, alignTop ? top : top + m_rowHeight - view.height());
}

int CItemTreeWnd::EnsureVisible(bool alignTop)
{
    // The order matters: revealing can add rows, layout then updates the scroll range, and after
    // that the row can be looked up and scrolled to.
    m_tree.RevealCurrent();
    layout();
    const int row = m_tree.RowOf(m_tree.GetCurrentNode());
    scrollToRow(row, alignTop);
    update();
    return row;
}

void CItemTreeWnd::keyPressEvent(QKeyEvent* event)
{
    // Esc reports a cancelled pick and, matching no tree key below, still goes on to the base
    // class.
    if (event->key() == Qt::Key_Escape && m_selectNotify)
        postPick(QString(), QString());
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    std::optional<ItemTree::Key> key;
    switch (event->key()) {
    case Qt::Key_Up: key = ItemTree::Key::Up; break;
    case Qt::Key_Down: key = ItemTree::Key::Down; break;
    case Qt::Key_PageUp: key = ItemTree::Key::PageUp; break;
    case Qt::Key_PageDown: key = ItemTree::Key::PageDown; break;
    case Qt::Key_Left: key = ItemTree::Key::Left; break;
    case Qt::Key_Right: key = ItemTree::Key::Right; break;
    default: break;
    }
    if (!key) {
        CScrollWnd::keyPressEvent(event);
        return;
    }
    event->accept();
    const int pageRows = m_rowHeight > 0 ? bodyRect().height() / m_rowHeight : 1;
    // The tree itself moves the current node. A negative align asks for its row at the top, a
    // positive one at the bottom, and 0 leaves the scroll position alone. A key that moves nothing
    // stays accepted.
    const ItemTree::Move move = m_tree.HandleKey(*key, shift, pageRows);
    if (!move.moved)
        return;
    layout();
    if (move.align != 0)
        scrollToRow(m_tree.RowOf(m_tree.GetCurrentNode()), move.align < 0);
    update();
}
