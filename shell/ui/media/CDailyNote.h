#pragma once
// The daily tip: one tip of the list at a time, paging both ways round the list, and the
// user's choice whether a tip greets them at logon.
#include "controls/dialogs/OwnDialog.h"
#include "shell/DailyTipBook.h"

#include <memory>

class CButtonST;
class CColorStatic;
class CImageEdit;
class QCheckBox;

class CDailyNote : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    explicit CDailyNote(int user, QWidget* parent = nullptr);
    ~CDailyNote() override;

    // Before showing. startIndex: the tip shown first (any value, wrapped round the list).
    void SetNotes(const QList<DailyTip>& tips, int startIndex);

    void ShowPrevious();
    void ShowNext();
    const DailyTipBook& Book() const { return *m_book; }
    QString ShownText() const;

protected:
    void OnInitDialog() override;

private:
    void showTip();

    CColorStatic* m_title;
    CImageEdit* m_text;
    CButtonST* m_previous;
    CButtonST* m_next;
    CButtonST* m_exit;
    QCheckBox* m_showAtLogon;
    std::unique_ptr<DailyTipBook> m_book;
    int m_user;
};
