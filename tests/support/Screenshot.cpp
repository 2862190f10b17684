/*
 * Grabs a widget into a PNG file, creating the directory first; a null widget gives an empty path.
 */
#include "Screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

QString saveScreenshot(QWidget* widget, const QString& name)
{
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    if (!widget || !QDir().mkpath(dir))
        return {};
    const QString file = QDir(dir).filePath(name + QStringLiteral(".png"));
    return widget->grab().save(file, "PNG") ? file : QString();
}
