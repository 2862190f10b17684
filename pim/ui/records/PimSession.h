#pragma once
// What the personal-information panels and dialogs need of the logged-on session: the user,
// the share filter of a module and the share flags of the other users.
#include <QString>
#include <functional>

class CMainFrameBase;

struct PimSession
{
    enum Module { AddressBook = 0, Events = 1, Diary = 2, NoteBook = 3 };

    int currentUser = 0;
    // "(Person_No=1 OR Person_No=3)"; empty: no filter.
    std::function<QString(int module)> shareFilter;
    std::function<int(int personNo, int module)> shareFlag;

    // The session of the main frame (a frame without users: everything visible and open).
    static PimSession FromFrame(const CMainFrameBase* frame);

    QString ShareFilter(int module) const { return shareFilter ? shareFilter(module) : QString(); }
    // Whether the user may change or delete a record of that owner in the module.
    bool CanModify(int owner, int module) const;
};
