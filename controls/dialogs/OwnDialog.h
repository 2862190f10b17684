#pragma once
// The base of every dialog of the program: theme background, Enter and Shift+Enter moving
// the focus through the input fields, centring on the parent, the initial window rectangle
// and optionally the initial screen rectangles of chosen controls.
// Control ids are object names ("1218"); the helpers taking ids find children by them.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRect>
#include <map>

class CDateEditEx;
class CDateTime;
class QSpinBox;

class COwnDialog : public QDialog
{
    Q_OBJECT

public:
    explicit COwnDialog(QWidget* parent = nullptr);
    ~COwnDialog() override;

    // "日期的年份不能早于1900年，请重新输入！"
    static constexpr int EarlyYearText = 45302;

    // Runs the dialog modally: IDOK when accepted, IDCANCEL when rejected, any other code as the
    // dialog ended with it.
    virtual int DoModal();

    // OK: runs the dialog's store step and closes only when it succeeded, so a refused check or
    // write keeps every value in the dialog.
    void accept() final;
    // Whether the last OK ran a store step that declared it writes nothing.
    bool StoresNothing() const { return m_storesNothing; }

    // Reads a date field. A year before 1900 is refused with EarlyYearText, the field focused
    // with its year selected; the field shows what its reading mended, and stays refused until
    // the user changes it.
    [[nodiscard]] bool TakeDate(CDateEditEx* field, CDateTime* out);
    // The same rule for a year typed into a box of its own.
    [[nodiscard]] bool TakeYear(QSpinBox* box, int* out);

    // The current window height minus the height right after the dialog opened.
    int GetHeightChange() const;
    QRect InitialWindowRect() const { return m_initialRect; }

    QWidget* GetDlgItem(int id) const;
    void ShowDlgItem(int id, bool show);
    // Moves each listed child by (dx, dy); ids 0 and missing children are skipped.
    void MoveDlgItems(const QList<int>& ids, int dx, int dy);
    // Lays the listed widgets out in one row, centred horizontally, spacing pixels apart.
    void CenterControlRow(const QList<QWidget*>& row, int spacing);

    // Pushes the theme colours into the dialog's owner-drawn buttons and composite fields.
    void ApplyTheme();

    // The ids whose screen rectangles the dialog records when it opens; call before showing.
    void SetTrackedControls(const QList<int>& ids);
    QRect TrackedControlRect(int id) const;

    void BuildNavigationList();
    const QList<QPointer<QWidget>>& navigationList() const { return m_navigation; }
    QWidget* GetPrevNavigable(QWidget* field) const;
    QWidget* GetNextNavigable(QWidget* field) const;
    // An enabled, visible edit (single- or multi-line), text editor or composite dialog field.
    static bool IsNavigableControl(const QWidget* widget);

protected:
    // The OK step: checks what was entered and writes it; false keeps the dialog open, after
    // the step (or the data layer) has said why. A dialog that writes nothing returns NoStore().
    virtual bool Store() = 0;
    bool NoStore()
    {
        m_storesNothing = true;
        return true;
    }

    // Runs once, when the dialog is first shown: centres the dialog, keeps its window
    // rectangle, records the tracked rectangles and applies the theme. A derived dialog that
    // overrides it calls the base first.
    virtual void OnInitDialog();
    // Centres on the parent's window, or the active window, or the screen.
    void CenterOnParent();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Centres the dialog and records its initial window rectangle and the tracked rectangles.
    void placeInitially();
    // Takes back the height a layout-sized dialog no longer needs after its initialisation.
    bool shrinkToLayout();
    bool handleEnter(QKeyEvent* event);
    // The field the focus is in: the focus widget or the composite field around it.
    QWidget* fieldOf(QWidget* widget) const;

    QList<QPointer<QWidget>> m_navigation;
    QRect m_initialRect;
    std::map<int, QRect> m_tracked;
    bool m_initialised = false;
    bool m_filtering = false;
    bool m_storesNothing = false;
};
