#pragma once
// The one-line edit that the grid list lays over the cell being edited.
#include <QElapsedTimer>
#include <QLineEdit>

class CListWnd;

class CListWndEdit : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int ControlId = 1500;

    explicit CListWndEdit(CListWnd* list);

    // The list opened it on a cell with its text selected. The double-click whose first press
    // opened it keeps the whole text selected instead of choosing a word.
    void Opened();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool focusLossCommits(const QWidget* newFocus) const;

    CListWnd* m_list;
    bool m_openedByList = false; // no key or later click reached the edit since the list opened it
    QElapsedTimer m_openedAt;
};
