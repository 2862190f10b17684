/*
 * Lists the sound files of one folder by name and turns the selected row into a full path. SetLook
 * must run before the dialog opens, because OnInitDialog gives the row colour it stores to each
 * row as it fills the list. OK goes through Store, which refuses to go on without a selection;
 * otherwise it sets the path that GetFilePath returns.
 */
#include "CMusicList.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/lists/CListWnd.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/paint/DialogUnits.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/settings/ProgramFolder.h"

#include <QDir>

namespace {
constexpr int ListId = 2001;
constexpr int ListBorderStyle = 6;
constexpr int SongColumnWidth = 250;
} // namespace

CMusicList::CMusicList(const QString& folder, QWidget* parent)
    : COwnDialog(parent),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_list(new CListWnd),
      m_folder(QDir::cleanPath(folder))
{
    setObjectName(QStringLiteral("753"));
    const DialogUnits units(DefaultGuiFont());
    setFixedSize(units.toPixelsX(242), units.toPixelsY(286));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);

    // The list was made without a parent and is given the dialog here, ending 50 pixels above the
    // bottom edge.
    m_list->Create(this, QRect(10, 10, width() - 20, height() - 60), ListId);
    m_list->SetBorderStyle(ListBorderStyle);
    m_list->SetColumnCount(1, false, false);
    m_list->SetColumn(0, SongColumnWidth, QStringLiteral("歌曲"));

    // OK and Cancel side by side, centred in the 50 pixels below the list.
    const QSize button = m_ok->sizeHint().expandedTo(m_cancel->sizeHint()).expandedTo(QSize(80, 26));
    // A button 26 high gets 12 pixels above and below it within that strip.
    const int top = height() - 50 + (50 - button.height()) / 2;
    for (CButtonST* b : {m_ok, m_cancel})
        b->setGeometry(0, top, button.width(), button.height());
    CenterControlRow({m_ok, m_cancel}, 16);

    connect(m_ok, &CButtonST::clicked, this, &CMusicList::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CMusicList::reject);
}

void CMusicList::SetLook(const ThemeColors& theme, const QFont& font)
{
    // Copied first, because the list is handed pointers to the font and the member does not depend
    // on the caller's object.
    m_font = font;
    m_rowBack = theme.color[ThemeColors::Main];
    m_list->SetBkColor(0, m_rowBack);
    m_list->SetHeaderColor(theme.color[ThemeColors::MainCap]);
    m_list->SetScrollBarColor(theme.color[ThemeColors::Scroll]);
    m_list->SetFont(&m_font);
    m_list->SetHeaderFont(&m_font);
}

void CMusicList::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    setWindowTitle(QStringLiteral("歌曲列表 - ") + QDir::toNativeSeparators(m_folder));
    // The folder's sound files once each, so a list never outgrows the folder.
    m_list->DeleteAllItems();
    for (const QString& path : GetSoundFiles(m_folder)) {
        const int row = m_list->AddItem(m_rowBack);
        m_list->SetItemText(row, 0, GetFileNameFromPath(path));
    }
    m_list->Refresh();
    m_list->setFocus();
}

bool CMusicList::Store()
{
    const int row = m_list->GetCurSel();
    // A negative row means nothing is selected, as in an empty folder; returning false keeps the
    // dialog from being accepted.
    if (row < 0) {
        OwnMessageBoxId(565, 552, MB_ICONERROR, this);
        return false;
    }
    // The rows hold bare file names, so the folder is put in front again.
    m_filePath = QDir(m_folder).filePath(m_list->GetItemText(row, 0));
    return NoStore();
}
