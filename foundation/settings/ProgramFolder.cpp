/*
 * Locates the program's folder and file, reads the version carried inside a program file, and
 * offers path, number and sound file helpers. The version lookup maps the file and searches its
 * bytes for a text marker. Choosing the next sound builds on the other helpers: the folder is
 * resolved first, then listed, then the current file is looked up by name. Failures come back as
 * empty texts, empty lists, 0.0 or false.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cmath>
#include <cstdlib>

namespace {
QString withoutTrailingSlash(QString path)
{
    // The size check keeps the root folder "/" from becoming an empty text.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool hasEntries(const QString& folder)
{
    QFileInfo info(folder);
    if (!info.isDir())
        return false;
    // "dir\*.*" finds at least "." in any existing folder.
    return true;
}

// Leading "0"s, and with a "." trailing "0"s and then trailing "."s, stripped.
QString normaliseNumber(QString text)
{
    // "007" becomes "7", "0.50" becomes ".5" and "0" becomes empty. Trailing zeros go only when
    // there is a point, so "100" stays distinct from "1".
    qsizetype lead = 0;
    while (lead < text.size() && text.at(lead) == QLatin1Char('0'))
        ++lead;
    text.remove(0, lead);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
    }
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

bool isSoundFile(const QString& name)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString ext = name.mid(dot + 1);
    return ext == QLatin1String("wav") || ext == QLatin1String("mp3");
}

// Parses "5.1.5.0" after the marker; false when no version follows.
bool parseVersion(const char* p, const char* end, double* out)
{
    int parts[4] = {0, 0, 0, 0};
    int n = 0;
    while (n < 4 && p < end && *p >= '0' && *p <= '9') {
        int v = 0;
        // The bound keeps v at 999999 or less, so a long run of digits cannot overflow the int.
        while (p < end && *p >= '0' && *p <= '9' && v < 100000)
            v = v * 10 + (*p++ - '0');
        parts[n++] = v;
        if (p < end && *p == '.')
            ++p;
        else
            break;
    }
    // Three parts are required; a fourth is read but does not enter the number.
    if (n < 3)
        return false;
    *out = parts[0] + parts[1] * 0.1 + parts[2] * 0.01;
    return true;
}
} // namespace

QString GetProgramDir()
{
    const QString home = qEnvironmentVariable("COTEKEEP_HOME");
    if (!home.isEmpty())
        return withoutTrailingSlash(QDir::cleanPath(home));
    return QFileInfo(GetModulePath()).absolutePath();
}

QString GetModulePath()
{
    // Qt knows the file path only once an application object exists; before that the link of the
    // running process is resolved instead.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

double GetFileVersionNumber(const QString& path)
{
    if (path.isEmpty())
        return BRAMBLE_VERSION_MAJOR + BRAMBLE_VERSION_MINOR * 0.1 + BRAMBLE_VERSION_PATCH * 0.01;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return 0.0;
    const uchar* data = file.map(0, file.size());
    if (!data)
        return 0.0;
    // Every program of ours carries "BRAMBLECOTE-PRODUCT-VERSION=" and its version (VersionMarker.cpp.in).
    static const QByteArray marker = QByteArrayLiteral("BRAMBLECOTE-PRODUCT") + QByteArrayLiteral("-VERSION=");
    const QByteArrayView all(reinterpret_cast<const char*>(data), file.size());
    qsizetype from = 0;
    double version = 0.0;
    // A marker without a version behind it is passed over and the search resumes after it. The
    // version stays 0.0 until a parse succeeds.
    while ((from = all.indexOf(marker, from)) >= 0) {
        from += marker.size();
        if (parseVersion(all.data() + from, all.data() + all.size(), &version))
            break;
    }
    file.unmap(const_cast<uchar*>(data));
    return version;
}

QString GetFileNameFromPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.mid(slash + 1);
}

QString GetExistingFolder(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString folder = path.endsWith(QLatin1Char('/')) && path.size() > 1 ? path.chopped(1) : path;
    if (hasEntries(folder))
        return folder;
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // For "/name" the slash is at 0 and left(0) would be empty, so the root is named explicitly.
    // Only one level is climbed: when the parent is missing too, the result is empty.
    const QString parent = slash == 0 ? QStringLiteral("/") : folder.left(slash);
    return hasEntries(parent) ? parent : QString();
}

bool IsNumberText(const QString& text, double* value)
{
    if (text.isEmpty())
        return false;
    const QByteArray latin = text.toLatin1();
    double v = std::strtod(latin.constData(), nullptr);
    if (value)
        *value = v;
    if (!std::isfinite(v))
        return false;
    // The number is printed back and both texts are compared in stripped form: "1.50" and
    // "1.500000" both give "1.5". "1e3" fails against "1000", "12ab" against "12", and more than
    // six significant decimals fail because %f rounds there.
    return normaliseNumber(text) == normaliseNumber(QString::asprintf("%f", v));
}

QStringList GetSoundFiles(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    const QDir dir(folder);
    QStringList sounds;
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (isSoundFile(name))
            sounds << dir.filePath(name);
    }
    return sounds;
}

QString GetNextSoundFile(const QString& folder, const QString& current, bool random, QRandomGenerator* generator)
{
    // This may yield the parent of the given folder, and the sounds are then taken from there.
    const QString dir = GetExistingFolder(folder);
    if (dir.isEmpty())
        return {};
    const QStringList sounds = GetSoundFiles(dir);
    if (sounds.isEmpty())
        return {};
    if (random) {
        QRandomGenerator* draw = generator ? generator : QRandomGenerator::global();
        // The upper bound is exclusive, so the index is always valid; the current file may be
        // drawn again.
        return sounds.at(draw->bounded(int(sounds.size())));
    }
    if (current.isEmpty())
        return sounds.first();
    // A bare name is used as it is, since GetFileNameFromPath returns an empty text without a
    // slash.
    const QString currentName = current.contains(QLatin1Char('/')) ? GetFileNameFromPath(current) : current;
    // Stops before the last entry, so i + 1 stays in range; the last file and an unknown name both
    // fall through to the first.
    for (qsizetype i = 0; i + 1 < sounds.size(); ++i) {
        if (GetFileNameFromPath(sounds[i]) == currentName)
            return sounds[i + 1];
    }
    return sounds.first();
}
