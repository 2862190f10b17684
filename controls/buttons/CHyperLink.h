#pragma once
// An address shown as underlined text that opens in the desktop's browser when clicked.
#include "foundation/ColorRef.h"

#include <QUrl>
#include <QWidget>
#include <functional>

class CHyperLink : public QWidget
{
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit CHyperLink(QWidget* parent = nullptr);

    bool Create(QWidget* parent, const QRect& rect, int id);
    void SetURL(const QString& address);
    QString url() const { return m_address; }
    void SetColors(COLORREF back, COLORREF text);

    // Only web and mail addresses are handed to the desktop; anything else is not opened.
    static QUrl browsableUrl(const QString& address);
    // Tests replace the desktop's opener; an empty one restores it.
    static void setUrlOpener(UrlOpener opener);

    bool isPressed() const { return m_pressed; }
    bool isHover() const { return m_hover; }
    // Where the address is drawn at the next paint.
    QRect textRect() const;

signals:
    void opened(const QUrl& url);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    QString m_address;
    bool m_hover = false;
    bool m_pressed = false;
    COLORREF m_back;
    COLORREF m_text = 0xFF0000;
};
