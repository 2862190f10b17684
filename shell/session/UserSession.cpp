/*
 * Puts together the session of one user from the store, with the settings row read first, since
 * without it there is no session.
 */
#include "UserSession.h"

#include "UserStore.h"
#include "foundation/text/StringTable.h"

std::optional<UserSession> UserSession::Load(const UserStore& store, int personNo, const QString& programDir)
{
    std::optional<UserSettingsRow> row = store.LoadUserRow(personNo);
    if (!row)
        return std::nullopt;
    UserSession session;
    session.user = *row;
    // Defaults go into the session's copy; the stored row stays empty.
    if (session.user.welcomeWord.isEmpty())
        session.user.welcomeWord = LoadStringText(551);
    if (session.user.welcomePicture.isEmpty())
        session.user.welcomePicture = programDir + QStringLiteral("/Default.gif");
    // The settings dialog stores only 0 to 4; anything else is read as the user's own colours.
    if (!GetColorScheme(session.user.colorType, session.user.customColors, &session.colors))
        GetColorScheme(0, session.user.customColors, &session.colors);
    // After a failed rights query the session has no rights; a user without a rights row has all.
    session.rights = store.LoadUserRights(personNo);
    session.shareTable = store.LoadUserTable(personNo, session.user.name);
    return session;
}
