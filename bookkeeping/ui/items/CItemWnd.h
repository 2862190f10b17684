#pragma once
// The item selector's drop-down: the list and, when wanted, the "设  置" button under it.
#include "bookkeeping/ItemChoiceModel.h"

#include <QWidget>

class CButtonST;
class CItemListWnd;

class CItemWnd : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SettingsButtonId = 1102;

    CItemWnd(ItemChoiceModel* model, bool showButton, QWidget* owner);

    CItemListWnd* List() const { return m_list; }
    CButtonST* SettingsButton() const { return m_button; }
    void SetColors(COLORREF back, COLORREF button);
    // Opens under the field (screen rectangle), its right edge on the field's.
    void Open(const QRect& fieldScreenRect);

signals:
    void chosen(int index);
    void settingsRequested();
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ItemChoiceModel* m_model;
    CItemListWnd* m_list;
    CButtonST* m_button = nullptr;
    COLORREF m_back = 0xFFFFFF;
};
