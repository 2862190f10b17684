#pragma once
// The frame's background music: the menu "背景音乐(&M)" with its enabling and checks, the
// player, the user's music folder and play order, and the start and end of a session.
#include "shell/CMusicPlayer.h"
#include "shell/CommandRouter.h"

#include <QObject>
#include <QString>

class CMainFrameBase;
class QRandomGenerator;

class MusicCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int Play = 32749;
    static constexpr int Pause = 32755;
    static constexpr int Stop = 32758;
    static constexpr int InOrder = 32763;
    static constexpr int AtRandom = 32764;
    static constexpr int SongList = 32760;
    static constexpr int ChooseFolder = 32762;

    explicit MusicCommands(CMainFrameBase& frame);

    CMusicPlayer& Player() { return m_player; }
    // The draw of the random order; the global generator when null.
    void SetRandomGenerator(QRandomGenerator* generator) { m_random = generator; }

    // Plays on when the user left the music playing; quietly.
    void StartSession(int user, const QString& folder);
    void EndSession();

    bool OnCommand(int id);
    bool OnUpdateCommand(int id, CommandState& state);

    // The next file by the play order becomes the current track and plays. A file that will
    // not play gives way to the next, for at most one round of the folder.
    bool PlayNextTrack(bool quiet);
    void StopMusic();
    void SaveMusicState() const;
    int GetMusicPlaySequence() const;
    void SetMusicPlaySequence(int sequence) const;
    // The folder dialog; on OK the folder is stored for the user and true returned.
    bool ChooseMusicFolder();

    QString MusicFolder() const { return m_folder; }
    // The folder the user chose elsewhere (the interface settings); already stored.
    void SetFolder(const QString& folder) { m_folder = folder; }
    QString CurrentTrack() const { return m_track; }

signals:
    void musicFolderChanged(const QString& folder);

private:
    // The folder as a path on disk: a relative one lies in the program folder.
    QString folderPath() const;
    // Only a folder that is there counts; its parent is never played instead.
    bool folderExists() const;
    // Asks to choose a folder with the string given; true when one was chosen.
    bool askForFolder(int questionId);
    bool playNext(bool quiet);
    void showSongList();
    void onTrackFailed();
    void tellNoOutput();

    CMainFrameBase& m_frame;
    CMusicPlayer m_player;
    QRandomGenerator* m_random = nullptr;
    bool m_inSession = false;
    int m_user = 0;
    QString m_folder;
    QString m_track;
    int m_failedInRow = 0; // files that would not play since the last one that did
};
