#pragma once
// The scrolling body of the plan confirmation and report: one block per plan that the mode
// shows (confirmation: the plans that ask for it; report: the plans booked and told), with the
// plan's type, due dates, description, items and amounts. In confirmation mode each block ends
// with the plan's status and two buttons: "修改账单" (change the entry for this run) and
// "取消记账"/"恢复记账". The window changes the executor's records in place.
#include "bookkeeping/ChargeupPlan.h"
#include "bookkeeping/PlanRunHost.h"
#include "controls/buttons/CScrollWndExBtn.h"

#include <QFont>
#include <QList>
#include <functional>
#include <map>

class CChargeupPlanWnd : public CScrollWndExBtn
{
    Q_OBJECT

public:
    static constexpr int HeaderHeight = 70;
    static constexpr int FirstButtonId = 110;
    static constexpr int LastButtonId = 1000;
    // Changes a copy of a record in the plan dialog; true when the user took the change.
    using PlanEditor = std::function<bool(QWidget* parent, ChargeupPlan& plan)>;

    explicit CChargeupPlanWnd(QWidget* parent = nullptr);

    void SetPlans(QList<ChargeupPlan>* plans);
    void SetMode(PlanWindowMode mode);
    void SetRowFont(const QFont& font);
    void SetPlanEditor(PlanEditor editor) { m_editor = std::move(editor); }
    // The session's user and whether it may manage items: the window has no owner to ask.
    void SetDialogUser(int user, bool systemSet, int voucherInput);
    // Confirmation mode: two buttons for each plan that asks for it, from 110 upwards.
    void CreateRowButtons();
    // A click on a row button.
    void OnRowCommand(unsigned id);
    // The first button id of the record at a position; 0 when it has none.
    int ButtonIdOf(int position) const;
    // The positions of the records the mode shows, in list order.
    QList<int> ShownPositions() const;

protected:
    void DrawContentLayers() override;
    void OnVScroll(ScrollCode code, int pos) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Line
    {
        int first; // field indexes of the line: first and, for a pair, second (or -1)
        int second;
        int height;
    };
    struct Block
    {
        int position;
        int top;    // in content coordinates
        int height; // up to the navy line below it
        int statusTop;
        QList<Line> lines;
    };
    void relayout();
    int labelWidth() const;
    int valueWidth() const;
    int valueHeight(const QString& text) const;
    void drawHeader(QPainter& painter);
    void drawBlock(QPainter& painter, int index, int originY);
    void placeButtons();

    QList<ChargeupPlan>* m_plans = nullptr;
    PlanWindowMode m_mode = PlanWindowMode::Confirm;
    QFont m_rowFont;
    QFont m_boldFont;
    std::map<int, int> m_buttonOf; // record position -> first button id
    QList<Block> m_blocks;
    QList<QList<std::pair<QString, QString>>> m_fields; // per shown block
    bool m_layoutValid = false;
    PlanEditor m_editor;
    int m_user = 0;
    bool m_systemSet = false;
    int m_voucherInput = 0;
};
