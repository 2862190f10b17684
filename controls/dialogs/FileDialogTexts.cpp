/*
 * Sits as a proxy between a QFileDialog and its file system model and replaces the display text of
 * the size and date columns. Install puts the proxy in place and also ties the column widths to
 * the model's directoryLoaded signal.
 */
#include "FileDialogTexts.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

QString FileDialogTexts::SizeText(qint64 bytes)
{
    // Steps of 1024 with one decimal: 5000 bytes are 4.88 units and show as "4.9 kB".
    return QLocale(QLocale::Chinese, QLocale::China).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString FileDialogTexts::DateText(const QDateTime& modified)
{
    return modified.isValid() ? modified.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

QVariant FileDialogTexts::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Other roles, the name and type columns, and a source that is no file system model keep the
    // base class's answer.
    if (role != Qt::DisplayRole || !files || (index.column() != Size && index.column() != Modified))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == Modified)
        return DateText(files->lastModified(source));
    return files->isDir(source) ? QString() : SizeText(files->size(source));
}

void FileDialogTexts::Install(QFileDialog& dialog)
{
    auto* texts = new FileDialogTexts(&dialog);
    dialog.setProxyModel(texts);
    // The dialog gives the proxy its source model inside setProxyModel, so this cast must come
    // after that call.
    auto* files = qobject_cast<QFileSystemModel*>(texts->sourceModel());
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!files || !view)
        return;
    // A dialog embedded in another widget is not resized; only its columns are.
    QFileDialog* window = dialog.isWindow() ? &dialog : nullptr;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, view, [view, window] {
        int beside = 0;
        for (int column : {Size, Type, Modified}) {
            view->resizeColumnToContents(column);
            beside += view->columnWidth(column);
        }
        // The name takes what is left; the window grows to leave it room for a usual name.
        view->header()->setSectionResizeMode(Name, QHeaderView::Stretch);
        constexpr int NameWidth = 200;
        // With 300 pixels of other columns in a 400 pixel viewport, 200 + 300 - 400 = 100 pixels
        // are missing, and the window grows by that much.
        const int missing = NameWidth + beside - view->viewport()->width();
        if (window && missing > 0)
            window->resize(window->width() + missing, window->height());
    });
}
