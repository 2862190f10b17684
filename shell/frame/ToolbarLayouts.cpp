/*
 * Describes the main toolbar and the module toolbars as lists of ToolbarButtonSpec. The main
 * toolbar is a fixed list written out in full, with a right for each button. A module toolbar is
 * chosen by ModuleToolbarButtons, first by the bookkeeping kind and then by the view, and is
 * assembled with Builder. Builder takes captions, tooltips and icons from the table in looks(),
 * except for the browsing buttons, whose string ids are calculated. The rights of module-toolbar
 * buttons stay at the default -1.
 */
#include "ToolbarLayouts.h"

#include "UserRights.h"

#include <QHash>

namespace {
// The field order matters: the rows in looks() are positional, so {110, 623, 200} means caption
// 110, tooltip 623 and icon 200.
struct ButtonLook
{
    int captionId;
    int tooltipId;
    int iconId;
};

// Caption, tooltip and icon of each module-toolbar command.
const QHash<int, ButtonLook>& looks()
{
    // Built once, on the first call, and shared by reference afterwards. A command that is added
    // through Builder::add needs a row here. Commands 705 to 708 have none because Builder::browse
    // makes those buttons itself.
    static const QHash<int, ButtonLook> table = {
        {701, {107, 107, 153}},   {702, {110, 623, 200}},   {703, {108, 624, 149}},   {704, {109, 109, 148}},
        {709, {106, 106, 177}},   {710, {625, 533, 241}},   {712, {626, 534, 242}},   {715, {634, 617, 436}},
        {720, {203, 204, 423}},
        {751, {233, 234, 907}},   {723, {642, 526, 216}},   {724, {643, 525, 217}},   {725, {544, 544, 363}},
        {726, {545, 545, 364}},   {727, {543, 543, 362}},   {730, {655, 652, 460}},   {732, {662, 668, 476}},
        {734, {661, 667, 478}},   {735, {663, 669, 479}},   {733, {664, 670, 477}},   {737, {675, 676, 531}},
        {741, {694, 696, 576}},   {742, {695, 697, 577}},   {743, {723, 724, 606}},   {744, {725, 726, 607}},
        {745, {127, 175, 659}},   {746, {144, 145, 702}},   {761, {750, 751, 640}},   {768, {767, 768, 639}},
        {762, {123, 124, 655}},   {767, {765, 766, 148}},   {769, {131, 132, 664}},   {771, {135, 136, 674}},
        {776, {173, 174, 768}},   {779, {523, 524, 830}},   {780, {205, 206, 832}},   {32751, {213, 32751, 868}},
        {32753, {214, 32753, 869}},
    };
    return table;
}

// Browsing buttons: first, previous, next, last with tooltips per what is browsed.
enum class Browse { Items, People, DiaryPages };

// Collects buttons from left to right through chained calls that each return the same builder.
// Every new entry takes the current list size as its id, separators included, so ids equal
// positions and the order of the calls is the order on screen.
class Builder
{
public:
    Builder& add(std::initializer_list<int> commands)
    {
        for (int c : commands)
            addOne(c);
        return *this;
    }
    Builder& sep()
    {
        ToolbarButtonSpec b;
        // The id is read before the append. For add({704}).sep().add({776}) the ids come out as 0,
        // 1 and 2, with the separator holding 1.
        b.id = int(m_buttons.size());
        b.separator = true;
        m_buttons << b;
        return *this;
    }
    Builder& browse(Browse what)
    {
        // Each set of browsing strings is a run of eight ids, alternating caption and tooltip. For
        // people the run starts at 770, so the third button (i = 2) gets caption 774, tooltip 775
        // and command 707.
        const int firstTip = what == Browse::Items ? 737 : what == Browse::People ? 770 : 727;
        // Listed in button order, which is not numeric order, so the icon can't be derived from
        // the index as the command is.
        const int icons[] = {156, 155, 158, 157};
        for (int i = 0; i < 4; ++i) {
            ToolbarButtonSpec b;
            b.id = int(m_buttons.size());
            b.captionId = firstTip + 2 * i;
            b.tooltipId = firstTip + 2 * i + 1;
            b.iconId = icons[i];
            b.command = 705 + i;
            m_buttons << b;
        }
        return *this;
    }
    // Replaces the strings of buttons already in the list and leaves the icon and command alone.
    // It must come after the add that creates the button; with no match it changes nothing. The
    // shared table isn't touched, so the new wording holds for this one toolbar only.
    Builder& look(int command, int captionId, int tooltipId)
    {
        for (ToolbarButtonSpec& b : m_buttons) {
            if (b.command == command) {
                b.captionId = captionId;
                b.tooltipId = tooltipId;
            }
        }
        return *this;
    }
    QList<ToolbarButtonSpec> done() const { return m_buttons; }

private:
    void addOne(int command)
    {
        // QHash::value returns a zeroed ButtonLook for an unknown command instead of failing. Such
        // a button would still be appended, with no caption, tooltip or icon.
        const ButtonLook l = looks().value(command);
        ToolbarButtonSpec b;
        b.id = int(m_buttons.size());
        b.captionId = l.captionId;
        b.tooltipId = l.tooltipId;
        b.iconId = l.iconId;
        b.command = command;
        m_buttons << b;
    }
    QList<ToolbarButtonSpec> m_buttons;
};

bool isIn(int c, std::initializer_list<int> list)
{
    for (int x : list) {
        if (x == c)
            return true;
    }
    return false;
}
} // namespace

QList<ToolbarButtonSpec> MainToolbarButtons()
{
    auto button = [](int id, int caption, int tip, int icon, int command, int right) {
        ToolbarButtonSpec b;
        b.id = id;
        b.captionId = caption;
        b.tooltipId = tip;
        b.iconId = icon;
        b.command = command;
        b.right = right;
        return b;
    };
    auto separator = [](int id) {
        ToolbarButtonSpec b;
        b.id = id;
        b.separator = true;
        return b;
    };
    // The ids are written by hand here and follow the position, separators included. Inserting an
    // entry means renumbering those after it, and the two entries that share id 14 must keep the
    // same number as each other.
    return {
        button(0, 0, 150, 730, 32757, -1),
        button(1, 0, 152, 731, 32759, -1),
        separator(2),
        button(3, 704, 718, 221, 32900, UserRights::Voucher),
        button(4, 714, 719, 226, 32935, UserRights::VoucherQuery),
        button(5, 716, 720, 426, 32951, UserRights::VoucherGraph),
        button(6, 178, 179, 772, 32960, UserRights::Budget),
        separator(7),
        button(8, 188, 33250, 793, 33250, UserRights::Goods),
        button(9, 706, 33150, 231, 33150, UserRights::Address),
        button(10, 210, 33300, 834, 33300, UserRights::NoteBook),
        button(11, 708, 33100, 228, 33100, UserRights::Event),
        button(12, 710, 33050, 223, 33050, UserRights::Log),
        separator(13),
        button(14, 712, 33000, 224, 33000, UserRights::Calendar),
        // Shares the calendar's id: it becomes an entry of that button's drop-down list.
        button(14, 147, 148, 726, 32761, -1),
    };
}

// The tests run from top to bottom and the first match returns. Kinds 1 to 9 are all settled
// before the view-only tests, so those are reached just for 0 or another unlisted kind. A view
// that matches nothing gets an empty list.
QList<ToolbarButtonSpec> ModuleToolbarButtons(int view, int accountKind, int ledgerCommand)
{
    Builder b;
    // The two views with their own layout must be tested before the general kind 1 case below,
    // which would otherwise take them.
    if (accountKind == 1 && view == 32907)
        return b.add({704}).sep().add({776}).sep().add({710, 712}).sep().add({745, 769}).done();
    if (accountKind == 1 && view == 32908)
        return b.add({701, 702, 703}).sep().add({779}).sep().add({771}).sep().add({709}).sep().add({776}).sep()
            .add({710, 712}).sep().add({745, 769}).done();
    if (accountKind == 1)
        return b.add({701, 702, 703}).sep().add({771}).sep().add({709}).sep().add({776}).sep().add({710, 712}).sep()
            .add({745, 769}).done();
    if (accountKind == 2) {
        // The layout follows the ledger the search came from, not the view. If the caller leaves
        // ledgerCommand at its default of 0, the second layout is used.
        if (ledgerCommand == 32907)
            return b.add({704}).sep().add({709}).sep().add({776}).sep().add({710, 712}).sep().add({745, 769}).done();
        return b.add({702, 703}).sep().add({771}).sep().add({709}).sep().add({776}).sep().add({710, 712}).sep()
            .add({745, 769}).done();
    }
    if (accountKind == 3)
        return b.browse(Browse::Items).add({709}).sep().add({715}).sep().add({745, 769}).done();
    if (accountKind == 4)
        return b.add({709}).sep().add({715}).sep().add({745, 769}).done();
    if (accountKind == 5)
        return b.add({709}).sep().add({715, 751}).sep().add({745, 769}).done();
    if (accountKind == 6) {
        // Added as a separate statement because both outcomes share these buttons and differ just
        // in the strings of 720.
        b.add({709}).sep().add({715, 720}).sep().add({745, 769});
        // The category chart names income or expense by its view.
        return view == 32921 ? b.look(720, 203, 204).done() : b.look(720, 225, 226).done();
    }
    if (accountKind == 7)
        return b.add({709}).sep().add({745, 769}).done();
    if (accountKind == 8 || accountKind == 9)
        return b.add({701, 702, 703}).sep().add({745, 769}).done();

    if (view == 32850)
        return b.add({730}).sep().add({32751, 32753}).sep().add({743}).done();
    // Command 709 normally uses string 106 for both caption and tooltip. Here the caption stays
    // and only the tooltip becomes 671.
    if (view == 33000)
        return b.add({732, 734, 735, 733, 709}).sep().add({743}).look(709, 106, 671).done();
    if (isIn(view, {33001, 33053, 33153, 33200, 33251, 33301}))
        return b.add({701, 702, 703}).sep().add({744}).sep().add({745, 769}).done();
    if (view == 33050 || view == 33051)
        return b.add({701, 704, 703, 746}).sep().browse(Browse::DiaryPages).add({709}).sep().add({723, 724}).sep()
            .add({745, 769}).done();
    // Command 702 gets strings 735 and 736 in these two views in place of its usual 110 and 623.
    if (view == 33052 || view == 33054)
        return b.add({702, 703, 746}).sep().add({709, 744}).sep().add({745, 769}).look(702, 735, 736).done();
    if (isIn(view, {33100, 33250, 33300}))
        return b.add({701, 702, 703}).sep().add({709}).sep().add({744}).sep().add({745, 769}).done();
    // The same row as for the group above, but without 701.
    if (isIn(view, {33101, 33252, 33302}))
        return b.add({702, 703}).sep().add({709}).sep().add({744}).sep().add({745, 769}).done();
    if (view == 33150)
        return b.add({701, 702, 703}).sep().add({762}).sep().add({709}).sep().add({744}).sep().add({745, 780, 769}).done();
    if (view == 33154)
        return b.add({702, 703}).sep().add({762}).sep().add({709}).sep().add({744}).sep().add({745, 780, 769}).done();
    if (view == 33151)
        return b.add({701, 702, 703}).sep().browse(Browse::People).add({709}).done();
    if (view == 33152)
        return b.add({701, 702, 703}).sep().add({741, 742}).sep().add({745, 769}).done();
    if (view == 33201)
        return b.add({761, 768, 702, 703}).sep().add({737}).done();
    if (view == 33202)
        return b.add({767}).sep().add({725, 726, 727}).done();
    return {};
}
