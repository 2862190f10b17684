#pragma once
// A text document for export: paragraphs typed one after another at the end of a new
// document, saved as OpenDocument text (.odt).
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

class CWordExport
{
public:
    // Where AddParagraph puts a paragraph break.
    enum BreakMode { NoBreak = 0, BreakBefore = 1, BreakAfter = 2 };

    // A new document: one empty paragraph, the insertion point in it.
    CWordExport();
    virtual ~CWordExport();
    CWordExport(const CWordExport&) = delete;
    CWordExport& operator=(const CWordExport&) = delete;

    // The break (any other mode: none) and the text, after four spaces when indented. An empty
    // text only gives the breaks.
    void AddParagraph(const QString& text, int breakMode, bool indent);
    // Writes the document as .odt; an existing file of that name is replaced only by a complete
    // new one. False with the reason in the user's words.
    bool SaveAs(const QString& path, QString* error);

    const QTextDocument& Document() const { return m_document; }

private:
    QTextDocument m_document;
    QTextCursor m_cursor;
};
