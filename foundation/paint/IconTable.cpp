#include "IconTable.h"

#include <QFile>
#include <QImageReader>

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
} // namespace

bool HasIconId(int id)
{
    return id > 0 && QFile::exists(iconPath(id));
}

QIcon LoadIconById(int id)
{
    return HasIconId(id) ? QIcon(iconPath(id)) : QIcon();
}

QSize IconDefaultSize(int id)
{
    if (!HasIconId(id))
        return {};
    QImageReader reader(iconPath(id));
    const QSize size = reader.size();
    return size.isValid() ? size : QSize(16, 16);
}
