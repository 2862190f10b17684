#pragma once
// The program's drop-down list field: shows the chosen row's text beside a drop button and
// opens its owner-drawn list below. The field never takes typed text.
#include "ComboModel.h"
#include "DialogField.h"
#include "foundation/ColorRef.h"

#include <QWidget>

class CComboPopupWnd;

class CComboEx : public QWidget, public CDialogField
{
    Q_OBJECT
public:
    enum class FootButton { None, Add };
    static constexpr int kButtonWidth = 15;

    explicit CComboEx(QWidget* parent = nullptr, FootButton button = FootButton::None);
    ~CComboEx() override;

    int AddString(const QString& text, const QString& text2 = QString());
    int InsertString(int index, const QString& text, const QString& text2 = QString());
    int AddItem(const QString& text, quint32 data);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // Chooses the row; announces it when it was not the highlighted row already.
    void SetCurSel(int index);
    void SelectByData(quint32 data);
    void SelectByDataOr(quint32 data, int defaultIndex);
    bool GetLBText(int index, QString& out) const;
    bool GetCurSelText(QString& out) const;
    void SetItemData(int index, quint32 data);
    bool GetItemData(int index, quint32* out) const;
    bool GetCurSelData(quint32* out) const;
    // back: field face and list background; button: the foot button.
    void SetColors(COLORREF back, COLORREF button);
    void ApplyDialogTheme(COLORREF back, COLORREF button) override { SetColors(back, button); }

    void DropDown();
    bool IsDroppedDown() const;
    CComboPopupWnd* Popup() const { return m_popup; }
    const ComboModel& Model() const;
    QSize sizeHint() const override;
    // Never narrower than its widest text beside the button: layouts do not cut "十一月".
    QSize minimumSizeHint() const override;
    // Where the chosen row's text stands, left of the drop button.
    QRect TextRect() const;
    QString GetCurText() const;

signals:
    // A row was committed, by the user or by SetCurSel.
    void selectionCommitted(int index);
    // The foot button "增加" was clicked; the list is hidden already.
    void addRequested(CComboEx* field);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ComboModel& model();
    void relay(int index);

    CComboPopupWnd* m_popup;
    bool m_pressed = false;
    COLORREF m_faceColour;
};
