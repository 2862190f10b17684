#pragma once
// Changes another copy of the program made to the open database. SQLite's data_version moves
// only for what other connections commit, never for this connection's own writes, so a look
// costs one pragma. The frame looks before each command and view; what keeps a copy of shared
// rows (the chart, the address fields ...) compares the generation it loaded at with the
// present one and reads again when they differ.
#include <QtGlobal>

namespace OutsideChanges
{
// Looks now: true when another connection committed since the last look. Another database
// (or none) counts as a change too.
bool Check();
// The connection closed: the next look counts as a change, whatever the new one's numbers.
void Forget();
// Grows at each look that found a change; a copy made at one generation is stale at the next.
quint64 Generation();
} // namespace OutsideChanges
