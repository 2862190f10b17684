/*
 * Builds the about box in two steps. The constructor fixes the size and places the icon, the texts
 * and the OK button, all measured from that size. OnInitDialog then fills in what waits for the
 * opening: the link with its address and colours, the title with the version, and the button's
 * look. The link's rectangle depends on the font, so the label beside it takes its height from the
 * same calculation.
 */
#include "CAboutDlg.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/CHyperLink.h"
#include "controls/dialogs/DialogTheme.h"
#include "foundation/paint/DialogUnits.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/IconTable.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/text/StringTable.h"
#include "shell/MakerPages.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
constexpr int ProductTitleId = 128;
constexpr int ProgramIconId = 128;
constexpr int LinkId = 2001;
constexpr COLORREF LinkColor = 0xFF0000;
// QRect takes its bottom right corner as inclusive, so one pixel comes off each way: the rectangle
// is 200 wide and 15 high.
const QRect LinkRect(QPoint(60, 145), QPoint(260, 160) - QPoint(1, 1));

// The link's place, as tall as its text (measured as the link measures it) with the underline
// one pixel below it and room for the pixel the text moves down while pressed.
QRect LinkPlace(const QString& address)
{
    const QRect text = QFontMetrics(DefaultGuiFont()).boundingRect(LinkRect, Qt::AlignLeft | Qt::AlignTop, address);
    QRect place = LinkRect;
    // A text 17 pixels high gives a place of 19; one of 12 would need 14 and keeps the 15 of
    // LinkRect.
    place.setHeight(qMax(LinkRect.height(), text.height() + 2));
    return place;
}

QLabel* text(const QString& content, const QRect& rect, QWidget* parent)
{
    auto* label = new QLabel(content, parent);
    label->setGeometry(rect);
    label->setWordWrap(true);
    return label;
}
} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : COwnDialog(parent), m_link(new CHyperLink(this)), m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("100"));
    setWindowTitle(QStringLiteral("关于本软件"));
    const DialogUnits units(DefaultGuiFont());
    // Must come before the placing below, which reads width() and height().
    setFixedSize(units.toPixelsX(235), units.toPixelsY(115));

    m_link->hide(); // placed when the dialog opens
    auto* icon = new QLabel(this);
    icon->setPixmap(LoadIconById(ProgramIconId).pixmap(32, 32));
    icon->setGeometry(16, 16, 32, 32);
    m_title->setObjectName(QStringLiteral("1170"));
    // 76 is the left edge at 60 plus a right margin of 16.
    m_title->setGeometry(60, 16, width() - 76, 24);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    const int right = width() - 76;
    text(QStringLiteral("一家人共用的家庭理财与个人信息管理软件：记账、预算、通讯录、日记、提醒和万年历。"),
         QRect(60, 46, right, 40), this);
    text(QStringLiteral("版权所有 © Bramblecote 开发组。欢迎来信提出意见和建议。"), QRect(60, 92, right, 40), this);
    text(QStringLiteral("网站："), QRect(16, LinkRect.top(), 44, LinkPlace(MakerPages::HomePage().toString()).height()), this);

    m_ok->setObjectName(QStringLiteral("1"));
    m_ok->setDefault(true);
    const QSize buttonSize = QSize(88, 28).expandedTo(m_ok->sizeHint());
    m_ok->setGeometry(width() - 16 - buttonSize.width(), height() - 12 - buttonSize.height(), buttonSize.width(),
                      buttonSize.height());
    connect(m_ok, &CButtonST::clicked, this, &CAboutDlg::accept);
}

QString CAboutDlg::ProductTitleWithVersion()
{
    // Two decimals are always written, so a version of 5.1 shows as 5.10.
    return LoadStringText(ProductTitleId) + QString::asprintf(" %.2f", GetFileVersionNumber());
}

void CAboutDlg::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    // The address goes in first, because LinkPlace measures the text that url() returns.
    m_link->SetURL(MakerPages::HomePage().toString());
    m_link->SetColors(ThemeBackColor(), LinkColor);
    m_link->Create(this, LinkPlace(m_link->url()), LinkId);
    m_title->setText(ProductTitleWithVersion());
    SetupButton(m_ok, 138, 0);
    m_ok->setFocus();
}
