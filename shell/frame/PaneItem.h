#pragma once
// One item of a panel's task pane, and the tree the pane keeps them in.
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct PaneItem
{
    enum Type { GroupHeading = 0, CommandLink = 1, ValueItem = 2, CheckItem = 3, RadioItem = 4 };
    enum ValueKind { NumberValue = 0, TextValue = 1 };

    int position = 0;
    int type = GroupHeading;
    QString text; // empty: invisible, takes no height
    QRect rect;   // content coordinates, from the last layout
    int iconId = 0;
    unsigned tooltipId = 0;
    bool current = false;
    bool expanded = false;
    bool checked = false;
    unsigned command = 0; // link: the command; value, check, radio: the message to the pane
    bool enabled = true;
    int value1 = 0;
    int value2 = 0;
    QStringList texts;
    unsigned kinds = 0; // low 16 bits: kind of value1, high 16 bits: kind of value2
    std::vector<std::unique_ptr<PaneItem>> children; // by ascending position

    bool hasChildren() const { return !children.empty(); }
    // The payload as posted: the number, or the text for a text value.
    QString valueText(int which) const;
};

// The pane's items. Items are owned by the tree; pointers stay valid until their removal.
class PaneTree
{
public:
    PaneItem* AddItem(PaneItem* parent, int position, const QString& text, unsigned command, int iconId = 0,
                      unsigned tooltipId = 0, bool enabled = true);
    static bool MakeCheckItem(PaneItem* item, unsigned message, bool checked);
    static bool MakeRadioItem(PaneItem* item, unsigned message, int value, bool checked);
    // A half of `kinds` equal to 1 takes that value from the texts given.
    static bool MakeValueItem(PaneItem* item, unsigned message, int value1, int value2, unsigned kinds,
                              const QString& text1 = QString(), const QString& text2 = QString());
    void RemoveItem(PaneItem* parent, int position);
    PaneItem* FindItem(PaneItem* parent, int position) const;
    PaneItem* FindItemByText(PaneItem* parent, const QString& text, bool recursive) const;
    PaneItem* GetParentItem(const PaneItem* item) const;
    bool ContainsItem(const PaneItem* item) const;
    void SetCurrentItem(PaneItem* item);
    void SetCurrentItemById(PaneItem* parent, int position);
    void ClearCurrent(PaneItem* item, bool recursive);
    void CheckRadio(PaneItem* item);
    static void SetItemExpanded(PaneItem* item, bool expanded);
    void clear() { m_top.clear(); }

    const std::vector<std::unique_ptr<PaneItem>>& topLevel() const { return m_top; }

private:
    std::vector<std::unique_ptr<PaneItem>>& childrenOf(PaneItem* parent);
    const std::vector<std::unique_ptr<PaneItem>>& childrenOf(const PaneItem* parent) const;
    bool findParent(const std::vector<std::unique_ptr<PaneItem>>& list, const PaneItem* item, const PaneItem* owner,
                    const PaneItem** found) const;

    std::vector<std::unique_ptr<PaneItem>> m_top;
};

// Rebuilds the category group at a top-level position: "按类别显示" with one value item per
// category (in name order) and "所有类别" (id 255) marked current. An empty map removes the group.
void FillCategoryNav(PaneTree& tree, int position, const QList<QPair<QString, int>>& categoriesByName,
                     int iconId, unsigned message);
