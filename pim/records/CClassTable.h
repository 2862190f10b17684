#pragma once
// One category table (persons, diaries, goods or memos), read and written by name. The
// table's name comes only from the fixed list of the four.
#include "pim/ClassEntry.h"

#include <QList>
#include <QStringList>

class SqlArg;

class CClassTable
{
public:
    static constexpr int DefaultMaxLength = 20;
    // The category tables, in the order of the kinds persons, diaries, goods, memos.
    static const QStringList& TableNames();

    CClassTable(const QString& table, int maxLength = DefaultMaxLength);

    const QString& Table() const { return m_strTable; }
    int MaxLength() const { return m_nMaxLength; }
    // Whether the name may be stored: not null, not empty, not too long.
    bool IsAcceptableName(const QString& name) const;

    QList<ClassEntry> Load() const;
    // The new category's key; -1 for an unacceptable name or when it was not stored.
    int Add(const QString& name) const;
    // The newest category's key; -1 for an empty table.
    int GetLastClassID() const;
    // Empty when no category has the key.
    QString GetName(int classId) const;
    bool Rename(int classId, const QString& name) const;

private:
    SqlArg tableArg() const;

    QString m_strTable;
    int m_nMaxLength;
};
