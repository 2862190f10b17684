/*
 * Plays the files of the user's music folder one after another and carries out the music menu's
 * commands. StartSession sets the user and the folder that the other methods rely on; EndSession
 * stores whether music was on and then stops it. playNext picks the file after m_track and tries
 * it in m_player, and the player's finished and failed signals lead back to it, so the music goes
 * on by itself. These paths share m_failedInRow, which limits the attempts to one round of the
 * folder.
 */
#include "MusicCommands.h"

#include "controls/dialogs/CFolderDialog.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/db/Database.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/db/SqlTexts.h"
#include "shell/CMainFrameBase.h"
#include "shell/CMusicList.h"
#include "shell/UserSettingsCommands.h"

#include <QDir>
#include <QFileInfo>

MusicCommands::MusicCommands(CMainFrameBase& frame) : QObject(&frame), m_frame(frame)
{
    // End of a file and a failed file arrive from the sound output: act once its call is over.
    connect(&m_player, &CMusicPlayer::finished, this, [this] {
        // A file that reached its end has played, so the run of failures is over. The next call is
        // not quiet: a folder emptied in the meantime is told to the user.
        m_failedInRow = 0;
        PlayNextTrack(false);
    }, Qt::QueuedConnection);
    connect(&m_player, &CMusicPlayer::failed, this, &MusicCommands::onTrackFailed, Qt::QueuedConnection);
}

void MusicCommands::StartSession(int user, const QString& folder)
{
    // EndSession does nothing unless this is set.
    m_inSession = true;
    m_user = user;
    m_folder = folder;
    // The last track may belong to another user's folder.
    m_track.clear();
    // Reads what SaveMusicState stored at the end of the user's last session. The quiet start
    // keeps an empty or missing folder from bringing up a message at logon.
    if (!m_folder.isEmpty() && ReadSetting(SettingKeys::PlayMusic, m_user) != 0)
        PlayNextTrack(true);
}

void MusicCommands::EndSession()
{
    // A session refused at logon never started the music and keeps the user's choice.
    if (!m_inSession)
        return;
    m_inSession = false;
    // SaveMusicState reads the player's state, so it has to come before the stop; afterwards it
    // would store the state of a stopped player.
    SaveMusicState();
    StopMusic();
}

bool MusicCommands::OnCommand(int id)
{
    switch (id) {
    case Play:
        // The order of the cases matters: no folder set, a folder that is gone, a paused file, and
        // then a plain start. A paused file is therefore not resumed when its folder has vanished;
        // the user is asked for a new folder instead.
        if (m_folder.isEmpty()) {
            if (askForFolder(170))
                PlayNextTrack(false);
        } else if (!folderExists()) {
            if (askForFolder(171))
                PlayNextTrack(false);
        } else if (m_player.State() == MusicState::Paused) {
            // A resume can also fail for another reason; only the lack of a sound output is told
            // here.
            if (!m_player.Resume() && !m_player.HasOutput())
                tellNoOutput();
        } else {
            PlayNextTrack(false);
        }
        return true;
    case Pause:
        m_player.Pause();
        return true;
    case Stop:
        m_player.Stop();
        return true;
    case InOrder:
        SetMusicPlaySequence(0);
        return true;
    case AtRandom:
        SetMusicPlaySequence(1);
        return true;
    case SongList:
        showSongList();
        return true;
    case ChooseFolder:
        if (ChooseMusicFolder())
            PlayNextTrack(false);
        return true;
    default:
        return false;
    }
}

bool MusicCommands::OnUpdateCommand(int id, CommandState& state)
{
    const bool playing = m_player.State() == MusicState::Playing;
    switch (id) {
    case Play:
        // Play stays enabled while paused, since it is also the command that resumes.
        state.enabled = !playing;
        return true;
    case Pause:
    case Stop:
        state.enabled = playing;
        return true;
    case InOrder:
    case AtRandom:
        state.checkable = true;
        state.checked = GetMusicPlaySequence() == (id == InOrder ? 0 : 1);
        return true;
    case SongList:
    case ChooseFolder:
        state.enabled = true;
        return true;
    default:
        return false;
    }
}

bool MusicCommands::PlayNextTrack(bool quiet)
{
    // A new request is allowed a full round. onTrackFailed calls playNext directly instead,
    // because it has to keep the count.
    m_failedInRow = 0;
    return playNext(quiet);
}

bool MusicCommands::playNext(bool quiet)
{
    if (m_folder.isEmpty())
        return false;
    // The folder is listed again for each track, so files added or removed meanwhile count. A
    // missing folder gives an empty list and is then treated like an empty one.
    const QStringList files = folderExists() ? GetSoundFiles(folderPath()) : QStringList();
    const bool random = GetMusicPlaySequence() != 0;
    if (!files.isEmpty() && !m_player.HasOutput()) {
        // Nothing would be heard: the player stays closed and the user is told, at logon too.
        m_player.Stop();
        m_failedInRow = 0;
        tellNoOutput();
        return false;
    }
    // Failures counted before this call use up part of the round: with 3 files and 1 failure so
    // far, at most 2 more are tried.
    while (m_failedInRow < files.size()) {
        const QString next = GetNextSoundFile(folderPath(), m_track, random, m_random);
        if (next.isEmpty())
            break;
        // Moved on before the file is opened, so that after a failure the search goes on from this
        // file and not from the one before it.
        m_track = next;
        // The count is not reset on success, because an opened file can still fail later through
        // the failed signal. Only its end clears the count.
        if (m_player.Open(next))
            return true;
        ++m_failedInRow;
    }
    if (files.isEmpty() && !quiet)
        OwnMessageBoxId(169, 0, MB_ICONINFORMATION, &m_frame);
    // A whole round without a file that plays: the player stays closed.
    m_failedInRow = 0;
    return false;
}

void MusicCommands::tellNoOutput()
{
    OwnMessageBoxId(NoSoundOutputId, 0, MB_ICONINFORMATION, &m_frame);
}

void MusicCommands::onTrackFailed()
{
    // Joins the run of failures that playNext checks. If 3 files all open and then fail, the third
    // failure makes the count 3, the loop in playNext is not entered and the round ends.
    ++m_failedInRow;
    playNext(true);
}

void MusicCommands::StopMusic()
{
    if (!m_folder.isEmpty())
        m_player.Stop();
}

void MusicCommands::SaveMusicState() const
{
    // Paused counts as on, so music left paused starts again at the user's next session.
    const bool on = m_player.State() != MusicState::Closed;
    WriteSetting(SettingKeys::PlayMusic, on ? 1 : 0, m_user);
}

int MusicCommands::GetMusicPlaySequence() const
{
    return int(ReadSetting(SettingKeys::MusicPlaySequence, m_user));
}

void MusicCommands::SetMusicPlaySequence(int sequence) const
{
    WriteSetting(SettingKeys::MusicPlaySequence, quint32(sequence), m_user);
}

bool MusicCommands::ChooseMusicFolder()
{
    CFolderDialog dialog(folderPath(), nullptr);
    dialog.SetTitle(QStringLiteral("请选择有音乐的文件夹"));
    if (dialog.DoModal() != IDOK)
        return false;
    const QString chosen = QDir::cleanPath(dialog.GetFolderPath());
    // A folder that was not stored would play now and be gone at the next logon.
    if (!ExecuteSql(LoadSqlText(766), {SqlArg::Text(chosen), SqlArg::Int(m_user)}) || ChangedRowCount() != 1) {
        // Reached when the statement fails and also when it did not change exactly one row. The
        // old folder and track stay in use.
        UserSettingsCommands::TellNotSaved(&m_frame);
        return false;
    }
    m_folder = chosen;
    // The old track lies in the old folder. Starting the music is left to the caller.
    m_track.clear();
    emit musicFolderChanged(m_folder);
    return true;
}

QString MusicCommands::folderPath() const
{
    // An empty folder has to stay empty: joined to the program folder it would name the program
    // folder itself.
    if (m_folder.isEmpty() || QDir::isAbsolutePath(m_folder))
        return m_folder;
    // With the program in C:/App, a stored "Music" becomes C:/App/Music.
    return QDir(GetProgramDir()).filePath(m_folder);
}

bool MusicCommands::folderExists() const
{
    return !m_folder.isEmpty() && QFileInfo(folderPath()).isDir();
}

bool MusicCommands::askForFolder(int questionId)
{
    if (OwnMessageBoxId(questionId, 0, MB_YESNO | MB_ICONQUESTION, &m_frame) != IDYES)
        return false;
    return ChooseMusicFolder();
}

void MusicCommands::showSongList()
{
    // A folder that was never set and one that is gone get the same question here. After a yes the
    // list opens on the newly chosen folder.
    if (!folderExists() && !askForFolder(171))
        return;
    CMusicList dialog(folderPath(), &m_frame);
    dialog.SetLook(m_frame.Theme(), m_frame.UIFont());
    if (dialog.DoModal() != IDOK)
        return;
    m_track = dialog.GetFilePath();
    m_failedInRow = 0;
    // The chosen file plays; one that will not gives way to those after it.
    if (!m_player.Open(m_track)) {
        // The chosen file already counts as one failure, so in a folder of 5 files at most 4 more
        // are tried.
        m_failedInRow = 1;
        playNext(true);
    }
}
