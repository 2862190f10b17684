/*
 * Gives derived dialogs their modal run, their OK step, a first-show set-up and Enter as a key
 * that moves between fields. DoModal leads into a script or Qt's own loop; OK arrives at accept,
 * which lets the derived Store decide whether the dialog may close. The first showEvent runs
 * OnInitDialog, then may shrink the dialog and place it again. While visible, the dialog filters
 * the application's events: an Enter press goes from eventFilter to handleEnter, which rebuilds
 * m_navigation and moves the focus. Tracked ids must be set before the first show, since their
 * rectangles are filled in there.
 */
#include "OwnDialog.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/editor/CImageEdit.h"
#include "controls/fields/DialogField.h"
#include "foundation/ModalGuard.h"
#include "DialogScript.h"
#include "DialogTheme.h"
#include "MessageBoxTypes.h"
#include "OwnMessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>

namespace {
// The walk starts at the parent, so a composite field does not count as being inside itself; it
// ends at the enclosing window.
bool insideField(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (dynamic_cast<const CDialogField*>(p))
            return true;
    return false;
}
} // namespace

COwnDialog::COwnDialog(QWidget* parent)
    : QDialog(parent)
{
}

COwnDialog::~COwnDialog()
{
    // A dialog destroyed while visible still has its filter installed: by the time QDialog's
    // destructor hides it, the hideEvent below is no longer reached.
    if (m_filtering)
        qApp->removeEventFilter(this);
}

int COwnDialog::DoModal()
{
    // Under a script the step runs here, on the same stack a modal loop would.
    const ModalGuard loop(this);
    const int result = DialogScript::active() ? DialogScript::active()->run(*this) : exec();
    if (result == QDialog::Accepted)
        return IDOK;
    // Codes other than Qt's two pass through unchanged, so a dialog ended with done(7) gives 7.
    return result == QDialog::Rejected ? IDCANCEL : result;
}

void COwnDialog::accept()
{
    // Cleared before each attempt, so that a NoStore() from an earlier OK does not carry over;
    // Store sets it again if it applies.
    m_storesNothing = false;
    if (Store())
        QDialog::accept();
}

bool COwnDialog::TakeDate(CDateEditEx* field, CDateTime* out)
{
    if (field->GetDate(out))
        return true;
    OwnMessageBoxId(EarlyYearText, 552, MB_ICONINFORMATION, this);
    // The focus is set after the message has closed, and the first four characters, the year, are
    // selected for retyping.
    field->setFocus(Qt::OtherFocusReason);
    field->Edit()->setSelection(0, 4);
    return false;
}

bool COwnDialog::TakeYear(QSpinBox* box, int* out)
{
    // What the box holds as typed: a box that fixed up a refused year would take a year never typed.
    bool ok = false;
    // cleanText leaves out the box's prefix and suffix. Empty or non-numeric text clears ok and is
    // refused like an early year: 1899 fails, 1900 passes. On refusal *out is left as it was.
    const int year = box->cleanText().trimmed().toInt(&ok);
    if (ok && year >= 1900) {
        *out = year;
        return true;
    }
    OwnMessageBoxId(EarlyYearText, 552, MB_ICONINFORMATION, this);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return false;
}

int COwnDialog::GetHeightChange() const
{
    // Before the first show no rectangle is recorded and the change is 0. A dialog opened 400 high
    // and now 460 high gives 60.
    return m_initialRect.isNull() ? 0 : geometry().height() - m_initialRect.height();
}

QWidget* COwnDialog::GetDlgItem(int id) const
{
    // The search is recursive, so children nested in containers are found too. Callers must expect
    // null for an id without a widget.
    return id == 0 ? nullptr : findChild<QWidget*>(QString::number(id));
}

void COwnDialog::ShowDlgItem(int id, bool show)
{
    if (QWidget* w = GetDlgItem(id))
        w->setVisible(show);
}

void COwnDialog::MoveDlgItems(const QList<int>& ids, int dx, int dy)
{
    for (int id : ids) {
        // Positions are relative to the widget's own parent, so a nested child shifts within its
        // container.
        if (QWidget* w = GetDlgItem(id))
            w->move(w->pos() + QPoint(dx, dy));
    }
}

void COwnDialog::CenterControlRow(const QList<QWidget*>& row, int spacing)
{
    // Only the widgets that exist take part, in the spacing as in the widths.
    QList<QWidget*> present;
    int total = 0;
    for (QWidget* w : row) {
        if (w) {
            present.append(w);
            total += w->width();
        }
    }
    if (present.isEmpty())
        return;
    // One gap fewer than there are widgets. For a dialog 400 wide, two widgets of 80 and spacing
    // 20: (400 - 20 - 160) / 2 = 110, so they land at x 110 and 210. The vertical positions stay.
    int left = (width() - (static_cast<int>(present.size()) - 1) * spacing - total) / 2;
    for (QWidget* w : present) {
        w->move(left, w->y());
        left += w->width() + spacing;
    }
}

void COwnDialog::ApplyTheme()
{
    // The list is rebuilt on the next Enter press in this dialog.
    m_navigation.clear();
    const COLORREF back = ThemeBackColor();
    const COLORREF button = ThemeButtonColor();
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* w : children) {
        // findChildren also returns widgets belonging to child windows; those are left alone.
        if (w->window() != this)
            continue;
        if (insideField(w))
            continue; // a composite field themes its own parts
        if (auto* field = dynamic_cast<CDialogField*>(w)) {
            // Buttons in check box mode match neither branch and keep their colour.
            field->ApplyDialogTheme(back, button);
        } else if (auto* b = qobject_cast<CButtonST*>(w); b && !b->IsCheckBoxMode()) {
            SetButtonBackColor(b, button);
        }
    }
}

void COwnDialog::SetTrackedControls(const QList<int>& ids)
{
    // Replaces the earlier set. The rectangles stay null until placeInitially fills them in.
    m_tracked.clear();
    for (int id : ids)
        m_tracked[id] = QRect();
}

QRect COwnDialog::TrackedControlRect(int id) const
{
    const auto it = m_tracked.find(id);
    // An id that was not tracked gives the same null rectangle as one not yet recorded.
    return it == m_tracked.end() ? QRect() : it->second;
}

bool COwnDialog::IsNavigableControl(const QWidget* widget)
{
    if (!widget || !widget->isEnabled() || !widget->isVisible())
        return false;
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
        || qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const CImageEdit*>(widget)
        || dynamic_cast<const CDialogField*>(widget);
}

QWidget* COwnDialog::fieldOf(QWidget* widget) const
{
    // The outermost navigable widget between the widget and the dialog.
    QWidget* field = nullptr;
    // The walk goes on after a match, so a line edit inside a composite field yields the
    // composite. Reaching another window before the dialog means that the widget is not in one of
    // this dialog's fields.
    for (QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        if (w->isWindow())
            return nullptr;
        if (IsNavigableControl(w))
            field = w;
    }
    return field;
}

void COwnDialog::BuildNavigationList()
{
    m_navigation.clear();
    // The tab order, which is the order the fields were created in unless a dialog changed it.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() != this || !IsNavigableControl(w))
            continue;
        // Keeps a composite field as a single stop and drops the edits inside it.
        if (fieldOf(w) == w)
            m_navigation.append(w);
    }
}

QWidget* COwnDialog::GetPrevNavigable(QWidget* field) const
{
    // There is no wrap-around: the first field and a widget not in the list both give null.
    for (qsizetype i = 0; i < m_navigation.size(); ++i)
        if (m_navigation[i] == field)
            return i > 0 ? m_navigation[i - 1].data() : nullptr;
    return nullptr;
}

QWidget* COwnDialog::GetNextNavigable(QWidget* field) const
{
    for (qsizetype i = 0; i < m_navigation.size(); ++i)
        if (m_navigation[i] == field)
            return i + 1 < m_navigation.size() ? m_navigation[i + 1].data() : nullptr;
    return nullptr;
}

void COwnDialog::OnInitDialog()
{
    placeInitially();
    ApplyTheme();
}

void COwnDialog::placeInitially()
{
    CenterOnParent();
    // geometry() leaves out the window frame, as mapTo does below. With the dialog at (300, 200),
    // a control at (20, 30) is recorded at (320, 230).
    m_initialRect = geometry();
    // Recorded after centring, so that they agree with the initial window rectangle.
    for (auto& [id, rect] : m_tracked) {
        if (QWidget* w = GetDlgItem(id))
            rect = QRect(m_initialRect.topLeft() + w->mapTo(this, QPoint(0, 0)), w->size());
    }
}

bool COwnDialog::shrinkToLayout()
{
    // A dialog that sized itself keeps its size; one sized by its layout was measured before
    // its initialisation hid or emptied rows, and would keep their height as a blank strip.
    if (!layout() || testAttribute(Qt::WA_Resized))
        return false;
    // Brings the layout up to date first, so that the size hint no longer counts rows hidden
    // during initialisation.
    layout()->activate();
    const int wanted = qMax(sizeHint().height(), minimumHeight());
    // The height is only ever reduced: 500 with a hint of 420 becomes 420, while a hint of 520
    // changes nothing.
    if (wanted >= height())
        return false;
    resize(width(), wanted);
    return true;
}

void COwnDialog::CenterOnParent()
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    // With no parent, the active window may be this dialog itself; the screen is used then.
    if (owner == this)
        owner = nullptr;
    QRect area;
    if (owner)
        area = owner->frameGeometry();
    else if (QScreen* s = screen())
        area = s->availableGeometry();
    if (area.isEmpty())
        return;
    const QRect frame = frameGeometry();
    // The frame's size is used because move() places a window by its frame, title bar included.
    move(area.center().x() - frame.width() / 2, area.center().y() - frame.height() / 2);
}

void COwnDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The filter sits on the application so that Enter is seen before the focused edit can consume
    // it.
    if (!m_filtering) {
        qApp->installEventFilter(this);
        m_filtering = true;
    }
    if (!m_initialised) {
        // Set before the call, so a show event arriving during OnInitDialog does not start it
        // again.
        m_initialised = true;
        OnInitDialog();
        // A new height invalidates the centring and the recorded rectangles, so both are done
        // again.
        if (shrinkToLayout())
            placeInitially();
    }
}

void COwnDialog::hideEvent(QHideEvent* event)
{
    if (m_filtering) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
    QDialog::hideEvent(event);
}

void COwnDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ThemeBackBrush());
}

bool COwnDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Application-wide filtering sees the same press at several objects, such as the window and
    // the parents of the focus widget; the test lets one press move the focus once. Returning true
    // keeps Enter from the edit, so a multi-line field gets no line break when there is a next
    // field.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && handleEnter(key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool COwnDialog::handleEnter(QKeyEvent* event)
{
    QWidget* focus = QApplication::focusWidget();
    // Several dialogs may be filtering at once; the one that holds the focus acts.
    if (!focus || focus->window() != this)
        return false;
    // Rebuilt on each press, because fields may have been hidden or disabled since the last one.
    BuildNavigationList();
    QWidget* current = fieldOf(focus);
    // The focus is on something like a button, which handles Enter itself.
    if (!current)
        return false;
    // Shift alone decides the direction; Ctrl+Enter moves forward like plain Enter.
    const bool backwards = event->modifiers() & Qt::ShiftModifier;
    QWidget* target = backwards ? GetPrevNavigable(current) : GetNextNavigable(current);
    if (!target)
        return false; // the dialog's own handling: Enter on the last field presses the default button
    target->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // The content is selected so that typing replaces it, as after tabbing into a line edit.
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(target))
        text->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
        plain->selectAll();
    return true;
}
