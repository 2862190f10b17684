/*
 * Plays one local file at a time through QMediaPlayer and reports its end or failure through the
 * onFinished and onFailed callbacks. Open has to succeed before Play or Pause do anything, and
 * m_open also decides whether the player's signals are passed on. Open checks only that the file
 * can be read; one that cannot be decoded is reported later through onFailed.
 */
#include "QtMusicBackend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

QtMusicBackend::QtMusicBackend(OutputCheck hasOutput, QObject* parent)
    : QObject(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this)),
      m_hasOutput(std::move(hasOutput))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (!m_open)
            return;
        if (status == QMediaPlayer::EndOfMedia) {
            if (onFinished)
                onFinished();
        } else if (status == QMediaPlayer::InvalidMedia) {
            reportFailure();
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString&) {
        if (m_open && error != QMediaPlayer::NoError)
            reportFailure();
    });
}

QtMusicBackend::~QtMusicBackend()
{
    // Cleared first, so that stopping the player cannot call back into the owner during
    // destruction.
    m_open = false;
    m_player->stop();
}

bool QtMusicBackend::HasOutput() const
{
    // Without an output the media player still reports playing while nothing is heard.
    return m_hasOutput ? m_hasOutput() : !QMediaDevices::audioOutputs().isEmpty();
}

bool QtMusicBackend::Open(const QString& path)
{
    // The previous file is closed even if the new one is then refused.
    Close();
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return false;
    // Both flags are set before the source, since setting it may already report a failure that has
    // to be noticed.
    m_failureReported = false;
    m_open = true;
    m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    return true;
}

bool QtMusicBackend::Play()
{
    // A file can fail between Open and Play; m_open is still true then, so the failure is checked
    // too.
    if (!m_open || m_failureReported)
        return false;
    // Resuming a paused file starts it over, as the first play did.
    m_player->setPosition(0);
    m_player->play();
    return true;
}

void QtMusicBackend::Pause()
{
    if (m_open)
        m_player->pause();
}

void QtMusicBackend::Close()
{
    if (!m_open)
        return;
    // Cleared before the stop and the empty source, so that the status changes these cause are
    // ignored.
    m_open = false;
    m_player->stop();
    m_player->setSource(QUrl());
}

void QtMusicBackend::reportFailure()
{
    if (m_failureReported)
        return;
    // Set before the callback, which may open another file and so clear the flag; set afterwards,
    // it would mark that new file as failed.
    m_failureReported = true;
    if (onFailed)
        onFailed();
}
