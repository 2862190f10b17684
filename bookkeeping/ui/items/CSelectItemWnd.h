#pragma once
// The item field of the dialogs: shows the chosen item's name and drops down the list of
// items (click or Down); the wheel steps through them without opening it.
#include "bookkeeping/ItemChoiceModel.h"
#include "controls/fields/DialogField.h"

#include <QWidget>

class CItemWnd;

class CSelectItemWnd : public QWidget, public CDialogField
{
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 15;

    explicit CSelectItemWnd(QWidget* parent = nullptr);
    ~CSelectItemWnd() override;

    void AddItem(const QString& code, const QString& name, const QString& typeName, COLORREF colour);
    QString GetItemCode(int index) const { return m_model.GetItemCode(index); }
    QString GetItemName(int index) const { return m_model.GetItemName(index); }
    int GetItemCount() const { return m_model.GetItemCount(); }
    void SetCurSel(int index, bool preferRemembered);
    bool SelectByCode(const QString& code);
    void ResetContent();
    void SetColors(COLORREF back, COLORREF button);
    // Takes effect when the pop-up is made, at the first drop-down.
    void ShowSettingsButton(bool show);
    void ApplyDialogTheme(COLORREF back, COLORREF button) override { SetColors(back, button); }

    void DropDown();
    bool IsDroppedDown() const;
    CItemWnd* Popup() const { return m_popup; }
    const ItemChoiceModel& Model() const { return m_model; }
    QSize sizeHint() const override;

signals:
    // The "设  置" button of the pop-up was pressed (the pop-up is closed already).
    void settingsRequested(CSelectItemWnd* selector);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onChosen(int index);
    // The list's highlight back on the chosen entry.
    void syncHighlight();

    ItemChoiceModel m_model;
    CItemWnd* m_popup = nullptr;
    bool m_showButton = true;
    bool m_pressed = false;
    COLORREF m_buttonBack;
    COLORREF m_listBack;
    COLORREF m_settingsColour;
};
