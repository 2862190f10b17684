#pragma once
// The festival list the home page reminds of: the calendar's festivals, birthdays and
// anniversaries and the address book's birthdays of one year. The personal-information module
// implements it over its own list and registers a factory with the ModuleRegistry; without one
// the home page shows no date reminders.
#include <QString>
#include <functional>
#include <memory>

class CMainFrameBase;

class PersonalDates
{
public:
    virtual ~PersonalDates() = default;
    // Makes the list hold the dates of `year`; with onlyIfYearChanged nothing happens when it
    // already holds that year and is not empty. A failed query leaves that part empty.
    virtual void LoadPersonalDates(int year, bool onlyIfYearChanged) = 0;
    // The year the list holds; 0 before the first load.
    virtual int Year() const = 0;
    // The names of the day's dates of the kinds asked for (FestaKind bits), as
    // CCalFesta::GetFestivalText gives them.
    virtual QString GetFestivalText(int year, int month, int day, unsigned kinds) const = 0;
};

// Makes an empty list for the session of the frame (its user and share filter).
using PersonalDatesFactory = std::function<std::unique_ptr<PersonalDates>(CMainFrameBase* frame)>;
