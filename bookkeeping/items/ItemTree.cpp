/*
 * Keeps the items in an owning tree: each node is held by its parent's children or by m_roots, and
 * a raw parent pointer leads back up. Lookups go down by code prefix, while levels, paths and
 * containment climb the parents. m_current is null or points into the tree, so deleting has to
 * reset it when its node goes. The visible rows are not stored but listed anew from the expanded
 * flags, and HandleKey moves along that list.
 */
#include "bookkeeping/ItemTree.h"

#include "bookkeeping/ItemEntry.h"

#include <algorithm>

int ItemTreeNode::level() const
{
    int level = 1;
    for (const ItemTreeNode* up = parent; up; up = up->parent)
        ++level;
    return level;
}

std::vector<std::unique_ptr<ItemTreeNode>>& ItemTree::siblingsOf(ItemTreeNode* parent)
{
    return parent ? parent->children : m_roots;
}

const std::vector<std::unique_ptr<ItemTreeNode>>& ItemTree::siblingsOf(const ItemTreeNode* parent) const
{
    return parent ? parent->children : m_roots;
}

bool ItemTree::AddNode(const QString& code, const QString& name, const QString& typeName)
{
    // Valid codes have odd lengths from TopLength up. A longer code needs its parent in the tree
    // already, so a load must add parents before their children; ascending code order does that.
    if (code.size() < ItemCode::TopLength || code.size() % 2 == 0 || FindNodeByCode(code))
        return false;
    ItemTreeNode* parent = nullptr;
    if (code.size() > ItemCode::TopLength) {
        parent = FindNodeByCode(ItemCode::ParentOf(code));
        if (!parent)
            return false;
    }
    m_current = CreateNode(parent, code, name, typeName);
    return true;
}

ItemTreeNode* ItemTree::CreateNode(ItemTreeNode* parent, const QString& code, const QString& name,
                                   const QString& typeName)
{
    auto& siblings = siblingsOf(parent);
    auto node = std::make_unique<ItemTreeNode>();
    node->code = code;
    node->name = name;
    node->typeName = typeName;
    node->parent = parent;
    ItemTreeNode* made = node.get();
    // Ordinal order, as the codes are compared character by character.
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& sibling) { return QString::compare(sibling->code, code) > 0; });
    // Inserting before the first greater code keeps the siblings sorted: with 101 and 103 present,
    // 102 lands between them, and 104 goes to the end.
    siblings.insert(at, std::move(node));
    return made;
}

ItemTreeNode* ItemTree::FindNodeByCode(const QString& code) const
{
    if (code.size() < ItemCode::TopLength || code.size() % 2 == 0)
        return nullptr;
    // Follows one branch only: for 50399 the root 503 is a prefix, so the search goes on among its
    // children and skips the other roots. It therefore relies on each child's code starting with
    // its parent's code.
    const std::vector<std::unique_ptr<ItemTreeNode>>* level = &m_roots;
    while (true) {
        ItemTreeNode* step = nullptr;
        for (const auto& node : *level) {
            // Equality is tested first because a code also starts with itself; the prefix test
            // alone would step past the match into its children.
            if (node->code == code)
                return node.get();
            if (code.startsWith(node->code)) {
                step = node.get();
                break;
            }
        }
        if (!step)
            return nullptr;
        level = &step->children;
    }
}

// Climbs from node towards the top. A node counts as inside itself, and a null node is inside
// nothing, so callers may pass an unset m_current.
bool ItemTree::contains(const ItemTreeNode* root, const ItemTreeNode* node)
{
    for (const ItemTreeNode* up = node; up; up = up->parent) {
        if (up == root)
            return true;
    }
    return false;
}

bool ItemTree::DeleteNode(ItemTreeNode* node)
{
    if (!node)
        return false;
    // Must come before the erase, since the climb from m_current reads parent pointers that the
    // erase may free.
    if (contains(node, m_current))
        m_current = nullptr;
    auto& siblings = siblingsOf(node->parent);
    // Erasing the owning pointer frees the whole subtree. The node has to belong to this tree, or
    // there is no entry to erase.
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == node; }));
    return true;
}

void ItemTree::DeleteAll()
{
    m_roots.clear();
    m_current = nullptr;
}

bool ItemTree::SetNodeTexts(ItemTreeNode* node, const QString* code, const QString* name, const QString* typeName)
{
    if (!node)
        return false;
    if (code)
        node->code = *code;
    if (name)
        node->name = *name;
    if (typeName)
        node->typeName = *typeName;
    return true;
}

bool ItemTree::SetCurrentNode(ItemTreeNode* node)
{
    if (!node)
        return false;
    m_current = node;
    return true;
}

ItemTreeNode* ItemTree::GetRelatedNode(int relation, const ItemTreeNode* node) const
{
    if (relation == FirstRoot)
        return m_roots.empty() ? nullptr : m_roots.front().get();
    // The last node in pre-order, even if hidden: with roots 101 and 102 and a child 10201, it is
    // 10201. Like FirstRoot, it ignores the node argument.
    if (relation == LastNode) {
        const QList<ItemTreeNode*> all = AllNodes();
        return all.isEmpty() ? nullptr : all.last();
    }
    if (!node)
        return nullptr;
    if (relation == Parent)
        return node->parent;
    if (relation == FirstChild)
        return node->hasChildren() ? node->children.front().get() : nullptr;
    if (relation != PrevSibling && relation != NextSibling)
        return nullptr;
    const auto& siblings = siblingsOf(node->parent);
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() != node)
            continue;
        if (relation == PrevSibling)
            return i > 0 ? siblings[i - 1].get() : nullptr;
        return i + 1 < siblings.size() ? siblings[i + 1].get() : nullptr;
    }
    return nullptr;
}

QString ItemTree::GetNodePath(const ItemTreeNode* node)
{
    if (!node)
        return QStringLiteral("\\");
    QString path;
    for (const ItemTreeNode* up = node; up; up = up->parent)
        path.prepend(up->name + QLatin1Char('\\'));
    return path;
}

void ItemTree::ExpandNode(ItemTreeNode* node, int mode)
{
    if (!node) {
        if (mode == ExpandDeep) {
            for (const auto& root : m_roots)
                ExpandNode(root.get(), ExpandDeep);
        }
        return;
    }
    if (!node->hasChildren())
        return;
    // Only this node's flag changes on a collapse. The branches below keep theirs, so expanding it
    // again shows them as they were.
    node->expanded = mode != Collapse;
    if (mode == ExpandDeep) {
        for (const auto& child : node->children)
            ExpandNode(child.get(), ExpandDeep);
    }
}

void ItemTree::ExpandAll()
{
    ExpandNode(nullptr, ExpandDeep);
}

void ItemTree::ToggleNode(ItemTreeNode* node)
{
    if (!node || !node->hasChildren())
        return;
    node->expanded = !node->expanded;
    if (!node->expanded && m_current != node && contains(node, m_current))
        m_current = node;
}

void ItemTree::RevealCurrent()
{
    if (!m_current)
        return;
    for (ItemTreeNode* up = m_current->parent; up; up = up->parent)
        up->expanded = true;
}

namespace {
// Appends a node before its children, which gives the order on screen. A collapsed node hides its
// whole subtree, whatever the flags further down say.
void collect(const std::vector<std::unique_ptr<ItemTreeNode>>& nodes, bool all, QList<ItemTreeNode*>* out)
{
    for (const auto& node : nodes) {
        out->append(node.get());
        if (all || node->expanded)
            collect(node->children, all, out);
    }
}
} // namespace

QList<ItemTreeNode*> ItemTree::VisibleRows() const
{
    QList<ItemTreeNode*> rows;
    collect(m_roots, false, &rows);
    return rows;
}

QList<ItemTreeNode*> ItemTree::AllNodes() const
{
    QList<ItemTreeNode*> rows;
    collect(m_roots, true, &rows);
    return rows;
}

int ItemTree::RowOf(const ItemTreeNode* node) const
{
    // -1 for a null node or one under a collapsed ancestor. The cast only matches the list's
    // element type; nothing is changed through it.
    return int(VisibleRows().indexOf(const_cast<ItemTreeNode*>(node)));
}

ItemTree::Move ItemTree::HandleKey(Key key, bool shift, int pageRows)
{
    if (!m_current)
        return {};
    if (shift && key == Key::Up)
        key = Key::Down;
    else if (shift && key == Key::Down)
        key = Key::Up;
    if (key == Key::Left) {
        // The first Left closes an open branch and the next one goes to the parent; on a closed or
        // childless root nothing moves.
        if (m_current->hasChildren() && m_current->expanded)
            m_current->expanded = false;
        else if (m_current->parent)
            m_current = m_current->parent;
        else
            return {};
        return {true, 0};
    }
    if (key == Key::Right) {
        if (!m_current->hasChildren())
            return {};
        if (!m_current->expanded)
            m_current->expanded = true;
        else
            m_current = m_current->children.front().get();
        return {true, 0};
    }
    const QList<ItemTreeNode*> rows = VisibleRows();
    const int row = int(rows.indexOf(m_current));
    // At least one row, so a page key still moves when pageRows is zero or negative.
    const int page = std::max(1, pageRows);
    int target = row;
    switch (key) {
    case Key::Up: target = row - 1; break;
    case Key::Down: target = row + 1; break;
    case Key::PageUp: target = std::max(0, row - page); break;
    case Key::PageDown: target = std::min(int(rows.size()) - 1, row + page); break;
    default: break;
    }
    // Row is -1 when the current node is hidden, and then no key moves it until RevealCurrent or
    // the like shows it. With 5 rows, a page of 10 and row 3, PageDown gives min(4, 13) = 4 and
    // moves; pressed again, the target equals the row and nothing moves.
    if (row < 0 || target < 0 || target >= rows.size() || target == row)
        return {};
    m_current = rows[target];
    return {true, target < row ? -1 : 1};
}

ItemTree::MenuState ItemTree::GetMenuState(bool codeView) const
{
    MenuState state;
    if (!m_current)
        return state;
    const int level = m_current->level();
    state.addSibling = codeView || level > 1;
    // An item with children cannot be removed in either view; a childless one at level 2 can be
    // removed in both.
    state.remove = !m_current->hasChildren() && (codeView || level >= 2);
    return state;
}
