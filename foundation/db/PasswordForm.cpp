#include "PasswordForm.h"

#include "foundation/text/WholeText.h"

#include <sodium.h>

namespace {
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

PasswordCost g_cost = PasswordCost::Interactive;
} // namespace

void SetPasswordCost(PasswordCost cost)
{
    g_cost = cost;
}

bool MakePasswordForm(QString& text)
{
    if (text.isEmpty())
        return true;
    // Half of a character (a limit cut inside a surrogate pair) would be hashed as a replacement
    // character: the password typed whole at logon would never match.
    if (!HasOnlyWholeCharacters(text)) {
        text = QStringLiteral("!");
        return false;
    }
    char hash[crypto_pwhash_STRBYTES];
    const QByteArray utf8 = text.toUtf8();
    const bool cheap = g_cost == PasswordCost::MinimumForTests;
    const unsigned long long ops = cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t memory = cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (!sodiumReady()
        || crypto_pwhash_str(hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()), ops, memory)
            != 0) {
        // Out of memory: never fall back to keeping the text itself.
        text = QStringLiteral("!");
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
