#pragma once
// One export from the user's side: the file name, the progress window, the workbook or
// document filled step by step, the file saved (an old file is only replaced by a complete
// new one), and the result opened in the desktop's application. A failure closes the
// progress window and is reported with the file and the reason.
#include <QString>
#include <functional>

class CExcelWrapper;
class CListWnd;
class CWordExport;
class QWidget;

class ExportRunner
{
public:
    using FillColumns = std::function<void(CExcelWrapper* sheet)>;
    using Progress = std::function<void(int step)>;

    explicit ExportRunner(QWidget* owner) : m_owner(owner) {}

    // The list under its title, with the caption row from fillColumns; true when written.
    bool ExportList(const CListWnd& list, const QString& title, const FillColumns& fillColumns);
    // The title, the subtitle, an empty paragraph and the text's paragraphs; true when written.
    bool ExportText(const QString& title, const QString& subtitle, const QString& text);

    // Fills the workbook: the merged title over row 0, the captions in row 1, the cells from
    // row 2, reporting the progress as it goes.
    static void WriteList(CExcelWrapper& sheet, const CListWnd& list, const QString& title,
                          const FillColumns& fillColumns, const Progress& progress);
    static void WriteText(CWordExport& document, const QString& title, const QString& subtitle, const QString& text,
                          const Progress& progress);

private:
    // Reports a failed save, or opens the written file.
    bool finish(bool saved, const QString& path, const QString& error);

    QWidget* m_owner;
};
