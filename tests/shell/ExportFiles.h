#pragma once
// Reading back what an export wrote: parts of the zip container (.xlsx, .odt) and the
// paragraphs of an OpenDocument text.
#include <QByteArray>
#include <QFile>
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
