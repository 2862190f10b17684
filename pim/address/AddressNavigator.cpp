/*
 * Finds the first, last, previous or next person in name order without sorting. FindNeighbour
 * reads the current person's name, then the persons that the share filter admits, and Pick goes
 * through that list once, keeping the best candidate so far.
 */
#include "AddressNavigator.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

namespace {
// Ordinal by name, then by number.
bool before(const PersonKey& a, const PersonKey& b)
{
    const int c = QString::compare(a.name, b.name, Qt::CaseSensitive);
    return c != 0 ? c < 0 : a.addressNo < b.addressNo;
}
} // namespace

int AddressNavigator::Pick(const QList<PersonKey>& persons, int mode, const PersonKey* current)
{
    if ((mode == Previous || mode == Next) && !current)
        mode = First;
    const PersonKey* best = nullptr;
    for (const PersonKey& p : persons) {
        switch (mode) {
        case First:
            if (!best || before(p, *best))
                best = &p;
            break;
        case Last:
            if (!best || before(*best, p))
                best = &p;
            break;
        // Of the persons before the current one the greatest wins: with C current, A is taken
        // first and then replaced by B. When the current person is already the first, nobody
        // qualifies and the result is 0.
        case Previous:
            if (before(p, *current) && (!best || before(*best, p)))
                best = &p;
            break;
        case Next:
            if (before(*current, p) && (!best || before(p, *best)))
                best = &p;
            break;
        default:
            return 0;
        }
    }
    return best ? best->addressNo : 0;
}

int AddressNavigator::FindNeighbour(int mode, int currentNo, const QString& shareFilter)
{
    PersonKey current{currentNo, QString()};
    bool exists = false;
    // The name is needed because the order compares names before numbers. The share filter is not
    // applied here, so a current person it hides still marks a place to go on from.
    if (mode == Previous || mode == Next) {
        SqlStatement one(LoadSqlText(653));
        one.append(QStringLiteral(" WHERE Address_No = %d"), {SqlArg::Int(currentNo)});
        CDBPack rs;
        if (rs.Open(one) && !rs.IsEOF()) {
            current.name = rs.GetString("Name");
            exists = true;
        }
    }
    SqlStatement all(LoadSqlText(653));
    if (!shareFilter.isEmpty())
        all.append(QStringLiteral(" WHERE %s"), {SqlArg::Raw(shareFilter)});
    QList<PersonKey> persons;
    CDBPack rs;
    rs.Open(all);
    for (; !rs.IsEOF(); rs.MoveNext())
        persons.append({int(rs.GetLong("Address_No")), rs.GetString("Name")});
    return Pick(persons, mode, exists ? &current : nullptr);
}
