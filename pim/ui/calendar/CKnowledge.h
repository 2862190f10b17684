#pragma once
// Shows the calendar's festival notes one at a time, with first, previous, next and last.
#include "controls/dialogs/OwnDialog.h"
#include "shell/DailyNoteFile.h"

class CDToolBar;
class CImageEdit;

class CKnowledge : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    enum Command { First = 705, Previous = 706, Next = 707, Last = 708, Close = 736 };

    CKnowledge(const QString& caption, const QString& title, const QList<DailyTip>& notes, QWidget* parent = nullptr);

    // Shows the note of that title; nothing changes when there is none.
    void ShowNote(const QString& title);
    void OnCommand(unsigned command);
    int Current() const { return m_current; }
    CImageEdit* Editor() const { return m_editor; }

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showAt(int index);

    QString m_title;
    QList<DailyTip> m_notes;
    int m_current = -1;
    CDToolBar* m_toolBar;
    CImageEdit* m_editor;
};
