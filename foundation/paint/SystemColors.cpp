/*
 * Translates roles of the application's Qt palette into the program's own colour set and hands
 * every caller the same copy.
 */
#include "SystemColors.h"

#include "QtColor.h"

#include <QGuiApplication>
#include <QPalette>

const SystemColors& CachedSystemColors()
{
    // The lambda runs at the first call only, so a palette changed afterwards does not reach these
    // colours.
    static const SystemColors colors = [] {
        const QPalette p = QGuiApplication::palette();
        const COLORREF face = FromQColor(p.color(QPalette::Active, QPalette::Button));
        SystemColors c{};
        c.menuBack = face;
        c.menuSecond = FromQColor(p.color(QPalette::Active, QPalette::Window));
        c.controlFace = face;
        c.controlWindow = FromQColor(p.color(QPalette::Active, QPalette::Base));
        c.selection = FromQColor(p.color(QPalette::Active, QPalette::Highlight));
        c.disabledText = FromQColor(p.color(QPalette::Disabled, QPalette::Text));
        c.dialogTheme = face;
        return c;
    }();
    return colors;
}
