/*
 * Takes a file's size, SHA-256 digest and check number in one pass. The state carries over between
 * calls of Add, so the bytes may come in blocks of any length but must come in file order.
 */
#include "UpdateFileCheck.h"

#include <QFile>

UpdateFileCheck::UpdateFileCheck() : m_hash(QCryptographicHash::Sha256) {}

void UpdateFileCheck::Add(QByteArrayView bytes)
{
    m_hash.addData(bytes);
    for (const char c : bytes) {
        // Through quint8 a byte 0xFF counts as 255, also where char is signed.
        const quint32 b = static_cast<quint8>(c);
        if (m_size >= 2) {
            const quint32 i = static_cast<quint32>(m_size);
            // The quint32 operands make the sum wrap modulo 2^32 instead of overflowing an int.
            // The bytes 1, 2, 3 give, at i = 2, 1 × 16 + (3 × 32 + 2) × 2 × 2 = 408.
            m_sum += quint32(m_before2) * 16u + (b * 32u + i) * quint32(m_before1) * i;
        }
        m_before2 = m_before1;
        m_before1 = static_cast<quint8>(b);
        ++m_size;
    }
}

QByteArray UpdateFileCheck::Sha256() const
{
    return m_hash.result();
}

bool UpdateFileCheck::AddFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), buffer.size());
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        Add(QByteArrayView(buffer.constData(), read));
    }
}

int UpdateFileCheck::CheckNumberOf(QByteArrayView bytes)
{
    UpdateFileCheck check;
    check.Add(bytes);
    return check.CheckNumber();
}

UpdateFileCheck::Verdict UpdateFileCheck::Verify(const QString& path, const UpdateFileEntry& entry)
{
    UpdateFileCheck check;
    if (!check.AddFile(path))
        return Verdict::Unreadable;
    if (check.Size() != entry.size)
        return Verdict::WrongSize;
    if (check.Sha256() != entry.sha256)
        return Verdict::WrongDigest;
    if (check.CheckNumber() != entry.checkNumber)
        return Verdict::WrongCheckNumber;
    return Verdict::Good;
}
