// Builds a database file of the program from SQL scripts, keyed with the program's key.
//   MakeDatabase [--keep-existing] --key-text 357.sql --out FILE SCRIPT.sql...
// The file is built beside its place and moved in only when complete; with
// --keep-existing an existing file is left exactly as it is.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "SqlTextFile.h"
#include "foundation/db/DatabasePassword.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Binary mode hands the script's bytes on unchanged. On a file that cannot be opened the result is
// false and content is left alone.
bool readAll(const std::string& path, std::string* content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream s;
    s << in.rdbuf();
    *content = s.str();
    return true;
}

// sqlite3_exec runs the statements of the text in turn and stops at the first that fails. The
// message is allocated by SQLite and must go back through sqlite3_free, which accepts null.
bool run(sqlite3* db, const std::string& sql, const std::string& what)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "MakeDatabase: %s: %s\n", what.c_str(), message ? message : "error");
        sqlite3_free(message);
        return false;
    }
    return true;
}
} // namespace

// Exit codes: 2 for wrong usage, 1 for a failure, 0 when the database was built or an existing one
// was kept.
int main(int argc, char** argv)
{
    bool keepExisting = false;
    std::string keyText, out;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--keep-existing")
            keepExisting = true;
        else if (arg == "--key-text" && i + 1 < argc)
            keyText = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            scripts.push_back(arg);
    }
    if (keyText.empty() || out.empty() || scripts.empty()) {
        std::fprintf(stderr, "usage: MakeDatabase [--keep-existing] --key-text 357.sql --out FILE SCRIPT...\n");
        return 2;
    }
    // Passing an error_code keeps the filesystem calls from throwing.
    std::error_code ec;
    if (keepExisting && fs::exists(out, ec))
        return 0;

    const SqlTextFile keyFile = ReadSqlTextFile(keyText);
    if (!keyFile.error.empty()) {
        std::fprintf(stderr, "MakeDatabase: %s\n", keyFile.error.c_str());
        return 1;
    }
    const std::string key = BuildPasswordFromText(keyFile.text);

    // The temporary name lies in the same folder as the target, since neither link() nor rename()
    // works across file systems. A leftover from a broken run is removed first, or the scripts
    // would run on top of its contents.
    const std::string temp = out + ".building";
    fs::remove(temp, ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "MakeDatabase: cannot create %s\n", temp.c_str());
        // SQLite usually hands out a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        return 1;
    }
    // The key has to be set before the first statement touches the file, or the pages would be
    // written unencrypted.
    bool ok = sqlite3_key(db, key.data(), static_cast<int>(key.size())) == SQLITE_OK;
    // One transaction spans all the scripts, so a script must not hold a BEGIN or COMMIT of its
    // own: the inner BEGIN would fail, and an inner COMMIT would leave none for the one below.
    ok = ok && run(db, "BEGIN", "begin");
    for (const std::string& script : scripts) {
        std::string sql;
        if (!ok)
            break;
        if (!readAll(script, &sql)) {
            std::fprintf(stderr, "MakeDatabase: cannot read %s\n", script.c_str());
            ok = false;
            break;
        }
        ok = run(db, sql, script);
    }
    ok = ok && run(db, "COMMIT", "commit");
    // Closing rolls back a transaction still open after an error, and it comes before the file is
    // moved or removed.
    sqlite3_close(db);
    if (!ok) {
        fs::remove(temp, ec);
        return 1;
    }
    if (keepExisting) {
        // link() refuses an existing name, so a user database that appeared meanwhile stays.
        const bool linked = ::link(temp.c_str(), out.c_str()) == 0;
        // After a successful link the file has two names, and removing this one leaves the target
        // in place.
        fs::remove(temp, ec);
        return linked || fs::exists(out, ec) ? 0 : 1;
    }
    // rename() replaces an older target in one step, so a reader sees either the old file or the
    // finished new one.
    fs::rename(temp, out, ec);
    if (ec) {
        std::fprintf(stderr, "MakeDatabase: cannot write %s: %s\n", out.c_str(), ec.message().c_str());
        fs::remove(temp, ec);
        return 1;
    }
    return 0;
}
