#pragma once
// Writes a file so that an existing file of that name is only ever replaced by a complete new
// one: the content goes to a temporary file in the target's folder, which is renamed over the
// target at the end. Without Commit the temporary file is removed and the target is untouched.
#include <QString>
#include <QTemporaryFile>

class FileReplacement
{
public:
    explicit FileReplacement(const QString& target);

    // Creates the temporary file; false with the reason in the user's words.
    bool Begin(QString* error);
    // The temporary file, open for writing after Begin.
    QString TempPath() const { return m_temp.fileName(); }
    QIODevice* Device() { return &m_temp; }
    // The permissions of a file that replaces none (by default read and write for the owner,
    // read for the others).
    void SetNewFilePermissions(QFile::Permissions permissions) { m_newPermissions = permissions; }
    // Gives the new file the old one's permissions (or those for a new file) and renames it
    // over the target; false with the reason when the target could not be replaced.
    bool Commit(QString* error);

private:
    QString m_target;
    QTemporaryFile m_temp;
    QFile::Permissions m_newPermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                          | QFile::ReadGroup | QFile::ReadOther;
};
