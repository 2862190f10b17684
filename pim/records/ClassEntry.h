#pragma once
// One category of a personal-information module.
#include <QString>

struct ClassEntry
{
    int ClassID = -1;
    QString Class;
    bool operator==(const ClassEntry& other) const = default;
};
