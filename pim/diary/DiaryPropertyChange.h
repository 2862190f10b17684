#pragma once
// Giving a diary page another day, category and weather. The user keeps at most one page per
// day and category: when another own page is there already, the page is appended to it or
// replaces it (the merge), and the moved page goes. A page not saved yet (logNo -1) takes
// the same way when it is saved on a taken day and category.
#include "foundation/calendar/DateTime.h"

#include <QString>

class DiaryPropertyChange
{
public:
    enum Operation { NoOperation = -1, Append = 0, Replace = 1 };
    enum class Action { WeatherOnly, Move, Append, Replace };

    // What happens to the page `logNo` when the target day and category hold the own page
    // `targetLogNo` (-1: none).
    static Action Decide(int logNo, int targetLogNo, int operation);
    // The target's text after the merge.
    static QString MergedText(const QString& targetText, const QString& movedText, int operation);
    // The line between the two texts of an append.
    static QString Separator();

    struct Result
    {
        bool ok = false;
        Action action = Action::Move;
        int logNo = -1;         // the page that holds the text now
        int weatherId = -1;     // its weather
        QString text;           // its text
    };
    // Runs the change for the user's page (its key, -1 for a new one, and its text) in the
    // database. operation is the user's choice for a taken target (Append without one).
    // writeText: the text was changed since it was read, and a page that keeps its key stores
    // it with the change.
    static Result Apply(int personNo, int logNo, const QString& text, const CDateTime& date, int classId,
                        int weatherId, int operation, bool writeText = false);
};
