#pragma once
// Icons by number: the SVG files resources/icons/<number>.svg built into the program.
#include <QIcon>
#include <QSize>

// Numbers of the four standard icons the message box shows.
enum StandardIconId {
    IconHand = 32513,        // error
    IconQuestion = 32514,
    IconExclamation = 32515, // warning
    IconAsterisk = 32516     // information
};

// A null icon when there is no icon under the number.
QIcon LoadIconById(int id);
bool HasIconId(int id);
// The size the icon is drawn at by default; an empty size when there is no such icon.
QSize IconDefaultSize(int id);
