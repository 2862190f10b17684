#pragma once
// Names a new person, diary or goods category, or renames one: refuses an empty name and a
// name that the kind's table has already (a rename may keep its own name).
#include "controls/dialogs/OwnDialog.h"

#include <functional>

class CButtonST;
class QLabel;
class QLineEdit;

class CClassInput : public COwnDialog
{
    Q_OBJECT

public:
    enum Kind { Persons = 0, Diaries = 1, Goods = 2 };

    CClassInput(int kind, bool edit, QWidget* parent = nullptr);

    // The key of the category that has the name now; -1 when none does.
    static int FindByName(int kind, const QString& name);
    static QString KindCaption(int kind);

    int m_nClassID = -1;   // the category being renamed
    int m_nMaxLength = 0;  // every caller sets 20
    QString m_strName;     // the current name before, the accepted one after IDOK
    // Writes the accepted name at OK; the dialog closes only when it succeeds (it may also end
    // the dialog itself). None: OK only closes.
    std::function<bool(const QString& name)> store;
    bool m_bEdit;
    int m_nKind;

    QLineEdit* nameField() const { return m_name; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    CButtonST* m_ok;
    CButtonST* m_cancel;
    QLabel* m_label;
    QLineEdit* m_name;
};
