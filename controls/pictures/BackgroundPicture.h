#pragma once
// The editor's background picture: loaded from a file, paled towards white by a transparency
// percentage, and placed in the body centred, stretched or tiled, optionally scrolling with the text.
// Placement: the last digit is the mode (0 centred, 1 stretched, 2 tiled); 11 scrolls by the body's
// height, 12 and above by the picture's height.
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

class BackgroundPicture
{
public:
    enum Mode { Centred = 0, Stretched = 1, Tiled = 2 };

    void set(const QString& path, int placement, int transparency);
    void switchOff();
    // Loads the file again at the next prepare.
    void reload() { m_stale = m_on; }
    bool isOn() const { return m_on; }
    int placement() const { return m_placement; }

    // Builds the paled picture when the file changed. A path that is empty or does not load
    // switches the picture off; returns whether it is on.
    bool prepare();
    const QPixmap& cache() const { return m_cache; }

    int mode() const { return m_placement % 10; }
    // How far the picture is moved up for a scroll position.
    int yOffset(int scrollY, int bodyHeight) const;
    // Draws the prepared picture into the body area (0, 0, size).
    void paint(QPainter& painter, QSize body, int scrollY) const;

private:
    bool m_on = false;
    bool m_stale = false;
    QString m_path;
    int m_placement = 0;
    int m_transparency = 0;
    QPixmap m_cache;
};
