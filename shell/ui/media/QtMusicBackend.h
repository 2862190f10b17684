#pragma once
// The music player's sound output on Qt Multimedia.
#include "shell/MusicBackend.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

class QtMusicBackend : public QObject, public MusicBackend
{
    Q_OBJECT

public:
    explicit QtMusicBackend(QObject* parent = nullptr);
    ~QtMusicBackend() override;

    bool Open(const QString& path) override;
    bool Play() override;
    void Pause() override;
    void Close() override;

private:
    void reportFailure();

    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    bool m_open = false;
    bool m_failureReported = false; // one failure a file, however many ways the player says it
};
