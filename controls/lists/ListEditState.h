#pragma once
// The grid list's in-place edit as a state machine: which cell is open, committing through the
// owner's check, and moving between editable cells. The list supplies the edit control.
#include <QString>

class ListEditHost
{
public:
    virtual ~ListEditHost() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual bool isCellEditable(int row, int col) = 0; // the owner's callback; false without one
    virtual int validateEdit(int row, int col, const QString& text) = 0; // < 1 refuses
    virtual QString editorText() const = 0;
    virtual void showEditor(int row, int col) = 0; // placed, filled, all selected, focused
    virtual void hideEditor() = 0;
    virtual void reselectEditor() = 0;             // focus and select all again
    virtual void storeEdit(int row, int col, const QString& text) = 0; // store, tell the owner, repaint
};

class ListEditState
{
public:
    enum Result { Stored = 1, Busy = -1 }; // a refusal is the validation's own result, < 1

    explicit ListEditState(ListEditHost& host) : m_host(host) {}

    bool isOpen() const { return m_row >= 0; }
    int row() const { return m_row; }
    int column() const { return m_col; }

    // Opens on a cell inside the list; false (and nothing changes) otherwise.
    bool open(int row, int col);
    // 1 when stored or nothing is open, -1 while another commit runs, else the refusal.
    int commit();
    void abandon();
    // A row was removed or inserted above: the open cell follows its record or closes.
    void rowRemoved(int row);
    void rowInserted(int row);

    // Navigation keys. Each opens the target only when the owner accepts it and the commit stores.
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();
    void enterOrTab();
    void focusLeft(); // commit; a refusal with 0 selects the text again

    static bool commitRunning() { return s_commitGuard; }

private:
    void moveTo(int row, int col);

    ListEditHost& m_host;
    int m_row = -1;
    int m_col = -1;
    static bool s_commitGuard; // process-wide: a commit may show a message box that moves the focus
};
