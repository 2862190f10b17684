#pragma once
// One item of the chart of accounts as the program keeps it in memory.
#include <QString>

struct ItemEntry
{
    QString Item_No;
    QString Item_Name;
    // 0 to 8; for a branch the type derived from its leaves.
    int ItemType = 0;
    bool leaf = true;

    bool operator==(const ItemEntry&) const = default;
};

namespace ItemCode {
// A level-1 code has three characters, each lower level two more; at most eight levels.
inline constexpr int TopLength = 3;
inline constexpr int LevelLength = 2;
inline constexpr int MaxLevels = 8;
// The system item on which card interest and repayments are booked.
inline const QString CardInterestItem = QStringLiteral("50399");

// 1 for a 3-character code, 2 for 5 characters ...; 0 for a code that is too short.
int LevelOf(const QString& code);
// The code without its last level; empty for a level-1 code.
QString ParentOf(const QString& code);
} // namespace ItemCode
