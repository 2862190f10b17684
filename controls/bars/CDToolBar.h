#pragma once
// The owner-drawn toolbar: icon buttons with captions, etched separators and drop-down
// arrows on a vertical gradient. A button's list is either fixed (entries added with the
// button's own id) or filled on demand by the button's notify object while dropDownOpening
// is being handled.
#include "DropDownList.h"
#include "ToolBarButtons.h"

#include "foundation/ColorRef.h"

#include <QFont>
#include <QWidget>

class CDTBList;

class CDToolBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Height = 36;
    static constexpr COLORREF ListHighlight = 0x32B4FA; // RGB(250, 180, 50)

    explicit CDToolBar(QWidget* parent = nullptr);
    ~CDToolBar() override;

    // A visible child of parent at rect; the id becomes the object name.
    bool Create(QWidget* parent, const QRect& rect, int id);

    // A new id is a new button; an id that exists gets an entry in that button's list.
    void AddButton(unsigned id, int kind, unsigned textId, unsigned tooltipId, unsigned iconId, unsigned command);
    // The same with the caption given as text.
    void AddButton(unsigned id, int kind, const QString& text, unsigned tooltipId, unsigned iconId, unsigned command);
    // Called by a notify object while it handles dropDownOpening, in display order.
    void AddDropDownItem(unsigned id, int kind, const QString& text, unsigned iconId, unsigned command);
    void SetButtonNotifyWnd(unsigned id, QObject* notify);
    void EnableButton(unsigned id, bool enabled);
    void RemoveAllButtons();

    void SetBkColor(COLORREF colour);
    void SetIconSize(int size);
    QFont SetFont(const QFont& font);
    void SetLines(bool bottomLine, bool etched, COLORREF colour);
    int GetHeight() const { return Height; }

    const ToolBarButtons& buttons() const { return m_buttons; }
    // The button's face; empty when there is no such button.
    QRect buttonRect(unsigned id);
    int hoveredId() const { return m_hovered; }
    int pressedId() const { return m_pressed; }
    bool isListOpen() const;
    CDTBList* dropDownList() const { return m_list; }
    QSize sizeHint() const override;

signals:
    // A button was clicked or a list entry picked (queued, as a posted command).
    void commandTriggered(unsigned command);
    // A list filled on demand is about to open: the notify object adds its entries now.
    void dropDownOpening(unsigned buttonId);
    // Entry `position` (0 = the first the notify object added) of the button's list was
    // picked; commandTriggered follows.
    void dropDownEntryPicked(unsigned buttonId, int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class CDTBList;
    void ensureLayout();
    void openList(unsigned id, int buttonLeft);
    void picked(const DropDownList::Pick& pick);
    // The list took the mouse before the press came back up.
    void pressEnded();
    void paintButton(QPainter& painter, const ToolBarItem& button, int x);
    int textWidth(const QString& text) const;

    CDTBList* m_list = nullptr;
    int m_iconSize = 24;
    int m_hovered = -1;
    int m_pressed = -1;
    bool m_pressedOnArrow = false;
    ToolBarButtons m_buttons;
    COLORREF m_back;
    QFont m_font;
    bool m_bottomLine = false;
    bool m_etched = false;
    COLORREF m_lineColor = 0x800000;
};
