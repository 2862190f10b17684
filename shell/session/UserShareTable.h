#pragma once
// The users of the database with what each shares, and the filters built from it.
#include <QList>
#include <QString>

struct UserShareEntry
{
    int personNo = 0;
    QString personName;
    int addressShare = 0;
    int eventShare = 0;
    int logShare = 0; // the diary
    int noteBookShare = 0;
};

enum class ShareModule { Address = 0, Event = 1, Diary = 2, NoteBook = 3 };

class UserShareTable
{
public:
    UserShareTable() = default;
    UserShareTable(int currentUser, QString currentName, QList<UserShareEntry> users);

    bool isLoaded() const { return m_loaded; }
    const QList<UserShareEntry>& users() const { return m_users; }

    // "(Person_No=1 OR Person_No=3)": the current user and every user sharing the module;
    // empty outside a session.
    QString GetShareFilter(ShareModule module) const;
    int GetShareFlag(int personNo, ShareModule module) const;
    QString GetUserName(int personNo) const;

private:
    static int flagOf(const UserShareEntry& e, ShareModule module);

    bool m_loaded = false;
    int m_currentUser = 0;
    QString m_currentName;
    QList<UserShareEntry> m_users;
};
