/*
 * Gives the probes one way to press OK, to find and name input fields and to read their values.
 * The functions work on the live widgets and keep nothing between calls; the one shared state is
 * the busy flag, which a guard object sets for its lifetime and then puts back.
 */
#include "WalkDialogInput.h"

#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/OwnDialog.h"
#include "controls/editor/CImageEdit.h"
#include "controls/fields/CComboEx.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cstdlib>

namespace WalkDialogInput {
namespace {
bool g_busy = false;

// The search starts at the parent, so a date field itself is not excluded, only the widgets inside
// it, which would otherwise be listed a second time.
bool insideDateField(const QWidget* w, const COwnDialog& dialog)
{
    for (const QWidget* p = w->parentWidget(); p && p != &dialog; p = p->parentWidget())
        if (qobject_cast<const CDateEditEx*>(p))
            return true;
    return false;
}

// The label at the left of the field on its row, the closest one.
QString labelOf(const COwnDialog& dialog, const QWidget* field)
{
    // Field and labels may have different parents, so both are mapped to dialog coordinates before
    // they are compared.
    const QRect f(field->mapTo(&dialog, QPoint(0, 0)), field->size());
    QString best;
    int distance = 1 << 20;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // A buddy wins at once, even over a nearer label found earlier, because the nearest one is
        // returned only after the loop.
        if (label->buddy() == field)
            return label->text();
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect l(label->mapTo(&dialog, QPoint(0, 0)), label->size());
        // A field 20 pixels high accepts a label whose centre is up to 12 pixels above or below
        // its own (20 / 2 + 2).
        if (l.right() > f.left() || std::abs(l.center().y() - f.center().y()) > f.height() / 2 + 2)
            continue;
        if (f.left() - l.right() < distance) {
            distance = f.left() - l.right();
            best = label->text();
        }
    }
    return best;
}
} // namespace

// An outer guard remembers false and a guard made inside it remembers true. The inner one
// therefore puts back true, and only the outer one clears the flag.
Busy::Busy() : m_nested(g_busy)
{
    g_busy = true;
}

Busy::~Busy()
{
    g_busy = m_nested;
}

bool PressOk(COwnDialog& dialog)
{
    const bool blocked = dialog.blockSignals(true);
    dialog.accept();
    dialog.blockSignals(blocked);
    // Lets queued events take effect before visibility decides the result.
    QCoreApplication::processEvents();
    return !dialog.isVisible();
}

bool OkCanBePressed(const COwnDialog& dialog)
{
    const auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("1"));
    // A dialog without such a button still counts, since PressOk calls accept() directly.
    return !ok || (ok->isEnabled() && ok->isVisible());
}

QString Name(const COwnDialog& dialog, const QWidget* field)
{
    QString name = QString::fromLatin1(dialog.metaObject()->className());
    if (!field)
        return name;
    name += QStringLiteral(": field ") + field->objectName();
    const QString label = labelOf(dialog, field).trimmed();
    if (!label.isEmpty())
        name += QStringLiteral(" (") + label + QLatin1Char(')');
    return name;
}

QList<QWidget*> InputFields(const COwnDialog& dialog)
{
    QList<QWidget*> fields;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // The window test leaves out widgets that belong to another window parented to this
        // dialog.
        if (w->window() != &dialog || !w->isVisible() || !w->isEnabled() || insideDateField(w, dialog))
            continue;
        const auto* check = qobject_cast<QAbstractButton*>(w);
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
            || qobject_cast<CImageEdit*>(w) || qobject_cast<CDateEditEx*>(w) || dynamic_cast<CComboEx*>(w)
            || (check && check->isCheckable()))
            fields << w;
    }
    return fields;
}

QString Value(const QWidget* field)
{
    if (const auto* date = qobject_cast<const CDateEditEx*>(field))
        return date->GetText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (const auto* text = qobject_cast<const QTextEdit*>(field))
        return text->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        return plain->toPlainText();
    if (const auto* image = qobject_cast<const CImageEdit*>(field))
        return image->GetText();
    if (const auto* combo = dynamic_cast<const CComboEx*>(field)) {
        QString text;
        combo->GetCurSelText(text);
        // The index goes in with the text, so a move between two entries of equal text still shows
        // as a change.
        return QString::number(combo->GetCurSel()) + QLatin1Char(' ') + text;
    }
    if (const auto* check = qobject_cast<const QAbstractButton*>(field))
        return check->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    return {};
}
} // namespace WalkDialogInput
