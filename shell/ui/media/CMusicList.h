#pragma once
// The song list: the sound files of the music folder in folder order; OK hands the chosen
// file to the caller.
#include "controls/lists/ListRow.h"
#include "controls/dialogs/OwnDialog.h"
#include "shell/ThemeColors.h"

#include <QFont>

class CButtonST;
class CListWnd;

class CMusicList : public COwnDialog
{
    Q_OBJECT

public:
    explicit CMusicList(const QString& folder, QWidget* parent = nullptr);

    // The list's colours (back Main, header MainCap, scroll bar Scroll) and font; before showing.
    void SetLook(const ThemeColors& theme, const QFont& font);

    // The full path of the chosen file once the dialog ended with IDOK.
    QString GetFilePath() const { return m_filePath; }
    CListWnd* List() const { return m_list; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    QString m_filePath;
    CButtonST* m_ok;
    CButtonST* m_cancel;
    CListWnd* m_list;
    QString m_folder;
    QFont m_font;
    COLORREF m_rowBack = ListDefaultColor;
};
