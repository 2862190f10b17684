/*
 * Builds the four tokens handed from one process to the other and reads them back. ForHandOver
 * fills a command, Arguments turns it into tokens and Parse reverses that on the receiving side,
 * splitting a single string first when it gets only one argument. An empty path travels as the
 * word NULL and becomes empty again in Parse, so the two must agree on that word.
 */
#include "AssistantCommand.h"

#include <QFile>

#include <climits>

namespace {
const QString kNull = QStringLiteral("NULL");

QString fromToken(const QString& token)
{
    return token.compare(kNull, Qt::CaseInsensitive) == 0 ? QString() : token;
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}
} // namespace

AssistantCommand AssistantCommand::ForHandOver(bool replaceSelf, bool startMain, const QString& programDir,
                                               const QString& tempFolder, const QString& ownFileName)
{
    AssistantCommand command;
    if (replaceSelf) {
        command.command = QStringLiteral("Copy");
        command.source = tempFolder + QLatin1Char('/') + ownFileName;
        command.destination = programDir + QLatin1Char('/') + ownFileName;
    }
    if (startMain) {
        // Appended, not assigned: after "Copy" this gives "CopyStart", alone it gives "Start".
        command.command += QStringLiteral("Start");
        command.program = programDir + QStringLiteral("/Cotekeep");
    }
    return command;
}

QStringList AssistantCommand::Arguments() const
{
    return {command, source.isEmpty() ? kNull : source, destination.isEmpty() ? kNull : destination, program};
}

QStringList AssistantCommand::SplitCommandLine(const QString& line)
{
    QStringList tokens;
    qsizetype at = 0;
    const qsizetype end = line.size();
    while (at < end) {
        while (at < end && line.at(at).isSpace())
            ++at;
        if (at == end)
            break;
        if (isQuote(line.at(at))) {
            const QChar quote = line.at(at);
            const qsizetype close = line.indexOf(quote, at + 1);
            // A quote that is never closed lets the token run to the end of the line; `at` then
            // becomes end + 1, which still ends the loop.
            const qsizetype stop = close < 0 ? end : close;
            tokens << line.mid(at + 1, stop - at - 1);
            at = stop + 1;
        } else {
            // Blanks do not end an unquoted token: Copy '/a' gives "Copy" and "/a", but Copy /a
            // without quotes is one token.
            qsizetype stop = at;
            while (stop < end && !isQuote(line.at(stop)))
                ++stop;
            tokens << line.mid(at, stop - at).trimmed();
            at = stop;
        }
    }
    return tokens;
}

bool AssistantCommand::Parse(const QStringList& arguments, AssistantCommand* command, QString* error)
{
    const QStringList tokens = arguments.size() == 1 ? SplitCommandLine(arguments.first()) : arguments;
    // This and the length check come before `command` is written, so a refused call leaves it as
    // it was.
    if (tokens.size() != 4) {
        if (error)
            *error = QStringLiteral("需要四个参数（命令、源文件、目标文件、程序），收到 %1 个").arg(tokens.size());
        return false;
    }
    for (const QString& token : tokens) {
        // A path is never cut: a shortened one could name another file.
        if (QFile::encodeName(token).size() >= PATH_MAX) {
            if (error)
                *error = QStringLiteral("参数过长（%1 字节）").arg(QFile::encodeName(token).size());
            return false;
        }
    }
    command->command = tokens.at(0);
    command->source = fromToken(tokens.at(1));
    command->destination = fromToken(tokens.at(2));
    command->program = fromToken(tokens.at(3));
    return true;
}
