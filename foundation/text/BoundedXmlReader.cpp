/*
 * Pulls XML tokens from a byte array while limiting what the parser is given. readNext asks Qt's
 * parser for a token; when that runs out of input, feed checks the bounds and the interrupt,
 * decodes the next piece and hands it over, and readNext tries again. stop records the final
 * outcome, after which readNext no longer touches the parser. Bytes and characters fed are counted
 * apart, because token positions are in characters.
 */
#include "BoundedXmlReader.h"

namespace {
// Small enough that a tag over its bound is seen soon after it passes it.
constexpr qsizetype PieceBytes = 4096;
constexpr qsizetype CancelEveryTokens = 1024;
} // namespace

BoundedXmlReader::BoundedXmlReader(QByteArray utf8, const XmlBounds& bounds, Interrupt cancelled)
    : m_data(std::move(utf8)), m_bounds(bounds), m_cancelled(std::move(cancelled))
{
}

double BoundedXmlReader::progress() const
{
    return m_data.isEmpty() ? 1.0 : double(m_fedBytes) / double(m_data.size());
}

bool BoundedXmlReader::stop(Outcome outcome)
{
    m_outcome = outcome;
    m_window.clear();
    return false;
}

QChar BoundedXmlReader::charAt(qint64 offset) const
{
    const qint64 index = offset - m_windowStart;
    return index >= 0 && index < m_window.size() ? m_window.at(index) : QChar();
}

// The parser reports a token once it is whole. The next starts where the last ended, or one
// character before when that character is the '<' that ended a text.
qint64 BoundedXmlReader::pendingStart() const
{
    // For "<a>hi<b>", a text reported as ending at offset 6 has taken the '<' at 5, so the pending
    // tag starts at 5.
    return m_lastTokenEnd > 0 && charAt(m_lastTokenEnd - 1) == u'<' ? m_lastTokenEnd - 1 : m_lastTokenEnd;
}

bool BoundedXmlReader::pendingTagTooLong() const
{
    const qint64 start = pendingStart();
    if (charAt(start) != u'<')
        return false; // a text: its cost grows with its length only
    const QChar next = charAt(start + 1);
    if (next == u'!' || next == u'?')
        return false; // a comment, CDATA section, declaration or instruction
    // Asked while the parser waits for more: with a limit of 16384 and a tag begun at 100, 16485
    // characters fed make 16385 and refuse it.
    return m_fedChars - start > m_bounds.maxTagChars;
}

bool BoundedXmlReader::feed()
{
    if (pendingTagTooLong() || m_fedBytes >= m_bounds.maxBytes)
        return stop(Outcome::OverBounds);
    if (m_cancelled && m_cancelled(progress()))
        return stop(Outcome::Cancelled);
    // What the parser has passed is dropped, once for each piece.
    const qint64 keepFrom = qMax<qint64>(m_windowStart, m_lastTokenEnd - 1);
    // One character before the last token's end stays, as pendingStart looks at it; the maximum
    // covers the start, where that position is -1.
    m_window.remove(0, keepFrom - m_windowStart);
    m_windowStart = keepFrom;
    const qsizetype size = qMin(PieceBytes, qMin(m_data.size(), m_bounds.maxBytes) - m_fedBytes);
    // The decoder keeps its state between calls, so a UTF-8 sequence cut by a piece's end is
    // completed with the next.
    const QString piece = m_decoder(QByteArrayView(m_data).sliced(m_fedBytes, size));
    m_fedBytes += size;
    m_window += piece;
    m_fedChars += piece.size();
    m_xml.addData(piece);
    return true;
}

QXmlStreamReader::TokenType BoundedXmlReader::readNext()
{
    if (atEnd())
        return m_outcome == Outcome::Done ? QXmlStreamReader::EndDocument : QXmlStreamReader::Invalid;
    if (m_cancelled && ++m_tokens % CancelEveryTokens == 0 && m_cancelled(progress())) {
        stop(Outcome::Cancelled);
        return QXmlStreamReader::Invalid;
    }
    const qint64 start = pendingStart();
    for (;;) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::Invalid) {
            // Running out of input is the one parser error that can be resumed after addData; the
            // very first call goes this way too, as nothing has been fed yet.
            if (m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
                stop(Outcome::Malformed);
                return token;
            }
            if (m_fedBytes < m_data.size()) {
                if (!feed())
                    return QXmlStreamReader::Invalid;
                continue;
            }
            // All of it was read: complete when the root element has ended.
            if (m_sawRoot && m_depth == 0) {
                stop(Outcome::Done);
                return QXmlStreamReader::EndDocument;
            }
            stop(m_sawRoot ? Outcome::Malformed : Outcome::NoRoot);
            return token;
        }
        m_lastTokenEnd = m_xml.characterOffset();
        switch (token) {
        case QXmlStreamReader::StartElement:
            m_sawRoot = true;
            // The tag is measured here as well because one that arrives whole within a piece is
            // not seen pending by feed. A value equal to its bound passes.
            if (++m_depth > m_bounds.maxDepth || ++m_elements > m_bounds.maxElements
                || m_xml.attributes().size() > m_bounds.maxAttributes || m_lastTokenEnd - start > m_bounds.maxTagChars) {
                stop(Outcome::OverBounds);
                return QXmlStreamReader::Invalid;
            }
            break;
        case QXmlStreamReader::EndElement:
            --m_depth;
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            stop(Outcome::Malformed);
            return QXmlStreamReader::Invalid;
        case QXmlStreamReader::EndDocument:
            stop(Outcome::Done);
            break;
        default:
            break;
        }
        return token;
    }
}

QString BoundedXmlReader::readElementText()
{
    QString text;
    // Starting at depth 3, a child's end returns to 3 and reading goes on; the element's own end
    // gives 2 and ends the loop. If the read stops early, the text so far is returned, so a caller
    // has to look at hasError.
    const int depth = m_depth;
    while (!atEnd()) {
        const QXmlStreamReader::TokenType token = readNext();
        if (token == QXmlStreamReader::Characters)
            text += m_xml.text();
        else if (token == QXmlStreamReader::EndElement && m_depth < depth)
            break;
    }
    return text;
}
