#pragma once
// The statement texts as the build packs them (generated from resources/sql/ by tools/SqlPack):
// sorted by number, each entry's bytes enciphered in one blob.

struct SqlTextEntry
{
    int number;
    unsigned offset;
    unsigned length;
    const char* args; // the argument kinds its callers pass ("int,text,..."), "-" for no statement
};

extern const SqlTextEntry kSqlTextEntries[];
extern const unsigned kSqlTextEntryCount;
extern const unsigned char kSqlTextBlob[];
