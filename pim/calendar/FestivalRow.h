#pragma once
// One row of the calendar's festival table (festivals, birthdays and anniversaries), its
// texts in the management list, and the statements that read and write the table.
#include <QList>
#include <QString>

struct FestivalRow
{
    int id = -1;
    QString name;
    int type = 0; // 0 festival, 1 birthday, 2 anniversary
    bool isSolar = true;
    int year = 0;  // of birth or of the first occurrence; 0 none
    int month = 1;
    int day = 0;   // 0: the weekday rule applies
    int week = 0;  // n × 10 + weekday (1 Monday .. 7 Sunday); n 6 the last of the month

    bool operator==(const FestivalRow&) const = default;
};

// "节日", "生日" or "纪念日".
QString FestivalTypeText(int type);
// "阳历(公历)" or "阴历(农历)".
QString FestivalCalendarText(bool solar);
// The date rule: 2012年5月20日, 5月第2个星期日, 11月最后一个星期四, 二○一二年正月初一.
QString FestivalRuleText(const FestivalRow& row);

namespace FestivalTable {
// The longest name the table keeps.
inline constexpr int MaxNameLength = 20;

QList<FestivalRow> LoadAll();
// False when the row is gone (or cannot be read).
bool Load(int id, FestivalRow* row);
// Whether another row than `except` (-1: any row) has the name.
bool NameTaken(const QString& name, int except);
// The new row's number, -1 on failure.
int Insert(const FestivalRow& row);
// False when the database refused it or the row is gone (nothing changed).
bool Update(const FestivalRow& row);
bool Delete(int id);
} // namespace FestivalTable
