/*
 * Turns one numbered statement file into its number, argument kinds and text. The file name is
 * checked first, then the lines are split into the leading notes and the body. Nothing is thrown
 * for a bad file: the reason goes into `error`, so callers must look there before using the other
 * fields.
 */
#pragma once
// Reading one statement file resources/sql/NNN.sql: leading "--" lines are notes for the
// developer; "-- args: int,text" names the argument kinds its callers pass ("-" marks a
// text that is not a statement). The rest, without trailing blanks, is the text.
#include <fstream>
#include <sstream>
#include <string>

struct SqlTextFile
{
    int number = 0;
    std::string args;
    std::string text;
    std::string error;
};

inline std::string trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

inline SqlTextFile ReadSqlTextFile(const std::string& path)
{
    SqlTextFile file;
    const auto slash = path.find_last_of('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const auto dot = name.find('.');
    const std::string stem = name.substr(0, dot);
    // At most four digits, so stoi below cannot fail or overflow. "007.sql" gives 7; "12.old.sql"
    // is refused, because the ending is taken from the first dot.
    if (stem.empty() || stem.size() > 4 || stem.find_first_not_of("0123456789") != std::string::npos
        || name.substr(dot == std::string::npos ? name.size() : dot) != ".sql") {
        file.error = path + ": the name must be a number and .sql";
        return file;
    }
    file.number = std::stoi(stem);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        file.error = path + ": cannot be read";
        return file;
    }
    std::string line;
    std::ostringstream body;
    bool inHeader = true;
    bool sawArgs = false;
    while (std::getline(in, line)) {
        // rfind at position 0 tests the start of the line only. The first line without "--", even
        // a blank one, ends the header; later "--" lines belong to the statement.
        if (inHeader && line.rfind("--", 0) == 0) {
            const std::string note = trimmed(line.substr(2));
            if (note.rfind("args:", 0) == 0) {
                file.args = trimmed(note.substr(5));
                sawArgs = true;
            }
            continue;
        }
        inHeader = false;
        body << line << '\n';
    }
    file.text = trimmed(body.str());
    // A separate flag, as an "args:" note with nothing after it counts as present though `args`
    // stays empty.
    if (!sawArgs)
        file.error = path + ": the \"-- args:\" line is missing";
    else if (file.text.empty())
        file.error = path + ": the text is empty";
    return file;
}
