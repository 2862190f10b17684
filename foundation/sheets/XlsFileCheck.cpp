#include "XlsFileCheck.h"

#include <QSet>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace {
constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr int HeaderSize = 512;
constexpr int HeaderFatSlots = 109;
constexpr int DirEntrySize = 128;
constexpr int MaxNameBytes = 64;
// FreeXL's record buffer, and the records of the workbook stream that it reads strings from.
constexpr qsizetype RecordBuffer = 8224;
constexpr qsizetype MaxMiniRecord = 8192;
constexpr quint16 RecordBof = 0x0809;
constexpr quint16 RecordEof = 0x000A;
constexpr quint16 RecordContinue = 0x003C;
constexpr quint16 RecordSst = 0x00FC;
constexpr quint16 RecordLabel = 0x0204;
constexpr quint16 RecordFormat = 0x041E;
constexpr quint16 RecordDimension = 0x0200;
constexpr quint16 RecordXf = 0x00E0;
constexpr quint16 RecordNumber = 0x0203;
constexpr quint16 RecordRk = 0x027E;
constexpr quint16 RecordMulRk = 0x00BD;
// FreeXL keeps this many cell formats, and turns a date's serial number into a day by
// counting days from 1900 one at a time: later than 9999-12-31 is no date, and all dates of
// a file together may not take longer than a few seconds.
constexpr int MaxCellFormats = 8192;
constexpr double LastDate = 2958465;
constexpr quint64 MaxDateDays = quint64(1) << 31;
constexpr quint32 MaxSharedStrings = 1024 * 1024;
// FreeXL allocates every cell of a sheet's area at once: at most one full sheet (65 536 rows
// of 256 columns) for the whole file, and for a file whose records are few no more than 16
// cells a byte of the workbook (at least 2^20), so a damaged area takes no hundreds of MB.
constexpr quint64 MaxSheetCells = quint64(65536) * 256;
constexpr quint64 MinAreaCells = quint64(1) << 20;
constexpr quint64 CellsPerByte = 16;
constexpr quint16 RecordLabelSst = 0x00FD;
constexpr quint16 RecordBoolErr = 0x0205;

quint16 u16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

// The compound file as FreeXL walks it: header, FAT, first directory sector, one stream.
class CompoundFile
{
public:
    explicit CompoundFile(const QByteArray& file) : m_file(file) {}

    bool open()
    {
        if (m_file.size() < HeaderSize || m_file.left(8) != QByteArray::fromHex("d0cf11e0a1b11ae1"))
            return false;
        const char* h = m_file.constData();
        const quint16 shift = u16(h + 0x1E);
        if (shift != 9 && shift != 12)
            return false;
        m_sectorSize = 1 << shift;
        m_sectorCount = m_file.size() / m_sectorSize - 1; // whole sectors after the header
        if (m_sectorCount <= 0)
            return false;
        for (int i = 0; i < HeaderFatSlots; ++i) {
            const quint32 sector = u32(h + 0x4C + 4 * i);
            if (sector != FreeSector && !addFatSector(sector))
                return false;
        }
        if (u32(h + 0x48) > 0 && !readDifat(u32(h + 0x44), u32(h + 0x48)))
            return false;
        const quint32 miniFatSectors = u32(h + 0x40);
        if (miniFatSectors > 0) {
            // FreeXL reads them one sector early, in a row.
            const quint32 start = u32(h + 0x3C);
            if (start == 0 || (quint64(start - 1) + miniFatSectors + 1) * m_sectorSize > quint64(m_file.size()))
                return false;
            m_miniCutOff = u32(h + 0x38);
        }
        return !m_fat.isEmpty();
    }

    // The workbook stream's bytes as FreeXL reads them; false when it is missing or its chain
    // leaves the file.
    bool workbookStream(QByteArray* stream, bool* mini) const
    {
        const quint32 directory = u32(m_file.constData() + 0x30);
        if (!inFile(directory))
            return false;
        const char* block = sector(directory);
        quint32 miniStart = 0, miniLength = 0;
        for (int i = 0; i < m_sectorSize / DirEntrySize; ++i) {
            const char* entry = block + i * DirEntrySize;
            const quint16 nameBytes = u16(entry + 64);
            if (nameBytes > MaxNameBytes || nameBytes % 2 != 0)
                return false;
            QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(entry), nameBytes / 2);
            name.truncate(name.indexOf(QChar(0)) < 0 ? name.size() : name.indexOf(QChar(0)));
            const quint32 start = u32(entry + 116);
            const quint32 size = u32(entry + 120);
            if (name == QLatin1String("Root Entry")) {
                miniStart = start;
                miniLength = size;
            }
            if (name == QLatin1String("Workbook") || name == QLatin1String("Book")) {
                *mini = size <= m_miniCutOff;
                if (!*mini)
                    return chain(start, size, true, stream);
                // FreeXL takes the workbook from the start of the mini stream.
                if (size > miniLength || !chain(miniStart, miniLength, false, stream))
                    return false;
                stream->truncate(size);
                return true;
            }
        }
        return false;
    }

private:
    bool inFile(quint32 sector) const { return qint64(sector) < m_sectorCount; }
    const char* sector(quint32 n) const { return m_file.constData() + (qint64(n) + 1) * m_sectorSize; }

    bool addFatSector(quint32 sector)
    {
        if (!inFile(sector))
            return false;
        const char* p = this->sector(sector);
        for (int i = 0; i < m_sectorSize / 4; ++i)
            m_fat.append(u32(p + 4 * i));
        return true;
    }

    bool readDifat(quint32 next, quint32 count)
    {
        const int perSector = m_sectorSize / 4;
        quint32 blocks = 0;
        for (;;) {
            if (!inFile(next) || ++blocks > quint32(m_sectorCount))
                return false;
            const char* p = sector(next);
            bool end = false;
            for (int i = 0; i < perSector; ++i) {
                const quint32 value = u32(p + 4 * i);
                if (value == EndOfChain) {
                    end = true;
                    break;
                }
                if (i == perSector - 1)
                    next = value;
                else if (value != FreeSector && !addFatSector(value))
                    return false;
            }
            if (blocks == count || end)
                break;
        }
        return blocks == count;
    }

    // The sectors of a chain up to `size` bytes: every one inside the file, no loop, and with
    // `exact` the chain ends where the size does.
    bool chain(quint32 start, quint32 size, bool exact, QByteArray* out) const
    {
        if (quint64(size) > quint64(m_file.size()))
            return false;
        out->clear();
        QSet<quint32> seen;
        quint32 current = start;
        while (quint32(out->size()) < size) {
            if (!inFile(current) || seen.contains(current) || current >= quint32(m_fat.size()))
                return false;
            seen.insert(current);
            out->append(sector(current), m_sectorSize);
            const quint32 next = m_fat.at(current);
            if (quint32(out->size()) >= size) {
                if (exact && next != EndOfChain)
                    return false;
                break;
            }
            if (next == EndOfChain)
                return false;
            current = next;
        }
        out->truncate(size);
        return true;
    }

    const QByteArray& m_file;
    int m_sectorSize = 512;
    qint64 m_sectorCount = 0;
    quint32 m_miniCutOff = 0;
    QList<quint32> m_fat;
};

// The shared strings as FreeXL takes them apart across SST and CONTINUE records.
class SharedStrings
{
public:
    bool parse(const char* r, qint64 size)
    {
        qint64 p = 0;
        if (!m_started) {
            m_count = u32(r + 4);
            if (m_count > MaxSharedStrings)
                return false;
            m_started = true;
            p = 8;
        } else if (m_length > 0) {
            // the rest of a string split at the record's end
            const quint64 rest = m_length - m_offset;
            p = 1 + qint64((r[0] & 0x01) ? rest * 2 : rest);
            if (p > size)
                return false;
            p += m_skip;
            m_skip = p >= size ? quint64(p - size) : 0;
            m_length = m_offset = 0;
            m_next = 0;
            ++m_index;
        }
        for (quint32 i = m_index; i < m_count; ++i) {
            if (p >= size)
                return true;
            p += qint64(m_next);
            if (p + 3 > size)
                return false;
            const quint16 length = u16(r + p);
            const quint8 flags = quint8(r[p + 2]);
            quint32 runs = 0, extra = 0;
            qint64 header = 1;
            if (flags & 0x08) {
                if (p + 2 + header + 2 > size)
                    return false;
                runs = u16(r + p + 2 + header);
                header += 2;
            }
            if (flags & 0x04) {
                if (p + 2 + header + 4 > size)
                    return false;
                extra = u32(r + p + 2 + header);
                header += 4;
            }
            p += 2 + header;
            m_skip = quint32(extra + runs * 4);
            m_next = 0;
            m_offset = 0;
            m_length = length;
            const quint64 required = (flags & 0x01) ? quint64(length) * 2 : length;
            const quint64 available = quint64(size - p);
            if (required > available) {
                m_offset = (flags & 0x01) ? available / 2 : available;
                m_index = i;
                return true;
            }
            if (length == 0)
                return false;
            p += qint64(required + m_skip);
            m_next = p >= size ? quint64(p - size) : 0;
            m_length = m_offset = m_skip = 0;
            m_index = i + 1;
        }
        return true;
    }

private:
    bool m_started = false;
    quint32 m_count = 0;
    quint32 m_index = 0;
    quint64 m_length = 0; // of the string split at a record's end
    quint64 m_offset = 0; // characters of it already read
    quint64 m_skip = 0;   // formatting bytes after the current string
    quint64 m_next = 0;   // bytes of the last string's formatting at the next record's start
};

// Which cell formats show dates, as FreeXL tells them: built-in formats 14 to 17 and 22, and
// number formats whose text has y and m, or m and d.
class DateFormats
{
public:
    bool addXf(const char* r)
    {
        m_xfFormats.append(u16(r + 2));
        return m_xfFormats.size() <= MaxCellFormats;
    }

    void addFormat(quint16 index, const QString& text)
    {
        const auto has = [&](char c) { return text.contains(QLatin1Char(c), Qt::CaseInsensitive); };
        if ((has('y') && has('m')) || (has('m') && has('d')))
            m_dateFormats.insert(index);
    }

    // Whether a cell of the format and value makes FreeXL count days it cannot count in time.
    bool cellFits(quint16 xf, double value)
    {
        if (xf >= m_xfFormats.size())
            return true;
        const quint16 format = m_xfFormats.at(xf);
        const bool date = (format >= 14 && format <= 17) || format == 22 || m_dateFormats.contains(format);
        if (!date || value < 1)
            return true;
        if (!(value <= LastDate))
            return false;
        m_days += quint64(value);
        return m_days <= MaxDateDays;
    }

    bool rkFits(quint16 xf, const char* rk)
    {
        const quint32 bits = u32(rk);
        double value;
        if (bits & 0x02) {
            value = double(qint32(bits) >> 2);
        } else {
            const quint64 high = quint64(bits & 0xFFFFFFFC) << 32;
            std::memcpy(&value, &high, sizeof value);
        }
        if (bits & 0x01)
            value /= 100;
        return cellFits(xf, value);
    }

private:
    QList<quint16> m_xfFormats;
    QSet<quint16> m_dateFormats;
    quint64 m_days = 0;
};

// The cells FreeXL allocates for the sheets: the area a DIMENSION record declares, or
// without one the area up to the last cell.
class SheetAreas
{
public:
    explicit SheetAreas(quint64 limit) : m_limit(limit) {}

    bool dimension(quint64 rows, quint64 columns)
    {
        m_declared = true;
        m_total += rows * columns;
        return m_total <= m_limit;
    }
    void cell(quint16 row, quint32 lastColumn)
    {
        m_rows = qMax<quint64>(m_rows, quint64(row) + 1);
        m_columns = qMax<quint64>(m_columns, quint64(lastColumn) + 1);
    }
    bool endSheet()
    {
        if (!m_declared)
            m_total += m_rows * m_columns;
        m_declared = false;
        m_rows = m_columns = 0;
        return m_total <= m_limit;
    }

private:
    quint64 m_limit;
    quint64 m_total = 0;
    bool m_declared = false;
    quint64 m_rows = 0;
    quint64 m_columns = 0;
};

// The text of a BIFF8 string from `at` (a flags byte, optional fields, then the characters).
QString unicodeText(const char* r, qint64 at, quint16 characters)
{
    const quint8 flags = quint8(r[at]);
    const char* p = r + at + 1 + ((flags & 0x08) ? 2 : 0) + ((flags & 0x04) ? 4 : 0);
    if (flags & 0x01) {
        QString text(characters, Qt::Uninitialized);
        for (int i = 0; i < characters; ++i)
            text[i] = QChar(u16(p + 2 * i));
        return text;
    }
    return QString::fromLatin1(p, characters);
}

// Whether a string record's characters lie inside it: characters from `at`, a flags byte
// and its optional fields first.
bool stringFits(const char* r, qint64 size, qint64 at, quint16 characters)
{
    if (characters == 0 || at >= size)
        return false;
    const quint8 flags = quint8(r[at]);
    const qint64 header = 1 + ((flags & 0x08) ? 2 : 0) + ((flags & 0x04) ? 4 : 0);
    const qint64 bytes = (flags & 0x01) ? qint64(characters) * 2 : characters;
    return at + header + bytes <= size;
}

bool recordsAreSound(const QByteArray& stream, bool mini)
{
    // Records are read into one buffer of FreeXL's size, as FreeXL does: the fields it reads
    // past a short record hold what an earlier record left there.
    QByteArray record(RecordBuffer, '\0');
    int version = 0; // 5 or 8 after the first BOF
    int bof = -1;    // FreeXL's state: before the first BOF, between EOF and BOF, inside
    quint16 previous = 0;
    SheetAreas areas(qMin(MaxSheetCells, qMax(MinAreaCells, CellsPerByte * quint64(stream.size()))));
    SharedStrings strings;
    DateFormats dates;
    qint64 pos = 0;
    while (pos + 4 <= stream.size()) {
        const quint16 type = u16(stream.constData() + pos);
        const quint16 size = u16(stream.constData() + pos + 2);
        if (!mini && type == 0 && size == 0)
            break;
        if ((mini && size >= MaxMiniRecord) || size > RecordBuffer)
            break; // FreeXL stops reading here
        if (pos + 4 + size > stream.size())
            return false;
        std::memcpy(record.data(), stream.constData() + pos + 4, size);
        pos += 4 + size;
        const char* r = record.constData();

        if (type == RecordContinue) {
            if (previous == RecordSst && !strings.parse(r, size))
                return false;
            continue;
        }
        previous = type;
        if (bof != 1) {
            if (type != RecordBof)
                return false;
            if (bof == -1) {
                const quint16 v = u16(r);
                if (v != 0x0500 && v != 0x0600)
                    return false;
                version = v == 0x0600 ? 8 : 5;
            }
            bof = 1;
            continue;
        }
        switch (type) {
        case RecordNumber:
        case RecordRk:
        case RecordLabel:
        case RecordLabelSst:
        case RecordBoolErr:
            areas.cell(u16(r), u16(r + 2));
            break;
        case RecordMulRk:
            areas.cell(u16(r), u16(r + 2) + quint32(qMax<qint64>(0, (size - 6) / 6)));
            break;
        default:
            break;
        }
        switch (type) {
        case RecordEof:
            bof = 0;
            if (!areas.endSheet())
                return false;
            break;
        case RecordSst:
            if (!strings.parse(r, size))
                return false;
            break;
        case RecordDimension: {
            const quint64 rows = version == 8 ? u32(r + 4) : u16(r + 2);
            const quint64 columns = version == 8 ? u16(r + 10) : u16(r + 6);
            if (!areas.dimension(rows, columns))
                return false;
            break;
        }
        case RecordLabel:
            if (version == 5 ? 8 + qint64(u16(r + 6)) > size : !stringFits(r, size, 8, u16(r + 6)))
                return false;
            break;
        case RecordFormat:
            if (version == 8) {
                if (!stringFits(r, size, 4, u16(r + 2)))
                    return false;
                dates.addFormat(u16(r), unicodeText(r, 4, u16(r + 2)));
            } else {
                dates.addFormat(u16(r), QString::fromLatin1(r + 3, quint8(r[3])));
            }
            break;
        case RecordXf:
            if (!dates.addXf(r))
                return false;
            break;
        case RecordNumber: {
            double value;
            std::memcpy(&value, r + 6, sizeof value);
            if (!dates.cellFits(u16(r + 4), value))
                return false;
            break;
        }
        case RecordRk:
            if (!dates.rkFits(u16(r + 4), r + 6))
                return false;
            break;
        case RecordMulRk:
            for (qint64 at = 4; at + 6 < size; at += 6) {
                if (!dates.rkFits(u16(r + at), r + at + 2))
                    return false;
            }
            break;
        default:
            break;
        }
    }
    return areas.endSheet();
}
} // namespace

bool XlsFileCheck::IsSound(const QByteArray& file)
{
    CompoundFile compound(file);
    QByteArray stream;
    bool mini = false;
    return compound.open() && compound.workbookStream(&stream, &mini) && recordsAreSound(stream, mini);
}
