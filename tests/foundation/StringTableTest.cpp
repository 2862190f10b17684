#include "foundation/text/StringTable.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

// Each area keeps its own file; a number used by two of them would show one area the other's text.
TEST(StringTableTest, EveryNumberHasOneTextAcrossTheFiles)
{
    LoadStringText(128); // makes the texts available
    const QDir dir(QStringLiteral(":/strings"));
    QMap<int, QString> owner;
    QStringList clashes;
    const QStringList files = dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        for (const QByteArray& line : file.readAll().split('\n')) {
            bool ok = false;
            const int id = line.left(line.indexOf('\t')).toInt(&ok);
            if (!ok)
                continue;
            if (owner.contains(id))
                clashes << QStringLiteral("%1 (%2, %3)").arg(id).arg(owner[id], name);
            owner.insert(id, name);
        }
    }
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(LoadStringText(704), QStringLiteral("日常记账"));
}
