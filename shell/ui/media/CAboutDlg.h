#pragma once
// "关于本软件": the product title with the program's version, a word about the program and
// the address of its web site.
#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class CHyperLink;
class QLabel;

class CAboutDlg : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // "Bramblecote 5.15": the product title and the version of the running program.
    static QString ProductTitleWithVersion();

    CHyperLink* Link() const { return m_link; }

protected:
    void OnInitDialog() override;

private:
    CHyperLink* m_link;
    CButtonST* m_ok;
    QLabel* m_title;
};
