#pragma once
// The chart of accounts as a tree of nodes ordered by code, with the current node, the
// expanded state of each branch and the moves of the keys. The tree window draws it.
#include <QList>
#include <QString>
#include <memory>
#include <vector>

struct ItemTreeNode
{
    QString code;
    QString name;
    QString typeName; // empty: no type set
    bool expanded = false;
    ItemTreeNode* parent = nullptr;
    std::vector<std::unique_ptr<ItemTreeNode>> children; // ascending code order

    bool hasChildren() const { return !children.empty(); }
    int level() const;
};

class ItemTree
{
public:
    enum Relation { FirstRoot = 1, PrevSibling = 2, NextSibling = 3, LastNode = 4, Parent = 5, FirstChild = 6 };
    enum ExpandMode { Collapse = 0, Expand = 1, ExpandDeep = 2 };
    enum class Key { Up, Down, PageUp, PageDown, Left, Right };
    // Where a move leaves the current row: 0 no scroll, -1 at the top, 1 at the bottom.
    struct Move
    {
        bool moved = false;
        int align = 0;
    };
    struct MenuState
    {
        bool addSibling = false;
        bool remove = false;
    };

    // Refused: a code of even length or under 3 characters, one already present, or a longer
    // code whose parent is missing. The new node becomes current.
    bool AddNode(const QString& code, const QString& name, const QString& typeName);
    // Under parent (null: a root), after the last sibling whose code sorts at or before it.
    ItemTreeNode* CreateNode(ItemTreeNode* parent, const QString& code, const QString& name, const QString& typeName);
    ItemTreeNode* FindNodeByCode(const QString& code) const;
    // Frees the node with its subtree; a current node inside it leaves no current node.
    bool DeleteNode(ItemTreeNode* node);
    void DeleteAll();
    // A null text stays as it is.
    bool SetNodeTexts(ItemTreeNode* node, const QString* code, const QString* name, const QString* typeName);

    ItemTreeNode* GetCurrentNode() const { return m_current; }
    bool SetCurrentNode(ItemTreeNode* node);
    ItemTreeNode* GetRelatedNode(int relation, const ItemTreeNode* node) const;
    // The names from the top down, each followed by "\"; "\" alone for no node.
    static QString GetNodePath(const ItemTreeNode* node);

    // A node without children never changes; mode 2 on no node applies to every root.
    void ExpandNode(ItemTreeNode* node, int mode);
    void ExpandAll();
    // Flips a branch; when that hides the current node, the branch becomes current.
    void ToggleNode(ItemTreeNode* node);
    // Expands the current node's ancestors.
    void RevealCurrent();

    // The nodes shown, top to bottom: pre-order, without the children of collapsed nodes.
    QList<ItemTreeNode*> VisibleRows() const;
    // Every node in pre-order, collapsed or not.
    QList<ItemTreeNode*> AllNodes() const;
    int RowOf(const ItemTreeNode* node) const;

    // Up and Down swap with Shift; pages move by pageRows, clamped.
    Move HandleKey(Key key, bool shift, int pageRows);
    // The context menu: a sibling of a level-1 item and deleting a level-1 item need code view.
    MenuState GetMenuState(bool codeView) const;

private:
    std::vector<std::unique_ptr<ItemTreeNode>>& siblingsOf(ItemTreeNode* parent);
    const std::vector<std::unique_ptr<ItemTreeNode>>& siblingsOf(const ItemTreeNode* parent) const;
    static bool contains(const ItemTreeNode* root, const ItemTreeNode* node);

    std::vector<std::unique_ptr<ItemTreeNode>> m_roots;
    ItemTreeNode* m_current = nullptr;
};
