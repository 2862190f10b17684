/*
 * Answers from the list of users who shares what, and builds the SQL condition that limits a
 * module's rows to the visible users.
 */
#include "UserShareTable.h"

UserShareTable::UserShareTable(int currentUser, QString currentName, QList<UserShareEntry> users)
    : m_loaded(true), m_currentUser(currentUser), m_currentName(std::move(currentName)), m_users(std::move(users))
{
}

int UserShareTable::flagOf(const UserShareEntry& e, ShareModule module)
{
    // Only the low byte counts: 256 is no sharing, 258 is 2.
    switch (module) {
    case ShareModule::Address: return e.addressShare & 0xFF;
    case ShareModule::Event: return e.eventShare & 0xFF;
    case ShareModule::Diary: return e.logShare & 0xFF;
    case ShareModule::NoteBook: return e.noteBookShare & 0xFF;
    }
    return 0;
}

QString UserShareTable::GetShareFilter(ShareModule module) const
{
    if (!m_loaded)
        return {};
    // The current user comes first, so the condition always names someone, and the brackets keep
    // the OR parts together when a caller adds more with AND.
    QString filter = QStringLiteral("(Person_No=%1").arg(m_currentUser);
    for (const UserShareEntry& e : m_users) {
        if (flagOf(e, module) != 0)
            filter += QStringLiteral(" OR Person_No=%1").arg(e.personNo);
    }
    return filter + QLatin1Char(')');
}

int UserShareTable::GetShareFlag(int personNo, ShareModule module) const
{
    for (const UserShareEntry& e : m_users) {
        if (e.personNo == personNo)
            return flagOf(e, module);
    }
    // An unknown user looks the same as one who shares nothing.
    return 0;
}

QString UserShareTable::GetUserName(int personNo) const
{
    if (m_loaded && personNo == m_currentUser)
        return m_currentName;
    for (const UserShareEntry& e : m_users) {
        if (e.personNo == personNo)
            return e.personName;
    }
    return {};
}
