#pragma once
// What the music player needs of a sound output: whether there is one, open a file, play it
// from its beginning, pause, close, and report when a file has played to its end or turned
// out unplayable.
#include <QString>
#include <functional>

class MusicBackend
{
public:
    virtual ~MusicBackend() = default;

    // False when the machine has no sound output to play through.
    virtual bool HasOutput() const = 0;
    // Loads the file; false when it cannot be opened at all. Opening closes what was open.
    virtual bool Open(const QString& path) = 0;
    // Plays the open file from its beginning; false when nothing is open or it cannot play.
    virtual bool Play() = 0;
    virtual void Pause() = 0;
    virtual void Close() = 0;

    // Set by the player: the open file played to its end, or failed while loading or playing.
    std::function<void()> onFinished;
    std::function<void()> onFailed;
};
