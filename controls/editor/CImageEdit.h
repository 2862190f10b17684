#pragma once
// The program's own multi-line text editor: word-wrapped text of equal line heights over a plain
// colour or a background picture, with its own caret, selection, clipboard, undo ring and context
// menu. A derived editor can paint a header band across the top (the diary page). The scroll
// window base gives it the vertical bar and the header and body layers.
#include "controls/pictures/BackgroundPicture.h"
#include "controls/base/CScrollWnd.h"
#include "EditBuffer.h"
#include "TextLayout.h"

#include <QFont>

class CMenuEx;
class QMenu;
class QTimer;

class CImageEdit : public CScrollWnd
{
    Q_OBJECT
public:
    // Commands of the context menu; the keys Ctrl+Z, Y, X, C, V, D and A run the same.
    enum Command { CmdUndo = 1134, CmdRedo, CmdCut, CmdCopy, CmdPaste, CmdDelete, CmdSelectAll };

    explicit CImageEdit(QWidget* parent = nullptr);
    ~CImageEdit() override;

    // Replaces the text; caret and selection go to the start, and nothing before it can be undone.
    void SetText(const QString& text);
    QString GetText() const { return m_buffer.text(); }
    bool IsEmpty() const { return m_buffer.text().isEmpty(); }

    // weight > 0 means bold.
    void SetTextFont(const QString& face, int height, COLORREF colour, int weight, bool italic, bool underline,
                     bool strikeOut);
    void SetFirstLineIndent(int columns);
    // A plain background; the picture is switched off.
    void SetBkColor(COLORREF colour);
    void SetBkPicture(const QString& path, int placement, int transparency);
    COLORREF GetEditBkColor() const { return m_backColour; }
    bool HasBkPicture() const { return m_picture.isOn(); }
    // Values above 0 only.
    void SetHeaderHeight(int height);
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }
    // The largest length, a character above U+00FF counting two; 0 = no limit.
    void SetLimitText(int limit);
    bool GetModify() const { return m_buffer.isModified(); }
    void SetModify(bool modified) { m_buffer.setModified(modified); }
    // Columns of a line for the present width (callers centre a title line by it).
    int GetColumnsPerLine();
    // Everything is measured and laid out again at the next paint.
    void Redraw();

    void ExecuteCommand(int command);
    bool IsCommandEnabled(int command) const;
    // The context menu with its entries enabled for the present state (shown by a right click).
    QMenu* PrepareContextMenu();

    qsizetype caretPosition() const { return m_buffer.caret(); }
    const TextSelection& selection() const { return m_buffer.selection(); }
    const TextLayout& layout() const { return m_layout; }
    int scrollPosition() const { return GetScrollOrigin().y(); }

protected:
    // Paints the header band (headerHeight > 0) in header-layer coordinates; nothing here.
    virtual void DrawHeader(QPainter& painter, const QRect& band);
    int headerHeight() const { return m_headerHeight; }

    void DrawLayers() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool handleControlKey(QKeyEvent* event);
    bool handleEditKey(QKeyEvent* event);
    void ensureFont();
    void ensureLayout();
    // Hands the content height to the base when it, the header or the body changed.
    void applyScrollSizes();
    // After an edit (layout refreshed) or a caret move (layout kept): caret point, view, repaint.
    void afterEdit(bool refused);
    void afterMove();
    void moveTo(qsizetype pos, bool extend);
    void moveToPoint(QPoint contentPoint, bool extend);
    QPoint contentPoint(QPoint widgetPoint) const;
    void keepCaretInView();
    void restartBlink();
    void onBlink();
    void copySelection();
    void pasteClipboard();

    EditBuffer m_buffer;
    TextLayout m_layout;
    BackgroundPicture m_picture;
    QTimer* m_blinkTimer = nullptr;
    QMenu* m_menu = nullptr;
    CMenuEx* m_menuStyle = nullptr;

    QString m_face;
    int m_fontHeight = 12;
    COLORREF m_textColour = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikeOut = false;
    QFont m_font;
    bool m_fontStale = true;
    QSize m_appliedTotal;      // what applyScrollSizes last gave the base
    int m_appliedLineHeight = 0;
    int m_appliedHeader = -1; // -1: lay out the scroll sizes again

    COLORREF m_backColour = 0xFFFFFF;
    int m_headerHeight = 0;
    bool m_readOnly = false;
    bool m_selecting = false;
    QPoint m_caretPoint;
    int m_blink = 0;
    QString m_preedit;
};
