#pragma once
// Chooses what the home page shows: the welcome words, the card bills, the income and expense
// figures, and how many days ahead birthdays and calendar dates are recalled.
#include "controls/dialogs/OwnDialog.h"
#include "shell/HomePromptSettings.h"

#include <functional>

class CButtonST;
class QCheckBox;
class QLineEdit;

class CSetPrompt : public COwnDialog
{
    Q_OBJECT

public:
    explicit CSetPrompt(QWidget* parent = nullptr);

    // Before DoModal: the user's settings; after IDOK: the chosen ones (Event unchanged).
    HomePromptSettings settings;
    // Writes the chosen settings at OK; the dialog closes only when it succeeds. None: OK only closes.
    std::function<bool(const HomePromptSettings&)> store;

    // A day count as typed: a whole number from 0 to 30.
    static bool ReadDays(const QString& text, int* days);

    QCheckBox* checkBox(HomePromptSettings::Index index) const;
    QLineEdit* birthdayDays() const { return m_birthdayDays; }
    QLineEdit* festaDays() const { return m_festaDays; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    QCheckBox* m_welcome;
    QCheckBox* m_creditCard;
    QCheckBox* m_statistics;
    QCheckBox* m_birthday;
    QLineEdit* m_birthdayDays;
    QCheckBox* m_festa;
    QLineEdit* m_festaDays;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
