/*
 * Brings a dialog to the point where OK would store something, makes the writes fail and judges
 * what the dialog does. Empty fields are filled first, then the values are recorded, and only then
 * is OK pressed with the refusal in force. A dialog that closed is judged by whether a write was
 * refused, one that stayed open by its messages and its field values.
 */
#include "WalkStoreProbe.h"

#include "WalkDialogInput.h"

#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/OwnDialog.h"
#include "controls/editor/CImageEdit.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/settings/SettingsStore.h"
#include "support/FaultyVfs.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {
// A settings file under a path whose folder is a plain file: nothing can be written there.
QString unwritableSettings()
{
    // The blocker stays in the temporary folder and is reused by later calls.
    const QString blocker = QDir::temp().filePath(QStringLiteral("bramble-walk-settings-blocker"));
    if (!QFileInfo(blocker).isFile()) {
        QFile file(blocker);
        file.open(QIODevice::WriteOnly);
    }
    return blocker + QStringLiteral("/Cotekeep.ini");
}

// Writes refused while it lives: the book through the test file system, the settings by a
// file that cannot be made.
class RefusedWrites
{
public:
    // The current path is saved in the initializer, before the body replaces it; the destructor
    // needs it to put the settings back.
    RefusedWrites() : m_settings(SettingsStore::filePath())
    {
        SettingsStore::setFileForTesting(unwritableSettings());
        FaultyVfs::failFrom(1);
    }
    ~RefusedWrites()
    {
        FaultyVfs::reset();
        SettingsStore::setFileForTesting(m_settings);
    }
    // A copy would lift the refusal when it was destroyed, while the first object still counted on
    // it.
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;

private:
    QString m_settings;
};

// A person's entry in each empty field, so that OK gets as far as the write: "1" reads as a
// name, a text and an amount alike.
void fillEmpty(COwnDialog& dialog)
{
    for (QWidget* w : WalkDialogInput::InputFields(dialog)) {
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            bool number = false;
            const double value = edit->text().toDouble(&number);
            // "0" and "0.00" count as empty and are replaced; "12" and "abc" are left alone.
            // Read-only and password edits are skipped.
            if (edit->isReadOnly() || edit->echoMode() != QLineEdit::Normal || !(edit->text().isEmpty() || (number && value == 0)))
                continue;
            edit->setFocus();
            // With the old text selected, the typed "1" replaces a "0" instead of joining it.
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("1"));
        } else if (auto* text = qobject_cast<CImageEdit*>(w)) {
            if (!text->GetText().isEmpty() || text->IsReadOnly())
                continue;
            text->setFocus();
            QTest::keyClicks(text, QStringLiteral("1"));
        }
    }
}
} // namespace

void WalkStoreProbe(COwnDialog& dialog, CMainFrame&, QStringList* faults)
{
    const WalkDialogInput::Busy busy;
    if (busy.nested() || !dialog.isVisible() || !WalkDialogInput::OkCanBePressed(dialog))
        return;
    fillEmpty(dialog);
    // Guarded, because OK may delete or rebuild fields before they are compared.
    QList<QPointer<QWidget>> fields;
    QStringList values;
    // The fields are listed again after filling, since an entry may have shown or enabled others,
    // and the values now include what was typed.
    for (QWidget* field : WalkDialogInput::InputFields(dialog)) {
        fields << field;
        values << WalkDialogInput::Value(field);
    }
    const int boxes = MessageBoxScript::active() ? int(MessageBoxScript::active()->shown().size()) : 0;
    PlainMessageRecorder dataErrors;
    bool closed = false;
    bool refused = false;
    {
        // The block ends the refusal before anything is judged. The failure flag has to be read
        // inside it, because the guard's destructor resets the test file system.
        const RefusedWrites writes;
        closed = WalkDialogInput::PressOk(dialog);
        refused = FaultyVfs::hasFailed();
    }
    const int told = (MessageBoxScript::active() ? int(MessageBoxScript::active()->shown().size()) : 0) - boxes
                     + int(dataErrors.texts().size());
    const QString name = WalkDialogInput::Name(dialog, nullptr);
    if (closed) {
        // Closing without a refused write or a data error is no fault: the dialog had nothing to
        // store in the book.
        if (refused || !dataErrors.texts().isEmpty())
            *faults << QStringLiteral("%1: OK closed the dialog though its write was refused").arg(name);
        return;
    }
    if (told == 0)
        *faults << QStringLiteral("%1: OK with the writes refused left the dialog open without a word").arg(name);
    // Reached only when the dialog stayed open, so its values should be those recorded before OK.
    for (int i = 0; i < fields.size(); ++i) {
        if (!fields[i])
            continue;
        const QString now = WalkDialogInput::Value(fields[i]);
        if (now != values[i] && !qobject_cast<CDateEditEx*>(fields[i]))
            *faults << QStringLiteral("%1: a refused write changed \"%2\" to \"%3\"")
                           .arg(WalkDialogInput::Name(dialog, fields[i]), values[i], now);
    }
}
