#include "WholeCharacters.h"

#include <QLineEdit>
#include <QObject>
#include <QString>

QString WithWholeCharacters(const QString& text)
{
    QString whole;
    whole.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            whole += c;
            whole += text.at(++i);
        } else if (!c.isSurrogate()) {
            whole += c;
        }
    }
    return whole;
}

void KeepWholeCharacters(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        const QString whole = WithWholeCharacters(text);
        if (whole.size() == text.size())
            return;
        // The cut half stands right before the cursor.
        const int cursor = edit->cursorPosition();
        edit->setText(whole);
        edit->setCursorPosition(qMin(qMax(0, cursor - int(text.size() - whole.size())), int(whole.size())));
    });
}
