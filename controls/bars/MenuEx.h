#pragma once
// Turns a menu bar or menu, with all its pop-ups, into owner-drawn menus painted in the
// theme's menu colours. The converted menus stay owner-drawn until FreeItems or the
// destruction of this object, which gives them back the application's style.
#include "MenuItemPainter.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class QMenu;
class QMenuBar;
class QWidget;
class MenuExStyle;

class CMenuEx : public QObject
{
    Q_OBJECT

public:
    explicit CMenuEx(QObject* parent = nullptr);
    ~CMenuEx() override;

    // A menu bar: its items are top level, everything below them pop-up items. Replaces an
    // earlier conversion.
    void ConvertMenu(QMenuBar* bar);
    // A menu whose own items are top level (a loaded menu whose pop-ups are shown).
    void ConvertMenu(QMenu* menu);
    // A pop-up menu shown directly; added to what is already converted.
    void ConvertPopupMenu(QMenu* menu);
    // The colours to paint with; the menu's background becomes `back`.
    void SetMenuBackground(QWidget* menu, COLORREF back, COLORREF highlight);
    void FreeItems();

    MenuColors colors() const { return m_colors; }
    const MenuItemPainter& itemPainter() const { return m_painter; }
    bool isTopLevelMenu(const QWidget* menu) const;

private:
    void convert(QWidget* menu, int level);

    MenuItemPainter m_painter;
    MenuColors m_colors;
    MenuExStyle* m_style;
    QList<QPointer<QWidget>> m_converted;
    QSet<const QWidget*> m_topLevel;
};
