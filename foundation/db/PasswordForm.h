#pragma once
// The stored form of a logon password: an Argon2id hash, so that reading the database file
// tells nobody a working password. The empty password keeps the empty form.
#include <QString>

// Replaces the text by its stored form; false when the form could not be made (out of memory),
// the text then being a form that no password matches.
bool MakePasswordForm(QString& text);
// Whether a typed password matches a stored form.
bool PasswordMatchesForm(const QString& typed, const QString& storedForm);

// The hashing cost of new forms. Tests make forms at the minimum cost so that a suite with many
// users does not spend seconds hashing; a stored form carries its own cost, so any form verifies.
enum class PasswordCost { Interactive, MinimumForTests };
void SetPasswordCost(PasswordCost cost);
