#include "WholeCharacters.h"

#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/text/TextFormat.h"
#include "foundation/text/WholeText.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QValidator>

namespace {

// Sits in the edit's validator slot, so that every way text arrives (keys, input methods,
// paste, drop, insert) passes it before the edit or anyone listening sees the text.
class WholeCharacterValidator : public QValidator
{
public:
    WholeCharacterValidator(QLineEdit* edit, int maxCharacters)
        : QValidator(edit)
        , m_edit(edit)
        , m_inner(edit->validator())
        , m_max(maxCharacters)
        , m_before(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this] { m_before = m_edit->text(); });
    }

    int limit() const { return m_max; }
    void setLimit(int maxCharacters) { m_max = maxCharacters; }

    State validate(QString& input, int& pos) const override
    {
        dropHalves(input, pos);
        State state = Acceptable;
        if (m_inner) {
            state = m_inner->validate(input, pos);
            if (state == Invalid)
                return Invalid;
        }
        // The program's own setText leaves the edit unmodified: its text is shown whole.
        if (m_max <= 0 || !m_edit->isModified() || CharacterCount(input) <= m_max)
            return state;
        if (CharacterCount(input) <= CharacterCount(m_before))
            return state; // shortening a longer text the program set
        keepWholeInsertion(input, pos);
        return state;
    }

private:
    static void dropHalves(QString& input, int& pos)
    {
        const QString whole = WithWholeCharacters(input);
        if (whole.size() == input.size())
            return;
        pos = int(WithWholeCharacters(input.left(pos)).size());
        input = whole;
    }

    // What the user brought in is what differs from the text before; only as many of its whole
    // characters as the limit leaves room for are kept, the caret after them.
    void keepWholeInsertion(QString& input, int& pos) const
    {
        const QString& before = m_before;
        const qsizetype shorter = qMin(input.size(), before.size());
        qsizetype prefix = 0;
        while (prefix < shorter && input.at(prefix) == before.at(prefix))
            ++prefix;
        if (prefix > 0 && input.at(prefix - 1).isHighSurrogate())
            --prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix && input.at(input.size() - 1 - suffix) == before.at(before.size() - 1 - suffix))
            ++suffix;
        if (suffix > 0 && input.at(input.size() - suffix).isLowSurrogate())
            --suffix;
        const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
        const int kept = CharacterCount(input) - CharacterCount(inserted);
        const QString taken = LeftCharacters(inserted, qMax(0, m_max - kept));
        input = input.left(prefix) + taken + input.right(suffix);
        pos = int(prefix + taken.size());
    }

    QLineEdit* m_edit;
    QPointer<const QValidator> m_inner;
    int m_max;
    QString m_before;
};

} // namespace

void LimitWholeCharacters(QLineEdit* edit, int maxCharacters)
{
    // A limit set again replaces the earlier one.
    if (auto* earlier = dynamic_cast<const WholeCharacterValidator*>(edit->validator())) {
        const_cast<WholeCharacterValidator*>(earlier)->setLimit(maxCharacters);
        return;
    }
    edit->setValidator(new WholeCharacterValidator(edit, maxCharacters));
}

int CharacterLimit(const QLineEdit* edit)
{
    const auto* validator = dynamic_cast<const WholeCharacterValidator*>(edit->validator());
    return validator ? validator->limit() : 0;
}

bool TakeLimitedText(QWidget* dialog, QLineEdit* edit, QString* text)
{
    const int limit = CharacterLimit(edit);
    const int characters = CharacterCount(edit->text());
    if (limit > 0 && characters > limit) {
        OwnMessageBox(QStringLiteral("这一栏最多只能输入%1个字，现在有%2个字，请改短后再试。").arg(limit).arg(characters),
                      QString(), MB_ICONINFORMATION, dialog);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return false;
    }
    *text = WithWholeCharacters(edit->text());
    return true;
}
