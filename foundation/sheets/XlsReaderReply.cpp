/*
 * Packs the cells of a sheet, or a refusal, into one byte string and unpacks it again. Encode and
 * EncodeRefusal build the reply from appendFrame, and Decode walks the same frames from front to
 * back. Decode gathers cells in a local SheetCells and hands them over only at a matching end
 * frame, so a reply cut off halfway leaves the caller's objects untouched.
 */
#include "XlsReaderReply.h"

#include <QtEndian>

namespace {
const QByteArray Magic = QByteArrayLiteral("XLSC");
constexpr char CellTag = 'C';
constexpr char EndTag = 'E';
constexpr char RefusalTag = 'R';
// One tag byte and four length bytes.
constexpr qsizetype FrameHeader = 5;

void appendU32(QByteArray* out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out->append(bytes, 4);
}

void appendFrame(QByteArray* out, char tag, const QByteArray& payload)
{
    out->append(tag);
    appendU32(out, quint32(payload.size()));
    out->append(payload);
}
} // namespace

QByteArray XlsReaderReply::Encode(const SheetCells& cells)
{
    QByteArray out = Magic;
    quint32 count = 0;
    cells.forEach([&](int row, int column, const QString& text) {
        QByteArray payload;
        appendU32(&payload, quint32(row));
        appendU32(&payload, quint32(column));
        payload.append(text.toUtf8());
        appendFrame(&out, CellTag, payload);
        ++count;
    });
    // The count lets Decode notice missing cell frames. A sheet without cells still gives 13
    // bytes: 4 of magic, 5 of header and 4 of count.
    QByteArray end;
    appendU32(&end, count);
    appendFrame(&out, EndTag, end);
    return out;
}

QByteArray XlsReaderReply::EncodeRefusal(XlsReadResult result)
{
    QByteArray out = Magic;
    // Any result but Protected goes out as 1, damaged.
    appendFrame(&out, RefusalTag, QByteArray(1, result == XlsReadResult::Protected ? 2 : 1));
    return out;
}

bool XlsReaderReply::Decode(const QByteArray& bytes, XlsReadResult* result, SheetCells* cells)
{
    if (!bytes.startsWith(Magic))
        return false;
    SheetCells read;
    quint32 count = 0;
    qsizetype pos = Magic.size();
    while (bytes.size() - pos >= FrameHeader) {
        const char tag = bytes.at(pos);
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + pos + 1);
        pos += FrameHeader;
        // Compared with the bytes left rather than added to pos, so a huge length cannot overflow.
        if (length > quint64(bytes.size() - pos))
            return false;
        const char* payload = bytes.constData() + pos;
        pos += length;
        const bool last = pos == bytes.size();
        if (tag == CellTag) {
            // Row and column take 8 bytes and the text at least one: "AB" makes a length of 10. A
            // cell can't be last, as an end frame must follow.
            if (length <= 8 || last)
                return false;
            const quint32 row = qFromLittleEndian<quint32>(payload);
            const quint32 column = qFromLittleEndian<quint32>(payload + 4);
            // Checked while unsigned: 0xFFFFFFFF would turn into -1 as an int.
            if (row >= quint32(SheetCells::MaxRows) || column >= quint32(SheetCells::MaxColumns))
                return false;
            read.set(int(row), int(column), QString::fromUtf8(payload + 8, length - 8));
            ++count;
        } else if (tag == EndTag) {
            if (length != 4 || !last || qFromLittleEndian<quint32>(payload) != count)
                return false;
            *result = XlsReadResult::Read;
            *cells = std::move(read);
            return true;
        } else if (tag == RefusalTag) {
            if (length != 1 || !last || count != 0 || (payload[0] != 1 && payload[0] != 2))
                return false;
            *result = payload[0] == 2 ? XlsReadResult::Protected : XlsReadResult::Damaged;
            return true;
        } else {
            return false;
        }
    }
    // Reached when fewer than five bytes remain and no closing frame was met.
    return false;
}
