#pragma once
// What the diary's commands do to the pages and categories: a new page, saving it (a new page
// first asks for its day, category and weather), deleting it, paging, changing a page's day,
// category and weather, renaming and deleting categories, and the search. The panel shows the
// outcome.
#include "pim/DiaryPropertyChange.h"

#include "foundation/calendar/DateTime.h"

#include <QList>

#include <functional>

class CCtrlWndDiary;
class CSetDiaryInfo;
struct CommandState;

class DiaryCommands
{
public:
    explicit DiaryCommands(CCtrlWndDiary& panel);
    static constexpr int PageGoneText = 38018;

    // False for a command that the panel's base serves.
    bool OnCommand(int id);
    bool OnUpdateCommand(int id, CommandState& state);

    // The save question for a changed page; false when the user cancelled (or the page
    // could not be saved). No forgets the change unless forgetOnNo is false.
    bool AskSave(bool forgetOnNo = true);
    // Saves the open page; a new one first asks for its day, category and weather.
    bool SavePage();
    // Commands of the page view.
    bool NewDiary();
    bool DeleteOpenPage();
    bool Navigate(int command);
    bool ChangeOpenPageProperties();
    // Commands of the lists.
    bool RenameCategory(int row);
    void DeleteRows(const QList<int>& rows);
    bool ChangeDiaryProperties(int row);
    bool Search();

private:
    using Panel = CCtrlWndDiary;
    // Fills the dialog for a change of properties and runs it; true on OK.
    bool askNewProperties(CSetDiaryInfo& dialog, int logNo, int weatherId, int classId, const CDateTime& date);
    // The dialog's store: writes the page's new properties with its text at OK. A page deleted
    // meanwhile sets `gone` and ends the dialog; any other refusal keeps it open.
    std::function<bool(CSetDiaryInfo&)> storeAtOk(int logNo, const QString& text, bool textChanged,
                                                  DiaryPropertyChange::Result* result, bool* gone);
    QList<int> chosenRows(int command) const;
    // After a write to the open page that failed: when its author deleted it meanwhile, says
    // so and makes the page a new one that keeps its text. True when it was gone.
    bool forgetGonePage();
    // A listed page deleted meanwhile: says so and drops its row. True when it was gone.
    bool dropGoneRow(int row, int logNo);

    CCtrlWndDiary& m_panel;
};
