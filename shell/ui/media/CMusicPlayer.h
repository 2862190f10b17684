#pragma once
// The background-music player: one file at a time, closed, playing or paused, over a sound
// backend (Qt Multimedia unless a test gives another). It tells its owner when the playing
// file has reached its end and when a file it opened turned out unplayable.
#include "shell/MusicBackend.h"

#include <QObject>
#include <memory>

enum class MusicState { Closed = 0, Playing = 1, Paused = 2 };

// "没有可以使用的声音输出设备，不能播放背景音乐。"
inline constexpr int NoSoundOutputId = 13404;

class CMusicPlayer : public QObject
{
    Q_OBJECT

public:
    // Without a backend the Qt Multimedia one is made at the first Open.
    explicit CMusicPlayer(std::unique_ptr<MusicBackend> backend = nullptr, QObject* parent = nullptr);
    ~CMusicPlayer() override;

    void SetBackend(std::unique_ptr<MusicBackend> backend);

    // False when there is no sound output to play through; nothing can play then.
    bool HasOutput();
    // Closes what was open and plays the file from its beginning. A file that cannot be
    // opened or played, or no sound output, leaves the player closed.
    bool Open(const QString& path);
    // Only while playing.
    void Pause();
    // Plays the open file again from its beginning; false (and closed) when it cannot.
    bool Resume();
    void Stop();

    MusicState State() const { return m_state; }
    QString FilePath() const { return m_path; }

signals:
    // The playing file has played to its end.
    void finished();
    // The open file could not be played; the player is closed.
    void failed();

private:
    MusicBackend& backend();

    std::unique_ptr<MusicBackend> m_backend;
    MusicState m_state = MusicState::Closed;
    QString m_path;
};
