#pragma once
// A section of the home page below its header (the date reminders, the finance summary, the
// credit-card bills). The page asks each shown section, top to bottom, to lay itself out; it
// reads data only through Prepare and LoadFigures, which run in the page's stage slot and
// never while painting.
#include "shell/HomePromptSettings.h"

#include <QDate>

class HomePageLayout;

class HomeSection
{
public:
    virtual ~HomeSection() = default;

    // Whether the user's prompt settings show the section.
    virtual bool IsShown(const HomePromptSettings& settings) const = 0;
    // Reads what the first, fast stage shows; runs whenever the page was refreshed.
    virtual void Prepare(const HomePromptSettings& settings, const QDate& today)
    {
        Q_UNUSED(settings);
        Q_UNUSED(today);
    }
    // The figures read from the second stage on, kept until DropFigures.
    virtual bool HasFigures() const { return true; }
    virtual void LoadFigures() {}
    virtual void DropFigures() {}
    // Forgets every cache (the prompt settings changed).
    virtual void DropCaches() { DropFigures(); }

    // Lays the section out below `top`, the bottom of what stands above, in the content
    // column; returns the bottom of what it laid out, or `top` when it shows nothing.
    virtual int Layout(HomePageLayout& layout, int top, const HomePromptSettings& settings) = 0;
};
