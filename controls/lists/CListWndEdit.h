#pragma once
// The one-line edit that the grid list lays over the cell being edited.
#include <QLineEdit>

class CListWnd;

class CListWndEdit : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int ControlId = 1500;

    explicit CListWndEdit(CListWnd* list);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool focusLossCommits(const QWidget* newFocus) const;

    CListWnd* m_list;
};
