#pragma once
// The music player's sound output on Qt Multimedia.
#include "shell/MusicBackend.h"

#include <QObject>
#include <functional>

class QAudioOutput;
class QMediaPlayer;

class QtMusicBackend : public QObject, public MusicBackend
{
    Q_OBJECT

public:
    // Whether the machine has a sound output; by default whether Qt lists one.
    using OutputCheck = std::function<bool()>;
    explicit QtMusicBackend(OutputCheck hasOutput = {}, QObject* parent = nullptr);
    ~QtMusicBackend() override;

    bool HasOutput() const override;
    bool Open(const QString& path) override;
    bool Play() override;
    void Pause() override;
    void Close() override;

private:
    void reportFailure();

    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    OutputCheck m_hasOutput;
    bool m_open = false;
    bool m_failureReported = false; // one failure a file, however many ways the player says it
};
