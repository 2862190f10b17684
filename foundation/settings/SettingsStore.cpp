#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
// DWORDs are kept as "dword:0000000a", the way registry exports write them, so a number
// and a text that looks like one stay apart. A text that would be taken for a tagged
// value carries the "sz:" tag.
const QString kDWordTag = QStringLiteral("dword:");
const QString kStringTag = QStringLiteral("sz:");

struct StoreState
{
    QString testFile;
    std::unique_ptr<QSettings> settings;
    int batchDepth = 0;
    bool pending = false; // a batch holds values not yet in the file
    int commits = 0;
};

StoreState& state()
{
    static StoreState s;
    return s;
}

QString fullName(const QString& keyPath, const QString& name)
{
    QString path = keyPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.isEmpty() ? name : path + QLatin1Char('/') + name;
}

bool writeNow(QSettings& s)
{
    ++state().commits;
    state().pending = false;
    s.sync();
    return s.status() == QSettings::NoError;
}

// Inside a batch a write can tell only whether the file takes writes; the sync comes at its end.
bool commit(QSettings& s)
{
    if (state().batchDepth > 0) {
        state().pending = true;
        return s.isWritable();
    }
    return writeNow(s);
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
    if (state().settings && state().pending)
        writeNow(*state().settings);
    state().settings.reset();
    state().testFile = path;
}

QSettings& SettingsStore::settings()
{
    auto& s = state();
    if (!s.settings) {
        const QString file = filePath();
        QDir().mkpath(QFileInfo(file).absolutePath());
        s.settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    }
    return *s.settings;
}

bool SettingsStore::isWritable()
{
    return settings().isWritable();
}

SettingsStore::Value SettingsStore::read(const QString& keyPath, const QString& name)
{
    Value value;
    if (name.isEmpty())
        return value;
    const QVariant raw = settings().value(fullName(keyPath, name));
    if (!raw.isValid())
        return value;
    const QString text = raw.toString();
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
    QSettings& s = settings();
    // A value saved again unchanged (a layout nobody touched) costs no write.
    const QVariant current = s.value(fullName);
    if (current.isValid() && current.toString() == raw)
        return s.status() == QSettings::NoError;
    s.setValue(fullName, raw);
    return commit(s);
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
    QSettings& s = settings();
    s.remove(fullName(keyPath, name));
    commit(s);
}

void SettingsStore::removeKey(const QString& keyPath)
{
    QString path = fullName(keyPath, QString());
    if (path.isEmpty())
        return;
    QSettings& s = settings();
    s.remove(path);
    commit(s);
}

bool SettingsStore::sync()
{
    return writeNow(settings());
}

void SettingsStore::beginBatch()
{
    ++state().batchDepth;
}

void SettingsStore::endBatch()
{
    StoreState& s = state();
    if (s.batchDepth > 0 && --s.batchDepth == 0 && s.pending)
        writeNow(settings());
}

int SettingsStore::commitCount()
{
    return state().commits;
}
