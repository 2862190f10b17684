#include "XlsxSheetReader.h"

#include "SheetReader.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QTime>
#include <QXmlStreamReader>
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
    // The part's bytes; false when it is missing, too large or unreadable.
    bool read(const QString& name, QByteArray* out) const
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
        const zip_int64_t got = st.size ? zip_fread(file, out->data(), st.size) : 0;
        zip_fclose(file);
        return got == zip_int64_t(st.size);
    }

private:
    zip_t* m_zip = nullptr;
};

struct NumberStyle
{
    int decimals = -1; // fixed places, -1 general
    bool date = false;
    bool time = false;
};

// What a number format code shows, as far as reading texts needs: fixed decimals ("0.00"),
// dates and times. Everything else reads as a general number.
NumberStyle StyleOfCode(const QString& code)
{
    static const QRegularExpression fixed(QStringLiteral("^0(?:\\.(0+))?$"));
    NumberStyle style;
    const QRegularExpressionMatch m = fixed.match(code);
    if (m.hasMatch()) {
        style.decimals = int(m.capturedLength(1));
        return style;
    }
    // Quoted texts and [colour] or [locale] sections name no date parts.
    QString bare = code;
    bare.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.")));
    bare = bare.toLower();
    style.date = bare.contains(u'y') || bare.contains(u'd');
    style.time = bare.contains(u'h') || bare.contains(u's');
    return style;
}

NumberStyle StyleOfBuiltIn(int id)
{
    NumberStyle style;
    if (id == 1)
        style.decimals = 0;
    else if (id == 2)
        style.decimals = 2;
    else if (id >= 14 && id <= 17)
        style.date = true;
    else if (id >= 18 && id <= 21)
        style.time = true;
    else if (id == 22)
        style.date = style.time = true;
    else if (id >= 45 && id <= 47)
        style.time = true;
    return style;
}

QList<NumberStyle> ReadStyles(const QByteArray& xml)
{
    QHash<int, QString> codes;
    QList<NumberStyle> styles;
    QXmlStreamReader reader(xml);
    int depthInXfs = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            if (name == u"numFmt") {
                codes.insert(reader.attributes().value(QLatin1String("numFmtId")).toInt(),
                             reader.attributes().value(QLatin1String("formatCode")).toString());
            } else if (name == u"cellXfs") {
                ++depthInXfs;
            } else if (name == u"xf" && depthInXfs > 0) {
                const int id = reader.attributes().value(QLatin1String("numFmtId")).toInt();
                styles.append(codes.contains(id) ? StyleOfCode(codes.value(id)) : StyleOfBuiltIn(id));
            }
        } else if (reader.isEndElement() && reader.name() == u"cellXfs") {
            --depthInXfs;
        }
    }
    return styles;
}

// The texts of <t> below the current element, leaving out phonetic runs (<rPh>).
QString ReadRichText(QXmlStreamReader& reader)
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
                text += reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.isEndElement()) {
            if (reader.name() == u"rPh")
                --phonetic;
            else if (reader.name() == end)
                break;
        }
    }
    return text;
}

bool ReadSharedStrings(const QByteArray& xml, QStringList* strings, const SheetReadControl* control)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si") {
            if (strings->size() >= MaxSharedStrings || (control && control->Cancelled()))
                return false;
            strings->append(ReadRichText(reader));
        }
    }
    return !reader.hasError();
}

// The first sheet's part name, by the workbook's sheet order and its relationships.
QString FirstSheetPart(const ZipPackage& zip, bool* date1904)
{
    static const QString fallback = QStringLiteral("xl/worksheets/sheet1.xml");
    QByteArray xml;
    if (!zip.read(QStringLiteral("xl/workbook.xml"), &xml))
        return fallback;
    QString relId;
    QXmlStreamReader reader(xml);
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
    if (relId.isEmpty() || !zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"), &xml))
        return fallback;
    QXmlStreamReader rels(xml);
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == u"Relationship"
            && rels.attributes().value(QLatin1String("Id")) == relId) {
            const QString target = rels.attributes().value(QLatin1String("Target")).toString();
            return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        }
    }
    return fallback;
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
    bool date1904 = false;
    const QString sheetPart = FirstSheetPart(zip, &date1904);
    QByteArray xml;
    QStringList shared;
    if (zip.has(QStringLiteral("xl/sharedStrings.xml"))) {
        if (!zip.read(QStringLiteral("xl/sharedStrings.xml"), &xml) || !ReadSharedStrings(xml, &shared, control))
            return fail(control && control->Cancelled() ? QString() : Corrupt);
    }
    QList<NumberStyle> styles;
    if (zip.read(QStringLiteral("xl/styles.xml"), &xml))
        styles = ReadStyles(xml);
    if (!zip.read(sheetPart, &xml))
        return fail(Corrupt);

    SheetCells result;
    QXmlStreamReader reader(xml);
    int row = -1;
    int column = -1;
    qsizetype cellCount = 0;
    int lastRow = 0;
    int lastColumn = 0;
    const double total = qMax<double>(1, xml.size());
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (control && (cellCount & 0x3ff) == 0) {
            if (control->Cancelled())
                return fail(QString());
            control->Report(int(100.0 * double(reader.characterOffset()) / total));
        }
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
        return fail(Corrupt);
    *cells = std::move(result);
    return true;
}
