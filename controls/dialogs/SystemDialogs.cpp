#include "SystemDialogs.h"

#include "SystemDialogScript.h"
#include "foundation/text/TextFormat.h"
#include "foundation/paint/QtColor.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

std::optional<COLORREF> ChooseColorDialog(QWidget* parent, COLORREF initial)
{
    if (SystemDialogScript* script = SystemDialogScript::active()) {
        ShownSystemDialog shown;
        shown.kind = SystemDialogKind::Color;
        shown.color = initial;
        const SystemDialogScript::Answer answer = script->respond(shown);
        return answer.accepted ? std::optional<COLORREF>(answer.color) : std::nullopt;
    }
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
    return chosen.isValid() ? std::optional<COLORREF>(FromQColor(chosen)) : std::nullopt;
}

std::optional<QFont> ChooseFontDialog(QWidget* parent, const QFont& initial)
{
    if (SystemDialogScript* script = SystemDialogScript::active()) {
        ShownSystemDialog shown;
        shown.kind = SystemDialogKind::Font;
        shown.font = initial;
        const SystemDialogScript::Answer answer = script->respond(shown);
        return answer.accepted ? std::optional<QFont>(answer.font) : std::nullopt;
    }
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    return ok ? std::optional<QFont>(chosen) : std::nullopt;
}

QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& path, const QString& filter)
{
    const QString qtFilter = FileFilterToQt(filter);
    if (SystemDialogScript* script = SystemDialogScript::active()) {
        ShownSystemDialog shown;
        shown.kind = SystemDialogKind::OpenFile;
        shown.title = title;
        shown.path = path;
        shown.filter = qtFilter;
        return script->respond(shown).path;
    }
    return QFileDialog::getOpenFileName(parent, title, path, qtFilter);
}
