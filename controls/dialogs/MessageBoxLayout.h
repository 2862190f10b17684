#pragma once
// Where the parts of the program's message box go, from the measured text and the type
// flags: text rectangle, box size, buttons with their labels and results, and the icon.
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

struct MessageBoxButton
{
    int resultId;
    QString label; // with its mnemonic, as "确定(&O)"
    QRect rect;    // in the box's client coordinates
};

class MessageBoxLayout
{
public:
    static constexpr int ButtonWidth = 60;
    static constexpr int ButtonHeight = 25;
    static constexpr int MinimumWidth = 200;
    // Room for the caption bar when the box is centred.
    static constexpr int CaptionAllowance = 30;

    MessageBoxLayout(const QSize& textSize, unsigned type);

    QRect textRect() const { return m_textRect; }
    QSize boxSize() const { return m_boxSize; }
    const QList<MessageBoxButton>& buttons() const { return m_buttons; }
    // The number of the standard icon, 0 for none.
    int iconId() const { return m_iconId; }

    // The text's size as the box measures it: lines break only at line breaks; "&" marks
    // a mnemonic. An empty text has no size.
    static QSize MeasureText(const QString& text, const QFont& font);
    // The result ids of the buttons, first to last; empty for a type without buttons.
    static QList<int> ResultIdsOf(unsigned type);
    static QString LabelOf(int resultId);
    static int IconIdOf(unsigned type);
    // The top-left corner that centres a box of that size (plus the caption allowance) on the area.
    static QPoint WindowPosition(const QRect& area, const QSize& boxSize);

private:
    QRect m_textRect;
    QSize m_boxSize;
    QList<MessageBoxButton> m_buttons;
    int m_iconId = 0;
};
