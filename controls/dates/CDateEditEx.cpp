/*
 * Combines an inner CDateEdit with a painted drop button and two pickers that are created when
 * first needed. Typed and picked dates both end up in the inner edit, which is the one holder of
 * the value. The event filter sees the edit's keys and wheel first, to open the picker and to
 * notice changes by the user. Those changes, like a date set by code or picked, clear m_refused,
 * which a failed GetDate sets.
 */
#include "CDateEditEx.h"

#include "CSelectDayWnd.h"
#include "CSelectMonthWnd.h"
#include "controls/base/Draw3dRect.h"
#include "controls/base/FieldPainting.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/SystemColors.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

CDateEditEx::CDateEditEx(QWidget* parent)
    : QWidget(parent), m_edit(new CDateEdit(this)), m_faceColour(CachedSystemColors().controlFace)
{
    setObjectName(QStringLiteral("DateEditEx"));
    m_edit->setObjectName(QString::number(kEditId));
    m_edit->setFrame(false);
    m_edit->setFont(DefaultGuiFont());
    m_edit->installEventFilter(this);
    // Focus given to the field, by a label's buddy for example, lands in the inner edit.
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole client area, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize CDateEditEx::sizeHint() const
{
    const QSize edit = m_edit->sizeHint();
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16 + kButtonWidth,
                 edit.height() + 2);
}

void CDateEditEx::SetFormat(bool withDay, bool yearEditable, bool monthEditable, bool dayEditable)
{
    m_withDay = withDay;
    m_edit->SetFormat(withDay, yearEditable, monthEditable, dayEditable);
}

void CDateEditEx::SetSnapMode(int mode)
{
    m_edit->SetSnapMode(mode);
}

void CDateEditEx::SetDate(const CDateTime& date)
{
    m_refused = false;
    m_edit->SetDate(date);
}

bool CDateEditEx::GetDate(CDateTime* out)
{
    // The edit has by now rewritten its text, so a second reading could succeed; the flag makes
    // the refusal last.
    if (!m_edit->GetDate(out, true))
        m_refused = true;
    return !m_refused;
}

bool CDateEditEx::GetCTime(QDateTime* out)
{
    return m_edit->GetCTime(out);
}

void CDateEditEx::SetMaskText(const QString& mask, const QString& text)
{
    m_refused = false;
    m_edit->SetMaskText(mask, text);
}

QString CDateEditEx::GetText() const
{
    return m_edit->text();
}

void CDateEditEx::SetBkColor(COLORREF colour)
{
    m_faceColour = colour;
    // A picker not yet created gets the colour from m_faceColour when DropDown makes it.
    if (m_dayPicker)
        m_dayPicker->SetBkColor(colour);
    if (m_monthPicker)
        m_monthPicker->SetBkColor(colour);
    update();
}

QRect CDateEditEx::buttonRect() const
{
    return QRect(width() - kButtonWidth, 0, kButtonWidth, height()).adjusted(1, 1, -1, -1);
}

void CDateEditEx::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The edit ends where buttonRect begins: at a width of 100 it covers x 1 to 83 and the button
    // 84 to 98. Changing kButtonWidth means changing the 16 here as well.
    m_edit->setGeometry(rect().adjusted(1, 1, -16, -1));
}

void CDateEditEx::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void CDateEditEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    painter.fillRect(client, palette().color(QPalette::Base));
    Draw3dRect(painter, client, 0x808080, 0xFFFFFF);
    FieldPainting::DrawDropButton(painter, buttonRect(), m_faceColour, m_pressed, isEnabled());
}

void CDateEditEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Any left press on the field's own area, frame included, moves the focus to the edit.
    if (!m_edit->hasFocus())
        m_edit->setFocus(Qt::MouseFocusReason);
    if (!buttonRect().contains(event->position().toPoint()))
        return;
    m_pressed = true;
    update();
    DropDown();
}

void CDateEditEx::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    update();
}

void CDateEditEx::DropDown()
{
    CDateTime date;
    // Reads the inner edit directly and without rewriting, so opening a picker changes neither the
    // shown text nor m_refused.
    if (!m_edit->GetDate(&date, false))
        date = CDateTime::GetCurrentTime();
    if (m_withDay) {
        // Created once and kept as a child of the field, so the signal is connected once and a
        // pick calls take a single time.
        if (!m_dayPicker) {
            m_dayPicker = new CSelectDayWnd(this);
            m_dayPicker->SetBkColor(m_faceColour);
            connect(m_dayPicker, &CSelectDayWnd::dayChosen, this, &CDateEditEx::take);
        }
        m_dayPicker->SetDate(date.GetYear(), date.GetMonth(), date.GetDay());
        showPicker(m_dayPicker);
    } else {
        if (!m_monthPicker) {
            m_monthPicker = new CSelectMonthWnd(this);
            m_monthPicker->SetBkColor(m_faceColour);
            connect(m_monthPicker, &CSelectMonthWnd::monthChosen, this,
                    [this](int year, int month) { take(year, month, 1); });
        }
        m_monthPicker->SetDate(date.GetYear(), date.GetMonth());
        showPicker(m_monthPicker);
    }
}

void CDateEditEx::showPicker(QWidget* picker)
{
    const QPoint bottomRight = mapToGlobal(QPoint(width(), height()));
    // Hangs below the field with right edges aligned: a field ending at global x 500 gets a picker
    // from 280 to 500.
    picker->setGeometry(bottomRight.x() - 220, bottomRight.y(), 220, 150);
    picker->show();
    picker->activateWindow();
    picker->setFocus(Qt::PopupFocusReason);
}

void CDateEditEx::take(int year, int month, int day)
{
    // Through the edit, so that snapping and the mode's format apply.
    m_refused = false;
    m_edit->SetDate(CDateTime(year, month, day));
    // The picker took the focus when it opened, so it is handed back for further typing.
    m_edit->setFocus(Qt::PopupFocusReason);
    emit datePicked();
}

bool CDateEditEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::Wheel)
        m_refused = false;
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Any key that may change a digit counts as the user's change, the same digit typed again included.
        const bool changes = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Delete
            || key->key() == Qt::Key_Backspace || (key->text().size() == 1 && key->text()[0].isDigit());
        // Alt+Down opens the picker and alters no digit, so combinations with Ctrl or Alt leave
        // the refusal standing.
        if (changes && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            m_refused = false;
        const bool altDown = key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier);
        // Returning true keeps the key from the edit, where Down would also step the date.
        if (key->key() == Qt::Key_F4 || altDown) {
            DropDown();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
