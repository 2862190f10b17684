#pragma once
// What an update file is checked by before it replaces an installed one: its size, its SHA-256
// digest and the check number of the update index. All three are taken in one pass over the
// bytes, so a large file is read once and never held whole.
#include "foundation/UpdateIndex.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

class UpdateFileCheck
{
public:
    enum class Verdict { Good, Unreadable, WrongSize, WrongDigest, WrongCheckNumber };

    UpdateFileCheck();

    void Add(QByteArrayView bytes);
    qint64 Size() const { return m_size; }
    QByteArray Sha256() const;
    // The index's check number: for every i from 2 to n − 1 the sum gains
    // b[i−2] × 16 + (b[i] × 32 + i) × b[i−1] × i, the bytes unsigned and the arithmetic
    // unsigned 32-bit; fewer than 3 bytes give 0.
    int CheckNumber() const { return static_cast<int>(m_sum); }

    // Reads the whole file; false when it cannot be opened or read.
    bool AddFile(const QString& path);

    static int CheckNumberOf(QByteArrayView bytes);
    // The file against its index entry: size first, then digest, then check number.
    static Verdict Verify(const QString& path, const UpdateFileEntry& entry);

private:
    QCryptographicHash m_hash;
    qint64 m_size = 0;
    quint32 m_sum = 0;
    quint8 m_before2 = 0; // b[i−2]
    quint8 m_before1 = 0; // b[i−1]
};
