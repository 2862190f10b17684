#pragma once
// The top of the home page: the welcome picture at the left, beside it the line with today's
// date (the date itself in red) and, below it, the user's welcome words.
#include <QDate>
#include <QSize>
#include <QString>

class HomePageLayout;

struct HomeHeader
{
    static constexpr int WelcomePictureId = 1;

    QDate today;
    QSize picture;        // the welcome picture's size in pixels; empty when there is none
    bool showWelcome = false;
    QString welcomeWord;

    // Adds the header to the layout; returns where the next section starts: below the last
    // text line or the picture, whichever is lower.
    int Layout(HomePageLayout& layout) const;
};
