/*
 * The closed face of a drop-down list: it draws the current text and a drop button, while the
 * popup holds the model with the rows and the selection. Calls that change rows go to that model
 * and then ask for a repaint and a new size. A choice made in the popup and one committed through
 * SetCurSel both end in relay, which emits selectionCommitted. Of its own the field keeps the face
 * colour and the pressed state of the button.
 */
#include "CComboEx.h"

#include "CComboPopupWnd.h"
#include "controls/base/Draw3dRect.h"
#include "controls/base/FieldPainting.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/SystemColors.h"

#include "foundation/paint/FontMeasure.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace {
// Room between the text and the drop button (the button has its own edge).
constexpr int TextMarginRight = 0;
} // namespace

CComboEx::CComboEx(QWidget* parent, FootButton button)
    : QWidget(parent),
      m_popup(new CComboPopupWnd(this, button == FootButton::Add)),
      m_faceColour(CachedSystemColors().controlFace)
{
    setObjectName(QStringLiteral("ComboEx"));
    setFocusPolicy(Qt::StrongFocus);
    setFont(DefaultGuiFont());
    m_popup->hide();
    connect(m_popup, &CComboPopupWnd::committed, this, &CComboEx::relay);
    // The signal carries this combo, so one receiver can serve several and tell them apart.
    connect(m_popup, &CComboPopupWnd::addRequested, this, [this] { emit addRequested(this); });
}

CComboEx::~CComboEx() = default;

ComboModel& CComboEx::model()
{
    return m_popup->Model();
}

const ComboModel& CComboEx::Model() const
{
    return m_popup->Model();
}

QSize CComboEx::sizeHint() const
{
    return QSize(120, fontMetrics().height() + 6);
}

// Wide enough for the longest row, not just the chosen one. Each call measures every row, so its
// cost grows with the list.
QSize CComboEx::minimumSizeHint() const
{
    int widest = 0;
    const QFontMetrics metrics(fontMetrics());
    for (int i = 0; i < GetCount(); ++i) {
        QString text;
        GetLBText(i, text);
        widest = qMax(widest, metrics.horizontalAdvance(text));
    }
    // width() minus the text width is what edges and button take. It comes to 6 + kButtonWidth at
    // whatever size the field has, so the hint does not depend on the current width.
    return QSize(widest + width() - TextRect().width() + TextMarginRight, fontMetrics().height() + 6);
}

QRect CComboEx::TextRect() const
{
    QRect text = rect().adjusted(1, 1, -1 - kButtonWidth - TextMarginRight, -1);
    // setLeft moves only the left edge and leaves the right one in place, so the text area narrows
    // instead of shifting under the button.
    text.setLeft(5);
    return text;
}

QString CComboEx::GetCurText() const
{
    return m_popup->GetCurText();
}

int CComboEx::AddString(const QString& text, const QString& text2)
{
    const int index = model().AddString(text, text2);
    update();
    updateGeometry(); // the widest text may have changed
    return index;
}

int CComboEx::InsertString(int index, const QString& text, const QString& text2)
{
    const int at = model().InsertString(index, text, text2);
    update();
    updateGeometry(); // the widest text may have changed
    return at;
}

int CComboEx::AddItem(const QString& text, quint32 data)
{
    const int index = model().AddItem(text, data);
    update();
    updateGeometry(); // the widest text may have changed
    return index;
}

int CComboEx::DeleteString(int index)
{
    const int left = model().DeleteString(index);
    update();
    updateGeometry(); // the widest text may have changed
    return left;
}

void CComboEx::ResetContent()
{
    model().ResetContent();
    update();
    updateGeometry(); // the widest text may have changed
}

int CComboEx::GetCount() const
{
    return Model().GetCount();
}

int CComboEx::GetCurSel() const
{
    return Model().Chosen();
}

// Committed closes the list and emits selectionCommitted just as a choice in the popup does, so
// code that calls this from a slot of that signal must expect to be entered again. Updated only
// repaints, and any other result leaves the field as it is.
void CComboEx::SetCurSel(int index)
{
    const auto result = model().SetCurSel(index);
    if (result == ComboModel::Selection::Committed) {
        m_popup->hide();
        relay(index);
    } else if (result == ComboModel::Selection::Updated) {
        update();
    }
}

// Data that no row carries leaves the selection as it was.
void CComboEx::SelectByData(quint32 data)
{
    const int row = Model().FindData(data);
    if (row >= 0)
        SetCurSel(row);
}

// The default applies only if no row is chosen after the search: with row 2 chosen and data that
// is not found, row 2 stays.
void CComboEx::SelectByDataOr(quint32 data, int defaultIndex)
{
    SelectByData(data);
    if (GetCurSel() < 0)
        SetCurSel(defaultIndex);
}

bool CComboEx::GetLBText(int index, QString& out) const
{
    return Model().GetLBText(index, out);
}

bool CComboEx::GetCurSelText(QString& out) const
{
    return Model().GetLBText(Model().Chosen(), out);
}

void CComboEx::SetItemData(int index, quint32 data)
{
    model().SetItemData(index, data);
}

bool CComboEx::GetItemData(int index, quint32* out) const
{
    return Model().GetItemData(index, out);
}

bool CComboEx::GetCurSelData(quint32* out) const
{
    return Model().GetItemData(Model().Chosen(), out);
}

// The back colour goes to the popup's list, the drop button and the edge of a disabled field; the
// field's own background comes from the palette.
void CComboEx::SetColors(COLORREF back, COLORREF button)
{
    m_faceColour = back;
    m_popup->SetListColour(back);
    m_popup->SetButtonColour(button);
    update();
}

bool CComboEx::IsDroppedDown() const
{
    return m_popup->isVisible();
}

void CComboEx::DropDown()
{
    // The popup is placed by the field's rectangle in screen coordinates, so it has to be mapped
    // anew at each opening.
    m_popup->Open(QRect(mapToGlobal(QPoint(0, 0)), size()));
    update();
}

// update() only queues the repaint, so the field shows whatever selection the slots leave behind.
void CComboEx::relay(int index)
{
    emit selectionCommitted(index);
    update();
}

void CComboEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool enabled = isEnabled();
    const bool focused = hasFocus();
    const QRect face = rect();
    // The Active group is named outright, so the highlight does not change with the window's
    // activation.
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    painter.fillRect(face, focused ? highlight : palette().color(QPalette::Base));
    Draw3dRect(painter, face, 0x808080, enabled ? 0xFFFFFF : m_faceColour);

    const QRect inner = face.adjusted(1, 1, -1, -1);
    const QRect text = TextRect();
    QColor textColour = focused ? QColor(Qt::white) : QColor(Qt::black);
    // This comes after the focus choice and overrides it: disabled text is never drawn white for
    // focus.
    if (!enabled)
        textColour = palette().color(QPalette::Disabled, QPalette::Text);
    painter.setPen(textColour);
    painter.drawText(text, Qt::AlignVCenter | Qt::TextSingleLine,
                     ElideToWidth(m_popup->GetCurText(), text.width(), WidthIn(font())));

    // QRect::right() is the last pixel inside, hence the + 1: with right() 118 and a button 16
    // wide, it starts at 103 and ends at 118.
    const QRect button(inner.right() + 1 - kButtonWidth, inner.top(), kButtonWidth, inner.height());
    FieldPainting::DrawDropButton(painter, button, m_faceColour, m_pressed, enabled);
}

void CComboEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    // A click on the one-pixel edge gives the field focus but does not open the list.
    if (!rect().adjusted(1, 1, -1, -1).contains(event->position().toPoint()))
        return;
    // A press while the list is open only closes it; m_pressed stays false, so the release that
    // follows does nothing.
    if (IsDroppedDown()) {
        m_popup->hide();
        return;
    }
    // Set before DropDown, whose update() then paints the button pressed.
    m_pressed = true;
    DropDown();
}

void CComboEx::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    update();
}

// Down, with or without Alt, and F4 open the list and stop here. Other keys go to QWidget, which
// ignores them so that the parent can handle them.
void CComboEx::keyPressEvent(QKeyEvent* event)
{
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_F4 || altDown) {
        DropDown();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CComboEx::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Background and text colour depend on hasFocus(), so gaining or losing focus needs a repaint.
    update();
}

void CComboEx::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void CComboEx::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Text colour, edge and drop button all differ when the field is disabled.
    if (event->type() == QEvent::EnabledChange)
        update();
}
