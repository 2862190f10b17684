#pragma once
// Where the drop-down list of the list field opens and where its parts lie.
#include <QRect>

struct ComboPopupMetrics
{
    int rowHeight = 0;
    int maxRows = 15;          // rows visible at once; longer lists scroll
    int barWidth = 15;
    int aveCharWidth = 0;      // of the default GUI font
    int longestTextWidth = 0;  // pixels of the longest first text
    int longestText2Chars = 0; // characters of the longest second text
    int rowCount = 0;          // rows shown
    bool withButton = false;   // the "增加" button at the foot
};

struct ComboPopupLayout
{
    QRect popup;     // screen rectangle
    QRect textRect;  // first-row columns, client coordinates
    QRect text2Rect;
    QRect barRect;   // empty when the list does not scroll
    QRect buttonRect; // empty without the foot button
    int contentWidth = 0;
    int visibleRows = 0;

    bool scrolls() const { return !barRect.isEmpty(); }
    // The list opens below the field, as wide as the field or wider to the left.
    static ComboPopupLayout Compute(const QRect& fieldScreenRect, const ComboPopupMetrics& metrics);
    // The view top that keeps the shown row at position visible after Up (moved down false)
    // or Down; viewTop itself when the row is visible already.
    static int KeepVisibleTop(int position, bool movedDown, int rowHeight, int maxRows, int viewTop);
    // The shown position under y (client coordinates), -1 below the last row.
    static int PositionAt(int y, int viewTop, int rowHeight, int rowCount);
};
