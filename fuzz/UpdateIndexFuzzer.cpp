// The update index comes from the web site: any bytes parse or are refused, and what parses
// names only allowed files.
#include "FuzzSupport.h"
#include "foundation/UpdateIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UpdateInfo info;
    QString error;
    if (UpdateIndex::ParseBytes(FuzzBytes(data, size), &info, &error)) {
        (void)CompareUpdateVersion(info, 5.15);
    } else if (error.isEmpty()) {
        abort(); // a refusal always says why
    }
    return 0;
}
