#pragma once
// "共享设置": which of the user's records the other users may see: not at all, read only, or
// read and write, for the address book, events, diary and notebook. The caller presets the
// four values and gives the step that stores them: OK closes only once they are stored.
#include "controls/dialogs/OwnDialog.h"

#include <array>
#include <functional>

class CButtonST;
class QButtonGroup;

class CUserShare : public COwnDialog
{
    Q_OBJECT

public:
    enum Module { AddressBook, Events, Diary, NoteBook, ModuleCount };
    // The radio buttons of each module: not shared, read only, read and write.
    static constexpr std::array<std::array<int, 3>, ModuleCount> RadioIds = {
        {{1115, 1116, 1117}, {1118, 1119, 1120}, {1122, 1124, 1131}, {1121, 1126, 1127}}};

    explicit CUserShare(QWidget* parent = nullptr);

    // 0 not shared, 1 read only, 2 read and write; -1 no choice.
    int m_nAddress = -1;
    int m_nEvent = -1;
    int m_nLog = -1;
    int m_nNoteBook = -1;
    // Stores the values OK took; false keeps the dialog open with the choices as they are
    // (the step has told why).
    std::function<bool()> m_store;

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    int* valueOf(int module);

    CButtonST* m_ok;
    CButtonST* m_cancel;
    std::array<QButtonGroup*, ModuleCount> m_groups{};
};
