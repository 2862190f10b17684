#include "CWordExport.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/db/FileReplacement.h"
#include "foundation/paint/FontMapping.h"

#include <QTextCharFormat>
#include <QTextDocumentWriter>

namespace {
// A word processor's usual body text: the song face at 10.5 points.
constexpr qreal BodyPointSize = 10.5;
const QString Indent = QStringLiteral("    ");
} // namespace

CWordExport::CWordExport()
    : m_cursor(&m_document)
{
    QFont body(MapFontFace(ConstText::FontSong));
    body.setPointSizeF(BodyPointSize);
    m_document.setDefaultFont(body);
    // The document writer leaves the default font out of the file: every paragraph carries
    // the face and size as its own character format.
    QTextCharFormat text;
    text.setFontFamilies({body.family()});
    // Qt's document writer reads the face from the format's old single-family property.
    text.setProperty(QTextFormat::OldFontFamily, body.family());
    text.setFontPointSize(BodyPointSize);
    m_cursor.movePosition(QTextCursor::End);
    m_cursor.setBlockCharFormat(text);
    m_cursor.setCharFormat(text);
}

CWordExport::~CWordExport() = default;

void CWordExport::AddParagraph(const QString& text, int breakMode, bool indent)
{
    if (breakMode == BreakBefore)
        m_cursor.insertBlock();
    if (!text.isEmpty())
        m_cursor.insertText(indent ? Indent + text : text);
    if (breakMode == BreakAfter)
        m_cursor.insertBlock();
}

bool CWordExport::SaveAs(const QString& path, QString* error)
{
    FileReplacement file(path);
    if (!file.Begin(error))
        return false;
    QTextDocumentWriter writer(file.Device(), QByteArrayLiteral("odf"));
    if (!writer.write(&m_document)) {
        if (error)
            *error = QStringLiteral("文档写入失败，磁盘可能已满");
        return false;
    }
    return file.Commit(error);
}
