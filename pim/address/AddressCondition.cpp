/*
 * Turns one search condition on an address field into SQL with separate arguments and a Chinese
 * description. AddressMatchNames gives the choices for a column type, AddressMatchAt turns the
 * chosen index back into a match, and BuildAddressCondition checks the values and returns either a
 * filled condition or a refusal. BuildAddressSearch then appends an accepted condition to the
 * stored query, which has to define the table aliases A and B.
 */
#include "AddressCondition.h"

#include "foundation/db/SqlTexts.h"

#include <QDate>
#include <QRegularExpression>

namespace {
bool isText(const AddressField& field)
{
    return field.IsCategory() || field.ColType == AddressField::TextType || field.ColType == AddressField::MemoType;
}

const char* matchWord(AddressMatch match)
{
    switch (match) {
    case AddressMatch::Contains: return "包含";
    case AddressMatch::Equals: return "等于";
    case AddressMatch::Greater: return "大于";
    case AddressMatch::Less: return "小于";
    case AddressMatch::Between: return "介于";
    }
    return "";
}

const char* comparison(AddressMatch match)
{
    // Between is handled before this is called; any other match, Contains included, compares as
    // equal.
    switch (match) {
    case AddressMatch::Greater: return " > ";
    case AddressMatch::Less: return " < ";
    default: return " = ";
    }
}

bool readInteger(const QString& text, qint64* out)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?\\d+$"));
    // toLongLong alone would accept spaces around the number; the pattern does not. Digits beyond
    // the 64-bit range pass the pattern and fail in the conversion.
    if (!integer.match(text).hasMatch())
        return false;
    bool ok = false;
    *out = text.toLongLong(&ok);
    return ok;
}

QDate readDate(const QString& text)
{
    // Only the day part is read, so "2024-03-15 08:30:00" gives 15 March 2024. Text that holds no
    // such date gives an invalid QDate, which the caller must check.
    return QDate::fromString(text.trimmed().left(10), Qt::ISODate);
}

AddressCondition refused(int id, int value)
{
    // The value number says which input was refused, 1 or 2. No SQL is set, so the result must not
    // reach BuildAddressSearch.
    AddressCondition c;
    c.errorId = id;
    c.errorValue = value;
    return c;
}
} // namespace

QStringList AddressMatchNames(int colType)
{
    if (colType < AddressField::IntType)
        return {QStringLiteral("包含"), QStringLiteral("等于")};
    return {QStringLiteral("等于"), QStringLiteral("大于"), QStringLiteral("小于"), QStringLiteral("介于")};
}

AddressMatch AddressMatchAt(int colType, int index)
{
    // The order must match AddressMatchNames. An index out of range still gives a match: -1 is
    // Contains for a text and Equals for the other types.
    if (colType < AddressField::IntType)
        return index == 1 ? AddressMatch::Equals : AddressMatch::Contains;
    static const AddressMatch numeric[] = {AddressMatch::Equals, AddressMatch::Greater, AddressMatch::Less,
                                           AddressMatch::Between};
    return numeric[qBound(0, index, 3)];
}

AddressCondition BuildAddressCondition(const AddressField& field, AddressMatch match, const QString& value1,
                                       const QString& value2)
{
    // A text field has no range, so it never asks for value2.
    const bool between = match == AddressMatch::Between && !isText(field);
    if (value1.isEmpty())
        return refused(702, 1);
    if (between && value2.isEmpty())
        return refused(702, 2);

    AddressCondition c;
    const QString word = QString::fromUtf8(matchWord(match));
    // The column: the category by its name, every other field by its own column.
    const QString column = field.IsCategory() ? QStringLiteral("B.Class") : QStringLiteral("A.%s");
    // The column name fills the %s in column, so it must come before the values in each argument
    // list; B.Class has no placeholder and gets no argument.
    const QList<SqlArg> columnArg = field.IsCategory() ? QList<SqlArg>{}
                                                       : QList<SqlArg>{SqlArg::Identifier(field.ColName, {field.ColName})};
    const QString caption = field.IsCategory() ? QStringLiteral("类别") : field.DisplayName;

    if (isText(field)) {
        if (match == AddressMatch::Contains)
            c.Set(column + QStringLiteral(" LIKE %s"), columnArg + QList<SqlArg>{SqlArg::Like(value1)});
        else
            c.Set(column + QStringLiteral(" = %s"), columnArg + QList<SqlArg>{SqlArg::Text(value1)});
        // The three-argument arg() fills all places in one pass, so a "%2" typed in value1 stays
        // as typed.
        c.description = QStringLiteral("%1%2“%3”").arg(caption, word, value1);
        return c;
    }

    switch (field.ColType) {
    case AddressField::IntType: {
        qint64 a = 0;
        qint64 b = 0;
        if (!readInteger(value1, &a))
            return refused(703, 1);
        if (between && !readInteger(value2, &b))
            return refused(703, 2);
        // BETWEEN includes both ends and finds nothing when the first is the larger; the values
        // are passed on in the order given.
        if (between) {
            c.Set(column + QStringLiteral(" BETWEEN %d AND %d"),
                           columnArg + QList<SqlArg>{SqlArg::Int(a), SqlArg::Int(b)});
            c.description = QStringLiteral("%1介于%2和%3").arg(caption).arg(a).arg(b);
        } else {
            c.Set(column + QString::fromLatin1(comparison(match)) + QStringLiteral("%d"),
                           columnArg + QList<SqlArg>{SqlArg::Int(a)});
            c.description = QStringLiteral("%1%2%3").arg(caption, word).arg(a);
        }
        return c;
    }
    case AddressField::DecimalType: {
        // A text that is no number reads as 0.
        const double a = value1.toDouble();
        const double b = value2.toDouble();
        const QString three = QStringLiteral("%1").arg(a, 0, 'f', 3);
        // Equality allows a millionth either way, since a decimal fraction is seldom exact in
        // binary: 12.5 searches 12.499999 to 12.500001 and is described as 12.500.
        if (match == AddressMatch::Equals) {
            c.Set(column + QStringLiteral(" BETWEEN %.9f AND %.9f"),
                           columnArg + QList<SqlArg>{SqlArg::Amount(a - 0.000001), SqlArg::Amount(a + 0.000001)});
            c.description = QStringLiteral("%1等于%2").arg(caption, three);
        } else if (between) {
            c.Set(column + QStringLiteral(" BETWEEN %.9f AND %.9f"),
                           columnArg + QList<SqlArg>{SqlArg::Amount(a), SqlArg::Amount(b)});
            c.description = QStringLiteral("%1介于%2和%3").arg(caption, three, QStringLiteral("%1").arg(b, 0, 'f', 3));
        } else {
            c.Set(column + QString::fromLatin1(comparison(match)) + QStringLiteral("%.9f"),
                           columnArg + QList<SqlArg>{SqlArg::Amount(a)});
            c.description = QStringLiteral("%1%2%3").arg(caption, word, three);
        }
        return c;
    }
    case AddressField::DateType: {
        // Stored days compared as days, whatever calendar the flag names.
        const QDate a = readDate(value1);
        const QDate b = readDate(value2);
        if (!a.isValid())
            return refused(38001, 1);
        if (between && !b.isValid())
            return refused(38001, 2);
        // date() drops a time stored with the day, so a record of 2024-03-15 08:30:00 equals
        // 2024-03-15 and is not greater than it.
        const QString day = QStringLiteral("date(") + column + QLatin1Char(')');
        if (between) {
            c.Set(day + QStringLiteral(" BETWEEN %s AND %s"),
                           columnArg + QList<SqlArg>{SqlArg::Date(CDateTime::FromQDate(a)),
                                                     SqlArg::Date(CDateTime::FromQDate(b))});
            c.description = QStringLiteral("%1介于“%2”和“%3”").arg(caption, value1, value2);
        } else {
            c.Set(day + QString::fromLatin1(comparison(match)) + QStringLiteral("%s"),
                           columnArg + QList<SqlArg>{SqlArg::Date(CDateTime::FromQDate(a))});
            c.description = QStringLiteral("%1%2“%3”").arg(caption, word, value1);
        }
        return c;
    }
    default:
        return refused(702, 1);
    }
}

SqlStatement AddressCondition::Where() const
{
    // The bare condition, without the " AND " that BuildAddressSearch puts before it.
    SqlStatement where;
    where.append(sql, args);
    return where;
}

SqlStatement BuildAddressSearch(const AddressCondition& condition, const QString& shareFilter)
{
    // The stored query must end where " AND " can follow, and the condition must be an accepted
    // one, since its SQL is appended unchecked.
    SqlStatement search(LoadSqlText(285));
    if (!shareFilter.isEmpty())
        search.append(QStringLiteral(" AND %s"), {SqlArg::Raw(shareFilter)});
    // The condition's own text and values, appended as they were completed.
    search.append(QStringLiteral(" AND ") + condition.sql, condition.args);
    return search;
}
