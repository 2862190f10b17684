/*
 * Loads and saves what the database keeps for each user: the settings row, rights, sharing, prompt
 * settings, fonts, backgrounds and the password form. Each method runs its own numbered
 * statements, whose arguments go by position, and relies on no earlier call. Prompts, fonts and
 * backgrounds fall back to defaults when no row is found; their save methods look for the row
 * inside a transaction and then update or insert it. The logon check and the password change both
 * start from LoadUserRow.
 */
#include "UserStore.h"

#include "foundation/db/PasswordForm.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"
#include "foundation/db/TextLimits.h"

#include <algorithm>

namespace {
// Byte columns of the user table count by their low 8 bits.
int lowByte(long value)
{
    // For example 258 gives 2 and -1 gives 255.
    return static_cast<int>(value & 0xFF);
}

COLORREF colorOf(const CDBPack& rs, const char* column)
{
    // A COLORREF is 0x00BBGGRR, so a stored 255 is pure red.
    return static_cast<COLORREF>(rs.GetLong(column));
}

// Whether a row exists for the statement; nullopt when the query failed.
std::optional<bool> rowExists(int number, std::initializer_list<SqlArg> args)
{
    CDBPack rs;
    // A failed query must not pass for a missing row, or the save methods would try to insert a
    // row that may exist already.
    if (!rs.Open(LoadSqlText(number), args))
        return std::nullopt;
    return !rs.IsEOF();
}
} // namespace

QList<LogonUser> UserStore::LogonUsers() const
{
    QList<LogonUser> users;
    CDBPack rs;
    rs.Open(LoadSqlText(328));
    while (!rs.IsEOF()) {
        users.append({static_cast<int>(rs.GetLong("Person_No")), rs.GetString("Person_Name")});
        rs.MoveNext();
    }
    return users;
}

std::optional<UserSettingsRow> UserStore::LoadUserRow(int personNo) const
{
    CDBPack rs;
    // A failed query and an unknown number look alike to the callers; CheckLogon answers
    // NoSuchUser to both.
    if (!rs.Open(LoadSqlText(548), {SqlArg::Int(personNo)}) || rs.IsEOF())
        return std::nullopt;
    UserSettingsRow row;
    row.personNo = static_cast<int>(rs.GetLong("Person_No"));
    row.name = rs.GetString("Person_Name");
    row.passwordForm = rs.GetString("Person_Password");
    // Level and state are read whole, without lowByte: a level of 256 stays 256 and does not turn
    // into 0, the administrator.
    row.level = rs.GetShort("Person_Level");
    row.state = rs.GetShort("State");
    row.workMusic = rs.GetString("Work_Music");
    row.welcomeWord = rs.GetString("Welcome_Word");
    row.welcomePicture = rs.GetString("Welcome_Picture");
    row.colorType = lowByte(rs.GetShort("Color_Type"));
    row.fontType = lowByte(rs.GetShort("FontType"));
    row.addressShare = lowByte(rs.GetShort("Address_Share"));
    row.eventShare = lowByte(rs.GetShort("Event_Share"));
    row.logShare = lowByte(rs.GetShort("Log_Share"));
    row.noteBookShare = lowByte(rs.GetShort("NoteBook_Share"));
    row.voucherInput = lowByte(rs.GetShort("Voucher_Input"));
    row.displayMode = lowByte(rs.GetShort("Display_Mode"));
    // Column i fills colour i, so this list must keep the order of ThemeColors::Index. If the enum
    // is reordered and the list is not, the colours land in the wrong regions.
    static const char* const colorColumns[ThemeColors::Count] = {
        "BK_Color", "Btn_Color", "Navi_Color", "NaviBorder_Color", "Main_Color", "MainCap_Color", "Scroll_Color", "Frame_Color"};
    for (int i = 0; i < ThemeColors::Count; ++i)
        row.customColors.color[i] = colorOf(rs, colorColumns[i]);
    return row;
}

UserRights UserStore::LoadUserRights(int personNo, bool* hasRow) const
{
    // Cleared first, so that both early returns report no row; only a row really read sets it to
    // true.
    if (hasRow)
        *hasRow = false;
    CDBPack rs;
    // A query that failed tells nothing about the user: grant nothing rather than everything.
    if (!rs.Open(LoadSqlText(547), {SqlArg::Int(personNo)}))
        return UserRights::None();
    // A user without a rights row may do everything.
    if (rs.IsEOF())
        return UserRights::All();
    // This list follows the enum UserRights::Right, with SystemSet fifth, and not the StoredOrder
    // that UserAdmin uses for writing. The columns are read by name, so only the match with the
    // enum counts here.
    static const char* const columns[UserRights::Count] = {"Voucher", "VoucherQuery", "VoucherGraph", "Budget",
                                                           "SystemSet", "Goods", "Address", "NoteBook",
                                                           "Event", "Log", "Calendar"};
    UserRights rights;
    for (int i = 0; i < UserRights::Count; ++i)
        rights.allow[i] = rs.GetLong(columns[i]) != 0 ? 1 : 0;
    if (hasRow)
        *hasRow = true;
    return rights;
}

UserShareTable UserStore::LoadUserTable(int currentUser, const QString& currentName) const
{
    QList<UserShareEntry> users;
    CDBPack rs;
    rs.Open(LoadSqlText(310), {SqlArg::Int(currentUser)});
    while (!rs.IsEOF()) {
        // The four flags fill UserShareEntry by position: address, event, diary, notebook. All are
        // int, so a swapped pair would compile and share the wrong module.
        users.append({static_cast<int>(rs.GetLong("Person_No")), rs.GetString("Person_Name"),
                      lowByte(rs.GetShort("Address_Share")), lowByte(rs.GetShort("Event_Share")),
                      lowByte(rs.GetShort("Log_Share")), lowByte(rs.GetShort("NoteBook_Share"))});
        rs.MoveNext();
    }
    // The statement leaves the order open so that callers can extend its condition.
    std::stable_sort(users.begin(), users.end(),
                     [](const UserShareEntry& a, const UserShareEntry& b) { return a.personNo < b.personNo; });
    return UserShareTable(currentUser, currentName, users);
}

// The parameters run address, notebook, event, diary, unlike the fields of UserShareEntry; a call
// in the wrong order still compiles.
bool UserStore::SaveShareFlags(int personNo, int addressShare, int noteBookShare, int eventShare, int logShare) const
{
    // 0 none, 1 read only, 2 read and write: stored as they are, not as yes/no.
    return ExecuteSql(LoadSqlText(345), {SqlArg::Int(addressShare & 0xFF), SqlArg::Int(noteBookShare & 0xFF),
                                         SqlArg::Int(eventShare & 0xFF), SqlArg::Int(logShare & 0xFF),
                                         SqlArg::Int(personNo)});
}

bool UserStore::SaveInterfaceSettings(const UserSettingsRow& row) const
{
    // One text over its limit stops the whole save before anything is written.
    if (!TextsFit({{row.welcomeWord, 255, QStringLiteral("欢迎词")},
                   {row.workMusic, 255, QStringLiteral("背景音乐")},
                   {row.welcomePicture, 255, QStringLiteral("个人图片")}}))
        return false;
    // The colours are picked by name here, so they follow the statement's order whatever the order
    // of the enum.
    const auto& c = row.customColors.color;
    return ExecuteSql(LoadSqlText(344),
                      {SqlArg::Text(row.welcomeWord), SqlArg::Text(row.workMusic), SqlArg::Text(row.welcomePicture),
                       SqlArg::Int(row.colorType & 0xFF), SqlArg::Int(row.fontType & 0xFF),
                       SqlArg::Int(c[ThemeColors::BK]), SqlArg::Int(c[ThemeColors::Btn]), SqlArg::Int(c[ThemeColors::Navi]),
                       SqlArg::Int(c[ThemeColors::NaviBorder]), SqlArg::Int(c[ThemeColors::Main]),
                       SqlArg::Int(c[ThemeColors::MainCap]), SqlArg::Int(c[ThemeColors::Scroll]),
                       SqlArg::Int(c[ThemeColors::Frame]), SqlArg::Int(row.personNo)})
           && ChangedRowCount() == 1;
}

bool UserStore::HasAnyUserData() const
{
    // Stops at the first statement that finds a row; a failed query counts as finding none.
    for (int number : {330, 301, 315, 282}) {
        if (rowExists(number, {}).value_or(false))
            return true;
    }
    return false;
}

HomePromptSettings UserStore::LoadHomePromptSettings(int personNo) const
{
    HomePromptSettings settings;
    CDBPack rs;
    // A missing row is normal: the defaults of HomePromptSettings apply then.
    if (!rs.Open(LoadSqlText(464), {SqlArg::Int(personNo)}) || rs.IsEOF())
        return settings;
    // The place in this list is the index in value, and SaveHomePromptSettings passes v[0] to v[7]
    // in the same order: BirthdayAheadof is v[5].
    static const char* const columns[HomePromptSettings::Count] = {"Welcome", "CreditCard", "Chargeup", "Event",
                                                                   "Birthday", "BirthdayAheadof", "Festa",
                                                                   "FestaAheadof"};
    for (int i = 0; i < HomePromptSettings::Count; ++i)
        settings.value[i] = static_cast<int>(rs.GetLong(columns[i]));
    return settings;
}

bool UserStore::SaveHomePromptSettings(int personNo, const HomePromptSettings& s) const
{
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return false;
    // The look-up and the write share one transaction, so that the choice between update and
    // insert does not rest on an older state of the table.
    const std::optional<bool> exists = rowExists(464, {SqlArg::Int(personNo)});
    if (!exists)
        return false;
    const auto& v = s.value;
    // The update takes the user's number last, the insert takes it first.
    const bool ok = *exists
        ? ExecuteSql(LoadSqlText(462), {SqlArg::Int(v[0]), SqlArg::Int(v[1]), SqlArg::Int(v[2]), SqlArg::Int(v[3]),
                                        SqlArg::Int(v[4]), SqlArg::Int(v[5]), SqlArg::Int(v[6]), SqlArg::Int(v[7]),
                                        SqlArg::Int(personNo)})
        : ExecuteSql(LoadSqlText(463), {SqlArg::Int(personNo), SqlArg::Int(v[0]), SqlArg::Int(v[1]), SqlArg::Int(v[2]),
                                        SqlArg::Int(v[3]), SqlArg::Int(v[4]), SqlArg::Int(v[5]), SqlArg::Int(v[6]),
                                        SqlArg::Int(v[7])});
    // Commit runs only after a statement that worked; a failed commit also gives false.
    return ok && transaction.Commit();
}

FontSetting UserStore::LoadFontSetting(int personNo, int place) const
{
    CDBPack rs;
    // A font belongs to a user and a place; without a row for the pair the place's default is
    // used.
    if (!rs.Open(LoadSqlText(319), {SqlArg::Int(personNo), SqlArg::Int(place)}) || rs.IsEOF())
        return DefaultFontSetting(place);
    FontSetting font;
    font.faceName = rs.GetString("FaceName");
    font.color = colorOf(rs, "Color");
    font.height = static_cast<int>(rs.GetLong("Height"));
    font.bold = rs.GetBool("Bold");
    font.italic = rs.GetBool("Italic");
    font.underline = rs.GetBool("Underline");
    font.strikeOut = rs.GetBool("StrikeOut");
    return font;
}

bool UserStore::SaveFontSetting(int personNo, int place, const FontSetting& f) const
{
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return false;
    const std::optional<bool> exists = rowExists(319, {SqlArg::Int(personNo), SqlArg::Int(place)});
    if (!exists)
        return false;
    // Height goes before colour in both statements; both are numbers, so a swap would still
    // compile. The update ends with user and place, the insert starts with them.
    const bool ok = *exists
        ? ExecuteSql(LoadSqlText(339), {SqlArg::Text(f.faceName), SqlArg::Int(f.height), SqlArg::Int(f.color),
                                        SqlArg::Flag(f.bold), SqlArg::Flag(f.italic), SqlArg::Flag(f.underline),
                                        SqlArg::Flag(f.strikeOut), SqlArg::Int(personNo), SqlArg::Int(place)})
        : ExecuteSql(LoadSqlText(342), {SqlArg::Int(personNo), SqlArg::Int(place), SqlArg::Text(f.faceName),
                                        SqlArg::Int(f.height), SqlArg::Int(f.color), SqlArg::Flag(f.bold),
                                        SqlArg::Flag(f.italic), SqlArg::Flag(f.underline), SqlArg::Flag(f.strikeOut)});
    return ok && transaction.Commit();
}

BackgroundSetting UserStore::LoadBackgroundSetting(int personNo, int place, COLORREF mainColor,
                                                   const QString& programDir) const
{
    CDBPack rs;
    if (!rs.Open(LoadSqlText(320), {SqlArg::Int(personNo), SqlArg::Int(place)}) || rs.IsEOF())
        return DefaultBackgroundSetting(place, programDir, mainColor);
    BackgroundSetting background;
    background.type = lowByte(rs.GetShort("BkType"));
    // The stored colour is not read: the caller's mainColor applies, whatever colour was saved
    // with the background.
    background.color = mainColor;
    background.picturePath = rs.GetString("BkImage");
    background.display = rs.GetShort("Display");
    background.transparency = lowByte(rs.GetShort("Transparent"));
    return background;
}

bool UserStore::SaveBackgroundSetting(int personNo, int place, const BackgroundSetting& b) const
{
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return false;
    const std::optional<bool> exists = rowExists(320, {SqlArg::Int(personNo), SqlArg::Int(place)});
    if (!exists)
        return false;
    // As with the fonts, user and place end the update and start the insert; the five settings
    // keep one order in both.
    const bool ok = *exists
        ? ExecuteSql(LoadSqlText(341), {SqlArg::Int(b.type), SqlArg::Int(b.color), SqlArg::Text(b.picturePath),
                                        SqlArg::Int(b.display), SqlArg::Int(b.transparency), SqlArg::Int(personNo),
                                        SqlArg::Int(place)})
        : ExecuteSql(LoadSqlText(340), {SqlArg::Int(personNo), SqlArg::Int(place), SqlArg::Int(b.type),
                                        SqlArg::Int(b.color), SqlArg::Text(b.picturePath), SqlArg::Int(b.display),
                                        SqlArg::Int(b.transparency)});
    return ok && transaction.Commit();
}

LogonResult UserStore::CheckLogon(int personNo, const QString& typedPassword) const
{
    const std::optional<UserSettingsRow> row = LoadUserRow(personNo);
    if (!row)
        return LogonResult::NoSuchUser;
    // Tested before the frozen state, so that only someone who knows the password learns that the
    // user is frozen.
    if (!PasswordMatchesForm(typedPassword, row->passwordForm))
        return LogonResult::WrongPassword;
    // A frozen user has been stopped by the administrator.
    if (row->isFrozen())
        return LogonResult::Frozen;
    return LogonResult::Accepted;
}

PasswordChangeResult UserStore::ChangePassword(int personNo, const QString& oldPassword, const QString& newPassword,
                                               const QString& confirmation) const
{
    const std::optional<UserSettingsRow> row = LoadUserRow(personNo);
    // The old password is tested first, so Mismatch comes only after a right one. A user without a
    // row gets WrongOldPassword too.
    if (!row || !PasswordMatchesForm(oldPassword, row->passwordForm))
        return PasswordChangeResult::WrongOldPassword;
    if (newPassword != confirmation)
        return PasswordChangeResult::Mismatch;
    return StorePassword(personNo, newPassword) ? PasswordChangeResult::Changed : PasswordChangeResult::NotSaved;
}

// Asks for no old password; a caller that needs the check makes it first, as ChangePassword does.
bool UserStore::StorePassword(int personNo, const QString& password) const
{
    // A copy, as MakePasswordForm replaces the text it is given.
    QString form = password;
    // Storing a form that nothing matches would lock the user out while reporting success.
    if (!MakePasswordForm(form))
        return false;
    // No changed row means an unknown user, and then nothing was stored.
    return ExecuteSql(LoadSqlText(325), {SqlArg::Text(form), SqlArg::Int(personNo)}) && ChangedRowCount() == 1;
}
