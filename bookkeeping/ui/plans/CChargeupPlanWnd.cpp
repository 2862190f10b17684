/*
 * Lays out and paints the plans of a list owned elsewhere, and lets the user change or cancel each
 * one in confirmation mode. Setters and clicks only mark the layout invalid; the next
 * DrawContentLayers calls relayout, which measures the wrapped texts, sets the scroll sizes and
 * places the buttons. Blocks are kept in content coordinates, and painting and button placement
 * subtract the scroll origin. Records are addressed by their position in the full list, which
 * differs from the block index as soon as a plan is filtered out. CreateRowButtons has to follow
 * SetPlans and SetMode, because it works from the positions they determine.
 */
#include "CChargeupPlanWnd.h"

#include "CChargeupPlan.h"

#include "bookkeeping/EntryTypes.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/PlanBlockFields.h"
#include "foundation/ColorRef.h"
#include "foundation/calendar/Clock.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/QtColor.h"
#include "foundation/text/ConstTexts.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kMargin = 20;
constexpr int kColumnGap = 30;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
// These captions also carry state: OnRowCommand compares a button's text with kCancel to learn
// which way to switch, so the button must be given exactly these texts.
const QString kCancel = QStringLiteral("取消记账");
const QString kRestore = QStringLiteral("恢复记账");

QString titleOf(PlanWindowMode mode)
{
    return mode == PlanWindowMode::Confirm ? QStringLiteral("请确认以下预约记账信息。")
                                           : QStringLiteral("请核对以下预约记账结果。");
}

QString noteOf(PlanWindowMode mode)
{
    return mode == PlanWindowMode::Confirm ? QStringLiteral("说明：这里只显示需要您确认的预约记账信息。")
                                           : QStringLiteral("说明：这里只显示直接记账并向您提示的预约记账结果。");
}

// The plan dialog on a copy of the record, its rule, way and state locked, for `user`.
bool editInPlanDialog(QWidget* parent, ChargeupPlan& plan, int user, bool systemSet, int voucherInput)
{
    CChargeupPlan dialog(true, &plan, parent);
    dialog.SetUser(user, systemSet, voucherInput);
    dialog.m_planId = plan.PlanID;
    dialog.SetLockFrequency(true);
    if (dialog.DoModal() != IDOK)
        return false;
    // Only the entry comes back: type, description, deposit code, items and amounts. Items and
    // amounts are taken from the entry part of the result, the rest from its plan part.
    const PlanInput result = dialog.Result();
    plan.Input_Type = result.plan.Input_Type;
    plan.Content = result.plan.Content;
    plan.DepositCode = result.plan.DepositCode;
    for (int i = 0; i < 3; ++i)
        plan.item[i] = result.entry.itemNo[i];
    plan.amount1 = result.entry.amount1;
    plan.amount2 = result.entry.amount2;
    return true;
}

} // namespace

CChargeupPlanWnd::CChargeupPlanWnd(QWidget* parent)
    : CScrollWndExBtn(parent), m_rowFont(GetDefaultFont())
{
    // The lambda reads the user fields when it is called, so SetDialogUser may come after
    // construction. SetPlanEditor replaces this default.
    m_editor = [this](QWidget* owner, ChargeupPlan& plan) {
        return editInPlanDialog(owner, plan, m_user, m_systemSet, m_voucherInput);
    };
    m_boldFont = QFont(MapFontFace(ConstText::FontSong));
    m_boldFont.setPixelSize(14);
    m_boldFont.setWeight(QFont::Bold);
    connect(this, &CScrollWndExBtn::buttonClicked, this, &CChargeupPlanWnd::OnRowCommand);
}

void CChargeupPlanWnd::SetDialogUser(int user, bool systemSet, int voucherInput)
{
    m_user = user;
    m_systemSet = systemSet;
    m_voucherInput = voucherInput;
}

// Keeps the pointer without copying, so the list must outlive its use here, and edits made in this
// window reach the owner's records directly.
void CChargeupPlanWnd::SetPlans(QList<ChargeupPlan>* plans)
{
    m_plans = plans;
    m_layoutValid = false;
    update();
}

void CChargeupPlanWnd::SetMode(PlanWindowMode mode)
{
    m_mode = mode;
    m_layoutValid = false;
    update();
}

void CChargeupPlanWnd::SetRowFont(const QFont& font)
{
    m_rowFont = font;
    m_layoutValid = false;
    update();
}

// Filters by the way of booking that belongs to the mode. If records 0 and 2 of three ask for
// confirmation, the result is 0, 2; without a list it is empty.
QList<int> CChargeupPlanWnd::ShownPositions() const
{
    QList<int> positions;
    if (!m_plans)
        return positions;
    const int wanted = m_mode == PlanWindowMode::Confirm ? PlanWay::Confirm : PlanWay::DirectAndReport;
    for (int i = 0; i < m_plans->size(); ++i) {
        if ((*m_plans)[i].Chargeup_Type == wanted)
            positions.append(i);
    }
    return positions;
}

// Gives each shown plan a pair of neighbouring ids: 110 and 111 for the first, 112 and 113 for the
// second. The first id of a pair is the edit button, the second cancels or restores. Outside
// confirmation mode the old buttons are removed and none are made.
void CChargeupPlanWnd::CreateRowButtons()
{
    RemoveAllButtons();
    m_buttonOf.clear();
    if (m_mode != PlanWindowMode::Confirm)
        return;
    int id = FirstButtonId;
    for (int position : ShownPositions()) {
        // Both ids of a pair must fit the range. The last pair is 998 and 999, so 445 plans can
        // have buttons; for later ones ButtonIdOf gives 0 and placeButtons skips them.
        if (id + 1 > LastButtonId)
            break;
        // Placed off view until the layout puts them beside their block.
        AddButton(id, QStringLiteral("修改账单"), -200, -200, -200 + kButtonWidth, -200 + kButtonHeight, 0, true);
        // The caption names what a click will do, not the present state: a plan that will be
        // booked offers the cancelling text.
        AddButton(id + 1, (*m_plans)[position].book ? kCancel : kRestore, -200, -200, -200 + kButtonWidth,
                  -200 + kButtonHeight, 0, true);
        m_buttonOf[position] = id;
        id += 2;
    }
    m_layoutValid = false;
    update();
}

int CChargeupPlanWnd::ButtonIdOf(int position) const
{
    const auto found = m_buttonOf.find(position);
    return found == m_buttonOf.end() ? 0 : found->second;
}

void CChargeupPlanWnd::OnRowCommand(unsigned id)
{
    if (!m_plans || id < unsigned(FirstButtonId) || id > unsigned(LastButtonId))
        return;
    // Finds the first id of the pair from the offset's parity: 113 is offset 3, odd, and gives
    // 112, while 112 is offset 2 and stays.
    const int first = int(id) - int(id - FirstButtonId) % 2;
    int position = -1;
    // m_buttonOf maps from position to button, so the way back from a button to its record is a
    // search.
    for (const auto& [pos, buttonId] : m_buttonOf) {
        if (buttonId == first)
            position = pos;
    }
    // The list belongs to someone else and may have become shorter since the buttons were made, so
    // the position is checked before it is used as an index.
    if (position < 0 || position >= m_plans->size())
        return;
    ChargeupPlan& record = (*m_plans)[position];
    // The second button of the pair toggles booking. Flag and caption change together, since the
    // next click reads the caption again.
    if (int(id) != first) {
        const bool cancel = GetButtonText(id).value_or(QString()) == kCancel;
        record.book = !cancel;
        SetButtonText(id, cancel ? kRestore : kCancel);
    } else if (m_editor) {
        // The editor works on a copy, so leaving the dialog without OK keeps the record as it is.
        ChargeupPlan copy = record;
        if (m_editor(window(), copy)) {
            // The change holds for this run only; the stored plan stays as it was.
            record.Input_Type = copy.Input_Type;
            record.Content = copy.Content;
            // The third item is kept only for an entry type with three lines; for other types it
            // is emptied so that no item of the former type lingers in the record.
            for (int i = 0; i < 3; ++i)
                record.item[i] = GetEntryLineCount(copy.Input_Type) == 3 || i < 2 ? copy.item[i] : QString();
            record.amount1 = copy.amount1;
            record.amount2 = copy.amount2;
            record.DepositCode = copy.DepositCode;
            // The debit side of the first line depends on both the entry type and the type of its
            // item, so it is derived again from the new values.
            record.line0Debit = IsDebitEntry(copy.Input_Type, GetItemType(copy.item[0]), 0);
            record.changedForRun = true;
        }
    }
    // A changed description or item can wrap to another number of lines, which moves the blocks
    // below it.
    m_layoutValid = false;
    update();
}

int CChargeupPlanWnd::labelWidth() const
{
    return 11 * QFontMetrics(m_rowFont).averageCharWidth();
}

// Each of the two columns gets half of what margins and gap leave, less its label. At a width of
// 640 and a label width of 77 that is (640 - 40 - 30) / 2 - 77 = 208. The floor of 20 keeps the
// wrapping width positive in a very narrow window.
int CChargeupPlanWnd::valueWidth() const
{
    return qMax(20, (width() - 2 * kMargin - kColumnGap) / 2 - labelWidth());
}

// Measures the text with word wrap in a rectangle too tall to limit it. An empty text still takes
// the height of one line. drawBlock has to draw with the same font, width and wrapping, or texts
// would overrun their lines.
int CChargeupPlanWnd::valueHeight(const QString& text) const
{
    const QFontMetrics metrics(m_rowFont);
    const QRect bound = metrics.boundingRect(QRect(0, 0, valueWidth(), 100000), Qt::TextWordWrap, text);
    return qMax(metrics.height(), bound.height());
}

// Rebuilds the blocks from top to bottom, starting at content position 10. m_blocks and m_fields
// are filled in step, so one index serves both.
void CChargeupPlanWnd::relayout()
{
    m_blocks.clear();
    m_fields.clear();
    const CDateTime now = CDateTime::FromQDateTime(Clock::now());
    const int lineGap = 4;
    const int statusHeight = qMax(QFontMetrics(m_boldFont).height(), kButtonHeight) + 8;
    int top = 10;
    for (int position : ShownPositions()) {
        QList<std::pair<QString, QString>> fields;
        for (const PlanField& field : GetPlanBlockFields((*m_plans)[position], now))
            fields.append({field.label, field.value});
        Block block{position, top, 0, 0, {}};
        QList<std::pair<int, int>> rows{{0, -1}};
        for (int i = 1; i < fields.size(); i += 2)
            rows.append({i, i + 1 < fields.size() ? i + 1 : -1});
        int y = top;
        for (const auto& [first, second] : rows) {
            // Both fields of a line share the height of the taller one, so the next line starts
            // level in both columns.
            int height = valueHeight(fields[first].second);
            if (second >= 0)
                height = qMax(height, valueHeight(fields[second].second));
            block.lines.append({first, second, height});
            y += height + lineGap;
        }
        if (m_mode == PlanWindowMode::Confirm) {
            block.statusTop = y + 4;
            y = block.statusTop + statusHeight;
        }
        // Spacing below a block, traced in report mode with a single line of height 16: top is 10,
        // y goes to 30 and then 36, the height becomes 28 and the block ends at 38. The next block
        // starts at 48, a gap of 10.
        y += 6;
        block.height = y - top + 2;
        m_blocks.append(block);
        m_fields.append(fields);
        top = y + 2 + 10;
    }
    // After the loop top lies below the last block, so it serves as the height of the whole
    // content.
    SetScrollSizes(HeaderHeight, QSize(qMax(1, width() - 20), top), QSize(0, 0), QSize(0, qMax(1, height() / 10)));
    m_layoutValid = true;
    placeButtons();
}

// Moves the buttons to where their blocks are at the present scroll position. They are separate
// from the painted picture, so this has to run after each layout and each scroll.
void CChargeupPlanWnd::placeButtons()
{
    const int originY = GetScrollOrigin().y();
    const int right = width() - kMargin;
    // relayout and drawBlock use this same expression; changing it in one place only would shift
    // the buttons against the status text.
    const int statusHeight = qMax(QFontMetrics(m_boldFont).height(), kButtonHeight) + 8;
    for (const Block& block : std::as_const(m_blocks)) {
        const int id = ButtonIdOf(block.position);
        if (id == 0)
            continue;
        const int buttonTop = block.statusTop - originY + (statusHeight - kButtonHeight) / 2;
        for (int k = 0; k < 2; ++k) {
            // The pair starts 30 and 150 to the right of the middle; with a button width of 80
            // this leaves 40 between them.
            const int left = right / 2 + (k == 0 ? 30 : 150);
            const QRect wanted(left, buttonTop, kButtonWidth, kButtonHeight);
            // QRect::right() is left + width - 1, and bottom() likewise, hence the + 1 where the
            // edges are passed on.
            for (const ExButton& button : strip().buttons()) {
                // Moving a button repaints: only when it moves, so a paint never asks for another.
                if (button.id == unsigned(id + k) && button.rect != wanted)
                    SetButtonRect(id + k, wanted.left(), wanted.top(), wanted.right() + 1, wanted.bottom() + 1);
            }
        }
    }
}

void CChargeupPlanWnd::OnVScroll(ScrollCode code, int pos)
{
    // The base class goes first, because placeButtons reads the scroll origin that results from
    // this scroll.
    CScrollWndExBtn::OnVScroll(code, pos);
    placeButtons();
    update();
}

void CChargeupPlanWnd::resizeEvent(QResizeEvent* event)
{
    // Value widths follow the window width, so the measured line heights no longer hold after a
    // resize.
    m_layoutValid = false;
    CScrollWndExBtn::resizeEvent(event);
}

void CChargeupPlanWnd::drawHeader(QPainter& painter)
{
    // The band is at least 2000 wide, whatever the window width; the painter clips what exceeds
    // the layer.
    const QRect band(0, 0, qMax(width(), 2000), HeaderHeight);
    painter.fillRect(band, ToQColor(RGB(220, 255, 220)));
    painter.setFont(m_rowFont);
    painter.setPen(Qt::black);
    const int textWidth = width() * 3 / 4;
    painter.drawText(QRect(kMargin, 10, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     titleOf(m_mode));
    painter.drawText(QRect(kMargin, 40, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     noteOf(m_mode));
}

// Paints one block with the positions relayout stored, shifted by the scroll origin.
void CChargeupPlanWnd::drawBlock(QPainter& painter, int index, int originY)
{
    const Block& block = m_blocks[index];
    const QList<std::pair<QString, QString>>& fields = m_fields[index];
    const int label = labelWidth();
    const int value = valueWidth();
    const int right = width() - kMargin;
    const int columnLeft[2] = {kMargin, kMargin + label + value + kColumnGap};
    painter.setFont(m_rowFont);
    painter.setPen(Qt::black);
    int y = block.top - originY;
    for (const Line& line : block.lines) {
        const int indexes[2] = {line.first, line.second};
        for (int c = 0; c < 2; ++c) {
            if (indexes[c] < 0)
                continue;
            const auto& [caption, text] = fields[indexes[c]];
            painter.drawText(QRect(columnLeft[c], y, label, line.height), Qt::AlignLeft | Qt::AlignTop, caption);
            painter.drawText(QRect(columnLeft[c] + label, y, value, line.height),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        }
        // The 4 is relayout's lineGap; the two must agree for the lines to end where the status
        // area begins.
        y += line.height + 4;
    }
    if (m_mode == PlanWindowMode::Confirm) {
        const int statusTop = block.statusTop - originY;
        painter.setPen(QPen(QColor(192, 192, 192), 1));
        painter.drawLine(kMargin, statusTop - 2, right, statusTop - 2);
        // The flag is read from the record at each paint, through the block's position in the full
        // list, so a cancelled plan changes colour and text on the next repaint.
        const bool book = (*m_plans)[block.position].book;
        const int statusHeight = qMax(QFontMetrics(m_boldFont).height(), kButtonHeight) + 8;
        painter.setFont(m_boldFont);
        painter.setPen(book ? ToQColor(RGB(0, 0, 255)) : ToQColor(RGB(255, 0, 0)));
        painter.drawText(QRect(kMargin, statusTop, right / 2, statusHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         book ? QStringLiteral("记账") : QStringLiteral("已被取消"));
    }
    // Equals the end of the block as relayout set it, so the two-pixel line closes the block just
    // above the gap to the next one.
    const int bottom = block.top + block.height - originY;
    painter.setPen(QPen(ToQColor(RGB(0, 0, 128)), 2));
    painter.drawLine(kMargin, bottom - 1, right, bottom - 1);
}

void CChargeupPlanWnd::DrawContentLayers()
{
    // The layout is brought up to date before anything is drawn, since the blocks and the scroll
    // range may still belong to an earlier width, font or record.
    if (!m_layoutValid)
        relayout();
    if (QImage* header = GetMemDC(HeaderLayer); header && !header->isNull()) {
        QPainter painter(header);
        drawHeader(painter);
    }
    QImage* body = GetMemDC(BodyLayer);
    if (!body || body->isNull())
        return;
    QPainter painter(body);
    painter.fillRect(body->rect(), ToQColor(GetBkColor()));
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int originY = GetScrollOrigin().y();
    // Blocks scrolled out of view are drawn as well; their coordinates fall outside the image and
    // are clipped.
    for (int i = 0; i < m_blocks.size(); ++i)
        drawBlock(painter, i, originY);
}
