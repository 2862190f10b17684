#pragma once
// The columns of Qt's file dialog in the program's words, whatever the machine's locale: sizes
// as a Chinese desktop writes them ("512 字节", "4.9 kB"), dates as the program writes them
// ("2024-03-15 09:30"). The type column comes from `FileTypeNames`.
#include <QIdentityProxyModel>

class QFileDialog;

class FileDialogTexts : public QIdentityProxyModel
{
    Q_OBJECT
public:
    enum Column { Name, Size, Type, Modified };

    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    static QString SizeText(qint64 bytes);
    static QString DateText(const QDateTime& modified);

    // Puts the texts into the dialog (before it shows) and widens its size, type and date
    // columns to their texts whenever a folder has been read.
    static void Install(QFileDialog& dialog);
};
