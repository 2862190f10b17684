/*
 * Places the picture, today's line and the optional welcome words in the shared HomePageLayout and
 * reports how far down they reach. The today line is first wrapped in a throwaway layout of the
 * same width and metrics; the resulting runs are then copied over, the first one split for its red
 * date.
 */
#include "HomeHeaderLayout.h"

#include "shell/HomeHeaderTexts.h"
#include "shell/HomePageLayout.h"

int HomeHeader::Layout(HomePageLayout& layout) const
{
    const int top = HomePageLayout::TopMargin;
    QRect picture(layout.left(), top, 0, 0);
    if (!this->picture.isEmpty()) {
        picture.setSize(ScaleWelcomePicture(this->picture));
        layout.AddPicture(WelcomePictureId, picture);
    }

    const int h = layout.h();
    // The text starts two average characters right of the picture; an empty picture keeps width 0
    // and leaves the text at the column's margin.
    const int left = picture.width() > 0 ? picture.left() + picture.width() + 2 * layout.charWidth() : layout.left();
    const int right = layout.right();
    const int textTop = top + h / 2;

    // The today line in black, but its date in red: the first line is laid out in three runs.
    const QString line = FormatTodayLine(today);
    HomePageLayout measure(layout.bodyWidth(), layout.metrics());
    QRect last = measure.AddText(line, left, textTop, right);
    const QList<HomeDisplayItem> runs = measure.itemsOf(HomeDisplayItem::TextRun);
    const QString prefix = TodayLinePrefix();
    const QString date = TodayDateText(today);
    for (int i = 0; i < runs.size(); ++i) {
        const HomeDisplayItem& run = runs.at(i);
        // A first line too narrow to hold the whole date fails this test and is copied in one
        // colour.
        if (i == 0 && run.text.startsWith(prefix + date)) {
            const int dateLeft = left + layout.textWidth(prefix);
            const int restLeft = dateLeft + layout.textWidth(date);
            layout.AddRun(prefix, run.rect);
            layout.AddRun(date, QRect(dateLeft, run.rect.top(), qMax(0, right - dateLeft), h), HomePageLayout::WarningColor);
            layout.AddRun(run.text.mid(prefix.size() + date.size()),
                          QRect(restLeft, run.rect.top(), qMax(0, right - restLeft), h));
        } else {
            layout.AddRun(run.text, run.rect);
        }
    }

    if (showWelcome)
        last = layout.AddText(welcomeWord, left, last.top() + layout.lineHeight(), right);

    const int textBottom = last.top() + last.height();
    const int pictureBottom = picture.top() + picture.height();
    return qMax(textBottom, pictureBottom);
}
