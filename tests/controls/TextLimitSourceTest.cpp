// Every limit on typed text goes through LimitWholeCharacters: QLineEdit's own limit counts
// UTF-16 units and cuts a character in half, and it cuts text the program sets.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

TEST(TextLimitSource, NoProductCodeSetsALimitOutsideTheWholeCharacterHelper)
{
    const QDir root(QStringLiteral(BRAMBLE_SOURCE_DIR));
    const QStringList folders{QStringLiteral("app"),  QStringLiteral("bookkeeping"), QStringLiteral("controls"),
                              QStringLiteral("foundation"), QStringLiteral("pim"), QStringLiteral("shell"),
                              QStringLiteral("updater")};
    const QRegularExpression call(QStringLiteral("(setMaxLength|setMaxLen)\\s*\\("));
    QStringList found;
    int files = 0;
    for (const QString& folder : folders) {
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++files;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                if (call.match(lines.at(i)).hasMatch())
                    found << QStringLiteral("%1:%2: %3").arg(root.relativeFilePath(path)).arg(i + 1).arg(lines.at(i).trimmed());
            }
        }
    }
    // The scan saw the tree (a wrong folder would pass with nothing found).
    EXPECT_GT(files, 100);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}
