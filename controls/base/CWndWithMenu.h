#pragma once
// A child window with a context menu loaded by number, which can hand mouse-wheel turns on to a
// neighbouring window.
#include "foundation/ColorRef.h"

#include <QWidget>
#include <functional>

class CMenuEx;
class QMenu;

class CWndWithMenu : public QWidget
{
    Q_OBJECT
public:
    explicit CWndWithMenu(QWidget* parent = nullptr);
    ~CWndWithMenu() override;

    // Loads the registered menu of that number (0: none) when it differs from the present one.
    void SetMenu(unsigned menuId);
    unsigned GetMenuId() const { return m_menuId; }
    // Enables or greys an item of the loaded menu by its command id.
    void EnableMenuItem(unsigned commandId, bool enable);
    void SetWheelRelay(bool relay) { m_wheelRelay = relay; }
    bool GetWheelRelay() const { return m_wheelRelay; }

    // The menu colours of every window, set with the theme.
    static void SetMenuColors(COLORREF back, COLORREF other);
    static COLORREF GetMenuBackColor();
    static COLORREF GetMenuOtherColor();
    // Where context-menu commands go: the main frame's command routing.
    static void SetCommandRouter(std::function<void(unsigned commandId)> router);

    QMenu* contextMenu() const { return m_menu; }

signals:
    // A context-menu command, after the command router has had it.
    void menuCommand(unsigned commandId);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // With the relay on, sends the wheel turn to the window under the cursor when that is
    // another window inside this window's parent; true when it did.
    bool relayWheel(QWheelEvent* event);
    bool wheelBelongsElsewhere(const QWheelEvent* event) const;
    void showContextMenu(const QPoint& globalPos);

private:
    QWidget* relayTarget(const QWheelEvent* event) const;

    CMenuEx* m_menuEx;
    QMenu* m_menu = nullptr;
    unsigned m_menuId = 0;
    bool m_wheelRelay = false;
};
