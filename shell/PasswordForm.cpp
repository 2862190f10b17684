/*
 * Turns a password into a salted libsodium hash for storage and checks a typed one against it. The
 * salt makes two hashes of one password differ, so stored forms cannot be compared as text. An
 * empty password is kept as an empty form, which matches only empty input.
 */
#include "PasswordForm.h"

#include <sodium.h>

namespace {
bool sodiumReady()
{
    // Runs once, at first use; the result is kept, a failure too.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

bool MakePasswordForm(QString& text)
{
    if (text.isEmpty())
        return true;
    char hash[crypto_pwhash_STRBYTES];
    const QByteArray utf8 = text.toUtf8();
    if (!sodiumReady()
        || crypto_pwhash_str(hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                             crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
            != 0) {
        // Out of memory: never fall back to keeping the text itself.
        text = QStringLiteral("!");
        // No typed password matches "!": it is not a valid hash, so its verification fails.
        return false;
    }
    text = QString::fromLatin1(hash);
    return true;
}

bool PasswordMatchesForm(const QString& typed, const QString& storedForm)
{
    if (storedForm.isEmpty())
        return typed.isEmpty();
    if (!sodiumReady())
        return false;
    const QByteArray form = storedForm.toLatin1();
    const QByteArray utf8 = typed.toUtf8();
    return crypto_pwhash_str_verify(form.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size()))
        == 0;
}
