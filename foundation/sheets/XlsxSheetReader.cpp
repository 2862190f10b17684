#include "XlsxSheetReader.h"

#include "SheetReader.h"
#include "XlsxStyles.h"

#include "foundation/text/BoundedXmlReader.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QTime>
#include <cmath>
#include <zip.h>

namespace {
// What a part may claim, against a fixed ceiling and against its share of the file: XML packs
// ten to thirty times, so a part that unpacks to more than this many times its packed size is
// a zip bomb, not a sheet. Small parts are let through whatever their ratio.
constexpr zip_uint64_t MaxPartSize = 64ull * 1024 * 1024;
constexpr zip_uint64_t MaxRatio = 250;
constexpr zip_uint64_t FreeRatioBelow = 1024 * 1024;
// More cells, shared strings or a larger grid than an address book of any family.
constexpr qsizetype MaxCells = 1000000;
constexpr qsizetype MaxSharedStrings = 1000000;
// What the parser may meet in a part: the sheet and its strings grow with the cells, the
// workbook and its relationships list sheets and names.
constexpr int MaxDepth = 32;
constexpr int MaxAttributes = 64;
constexpr qsizetype MaxTagChars = 16384;
constexpr XmlBounds ListBounds{qsizetype(MaxPartSize), MaxDepth, 100000, MaxAttributes, MaxTagChars};
constexpr XmlBounds CellBounds{qsizetype(MaxPartSize), MaxDepth, 16 * MaxCells, MaxAttributes, MaxTagChars};
constexpr zip_uint64_t ReadPieceBytes = 1024 * 1024;

const QString Corrupt = QStringLiteral("电子表格文件已损坏");

class ZipPackage
{
public:
    explicit ZipPackage(const QString& path)
    {
        int error = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    }
    ~ZipPackage()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    bool has(const QString& name) const
    {
        return zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) >= 0;
    }
    // The size the part claims unpacked; 0 when it is missing.
    zip_uint64_t size(const QString& name) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(m_zip, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return 0;
        return st.size;
    }
    // The part's bytes; false when it is missing, too large or unreadable, or when the read is
    // cancelled while the part is unpacked.
    bool read(const QString& name, QByteArray* out, const SheetReadControl* control = nullptr) const
    {
        const QByteArray utf8 = name.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(m_zip, utf8.constData(), ZIP_FL_ENC_UTF_8, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)
            || !(st.valid & ZIP_STAT_COMP_SIZE) || st.size > MaxPartSize
            || (st.size > FreeRatioBelow && st.size / MaxRatio > st.comp_size))
            return false;
        zip_file_t* file = zip_fopen(m_zip, utf8.constData(), ZIP_FL_ENC_UTF_8);
        if (!file)
            return false;
        out->resize(qsizetype(st.size));
        zip_uint64_t done = 0;
        while (done < st.size && !(control && control->Cancelled())) {
            const zip_int64_t got = zip_fread(file, out->data() + done, qMin(ReadPieceBytes, st.size - done));
            if (got <= 0)
                break;
            done += zip_uint64_t(got);
        }
        zip_fclose(file);
        return done == st.size;
    }

private:
    zip_t* m_zip = nullptr;
};

// How far the whole read has come: the parts it parses, by their unpacked sizes, in order.
class ReadProgress
{
public:
    explicit ReadProgress(const SheetReadControl* control) : m_control(control) {}
    void plan(zip_uint64_t partSize) { m_total += double(partSize); }
    // Asked by a part's reader: reports the whole read's percent when it changes, and stops the
    // read once it is cancelled.
    BoundedXmlReader::Interrupt part(zip_uint64_t partSize)
    {
        if (!m_control)
            return {};
        const double before = m_done;
        m_done += double(partSize);
        return [this, before, partSize](double progress) {
            const double total = qMax(1.0, m_total);
            const int percent = qBound(0, int(100.0 * (before + progress * double(partSize)) / total), 100);
            if (percent != m_reported) {
                m_reported = percent;
                m_control->Report(percent);
            }
            return m_control->Cancelled();
        };
    }
    bool cancelled() const { return m_control && m_control->Cancelled(); }

private:
    const SheetReadControl* m_control;
    double m_total = 0;
    double m_done = 0;
    int m_reported = -1;
};

// The read stopped at a bound or by the user: not a part to take as it is.
bool Stopped(const BoundedXmlReader& reader)
{
    return reader.outcome() == BoundedXmlReader::Outcome::OverBounds
           || reader.outcome() == BoundedXmlReader::Outcome::Cancelled;
}

BoundedXmlReader::Interrupt CancelOnly(const SheetReadControl* control)
{
    if (!control)
        return {};
    return [control](double) { return control->Cancelled(); };
}

// The texts of <t> below the current element, leaving out phonetic runs (<rPh>).
QString ReadRichText(BoundedXmlReader& reader)
{
    QString text;
    const QString end = reader.name().toString();
    int phonetic = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"rPh")
                ++phonetic;
            else if (reader.name() == u"t" && phonetic == 0)
                text += reader.readElementText();
        } else if (reader.isEndElement()) {
            if (reader.name() == u"rPh")
                --phonetic;
            else if (reader.name() == end)
                break;
        }
    }
    return text;
}

bool ReadSharedStrings(const QByteArray& xml, QStringList* strings, BoundedXmlReader::Interrupt cancelled)
{
    BoundedXmlReader reader(xml, CellBounds, std::move(cancelled));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si") {
            if (strings->size() >= MaxSharedStrings)
                return false;
            strings->append(ReadRichText(reader));
        }
    }
    return reader.outcome() == BoundedXmlReader::Outcome::Done;
}

// The first sheet's part name, by the workbook's sheet order and its relationships; false when
// the workbook or its relationships pass a bound or the read is cancelled.
bool FirstSheetPart(const ZipPackage& zip, bool* date1904, QString* part, const SheetReadControl* control)
{
    *part = QStringLiteral("xl/worksheets/sheet1.xml");
    QByteArray xml;
    if (!zip.read(QStringLiteral("xl/workbook.xml"), &xml, control))
        return !(control && control->Cancelled());
    QString relId;
    BoundedXmlReader reader(xml, ListBounds, CancelOnly(control));
    while (!reader.atEnd() && relId.isEmpty()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"workbookPr") {
            const QStringView v = reader.attributes().value(QLatin1String("date1904"));
            *date1904 = v == u"1" || v == u"true";
        } else if (reader.name() == u"sheet") {
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                if (a.name() == u"id" && !a.namespaceUri().isEmpty())
                    relId = a.value().toString();
            }
        }
    }
    if (Stopped(reader))
        return false;
    if (relId.isEmpty() || !zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"), &xml, control))
        return !(control && control->Cancelled());
    BoundedXmlReader rels(xml, ListBounds, CancelOnly(control));
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == u"Relationship"
            && rels.attributes().value(QLatin1String("Id")) == relId) {
            const QString target = rels.attributes().value(QLatin1String("Target")).toString();
            *part = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
            return true;
        }
    }
    return !Stopped(rels);
}

QString NumberText(double value, const NumberStyle& style, bool date1904)
{
    if (!style.date && !style.time)
        return SheetNumberText(value, style.decimals);
    const qint64 days = qint64(std::floor(value));
    const int seconds = int(std::lround((value - double(days)) * 86400.0)) % 86400;
    // The 1900 system counts a 29 February 1900 that never was: serial 60 is that day as
    // the sheet shows it, the serials before it start one day later.
    QDate epoch = QDate(1899, 12, 30);
    if (date1904)
        epoch = QDate(1904, 1, 1);
    else if (days < 60)
        epoch = QDate(1899, 12, 31);
    const QString date = !date1904 && days == 60 ? QStringLiteral("1900-02-29")
                                                 : epoch.addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
    if (style.date && style.time)
        return date + u' ' + time;
    return style.date ? date : time;
}
// A cell of type "d" holds an ISO 8601 date, time or both: written like a number cell of
// that kind. A value that is none of them stays as it is.
QString IsoCellText(const QString& value)
{
    const QString text = value.trimmed();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid() && text.size() == 10)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (moment.isValid() && text.size() > 10)
        return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QTime time = QTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : value;
}
} // namespace

bool ReadXlsxFirstSheet(const QString& path, SheetCells* cells, QString* error, const SheetReadControl* control)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    ZipPackage zip(path);
    if (!zip.isOpen())
        return fail(Corrupt);
    // A cancelled read ends without a reason: the user knows why.
    auto stopped = [&] { return fail(control && control->Cancelled() ? QString() : Corrupt); };
    bool date1904 = false;
    QString sheetPart;
    if (!FirstSheetPart(zip, &date1904, &sheetPart, control))
        return stopped();
    const QString sharedPart = QStringLiteral("xl/sharedStrings.xml");
    const QString stylesPart = QStringLiteral("xl/styles.xml");
    ReadProgress progress(control);
    for (const QString& part : {sharedPart, stylesPart, sheetPart})
        progress.plan(zip.size(part));
    QByteArray xml;
    QStringList shared;
    if (zip.has(sharedPart)) {
        if (!zip.read(sharedPart, &xml, control) || !ReadSharedStrings(xml, &shared, progress.part(zip.size(sharedPart))))
            return stopped();
    }
    QList<NumberStyle> styles;
    if (zip.has(stylesPart)
        && (!zip.read(stylesPart, &xml, control) || !XlsxStyles::Read(xml, &styles, progress.part(zip.size(stylesPart)))))
        return stopped();
    if (progress.cancelled() || !zip.read(sheetPart, &xml, control))
        return stopped();

    SheetCells result;
    BoundedXmlReader reader(xml, CellBounds, progress.part(zip.size(sheetPart)));
    int row = -1;
    int column = -1;
    qsizetype cellCount = 0;
    int lastRow = 0;
    int lastColumn = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"row") {
            const int r = reader.attributes().value(QLatin1String("r")).toInt();
            row = r > 0 ? r - 1 : row + 1;
            column = -1;
            continue;
        }
        if (reader.name() != u"c")
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        int r = row;
        int c = column + 1;
        const QStringView ref = attributes.value(QLatin1String("r"));
        if (!ref.isEmpty() && !SheetCells::ParseCellRef(ref, &r, &c))
            return fail(Corrupt);
        row = r;
        column = c;
        lastRow = qMax(lastRow, row);
        lastColumn = qMax(lastColumn, column);
        if (++cellCount > MaxCells || !SheetCells::WithinImportArea(lastRow, lastColumn))
            return fail(SheetTooLargeText());
        const QStringView type = attributes.value(QLatin1String("t"));
        const int styleIndex = attributes.value(QLatin1String("s")).toInt();
        QString value;
        QString inlineText;
        bool hasInline = false;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == u"v") {
                value = reader.readElementText();
            } else if (reader.isStartElement() && reader.name() == u"is") {
                inlineText = ReadRichText(reader);
                hasInline = true;
            } else if (reader.isEndElement() && reader.name() == u"c") {
                break;
            }
        }
        QString text;
        if (type == u"s") {
            bool ok = false;
            const int index = value.toInt(&ok);
            if (!ok || index < 0 || index >= shared.size())
                return fail(Corrupt);
            text = shared.at(index);
        } else if (type == u"inlineStr" || hasInline) {
            text = inlineText;
        } else if (type == u"b") {
            text = value == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (type == u"str" || type == u"e") {
            text = value;
        } else if (type == u"d") {
            text = IsoCellText(value);
        } else if (!value.isEmpty()) {
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (!ok)
                return fail(Corrupt);
            const NumberStyle style = styleIndex >= 0 && styleIndex < styles.size() ? styles.at(styleIndex)
                                                                                     : NumberStyle();
            text = NumberText(number, style, date1904);
        }
        result.set(row, column, text);
    }
    if (reader.hasError())
        return stopped();
    *cells = std::move(result);
    return true;
}
