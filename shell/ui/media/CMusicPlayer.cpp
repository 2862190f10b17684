/*
 * Plays one file at a time through a replaceable backend and keeps the state that decides which
 * calls and callbacks count. Any state but Closed implies that a backend exists, so Pause and
 * Resume use it unchecked. The Qt backend is made on first need, by HasOutput or Open.
 */
#include "CMusicPlayer.h"

#include "shell/QtMusicBackend.h"

CMusicPlayer::CMusicPlayer(std::unique_ptr<MusicBackend> backend, QObject* parent) : QObject(parent)
{
    if (backend)
        SetBackend(std::move(backend));
}

CMusicPlayer::~CMusicPlayer()
{
    if (m_backend) {
        // Cleared before Close, so that closing cannot emit signals from an object being
        // destroyed.
        m_backend->onFinished = nullptr;
        m_backend->onFailed = nullptr;
        m_backend->Close();
    }
}

void CMusicPlayer::SetBackend(std::unique_ptr<MusicBackend> backend)
{
    Stop();
    m_backend = std::move(backend);
    // The backend must not be null, as its callbacks are set directly.
    m_backend->onFinished = [this] {
        // A file stopped or paused meanwhile has nothing to follow it.
        if (m_state == MusicState::Playing)
            emit finished();
    };
    m_backend->onFailed = [this] {
        if (m_state == MusicState::Closed)
            return;
        // Stopped before the signal, so a slot already sees Closed and may open another file.
        Stop();
        emit failed();
    };
}

MusicBackend& CMusicPlayer::backend()
{
    if (!m_backend)
        SetBackend(std::make_unique<QtMusicBackend>());
    return *m_backend;
}

bool CMusicPlayer::HasOutput()
{
    return backend().HasOutput();
}

bool CMusicPlayer::Open(const QString& path)
{
    Stop();
    // Kept even when opening fails.
    m_path = path;
    if (!backend().HasOutput() || !m_backend->Open(path))
        return false;
    if (!m_backend->Play()) {
        m_backend->Close();
        return false;
    }
    m_state = MusicState::Playing;
    return true;
}

void CMusicPlayer::Pause()
{
    if (m_state != MusicState::Playing)
        return;
    m_backend->Pause();
    m_state = MusicState::Paused;
}

bool CMusicPlayer::Resume()
{
    if (m_state == MusicState::Closed)
        return false;
    if (!m_backend->HasOutput() || !m_backend->Play()) {
        Stop();
        return false;
    }
    m_state = MusicState::Playing;
    return true;
}

void CMusicPlayer::Stop()
{
    if (m_backend && m_state != MusicState::Closed)
        m_backend->Close();
    m_state = MusicState::Closed;
}
