#pragma once
// What the updater hands over to the update assistant Swapling: a command ("Copy", "Start" or
// "CopyStart"), the file to copy, where to copy it and the program to start. The updater passes
// the four tokens as four arguments, so no character of a path can shift them; the assistant also
// reads the older one-string form "'Copy' 'from' 'to' 'program'".
#include <QString>
#include <QStringList>

struct AssistantCommand
{
    QString command;
    QString source;      // empty: nothing to copy
    QString destination; // empty: nothing to copy
    QString program;     // empty: nothing to start

    bool WantsCopy() const { return command.contains(QLatin1String("copy"), Qt::CaseInsensitive); }
    bool WantsStart() const { return command.contains(QLatin1String("start"), Qt::CaseInsensitive); }

    // The hand-over at the end of an update: the updater's own file copied from the Temp folder
    // when `replaceSelf`, the main program started when `startMain`. An empty command when
    // there is nothing to do.
    static AssistantCommand ForHandOver(bool replaceSelf, bool startMain, const QString& programDir,
                                        const QString& tempFolder, const QString& ownFileName);

    // The four arguments, "NULL" for an empty source or destination.
    QStringList Arguments() const;

    // Reads the assistant's arguments: four, or one holding the whole command line. false, with
    // the reason, for another count or a token longer than a path may be.
    static bool Parse(const QStringList& arguments, AssistantCommand* command, QString* error = nullptr);
    // The one-string form: tokens between quotes (' or "), each running to the quote that
    // opened it; an unquoted token runs to the next quote or the end.
    static QStringList SplitCommandLine(const QString& line);
};
