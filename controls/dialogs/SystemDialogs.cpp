/*
 * Runs the colour, font and file dialogs, either for the user or against the active script. Under
 * a script, a dialog is built only if the script has a look, shown to it briefly, and the result
 * comes from respond. The file functions share RunFileDialog; saving adds the filter's suffix and
 * the replace question on top of it. Cancelling gives an empty optional or an empty path.
 */
#include "SystemDialogs.h"

#include "FileDialogTexts.h"
#include "FileTypeNames.h"
#include "OwnMessageBox.h"
#include "SystemDialogScript.h"
#include "foundation/ModalGuard.h"
#include "foundation/text/StringTable.h"
#include "foundation/text/TextFormat.h"
#include "foundation/paint/QtColor.h"

#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontDialog>
#include <QRegularExpression>

namespace {
// The dialog as it would open, shown to the script's look; nothing when it has none.
void ShowToLook(SystemDialogScript& script, QDialog& dialog)
{
    // show() does not block, so the look runs with the dialog visible and control returns here
    // without a modal loop.
    if (!script.look())
        return;
    dialog.show();
    script.look()(dialog);
    dialog.hide();
}
} // namespace

std::optional<COLORREF> ChooseColorDialog(QWidget* parent, COLORREF initial)
{
    // Taken before the script is consulted, so a scripted answer is given under the same guard as
    // a real dialog.
    const ModalGuard loop;
    if (SystemDialogScript* script = SystemDialogScript::active()) {
        if (script->look()) {
            QColorDialog dialog(ToQColor(initial), parent);
            dialog.setOption(QColorDialog::DontUseNativeDialog);
            ShowToLook(*script, dialog);
        }
        ShownSystemDialog shown;
        shown.kind = SystemDialogKind::Color;
        shown.color = initial;
        const SystemDialogScript::Answer answer = script->respond(shown);
        // The optional keeps a cancelled dialog apart from black, whose COLORREF is 0.
        return answer.accepted ? std::optional<COLORREF>(answer.color) : std::nullopt;
    }
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
    // Qt reports a cancelled colour dialog as an invalid colour.
    return chosen.isValid() ? std::optional<COLORREF>(FromQColor(chosen)) : std::nullopt;
}

std::optional<QFont> ChooseFontDialog(QWidget* parent, const QFont& initial)
{
    const ModalGuard loop;
    if (SystemDialogScript* script = SystemDialogScript::active()) {
        if (script->look()) {
            QFontDialog dialog(initial, parent);
            dialog.setOption(QFontDialog::DontUseNativeDialog);
            ShowToLook(*script, dialog);
        }
        ShownSystemDialog shown;
        shown.kind = SystemDialogKind::Font;
        shown.font = initial;
        const SystemDialogScript::Answer answer = script->respond(shown);
        return answer.accepted ? std::optional<QFont>(answer.font) : std::nullopt;
    }
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    // The returned font is valid even after a cancel, so ok has to decide.
    return ok ? std::optional<QFont>(chosen) : std::nullopt;
}

QString RunFileDialog(QWidget* parent, SystemDialogKind kind, const QString& title, const QString& path,
                      const QString& qtFilter, Overwrite overwrite)
{
    const ModalGuard loop;
    SystemDialogScript* script = SystemDialogScript::active();
    std::optional<QString> chosen;
    // The empty string is merely a mark that no dialog is to be built; the returned path comes
    // from respond.
    if (script && !script->look())
        chosen = QString(); // answered below, without a dialog
    if (!chosen) {
        const bool save = kind == SystemDialogKind::SaveFile;
        // Declared before the dialog and therefore destroyed after it, since the dialog keeps a
        // plain pointer to its icon provider.
        FileTypeNames types(qtFilter); // outlives the dialog
        QFileDialog dialog(parent, title, path, qtFilter);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // Without this, Qt would ask about replacing a file in addition to the caller's own
        // question.
        if (save && overwrite == Overwrite::Allow)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setIconProvider(&types);
        FileDialogTexts::Install(dialog);
        if (script) {
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            ShowToLook(*script, dialog);
        } else {
            const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
            // Without a script the function ends here, so the code after this block can rely on
            // script being non-null.
            return accepted ? dialog.selectedFiles().constFirst() : QString();
        }
    }
    ShownSystemDialog shown;
    shown.kind = kind;
    shown.title = title;
    shown.path = path;
    shown.filter = qtFilter;
    // A cancelled, mismatched or missing answer has an empty path, the same result as a cancelled
    // real dialog.
    return script->respond(shown).path;
}

QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& path, const QString& filter)
{
    return RunFileDialog(parent, SystemDialogKind::OpenFile, title, path, FileFilterToQt(filter));
}

namespace {
// The suffix of the filter's first pattern ("*.xlsx" -> "xlsx"); empty for "*.*".
QString FirstFilterSuffix(const QString& filter)
{
    // Takes letters and digits after "*." and stops at anything else: "*.xlsx;*.xls" gives "xlsx".
    // The expression is static so that it is compiled once.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString AskFileName(QWidget* parent, const QString& title, const QString& qtFilter)
{
    // The replace question is the program's own, asked below.
    return RunFileDialog(parent, SystemDialogKind::SaveFile, title, QString(), qtFilter, Overwrite::Allow);
}
} // namespace

QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter)
{
    const QString qtFilter = FileFilterToQt(filter);
    const QString suffix = FirstFilterSuffix(filter);
    // Answering the replace question with anything but Yes opens the file dialog again; an empty
    // path ends the loop. Under a script each round uses up another answer, and once none is left
    // the dialog counts as cancelled, which ends it too.
    for (;;) {
        QString path = AskFileName(parent, title, qtFilter);
        if (path.isEmpty())
            return QString();
        // "2024.03账目" or "账目.xls" are names, not this filter's suffix: the file gets it.
        if (!suffix.isEmpty() && !path.endsWith(u'.' + suffix, Qt::CaseInsensitive))
            path += u'.' + suffix;
        // Checked after the suffix is added, because that is the name that will be written: for
        // "report" with suffix "xlsx" the question is about "report.xlsx". Qt's own question would
        // have looked at the name as typed.
        if (!QFileInfo::exists(path))
            return path;
        const QString question = LoadStringText(27001).arg(QDir::toNativeSeparators(path));
        if (OwnMessageBox(question, QString(), MB_YESNO | MB_ICONQUESTION, parent) == IDYES)
            return path;
    }
}
