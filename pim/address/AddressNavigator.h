#pragma once
// Going from person to person in the card view: the persons in the order of their names
// (UTF-16 code units), persons of one name by their number.
#include <QList>
#include <QString>

struct PersonKey
{
    int addressNo = 0;
    QString name;
};

class AddressNavigator
{
public:
    enum Mode { First = -4, Previous = -3, Next = -2, Last = -1 };

    // The neighbour's number among the persons the share filter lets the user see; 0 when
    // there is none. A current person that no longer exists makes the mode First.
    static int FindNeighbour(int mode, int currentNo, const QString& shareFilter);
    // The same over a list; current is null when the current person no longer exists.
    static int Pick(const QList<PersonKey>& persons, int mode, const PersonKey* current);
};
