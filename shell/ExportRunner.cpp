/*
 * Exports a list to a workbook or a text to a document. Both exports run the same way: ask for the
 * path, show a modeless progress window, write, save, then let finish report a failure or open the
 * file. WriteList and WriteText fill a given sheet or document and take the progress as a
 * callback, which may be empty, so they need no window themselves.
 */
#include "ExportRunner.h"

#include "CExcelWrapper.h"
#include "CExportProgress.h"
#include "CWordExport.h"
#include "ExportCadence.h"
#include "controls/CListWnd.h"
#include "controls/OwnMessageBox.h"
#include "controls/SystemDialogs.h"
#include "foundation/ConstTexts.h"
#include "foundation/StringTable.h"
#include "shell/DesktopLauncher.h"

#include <QDir>
#include <QUrl>

namespace {
constexpr int TitleRowHeight = 30;
constexpr int ExportFailedText = 27002;
constexpr int NothingOpensText = 27003;
} // namespace

void ExportRunner::WriteList(CExcelWrapper& sheet, const CListWnd& list, const QString& title,
                             const FillColumns& fillColumns, const Progress& progress)
{
    const int rows = list.GetItemCount();
    const QList<ListColumn>& columns = list.model().columns();
    const int columnCount = int(columns.size());
    // With 5 columns the title is merged over columns 0 to 4 of row 0.
    sheet.SetMergedTitle(0, 0, 0, columnCount - 1, title, TitleRowHeight);
    if (fillColumns)
        fillColumns(&sheet);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            const ListColumn& column = columns.at(c);
            // The records start at sheet row 2, below the title in row 0, and this loop leaves row
            // 1 alone: list row 3 goes to sheet row 5.
            sheet.SetCellText(r + 2, c, list.GetItemText(r, c), column.align + 2, 0,
                              column.type == ListColumn::Numeric ? CExcelWrapper::CellKind::Numeric
                                                                 : CExcelWrapper::CellKind::Text);
        }
        const int position = ExportCadence::ListRowPosition(r, rows);
        // A negative position means that this row reports no progress.
        if (position >= 0 && progress)
            progress(position);
    }
}

void ExportRunner::WriteText(CWordExport& document, const QString& title, const QString& subtitle,
                             const QString& text, const Progress& progress)
{
    auto indented = [](const QString& s) { return !s.isEmpty(); };
    // The title starts the document and so takes no break; the paragraphs after it each have one
    // before them.
    document.AddParagraph(title, CWordExport::NoBreak, indented(title));
    document.AddParagraph(subtitle, CWordExport::BreakBefore, indented(subtitle));
    document.AddParagraph(QString(), CWordExport::BreakBefore, false);
    const QStringList paragraphs = ExportCadence::TextParagraphs(text);
    // Three paragraphs report the steps 0, 1, 2 and 3 of 3: one here and one after each paragraph.
    if (progress)
        progress(ExportCadence::TextStepPosition(0, int(paragraphs.size())));
    for (int k = 0; k < paragraphs.size(); ++k) {
        const QString& paragraph = paragraphs.at(k);
        document.AddParagraph(paragraph, CWordExport::BreakBefore, indented(paragraph));
        if (progress)
            progress(ExportCadence::TextStepPosition(k + 1, int(paragraphs.size())));
    }
}

bool ExportRunner::ExportList(const CListWnd& list, const QString& title, const FillColumns& fillColumns)
{
    const QString path = ChooseFileToSave(m_owner, ConstText::ExportFileTitle, ConstText::ExportExcelFilter);
    if (path.isEmpty())
        return false;
    QString error;
    bool saved = false;
    {
        // The block ends before finish is called, so the progress window and the sheet are gone
        // when a message box opens or the file is launched.
        CExportProgress progress(m_owner);
        progress.SetInfo(CExportProgress::Excel, QDir::toNativeSeparators(path));
        progress.ShowModeless();
        progress.SetProgress(CExportProgress::Initialising);
        CExcelWrapper sheet;
        WriteList(sheet, list, title, fillColumns, [&progress](int step) { progress.SetProgress(step); });
        progress.SetProgress(100);
        progress.SetProgress(CExportProgress::Saving);
        saved = sheet.SaveAs(path, &error);
    }
    return finish(saved, path, error);
}

bool ExportRunner::ExportText(const QString& title, const QString& subtitle, const QString& text)
{
    const QString path = ChooseFileToSave(m_owner, ConstText::ExportFileTitle, ConstText::ExportWordFilter);
    if (path.isEmpty())
        return false;
    QString error;
    bool saved = false;
    {
        CExportProgress progress(m_owner);
        progress.SetInfo(CExportProgress::Word, QDir::toNativeSeparators(path));
        progress.ShowModeless();
        progress.SetProgress(CExportProgress::Initialising);
        CWordExport document;
        WriteText(document, title, subtitle, text, [&progress](int step) { progress.SetProgress(step); });
        progress.SetProgress(100);
        progress.SetProgress(CExportProgress::Saving);
        saved = document.SaveAs(path, &error);
    }
    return finish(saved, path, error);
}

bool ExportRunner::finish(bool saved, const QString& path, const QString& error)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!saved) {
        // Both values go in through one arg call, so a path that contains "%2" is not itself
        // filled with the error text.
        OwnMessageBox(LoadStringText(ExportFailedText).arg(shownPath, error), LoadStringText(552),
                      MB_OK | MB_ICONERROR, m_owner);
        return false;
    }
    // The file is saved at this point, so when nothing can open it the user gets a message and the
    // export still counts as done.
    if (!DesktopLauncher::OpenUrl(QUrl::fromLocalFile(path)))
        OwnMessageBox(LoadStringText(NothingOpensText).arg(shownPath), QString(), MB_OK | MB_ICONINFORMATION, m_owner);
    return true;
}
