#pragma once
// The program folder and the files in it.
#include <QString>
#include <QStringList>

class QRandomGenerator;

// The folder named by COTEKEEP_HOME, else the folder of the program file; no trailing "/".
QString GetProgramDir();
// The full path of the running program file.
QString GetModulePath();
// major + minor × 0.1 + third × 0.01 of a program file of ours (5.1.5 gives 5.15); an empty
// path means the running program. 0.0 for a file that carries no version of ours.
double GetFileVersionNumber(const QString& path = QString());
// The text after the last "/"; empty when there is none.
QString GetFileNameFromPath(const QString& path);
// The path without one trailing "/" when it is a folder with entries, else its parent when
// that has entries, else an empty text.
QString GetExistingFolder(const QString& path);
// Whether the text is a plain decimal number ("007", "1.50", "-5", ".5"); the value is written
// whenever the text is not empty.
bool IsNumberText(const QString& text, double* value = nullptr);
// The full paths of the "*.wav" and "*.mp3" files of exactly this folder, in name order.
QStringList GetSoundFiles(const QString& folder);
// The next "*.wav" or "*.mp3" file of the folder after `current` (wrapping to the first), or a
// random one drawn from `generator` (the global one when null); an empty text when there is none.
QString GetNextSoundFile(const QString& folder, const QString& current, bool random,
                         QRandomGenerator* generator = nullptr);
