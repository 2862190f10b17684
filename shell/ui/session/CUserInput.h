#pragma once
// Adds a user or changes one (name, password when adding, state, module rights). The dialog
// checks the name; the caller writes the database. When editing, the caller sets the user
// number before DoModal; the administrator's state and rights are shown but cannot change.
#include "controls/dialogs/OwnDialog.h"
#include "shell/UserRights.h"

#include <array>
#include <functional>

class CButtonST;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CUserInput : public COwnDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 20;
    // The check boxes in the order of UserRights.
    static constexpr std::array<int, UserRights::Count> RightIds = {1217, 1005, 1011, 1076, 1075, 1077,
                                                                   1071, 1078, 1002, 1073, 1009};

    CUserInput(bool editMode, QWidget* parent = nullptr);

    bool m_bRightsFound = false; // editing: the user has a rights row
    int m_nPersonNo = 0;         // editing: set by the caller
    int m_nLevel = 1;            // 0 administrator
    QString m_strName;
    QString m_strPassword; // adding only
    int m_nState = -1;     // 0 normal, 1 frozen
    UserRights m_rights = UserRights::All();
    bool m_bEditMode = false;
    // Stores what OK took; false keeps the dialog open with everything typed (the step has
    // told why). The step may end the dialog itself.
    std::function<bool()> m_store;

    QLineEdit* nameField() const { return m_name; }
    QLineEdit* passwordField() const { return m_password; }
    QRadioButton* stateButton(int state) const { return state == 1 ? m_frozen : m_normal; }
    QCheckBox* rightBox(UserRights::Right right) const { return m_rightBoxes[right]; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void loadUser();
    void takeControls();

    CButtonST* m_ok;
    CButtonST* m_cancel;
    QLineEdit* m_name;
    QLabel* m_passwordLabel;
    QLineEdit* m_password;
    QRadioButton* m_normal;
    QRadioButton* m_frozen;
    std::array<QCheckBox*, UserRights::Count> m_rightBoxes{};
};
