#pragma once
// The local socket through which the running main program is reached: a later start asks it to
// come to the front ("activate"), the updater asks it to close ("close"); it answers "ok".
#include <QByteArray>
#include <QString>

namespace InstanceChannel {
inline constexpr char kActivate[] = "activate";
inline constexpr char kClose[] = "close";
inline constexpr char kAnswer[] = "ok";

// "Llmdovhn_DHG_Esnczyxw" and the user's name.
QString DefaultName();
// $XDG_RUNTIME_DIR, or without it "<cache folder>/Cotekeep-runtime".
QString DefaultFolder();
// The socket's path for a name in a folder (the defaults when empty).
QString SocketPath(const QString& name = QString(), const QString& folder = QString());
} // namespace InstanceChannel
