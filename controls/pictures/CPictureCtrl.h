#pragma once
// Shows one picture inside a thin black frame, scaled down to fit and centred; an animated
// GIF plays while it is shown.
#include "CPictureEx.h"

#include <QWidget>

class CPictureCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CPictureCtrl(QWidget* parent = nullptr);

    // Loads the file and starts an animation; false (and an empty control) when the file is
    // not a picture that can be read.
    bool Load(const QString& path);
    const CPictureEx& picture() const { return m_picture; }
    // Where the picture is drawn.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CPictureEx m_picture;
};
