#pragma once
// The list of the balance tables of the property and debt types: five fixed columns under a
// header of its own, whose movement caption "本期发生额" spans the increase and decrease
// columns with the type's two words under it.
#include "controls/lists/CListWnd.h"

#include <QFont>
#include <QList>
#include <QRect>

class CBalanceEasyWnd : public CListWnd
{
    Q_OBJECT
public:
    explicit CBalanceEasyWnd(QWidget* parent = nullptr);

    // The type whose words the header shows; repaints the header.
    void SetItemType(int itemType);
    int ItemType() const { return m_itemType; }

    // A caption of the header as the last paint drew it: its box and its font.
    struct HeaderCaption
    {
        QRect box;
        QString text;
        QFont font;
    };
    const QList<HeaderCaption>& HeaderCaptions() const { return m_captions; }

protected:
    void DrawHeaderExtra(QPainter& painter) override;

private:
    int m_itemType = 1;
    QList<HeaderCaption> m_captions;
};
