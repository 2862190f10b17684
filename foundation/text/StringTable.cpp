/*
 * Looks texts up by number in a table built from the .tsv files in the program's resources. The
 * first call of either public function builds it; later calls read the same table, which does not
 * change again.
 */
#include "StringTable.h"

#include <QDir>
#include <QFile>
#include <QHash>

// The table is linked into a static library: make sure its resource is registered.
static void initStringResource()
{
    // Q_INIT_RESOURCE does not work inside a namespace, so this function stands outside the
    // unnamed one.
    Q_INIT_RESOURCE(strings);
}

namespace {
QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end is kept; before a character other than n or t it is dropped,
        // so a doubled one gives a single backslash.
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

const QHash<int, QString>& table()
{
    static const QHash<int, QString> texts = [] {
        initStringResource();
        QHash<int, QString> t;
        const QDir dir(QStringLiteral(":/strings"));
        // Read in name order: a number found twice keeps the text from the later file or line.
        for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString all = QString::fromUtf8(file.readAll());
            for (QStringView line : QStringView(all).split(QLatin1Char('\n'))) {
                if (line.endsWith(QLatin1Char('\r')))
                    line.chop(1);
                const qsizetype tab = line.indexOf(QLatin1Char('\t'));
                bool ok = false;
                const int id = tab > 0 ? line.left(tab).toInt(&ok) : 0;
                if (ok)
                    t.insert(id, unescape(line.mid(tab + 1)));
            }
        }
        return t;
    }();
    return texts;
}
} // namespace

QString LoadStringText(int id)
{
    return table().value(id);
}

bool HasStringText(int id)
{
    // Tells a number with an empty text from an unknown one, which LoadStringText cannot.
    return table().contains(id);
}
