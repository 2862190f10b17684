#pragma once
// The perpetual calendar's month: each day with its lunar day or solar term, the festivals,
// birthdays and anniversaries in its right half, today under a green ellipse, tooltips with
// the festival texts, and an optional background picture.
#include "controls/base/CWndWithMenu.h"
#include "controls/pictures/BackgroundPicture.h"
#include "pim/CCKCalFesta.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QStringList>
#include <functional>

class CCalendarWnd : public CWndWithMenu
{
    Q_OBJECT

public:
    explicit CCalendarWnd(QWidget* parent = nullptr);

    // Ignored outside 1900-2050 and months 1 to 12; the festivals are read again only for
    // a new year.
    void SetMonth(int year, int month);
    int Year() const { return m_year; }
    int Month() const { return m_month; }
    // After festival rows changed: the shown year read again.
    void ReloadFestivals();
    // The address book's share filter of the logged-on user, for the birthdays.
    void SetShareFilter(std::function<QString()> filter) { m_shareFilter = std::move(filter); }

    void SetBkColor(COLORREF colour, bool dropPicture);
    COLORREF GetBkColor() const { return m_bkColor; }
    void SetBkPicture(const QString& path, int mode, int option);
    bool PictureOn() const { return m_picture.isOn(); }

    const CCKCalFesta& Festivals() const { return m_festa; }
    // The month's festival texts in day order, and the tooltip areas, as of the last paint.
    const QStringList& MonthFestivals() const { return m_monthFestivals; }
    struct Tip
    {
        QRect area;
        QString text;
    };
    const QList<Tip>& Tips() const { return m_tips; }
    // The festival lines of the last paint, each in the box it was drawn in.
    const QList<Tip>& FestivalLines() const { return m_festivalLines; }
    const QFont& FestivalFont() const { return m_festivalFont; }
    // The tooltip text at a point; empty outside every tooltip area.
    QString TipAt(const QPoint& point) const;

    // The month drawn into an image of the window's size (what paintEvent copies).
    QImage Render();

signals:
    // After each full drawing: the month's festival texts in day order.
    void monthFestivalsDrawn(const QStringList& texts);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void loadYear(bool onlyIfChanged);
    void paintMonth(QPainter& painter, const QRect& client);

    COLORREF m_bkColor = 0xFFFFFF;
    COLORREF m_textColor = 0x000000;
    COLORREF m_titleColor = 0xFF0000;
    COLORREF m_weekendColor = 0x0000FF;
    BackgroundPicture m_picture;
    bool m_pictureReady = false;
    bool m_layoutDone = false;
    QList<Tip> m_tips;
    QList<Tip> m_festivalLines;
    QFont m_festivalFont;
    CCKCalFesta m_festa;
    int m_year = 0;
    int m_month = 0;
    QStringList m_monthFestivals;
    std::function<QString()> m_shareFilter;
};
