#pragma once
#include <QString>

class QWidget;

// Saves what a widget shows as build/screenshots/<name>.png, for people to look at.
// Returns the file's path, or an empty text when it could not be written.
QString saveScreenshot(QWidget* widget, const QString& name);
