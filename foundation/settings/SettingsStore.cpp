#include "SettingsStore.h"

#include "IniFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <utility>

namespace {
// DWORDs are kept as "dword:0000000a", the way registry exports write them, so a number
// and a text that looks like one stay apart. A text that would be taken for a tagged
// value carries the "sz:" tag.
const QString kDWordTag = QStringLiteral("dword:");
const QString kStringTag = QStringLiteral("sz:");

// The file's values in memory. A write writes them all to the file (IniFile: one sync); when
// another program (the updater) changed the file since, its values are read first and this
// program's changes made again on them.
struct StoreState
{
    QString testFile;
    bool loaded = false;
    QMap<QString, QString> values;
    QDateTime stamp; // the file's time when read or written last
    qint64 size = -1;
    // The changes since the last write: a key and its text, or a key removed (null text) with
    // everything under it.
    QList<std::pair<QString, QString>> changes;
    int batchDepth = 0;
    int commits = 0;
};

StoreState& state()
{
    static StoreState s;
    return s;
}

void noteFile(StoreState& s, const QString& file)
{
    const QFileInfo info(file);
    s.stamp = info.exists() ? info.lastModified() : QDateTime();
    s.size = info.exists() ? info.size() : -1;
}

void applyChange(QMap<QString, QString>& values, const std::pair<QString, QString>& change)
{
    if (!change.second.isNull()) {
        values.insert(change.first, change.second);
        return;
    }
    values.remove(change.first);
    const QString under = change.first + QLatin1Char('/');
    for (auto it = values.lowerBound(under); it != values.end() && it.key().startsWith(under);)
        it = values.erase(it);
}

QString fullName(const QString& keyPath, const QString& name)
{
    QString path = keyPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.isEmpty() ? name : path + QLatin1Char('/') + name;
}

bool writeNow()
{
    StoreState& s = state();
    ++s.commits;
    const QString file = SettingsStore::filePath();
    const QFileInfo info(file);
    if (info.exists() && (info.lastModified() != s.stamp || info.size() != s.size)) {
        s.values = IniFile::Read(file);
        for (const auto& change : std::as_const(s.changes))
            applyChange(s.values, change);
    }
    s.changes.clear();
    // A file made read-only is refused, though its folder would take a new one in its place.
    const bool written = SettingsStore::isWritable() && IniFile::Write(file, s.values);
    if (!written)
        // What the file refused is not kept either: reads give what the file holds.
        s.values = IniFile::Read(file);
    noteFile(s, file);
    return written;
}

// Inside a batch a write can tell only whether the file takes writes; the write comes at its end.
bool commit(const QString& key, const QString& text)
{
    StoreState& s = state();
    s.changes.append({key, text});
    applyChange(s.values, s.changes.constLast());
    if (s.batchDepth > 0)
        return SettingsStore::isWritable();
    return writeNow();
}
} // namespace

QString SettingsStore::filePath()
{
    if (!state().testFile.isEmpty())
        return state().testFile;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("Cotekeep/Cotekeep.ini"));
}

void SettingsStore::setFileForTesting(const QString& path)
{
    StoreState& s = state();
    if (s.loaded && !s.changes.isEmpty())
        writeNow();
    s.loaded = false;
    s.values.clear();
    s.changes.clear();
    s.testFile = path;
}

void SettingsStore::load()
{
    StoreState& s = state();
    if (s.loaded)
        return;
    const QString file = filePath();
    s.values = IniFile::Read(file);
    noteFile(s, file);
    s.loaded = true;
}

bool SettingsStore::isWritable()
{
    const QFileInfo file(filePath());
    const QFileInfo folder(file.absolutePath());
    if (file.exists())
        return file.isWritable() && folder.isDir() && folder.isWritable();
    // The folder is made at the first write.
    if (!folder.exists() && !QDir().mkpath(folder.filePath()))
        return false;
    const QFileInfo made(folder.filePath());
    return made.isDir() && made.isWritable();
}

SettingsStore::Value SettingsStore::read(const QString& keyPath, const QString& name)
{
    Value value;
    if (name.isEmpty())
        return value;
    load();
    const auto found = state().values.constFind(fullName(keyPath, name));
    if (found == state().values.constEnd())
        return value;
    const QString& text = found.value();
    if (text.startsWith(kDWordTag)) {
        bool ok = false;
        const quint32 number = text.mid(kDWordTag.size()).toUInt(&ok, 16);
        if (ok) {
            value.type = Value::DWord;
            value.dword = number;
            return value;
        }
    }
    value.type = Value::String;
    value.text = text.startsWith(kStringTag) ? text.mid(kStringTag.size()) : text;
    return value;
}

bool SettingsStore::store(const QString& fullName, const QString& raw)
{
    load();
    // A value saved again unchanged (a layout nobody touched) costs no write.
    const auto current = state().values.constFind(fullName);
    if (current != state().values.constEnd() && current.value() == raw)
        return true;
    return commit(fullName, raw.isNull() ? QStringLiteral("") : raw);
}

bool SettingsStore::writeDWord(const QString& keyPath, const QString& name, quint32 value)
{
    if (name.isEmpty())
        return false;
    return store(fullName(keyPath, name), kDWordTag + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')));
}

bool SettingsStore::writeString(const QString& keyPath, const QString& name, const QString& text)
{
    if (name.isEmpty())
        return false;
    const bool tagged = text.startsWith(kDWordTag) || text.startsWith(kStringTag);
    return store(fullName(keyPath, name), tagged ? kStringTag + text : text);
}

void SettingsStore::removeValue(const QString& keyPath, const QString& name)
{
    if (name.isEmpty())
        return;
    load();
    commit(fullName(keyPath, name), QString());
}

void SettingsStore::removeKey(const QString& keyPath)
{
    QString path = fullName(keyPath, QString());
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty())
        return;
    load();
    commit(path, QString());
}

bool SettingsStore::sync()
{
    load();
    return writeNow();
}

void SettingsStore::beginBatch()
{
    ++state().batchDepth;
}

void SettingsStore::endBatch()
{
    StoreState& s = state();
    if (s.batchDepth > 0 && --s.batchDepth == 0 && !s.changes.isEmpty())
        writeNow();
}

int SettingsStore::commitCount()
{
    return state().commits;
}
