#pragma once
// An XML reader for files that come from outside the program (tip and festival files, the
// parts of a workbook): Qt's stream reader, fed piece by piece, that stops at the first bound
// the document passes, before the part past it costs time or memory. The bounds are counted on
// what the parser itself reads, so no markup can hide from them.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <functional>

struct XmlBounds
{
    qsizetype maxBytes = 0;    // the whole document
    int maxDepth = 0;          // elements open at once
    qsizetype maxElements = 0; // elements in all
    int maxAttributes = 0;     // on one element
    // One start or end tag, in characters. The parser compares each attribute of a tag with
    // every one before it, so a tag costs the square of its length: it is stopped while the
    // parser still waits for its end.
    qsizetype maxTagChars = 0;
};

class BoundedXmlReader
{
public:
    enum class Outcome
    {
        Reading,
        Done,       // the root element ended, nothing but comments after it
        NoRoot,     // nothing but a declaration, comments and spaces
        Malformed,  // not well-formed, cut short, a document type, an unknown entity
        OverBounds, // a bound was passed
        Cancelled,
    };

    // Asked between pieces and every thousand tokens with how much of the document was given
    // to the parser (0 to 1); true stops the read.
    using Interrupt = std::function<bool(double progress)>;

    // The document is UTF-8 whatever it declares; a damaged sequence reads as U+FFFD.
    BoundedXmlReader(QByteArray utf8, const XmlBounds& bounds, Interrupt cancelled = {});

    // The next token; Invalid once the read has stopped, EndDocument when it is complete.
    QXmlStreamReader::TokenType readNext();
    bool atEnd() const { return m_outcome != Outcome::Reading; }
    Outcome outcome() const { return m_outcome; }
    bool hasError() const { return atEnd() && m_outcome != Outcome::Done; }

    bool isStartElement() const { return !atEnd() && m_xml.isStartElement(); }
    bool isEndElement() const { return !atEnd() && m_xml.isEndElement(); }
    bool isCharacters() const { return !atEnd() && m_xml.isCharacters(); }
    bool isCDATA() const { return !atEnd() && m_xml.isCDATA(); }
    QStringView name() const { return m_xml.name(); }
    QXmlStreamAttributes attributes() const { return m_xml.attributes(); }
    QStringView text() const { return m_xml.text(); }
    // Elements open, the current start element counted.
    int depth() const { return m_depth; }
    // How much of the document was given to the parser, 0 to 1.
    double progress() const;

    // At a start element: the texts inside it, its children's included; the current token is
    // then its end (or the read has stopped).
    QString readElementText();

private:
    bool feed();
    bool stop(Outcome outcome);
    QChar charAt(qint64 offset) const;
    qint64 pendingStart() const;
    bool pendingTagTooLong() const;

    QByteArray m_data;
    XmlBounds m_bounds;
    Interrupt m_cancelled;
    QXmlStreamReader m_xml;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    Outcome m_outcome = Outcome::Reading;
    qsizetype m_fedBytes = 0;
    // The decoded characters given to the parser from m_windowStart on: the tail that the
    // parser may still be reading.
    QString m_window;
    qint64 m_windowStart = 0;
    qint64 m_fedChars = 0;
    qint64 m_lastTokenEnd = 0;
    int m_depth = 0;
    qsizetype m_elements = 0;
    qsizetype m_tokens = 0;
    bool m_sawRoot = false;
};
