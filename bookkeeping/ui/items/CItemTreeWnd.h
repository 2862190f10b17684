#pragma once
// The drawn tree of the chart of accounts: connector lines, expand boxes, icons and names,
// walked with mouse and keys, with a context menu whose commands go to the owner as signals.
// It never touches the database. In select-notify mode a click on a leaf reports the item.
#include "bookkeeping/ItemTree.h"
#include "controls/base/CScrollWnd.h"

class QMenu;

class CItemTreeWnd : public CScrollWnd
{
    Q_OBJECT
public:
    static constexpr int IconSize = 16;
    static constexpr int Indent = 19;
    enum MenuCommand { AddChildCommand = 1209, AddSiblingCommand = 1210, ChangeCommand = 1211, DeleteCommand = 1212 };
    static const QString UnsetTypeText;

    explicit CItemTreeWnd(QWidget* parent = nullptr);
    ~CItemTreeWnd() override;

    // codeView: codes before the names, a type column, and level-1 items may get siblings and
    // be deleted; readOnly: no context menu and no change request on a double click.
    void SetEditMode(bool codeView, bool readOnly);
    void SetIcons(int leafIcon, int expandedIcon, int collapsedIcon);
    // While on, a click on a leaf emits itemPicked and Esc emits it with empty texts.
    void SetSelectNotify(bool notify);
    bool IsSelectNotify() const { return m_selectNotify; }
    QFont SetTreeFont(const QFont& font);

    ItemTree& Tree() { return m_tree; }
    const ItemTree& Tree() const { return m_tree; }
    bool AddNode(const QString& code, const QString& name, const QString& typeName);
    void DeleteAll();
    // Expands the current node's ancestors and scrolls its row into view at the top or bottom;
    // the row, or -1 without a current node.
    int EnsureVisible(bool alignTop);
    void Redraw();

    int RowHeight() const;
    // The row's rectangle in window coordinates (-1 when the node is not shown).
    QRect RowRect(const ItemTreeNode* node) const;
    // The box cell left of the icon in window coordinates.
    QRect ExpandCell(const ItemTreeNode* node) const;
    QMenu* ItemMenu();

signals:
    void addChildRequested();
    void addSiblingRequested();
    void changeRequested();
    void deleteRequested();
    // A leaf picked in select-notify mode (both empty: Esc).
    void itemPicked(const QString& code, const QString& name);

protected:
    void DrawLayers() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layout();
    ItemTreeNode* nodeAt(const QPoint& point) const;
    void leftPress(const QPoint& point);
    void scrollToRow(int row, bool alignTop);
    int textLeft(int level) const;
    QString rowText(const ItemTreeNode* node) const;
    void drawRow(QPainter& painter, const ItemTreeNode* node, int y, const QPoint& origin);
    void postPick(const QString& code, const QString& name);

    ItemTree m_tree;
    bool m_codeView = false;
    bool m_readOnly = false;
    bool m_selectNotify = false;
    int m_icons[3] = {527, 525, 526}; // leaf, expanded, collapsed
    QFont m_font;
    bool m_hasFont = false;
    int m_rowHeight = 0;
    int m_charWidth = 0;
    int m_typeColumnX = 0;
    QMenu* m_menu = nullptr;
};
