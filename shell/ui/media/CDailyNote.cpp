/*
 * Shows one tip at a time from a DailyTipBook, which keeps the list and the current position. The
 * paging buttons move the book and then call showTip, which writes the current tip into the title
 * and the text box. SetNotes belongs before the dialog opens, since OnInitDialog shows the first
 * tip and SetNotes itself redraws nothing. The check box is separate from the tips: it reads and
 * writes a setting of the given user.
 */
#include "CDailyNote.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/pictures/CColorStatic.h"
#include "controls/editor/CImageEdit.h"
#include "controls/dialogs/DialogTheme.h"
#include "foundation/paint/DialogUnits.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/settings/SettingKeys.h"

#include <QCheckBox>

namespace {
constexpr COLORREF TitleColor = 0xFF0000; // blue
constexpr COLORREF TextColor = 0x800000;  // dark blue
constexpr int TextBorderStyle = 6;

CButtonST* button(const char* text, const char* id, QWidget* parent)
{
    auto* b = new CButtonST(QString::fromUtf8(text), parent);
    b->setObjectName(QLatin1String(id));
    return b;
}
} // namespace

CDailyNote::CDailyNote(int user, QWidget* parent)
    : COwnDialog(parent),
      m_title(new CColorStatic(this)),
      m_text(new CImageEdit(this)),
      m_previous(button("前一帖(&P)", "1212", this)),
      m_next(button("后一帖(&N)", "1104", this)),
      m_exit(button("退出(&X)", "1", this)),
      m_showAtLogon(new QCheckBox(QStringLiteral("登录后显示每日一帖"), this)),
      m_book(std::make_unique<DailyTipBook>(QList<DailyTip>(), 0)),
      m_user(user)
{
    setObjectName(QStringLiteral("763"));
    setWindowTitle(QStringLiteral("每日一帖"));
    const DialogUnits units(DefaultGuiFont());
    setFixedSize(units.toPixelsX(313), units.toPixelsY(206));
    m_title->setObjectName(QStringLiteral("1209"));
    m_text->setObjectName(QStringLiteral("1211"));
    m_showAtLogon->setObjectName(QStringLiteral("1068"));
    m_exit->setDefault(true);

    // Title line, the text filling the middle, and a bottom row of the check box and buttons.
    const int margin = 12;
    const int titleHeight = 30;
    const QSize buttonSize = QSize(96, 28).expandedTo(m_previous->sizeHint()).expandedTo(m_next->sizeHint());
    const int bottom = height() - margin - buttonSize.height();
    m_title->setGeometry(margin, margin, width() - 2 * margin, titleHeight);
    // The text starts at 12 + 30 + 6 = 48 and ends 10 pixels above the bottom row; with that row
    // at 360 it is 302 high.
    m_text->setGeometry(margin, margin + titleHeight + 6, width() - 2 * margin, bottom - 10 - (margin + titleHeight + 6));
    m_showAtLogon->setGeometry(margin, bottom, width() / 3, buttonSize.height());
    int x = width() - margin;
    // Placed from the right edge inwards, so the exit button is outermost. In a box 600 wide with
    // buttons of 96 they start at 492, 388 and 284.
    for (CButtonST* b : {m_exit, m_next, m_previous}) {
        x -= buttonSize.width();
        b->setGeometry(x, bottom, buttonSize.width(), buttonSize.height());
        x -= 8;
    }

    connect(m_previous, &CButtonST::clicked, this, &CDailyNote::ShowPrevious);
    connect(m_next, &CButtonST::clicked, this, &CDailyNote::ShowNext);
    connect(m_exit, &CButtonST::clicked, this, &CDailyNote::accept);
    // The choice counts at once, whichever way the box is closed.
    connect(m_showAtLogon, &QCheckBox::clicked, this,
            [this](bool checked) { WriteSetting(SettingKeys::HideDailyNote, checked ? 0 : 1, m_user); });
}

CDailyNote::~CDailyNote() = default;

void CDailyNote::SetNotes(const QList<DailyTip>& tips, int startIndex)
{
    // The old book is destroyed here; a reference obtained from Book() earlier must not be used
    // any more.
    m_book = std::make_unique<DailyTipBook>(tips, startIndex);
}

void CDailyNote::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_exit, 515, 0);
    SetupButton(m_previous, 155, 0);
    SetupButton(m_next, 158, 0);
    m_title->SetStyle(QStringLiteral("楷体_GB2312"), 16, TitleColor, ThemeBackColor());
    m_text->SetBorderStyle(TextBorderStyle);
    // The font is set before showTip, which asks the box for its columns per line to format the
    // tip.
    m_text->SetTextFont(QStringLiteral("宋体"), 14, TextColor, 0, false, false, false);
    m_text->SetReadOnly(true);
    m_showAtLogon->setChecked(ReadSetting(SettingKeys::HideDailyNote, m_user) == 0);
    showTip();
    m_exit->setFocus();
}

void CDailyNote::ShowPrevious()
{
    m_book->Previous();
    showTip();
}

void CDailyNote::ShowNext()
{
    m_book->Next();
    showTip();
}

QString CDailyNote::ShownText() const
{
    return m_text->GetText();
}

void CDailyNote::showTip()
{
    const DailyTip* tip = m_book->Current();
    // With an empty list there is no current tip, and title and text stay as they are.
    if (!tip)
        return;
    m_title->SetText(QStringLiteral("您知道吗？"));
    m_text->SetText(DailyTipBook::Format(*tip, m_text->GetColumnsPerLine()));
}
