/*
 * Turns the geometry from MessageBoxLayout into a live dialog with an icon, a text widget and
 * three button widgets. The constructor measures the text and places everything; OnInitDialog adds
 * what depends on the moment of showing: theme colour, position and focus. Each shown button ends
 * the dialog through done() with its own result id, and reject() does so with IDCANCEL.
 */
#include "OperatePrompt.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "DialogTheme.h"
#include "MessageBoxTypes.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/DialogUnits.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/IconTable.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {
// The message text: drawn as a static text draws it, "&" marking a mnemonic.
class PromptText : public QWidget
{
public:
    PromptText(const QString& text, QWidget* parent)
        : QWidget(parent)
        , m_text(text)
    {
        // MeasureText makes the same replacement, so the drawn lines are those that were measured.
        m_text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextExpandTabs, m_text);
    }

private:
    QString m_text;
};

QFont templateFont()
{
    return MakeProgramFont(ConstText::FontSong, 9);
}
} // namespace

QString COperatePrompt::DefaultCaption()
{
    return QStringLiteral("提示");
}

COperatePrompt::COperatePrompt(const QString& text, const QString& caption, unsigned type, QWidget* parent)
    : COwnDialog(parent)
    , m_text(text)
    , m_type(type)
    , m_layout(MessageBoxLayout::MeasureText(text, DefaultGuiFont()), type)
{
    // Only a null caption is replaced; an empty string that is not null leaves the title empty.
    setWindowTitle(caption.isNull() ? DefaultCaption() : caption);
    setFont(templateFont());
    setFixedSize(m_layout.boxSize());

    // The icon's place comes from the dialog template, in dialog units.
    const DialogUnits units(templateFont());
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("1106"));
    m_icon->setGeometry(units.toPixels(7, 13, 21, 21));
    m_icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Number 0 means no icon, and the label stays empty.
    if (const int iconId = m_layout.iconId()) {
        const QSize size = IconDefaultSize(iconId);
        m_icon->setPixmap(LoadIconById(iconId).pixmap(size));
    }

    auto* label = new PromptText(text, this);
    label->setObjectName(QStringLiteral("1107"));
    label->setFont(DefaultGuiFont());
    label->setGeometry(m_layout.textRect());
    m_textLabel = label;

    const QList<MessageBoxButton>& shown = m_layout.buttons();
    // Three buttons are always created. Those past the layout's list are hidden and get neither a
    // result nor a connection; an MB_OKCANCEL box hides the third.
    for (int i = 0; i < 3; ++i) {
        auto* button = new CButtonST(this);
        button->setObjectName(QString::number(1097 + i));
        button->setFont(DefaultGuiFont());
        m_buttons[static_cast<size_t>(i)] = button;
        if (i < shown.size()) {
            const MessageBoxButton& b = shown[i];
            button->setGeometry(b.rect);
            button->setText(b.label);
            // Copied into the lambda by value, as b and the loop end long before a click.
            const int result = b.resultId;
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        } else {
            button->hide();
        }
    }
    if (!shown.isEmpty())
        m_buttons[0]->setDefault(true);
}

COperatePrompt::~COperatePrompt() = default;

QList<CButtonST*> COperatePrompt::visibleButtons() const
{
    QList<CButtonST*> out;
    // Goes by the layout, not by the widgets' visibility, so the list is also right before the box
    // is shown.
    for (qsizetype i = 0; i < m_layout.buttons().size(); ++i)
        out.append(m_buttons[static_cast<size_t>(i)]);
    return out;
}

void COperatePrompt::reject()
{
    // QDialog::reject() would end with Rejected, which is 0 and not a result id that callers
    // compare with.
    done(IDCANCEL);
}

void COperatePrompt::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    // The theme colour is read at each start, so a box built before a colour change still shows
    // the new one.
    for (CButtonST* button : visibleButtons())
        SetButtonBackColor(button, ThemeButtonColor());

    // Centred on the parent's window, or on the screen without one.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner)
        area = owner->frameGeometry();
    else if (QScreen* s = screen())
        area = s->geometry();
    // With neither an owner nor a screen the area stays empty and the box is not moved.
    if (!area.isEmpty())
        move(MessageBoxLayout::WindowPosition(area, m_layout.boxSize()));

    // A type without buttons leaves m_buttons[0] hidden, so it must not take the focus.
    if (!visibleButtons().isEmpty())
        m_buttons[0]->setFocus(Qt::OtherFocusReason);
}
