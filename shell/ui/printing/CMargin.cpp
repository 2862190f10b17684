/*
 * Edits four page margins, kept in whole millimetres and shown in centimetres. addSide ties the
 * edit box and the bar of a row to one public margin by pointer, so typing and the arrows change
 * that margin at once. UpdateMarginTexts goes the other way and rewrites the boxes when the dialog
 * opens, after an arrow and when a box loses the focus. It blocks the boxes' signals meanwhile, so
 * that its own text is not parsed back into the margins.
 */
#include "CMargin.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cstdlib>

namespace {
const QString Unit = QStringLiteral("厘米");
}

CMargin::CMargin(QWidget* parent)
    : COwnDialog(parent)
{
    setObjectName(QStringLiteral("660"));
    setWindowTitle(QStringLiteral("页边距设置"));
    // Has to exist before the first addSide, which fetches it through layout() and casts it to a
    // grid.
    auto* grid = new QGridLayout(this);
    // Boxes from top to bottom: left, right, top, bottom.
    addSide(0, QStringLiteral("左边："), &left, 1071, 1164);
    addSide(1, QStringLiteral("右边："), &right, 1003, 1165);
    addSide(2, QStringLiteral("上边："), &top, 1005, 1166);
    addSide(3, QStringLiteral("下边："), &bottom, 1074, 1167);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("1"));
    cancel->setObjectName(QStringLiteral("2"));
    ok->setDefault(true);
    grid->addWidget(buttons, 4, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &CMargin::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMargin::reject);
}

void CMargin::addSide(int row, const QString& label, int* margin, int editId, int barId)
{
    auto* layout = static_cast<QGridLayout*>(this->layout());
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(editId));
    auto* bar = new QScrollBar(Qt::Vertical, this);
    bar->setObjectName(QString::number(barId));
    // Resting at 1 between 0 and 2 leaves the bar a step free in both directions, so neither arrow
    // reaches an end.
    bar->setRange(0, 2);
    bar->setValue(1);
    bar->setFixedHeight(edit->sizeHint().height());
    layout->addWidget(new QLabel(label, this), row, 0);
    layout->addWidget(edit, row, 1);
    layout->addWidget(bar, row, 2);
    edit->installEventFilter(this);
    // Half-typed text counts too: on the way to "1.5" the "1" stores 10, and the full text then
    // stores 15.
    connect(edit, &QLineEdit::textChanged, this, [margin](const QString& text) { *margin = ParseMarginText(text); });
    // The bar only reports its arrows: it never moves.
    connect(bar, &QScrollBar::actionTriggered, this, [this, margin](int action) {
        // The upper arrow is the subtracting step of a vertical bar, yet it makes the margin 1 mm
        // larger. Page steps and dragging change no margin.
        if (action == QAbstractSlider::SliderSingleStepSub)
            step(margin, 1);
        else if (action == QAbstractSlider::SliderSingleStepAdd)
            step(margin, -1);
    });
    connect(bar, &QScrollBar::valueChanged, bar, [bar] {
        // Blocked, so that putting the value back does not call this handler again.
        const QSignalBlocker block(bar);
        bar->setValue(1);
    });
    m_sides.append({margin, edit, bar});
}

int CMargin::ParseMarginText(const QString& text)
{
    QString number = text;
    const qsizetype unit = number.indexOf(Unit);
    if (unit >= 0)
        number.truncate(unit);
    const QByteArray latin = number.trimmed().toLatin1();
    // strtod reads the number at the start and ignores the rest, so "2x" gives 2 and then 20 mm.
    // Text without a number gives 0, which ends as 5 mm.
    const double centimetres = std::strtod(latin.constData(), nullptr);
    const double millimetres = centimetres * 10;
    // Out-of-range values (and a NaN) are clamped before the truncation.
    if (!(millimetres > MinMargin))
        return MinMargin;
    // Converting a double beyond the range of int is undefined in C++, so "1e30" has to leave here
    // as 50 and not reach the cast.
    if (millimetres >= MaxMargin)
        return MaxMargin;
    return qBound(MinMargin, int(millimetres), MaxMargin);
}

QString CMargin::FormatMarginText(int millimetres)
{
    // 15 becomes " 1.5 厘米", which ParseMarginText reads back as 15.
    return QString::asprintf(" %.1f ", millimetres / 10.0) + Unit;
}

void CMargin::UpdateMarginTexts()
{
    for (const Side& side : m_sides) {
        const QSignalBlocker block(side.edit);
        side.edit->setText(FormatMarginText(*side.margin));
    }
}

// Moves a margin by delta millimetres and stops at the limits: at 50 the upper arrow leaves 50.
void CMargin::step(int* margin, int delta)
{
    *margin = qBound(MinMargin, *margin + delta, MaxMargin);
    UpdateMarginTexts();
}

void CMargin::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    // Filled here and not in the constructor, because the caller sets the margins between the two.
    UpdateMarginTexts();
}

bool CMargin::eventFilter(QObject* watched, QEvent* event)
{
    // Replaces whatever was typed with the stored value, so "70" turns into 5.0 on leaving the
    // box. The event still goes on to the base class.
    if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched))
        UpdateMarginTexts();
    return COwnDialog::eventFilter(watched, event);
}

void CMargin::paintEvent(QPaintEvent* event)
{
    // A plain dialog: the style's background, not the theme's.
    QDialog::paintEvent(event);
}
