#pragma once
// The user-facing side of the database file maintenance: the file dialogs and the messages
// around backing up by hand and restoring. The work itself is foundation/DatabaseMaintenance.
//
// The dialogs are passed in as choosers so that tests run without a window; an empty chooser
// shows the real dialog. A chooser returns the chosen path, or an empty text when cancelled.
#include <QString>
#include <functional>

class QWidget;

using FileChooser = std::function<QString(const QString& title, const QString& proposedPath,
                                          const QString& filter)>;

// The open and save dialogs for database files ("数据库文件 (*.mdb)"); the save dialog asks
// before overwriting.
QString ChooseDatabaseFileToSave(QWidget* parent, const QString& title, const QString& proposedPath,
                                 const QString& filter);
QString ChooseDatabaseFileToOpen(QWidget* parent, const QString& title, const QString& proposedPath,
                                 const QString& filter);

// Lets the user save a copy of the database in use under a name of their choice
// ("Larkmere_YYYYMMDD.mdb" in the program folder proposed). True when a copy was made; a
// refusal (the file in use) or a failed copy is told in the message box.
bool BackupDatabaseAs(QWidget* parent = nullptr, const FileChooser& choose = {});

// Lets the user choose a database file ("还原数据库") and restores it over the user database,
// opening the connection again. The result of RestoreDatabase, or -1 when the user cancelled;
// every refusal and failure is told in the message box. The question before it is the caller's.
int RestoreDatabaseFromChosenFile(QWidget* parent = nullptr, const FileChooser& choose = {});
