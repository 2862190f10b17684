/*
 * Gives two web addresses, each read from the settings with a built-in fallback.
 */
#include "MakerPages.h"

#include "foundation/settings/SettingKeys.h"

namespace {
QUrl address(const SettingKey& key, const char* fallback)
{
    const QString stored = ReadSettingText(key).trimmed();
    // StrictMode makes malformed text an invalid URL instead of repairing it, so the test below
    // brings in the fallback.
    const QUrl url(stored.isEmpty() ? QString::fromLatin1(fallback) : stored, QUrl::StrictMode);
    if (!url.isValid())
        return QUrl(QString::fromLatin1(fallback));
    return url;
}
} // namespace

QUrl MakerPages::HomePage()
{
    return address(SettingKeys::HomePage, "https://bramblecote.example.org/");
}

QUrl MakerPages::SupportPage()
{
    return address(SettingKeys::SupportPage, "https://bramblecote.example.org/Support.htm");
}
