#pragma once
// Copies a new file over an installed one, so that the installed file is only ever replaced by
// a complete copy: written beside it, flushed to disk, given the old file's mode (a new program
// file 0755, another new file 0644) and renamed over it. Used by the updater's copy step and by
// the update assistant.
#include <QString>

namespace UpdateFileCopy {
// A file whose owner may not write it is not replaced: somebody protected it.
bool IsWriteProtected(const QString& path);
// Whether the file is a program (an ELF file or a script).
bool IsProgramFile(const QString& path);
// false, with the reason in the user's words, when the target could not be replaced; the
// target is then as it was.
bool CopyOver(const QString& source, const QString& target, QString* error = nullptr);
} // namespace UpdateFileCopy
