#pragma once
// The test hook of the system's colour, font, file-open, file-save and folder dialogs. While a
// SystemDialogScript lives, the functions of SystemDialogs.h and CFolderDialog show nothing:
// they record what the dialog would have been preset with and answer from the script, so no
// test ever waits on a modal dialog.
// One script at a time.
#include "foundation/ColorRef.h"

#include <QFont>
#include <QList>
#include <QString>
#include <functional>

class QDialog;

enum class SystemDialogKind { Color, Font, OpenFile, Folder, SaveFile };

struct ShownSystemDialog
{
    SystemDialogKind kind = SystemDialogKind::Color;
    COLORREF color = 0;  // the preset colour
    QFont font;          // the preset font
    QString title;       // file and folder dialogs
    QString path;        // the preset path (the start folder)
    QString filter;      // in Qt's form
    bool accepted = false;
};

class SystemDialogScript
{
public:
    SystemDialogScript();
    ~SystemDialogScript();
    SystemDialogScript(const SystemDialogScript&) = delete;
    SystemDialogScript& operator=(const SystemDialogScript&) = delete;

    // The answers of the next dialogs, in order.
    void chooseColor(COLORREF color);
    void chooseFont(const QFont& font);
    void chooseFile(const QString& path);
    void chooseFolder(const QString& path);
    void chooseSaveFile(const QString& path);
    void cancel();

    // Given each file, colour and font dialog as the program would show it (Qt's own, shown but
    // not run) before the answer is taken; for pictures of it.
    using Look = std::function<void(QDialog& dialog)>;
    void setLook(Look look) { m_look = std::move(look); }
    const Look& look() const { return m_look; }

    const QList<ShownSystemDialog>& shown() const { return m_shown; }
    // The last dialog shown; a default record when none was.
    ShownSystemDialog last() const;
    // Dialogs that found no answer left; they were cancelled.
    int unanswered() const { return m_unanswered; }
    // Answers meant for another kind of dialog; the dialog was cancelled.
    int mismatched() const { return m_mismatched; }

    static SystemDialogScript* active();

    struct Answer
    {
        bool accepted = false;
        COLORREF color = 0;
        QFont font;
        QString path;
    };
    // Records the dialog and gives the scripted answer.
    Answer respond(ShownSystemDialog dialog);

private:
    void choose(SystemDialogKind kind, Answer answer);

    struct Scripted
    {
        bool cancel = false;
        SystemDialogKind kind = SystemDialogKind::Color;
        Answer answer;
    };
    QList<Scripted> m_answers;
    QList<ShownSystemDialog> m_shown;
    int m_unanswered = 0;
    int m_mismatched = 0;
    Look m_look;
    SystemDialogScript* m_previous = nullptr;
};
