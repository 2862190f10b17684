#pragma once
// Takes a new name and refuses an empty one or one of the names the caller hands in
// (compared exactly); an unchanged initial name is accepted.
#include "controls/dialogs/OwnDialog.h"

#include <functional>

#include <QSet>

class CButtonST;
class QLabel;
class QLineEdit;

class CNewClass : public COwnDialog
{
    Q_OBJECT

public:
    CNewClass(const QString& caption, const QString& prompt, const QString& label, const QString& initial,
              QWidget* parent = nullptr);

    void SetExistingNames(const QSet<QString>& names) { m_existingNames = names; }

    QString m_strName;     // valid after IDOK
    // Writes the accepted name at OK; the dialog closes only when it succeeds (it may also end
    // the dialog itself). None: OK only closes.
    std::function<bool(const QString& name)> store;
    int m_nMaxLength = 0;  // 0: no limit

    QLineEdit* nameField() const { return m_name; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    QSet<QString> m_existingNames;
    QString m_strCaption;
    QString m_strPrompt;
    QString m_strLabel;
    QString m_strInitial;
    CButtonST* m_ok;
    CButtonST* m_cancel;
    QLabel* m_prompt;
    QLabel* m_label;
    QLineEdit* m_name;
};
