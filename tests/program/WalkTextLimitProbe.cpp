#include "WalkTextLimitProbe.h"

#include "controls/dialogs/OwnDialog.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/text/WholeText.h"
#include "support/Typing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int QtNoLimit = 32767;

// The label a person reads beside the field, else its id.
QString fieldName(const QDialog& dialog, const QLineEdit* edit)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == edit && !label->text().isEmpty())
            return label->text();
    return edit->objectName().isEmpty() ? QStringLiteral("(an edit without id)") : edit->objectName();
}

} // namespace

void ProbeTextLimits(COwnDialog& dialog, CMainFrame&, QStringList* faults)
{
    const QString name = QString::fromLatin1(dialog.metaObject()->className());
    const QString smile = QString::fromUcs4(U"\U0001F600");
    QWidget* focus = QApplication::focusWidget();
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        // A masked edit (a date's, for one) takes only what its mask allows.
        if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly() || !edit->inputMask().isEmpty())
            continue;
        // Either limit counts: one set around the helper shows here as Qt's own.
        const int limit = CharacterLimit(edit) > 0 ? CharacterLimit(edit)
                          : edit->maxLength() < QtNoLimit ? edit->maxLength()
                                                          : 0;
        if (limit <= 0)
            continue;
        const QString before = edit->text();
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        edit->del();
        // Digits: accepted by text and number fields alike.
        TypeCharacters(edit, QStringLiteral("1").repeated(limit - 1));
        TypeCharacters(edit, smile);
        const QString typed = edit->text();
        if (!HasOnlyWholeCharacters(typed))
            *faults << QStringLiteral("%1, field %2: an emoji typed at the limit of %3 left half a character")
                           .arg(name, fieldName(dialog, edit))
                           .arg(limit);
        else if (CharacterCount(typed) > limit)
            *faults << QStringLiteral("%1, field %2: %3 characters in a field of %4")
                           .arg(name, fieldName(dialog, edit))
                           .arg(CharacterCount(typed))
                           .arg(limit);
        // Left as it was, for the walk to cancel.
        edit->setText(before);
    }
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}
