/*
 * Lets the user choose a folder in a file browser embedded between a title and a status line.
 * DoModal takes the answer from an active script or else prepares the browser and runs the dialog.
 * Meanwhile the browser's signals keep m_path and the status line up to date. At the end m_path
 * holds the chosen folder with IDOK or the start folder with IDCANCEL.
 */
#include "CFolderDialog.h"
#include "foundation/text/TextFormat.h"
#include "foundation/ModalGuard.h"

#include "FileDialogTexts.h"
#include "FileTypeNames.h"
#include "MessageBoxTypes.h"
#include "SystemDialogScript.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kShownCharacters = 35;
} // namespace

CFolderDialog::CFolderDialog(const QString& startFolder, QWidget* parent)
    : QDialog(parent),
      m_startFolder(startFolder),
      m_path(startFolder),
      m_titleLine(new QLabel(this)),
      m_browser(new QFileDialog(this)),
      m_statusLine(new QLabel(this))
{
    setObjectName(QStringLiteral("FolderDialog"));
    m_titleLine->setObjectName(QStringLiteral("title"));
    m_statusLine->setObjectName(QStringLiteral("status"));
    m_titleLine->setWordWrap(true);
    // A file dialog is a window of its own by default; as a plain widget it can sit in the layout.
    // That also needs Qt's own dialog, not the system's.
    m_browser->setWindowFlags(Qt::Widget);
    m_browser->setOption(QFileDialog::DontUseNativeDialog);
    m_browser->setOption(QFileDialog::ShowDirsOnly);
    m_browser->setFileMode(QFileDialog::Directory);
    m_browser->setSizeGripEnabled(false);
    // Folders are named in the program's words; the provider outlives every dialog.
    static FileTypeNames folderTypes{QString()};
    m_browser->setIconProvider(&folderTypes);
    FileDialogTexts::Install(*m_browser);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_titleLine);
    layout->addWidget(m_browser, 1);
    layout->addWidget(m_statusLine);
    connect(m_browser, &QFileDialog::currentChanged, this, &CFolderDialog::OnSelChanged);
    connect(m_browser, &QFileDialog::directoryEntered, this, &CFolderDialog::OnSelChanged);
    // The browser's own buttons end the outer dialog, which has none itself.
    connect(m_browser, &QFileDialog::accepted, this, &QDialog::accept);
    connect(m_browser, &QFileDialog::rejected, this, &QDialog::reject);
}

void CFolderDialog::SetTitle(const QString& title)
{
    m_title = title;
}

QString CFolderDialog::ShortenPath(const QString& path)
{
    if (path.size() <= kShownCharacters)
        return path;
    // The dots come on top of the limit, so a cut path shows 35 characters and three dots.
    return LeftCharacters(path, kShownCharacters) + QStringLiteral("...");
}

int CFolderDialog::DoModal()
{
    const ModalGuard loop(this);
    // Drops the result of an earlier run, so a cancelled one reports the start folder.
    m_path = m_startFolder;
    m_titleLine->setText(m_title);
    setWindowTitle(m_title);
    // With a script no window opens, and its path is taken as it is, without the folder check
    // below.
    if (SystemDialogScript* script = SystemDialogScript::active()) {
        ShownSystemDialog shown;
        shown.kind = SystemDialogKind::Folder;
        shown.title = m_title;
        shown.path = m_startFolder;
        const SystemDialogScript::Answer answer = script->respond(shown);
        if (!answer.accepted)
            return IDCANCEL;
        m_path = answer.path;
        return IDOK;
    }
    OnInitialized();
    // The browser hides itself when accepted or rejected, so a second run would lack it without
    // this call.
    m_browser->show();
    const int result = exec();
    // With nothing selected value(0) gives an empty text, which counts as cancelled below.
    const QString chosen = m_browser->selectedFiles().value(0);
    // Only a folder on disk counts; cancelling keeps the start folder.
    if (result != QDialog::Accepted || chosen.isEmpty() || !QFileInfo(chosen).isDir()) {
        m_path = m_startFolder;
        return IDCANCEL;
    }
    // cleanPath works with forward slashes, so the native separators come last.
    m_path = QDir::toNativeSeparators(QDir::cleanPath(chosen));
    return IDOK;
}

void CFolderDialog::OnInitialized()
{
    SetSelection(m_startFolder);
    SetStatusText(ShortenPath(m_startFolder));
}

void CFolderDialog::OnSelChanged(const QString& path)
{
    // Anything but a folder empties the path and with it the status line.
    m_path = QFileInfo(path).isDir() ? QDir::toNativeSeparators(path) : QString();
    SetStatusText(ShortenPath(m_path));
}

void CFolderDialog::SetSelection(const QString& path)
{
    // A folder that does not exist leaves the browser on its default selection.
    if (!path.isEmpty() && QFileInfo(path).isDir())
        m_browser->setDirectory(path);
}

void CFolderDialog::SetStatusText(const QString& text)
{
    m_statusLine->setText(text);
}

QString CFolderDialog::StatusText() const
{
    return m_statusLine->text();
}
