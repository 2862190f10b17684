#pragma once
// Lets the user pick a folder: a title line above the folder browser and a status line with
// the selected path, shortened. Returns the chosen folder's path. While a SystemDialogScript
// lives, DoModal shows nothing and takes the script's answer.
#include <QDialog>

class QFileDialog;
class QLabel;

class CFolderDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CFolderDialog(const QString& startFolder = QString(), QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    // IDOK with the chosen folder, IDCANCEL when cancelled or nothing on disk was chosen.
    int DoModal();
    // The chosen folder; the start folder until a folder is chosen.
    QString GetFolderPath() const { return m_path; }
    void SetSelection(const QString& path);
    void SetStatusText(const QString& text);
    QString StatusText() const;
    QFileDialog* Browser() const { return m_browser; }

    // A text of more than 35 characters becomes its first 35 and "...".
    static QString ShortenPath(const QString& path);

protected:
    virtual void OnInitialized();
    virtual void OnSelChanged(const QString& path);

private:
    QString m_startFolder;
    QString m_path;
    QString m_title;
    QLabel* m_titleLine;
    QFileDialog* m_browser;
    QLabel* m_statusLine;
};
