#pragma once
// The text editor of a diary page: a header band across the top shows the page's date with its
// weekday at the left and the weather at the right, in a font and colours of their own.
#include "CImageEdit.h"
#include "foundation/calendar/DateTime.h"

class CDiaryEdit : public CImageEdit
{
    Q_OBJECT
public:
    static constexpr int BandHeight = 30;

    explicit CDiaryEdit(QWidget* parent = nullptr);

    void SetDate(const CDateTime& date);
    CDateTime GetDate() const { return m_date; }
    void SetWeather(const QString& weather);
    QString GetWeather() const { return m_weather; }
    // The band's colour; shown at the next paint.
    void SetHeaderColor(COLORREF colour) { m_bandColour = colour; }
    COLORREF GetHeaderColor() const { return m_bandColour; }
    // weight > 0 means bold.
    void SetHeaderFont(const QString& face, int height, COLORREF colour, int weight, bool italic, bool underline,
                       bool strikeOut);
    QFont headerFont() const { return m_headerFont; }
    COLORREF headerColour() const { return m_headerColour; }

    // "日期：2012年05月17日（星期四）"
    static QString DateLabel(const CDateTime& date);
    // "天气：" and the weather.
    static QString WeatherLabel(const QString& weather);

protected:
    void DrawHeader(QPainter& painter, const QRect& band) override;

private:
    CDateTime m_date;
    QString m_weather;
    QFont m_headerFont;
    COLORREF m_headerColour = 0xFF0000;
    COLORREF m_bandColour = 0xFFDCDC;
};
