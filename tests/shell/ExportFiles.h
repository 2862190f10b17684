#pragma once
// Reading back what an export wrote: parts of the zip container (.xlsx, .odt) and the
// paragraphs of an OpenDocument text.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>
#include <string>
#include <zip.h>

inline QByteArray ReadZipPart(const QString& path, const char* part)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray out;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(zip, part, 0, &st) == 0) {
        if (zip_file_t* file = zip_fopen(zip, part, 0)) {
            out.resize(qsizetype(st.size));
            if (zip_fread(file, out.data(), st.size) != zip_int64_t(st.size))
                out.clear();
            zip_fclose(file);
        }
    }
    zip_discard(zip);
    return out;
}

inline QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The paragraphs (and headings) of an .odt's body as a word processor shows them: white
// space in the XML collapsed by the OpenDocument rules, spaces written as <text:s> kept.
inline QStringList OdtParagraphs(const QString& path)
{
    QStringList paragraphs;
    QXmlStreamReader reader(ReadZipPart(path, "content.xml"));
    int depth = 0;
    QString current;
    bool afterSpace = true; // at a paragraph's start or after a collapsed space
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"p" || reader.name() == u"h") {
                if (depth++ == 0) {
                    current.clear();
                    afterSpace = true;
                }
            } else if (depth > 0 && reader.name() == u"s") {
                int count = 1;
                for (const QXmlStreamAttribute& a : reader.attributes()) {
                    if (a.name() == u"c")
                        count = a.value().toInt();
                }
                current += QString(count, u' ');
                afterSpace = false;
            } else if (depth > 0 && reader.name() == u"tab") {
                current += u'\t';
                afterSpace = false;
            }
        } else if (reader.isCharacters() && depth > 0) {
            for (QChar c : reader.text()) {
                const bool space = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
                if (space && !afterSpace)
                    current += u' ';
                else if (!space)
                    current += c;
                afterSpace = space;
            }
        } else if (reader.isEndElement() && (reader.name() == u"p" || reader.name() == u"h")) {
            if (--depth == 0) {
                if (afterSpace && current.endsWith(u' '))
                    current.chop(1);
                paragraphs.append(current);
            }
        }
    }
    return paragraphs;
}

// A list as one readable text for test messages.
inline std::string Joined(const QStringList& texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// One cell of an .xlsx's first sheet as a spreadsheet reads it: a number (dates are numbers in
// a date format) or a text.
struct XlsxCell
{
    bool number = false;
    double value = 0;
    QString text;   // of a text cell
    QString format; // the number format's code; empty for General
    bool isDate() const { return number && format.contains(QLatin1String("yy")); }
};

// The cells of the first sheet by their "A1" reference.
inline QHash<QString, XlsxCell> XlsxCells(const QString& path)
{
    // Number formats: the built-in ones libxlsxwriter refers to, then the workbook's own.
    QHash<int, QString> formats = {{0, QString()}, {1, "0"}, {2, "0.00"}, {9, "0%"}, {10, "0.00%"}, {14, "m/d/yy"}};
    QList<int> styleFormats;
    {
        QXmlStreamReader styles(ReadZipPart(path, "xl/styles.xml"));
        bool inCellXfs = false;
        while (!styles.atEnd()) {
            styles.readNext();
            if (styles.isStartElement() && styles.name() == u"numFmt")
                formats.insert(styles.attributes().value(QLatin1String("numFmtId")).toInt(),
                               styles.attributes().value(QLatin1String("formatCode")).toString());
            else if (styles.isStartElement() && styles.name() == u"cellXfs")
                inCellXfs = true;
            else if (styles.isEndElement() && styles.name() == u"cellXfs")
                inCellXfs = false;
            else if (inCellXfs && styles.isStartElement() && styles.name() == u"xf")
                styleFormats.append(styles.attributes().value(QLatin1String("numFmtId")).toInt());
        }
    }
    QStringList shared;
    {
        QXmlStreamReader strings(ReadZipPart(path, "xl/sharedStrings.xml"));
        while (!strings.atEnd()) {
            strings.readNext();
            if (strings.isStartElement() && strings.name() == u"si")
                shared.append(QString());
            else if (strings.isStartElement() && strings.name() == u"t" && !shared.isEmpty())
                shared.last() += strings.readElementText();
        }
    }
    QHash<QString, XlsxCell> cells;
    QXmlStreamReader sheet(ReadZipPart(path, "xl/worksheets/sheet1.xml"));
    QString ref;
    XlsxCell cell;
    QString type;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == u"c") {
            ref = sheet.attributes().value(QLatin1String("r")).toString();
            type = sheet.attributes().value(QLatin1String("t")).toString();
            cell = XlsxCell();
            cell.format = formats.value(styleFormats.value(sheet.attributes().value(QLatin1String("s")).toInt()));
        } else if (sheet.isStartElement() && sheet.name() == u"v") {
            const QString v = sheet.readElementText();
            if (type == u"s") {
                cell.text = shared.value(v.toInt());
            } else if (type.isEmpty() || type == u"n") {
                cell.number = true;
                cell.value = v.toDouble();
            } else {
                cell.text = v;
            }
        } else if (sheet.isEndElement() && sheet.name() == u"c") {
            if (!cell.number)
                cell.format.clear();
            cells.insert(ref, cell);
        }
    }
    return cells;
}

// The face and size each piece of text of an .odt's body is set in, as "face/size" (empty
// parts when the file leaves them to the reader's default), one entry per paragraph with text.
inline QStringList OdtTextFonts(const QString& path)
{
    const QByteArray xml = ReadZipPart(path, "content.xml");
    QHash<QString, QString> styles; // text style name -> "face/size"
    {
        QXmlStreamReader reader(xml);
        QString name;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == u"style")
                name = reader.attributes().value(QLatin1String("style:name")).toString();
            else if (reader.isStartElement() && reader.name() == u"text-properties")
                styles.insert(name, reader.attributes().value(QLatin1String("fo:font-family")).toString() + u'/'
                                        + reader.attributes().value(QLatin1String("fo:font-size")).toString());
        }
    }
    QStringList fonts;
    QXmlStreamReader reader(xml);
    QStringList open; // the span styles around the current text
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"span")
            open.append(reader.attributes().value(QLatin1String("text:style-name")).toString());
        else if (reader.isEndElement() && reader.name() == u"span")
            open.removeLast();
        else if ((reader.isCharacters() && !reader.isWhitespace())
                 || (reader.isStartElement() && reader.name() == u"s"))
            fonts.append(open.isEmpty() ? QStringLiteral("/") : styles.value(open.last(), QStringLiteral("/")));
    }
    fonts.removeDuplicates();
    return fonts;
}
