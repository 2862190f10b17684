#include "IconTable.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>

static void initIconResource()
{
    Q_INIT_RESOURCE(icons);
}

namespace {
QString iconPath(int id)
{
    static const bool registered = [] {
        initIconResource();
        return true;
    }();
    Q_UNUSED(registered);
    return QStringLiteral(":/icons/%1.svg").arg(id);
}

struct KeptIcon {
    QIcon icon;
    QSize defaultSize;
};

// Each icon is read once: a new QIcon would parse its file again and draw it afresh at every
// paint of every button, as the drawn sizes are kept by the icon itself. The files are built
// into the program and never change while it runs.
KeptIcon keptIcon(int id)
{
    static QMutex mutex;
    static QHash<int, KeptIcon> kept;
    QMutexLocker lock(&mutex);
    const auto found = kept.constFind(id);
    if (found != kept.cend())
        return *found;
    KeptIcon icon;
    if (id > 0 && QFile::exists(iconPath(id))) {
        icon.icon = QIcon(iconPath(id));
        const QSize size = QImageReader(iconPath(id)).size();
        icon.defaultSize = size.isValid() ? size : QSize(16, 16);
    }
    kept.insert(id, icon);
    return icon;
}
} // namespace

bool HasIconId(int id)
{
    return !keptIcon(id).defaultSize.isEmpty();
}

QIcon LoadIconById(int id)
{
    return keptIcon(id).icon;
}

QSize IconDefaultSize(int id)
{
    return keptIcon(id).defaultSize;
}
