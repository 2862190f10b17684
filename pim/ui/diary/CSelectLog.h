#pragma once
// The diary search dialog: text, date, category and author conditions. On OK it has built
// the search statement and its description, and has made sure that some page meets them.
#include "pim/ClassEntry.h"
#include "pim/DiarySearch.h"

#include "controls/dialogs/OwnDialog.h"
#include "foundation/db/SqlStatement.h"

#include <QList>

class CButtonST;
class CComboEx;
class CDateEditEx;
class QCheckBox;
class QLineEdit;

class CSelectLog : public COwnDialog
{
    Q_OBJECT

public:
    // categories: the panel's, in its order. visibility: the diary's share filter.
    CSelectLog(const QList<ClassEntry>& categories, int personNo, const QString& ownName, const QString& visibility,
               QWidget* parent = nullptr);

    QString m_strDesc;
    SqlStatement m_strSQL;
    QString m_strText;

    QLineEdit* textField() const { return m_text; }
    QCheckBox* check(int id) const;
    CDateEditEx* dateField() const { return m_dateField; }
    CComboEx* categoryCombo() const { return m_category; }
    CComboEx* authorCombo() const { return m_author; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void enableFields(bool focus);

    QList<ClassEntry> m_categories;
    int m_personNo;
    QString m_ownName;
    QString m_visibility;
    QCheckBox* m_byText;
    QCheckBox* m_byDate;
    QCheckBox* m_byCategory;
    QCheckBox* m_byAuthor;
    QLineEdit* m_text;
    CDateEditEx* m_dateField;
    CComboEx* m_category;
    CComboEx* m_author;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
