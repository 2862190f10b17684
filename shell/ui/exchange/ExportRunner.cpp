/*
 * Exports a list to a spreadsheet or a text to a document, both by way of RunExport, which asks
 * for the file, shows the progress, fills the document and saves it. The two exports differ in the
 * document class, the dialog filter and the fill step, WriteList or WriteText. The fill steps
 * write no file and report only through the callback they are given. At the end, finish reports a
 * failed save or opens the saved file.
 */
#include "ExportRunner.h"

#include "CExcelWrapper.h"
#include "CExportProgress.h"
#include "CWordExport.h"
#include "ExportCadence.h"
#include "controls/lists/CListWnd.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/dialogs/SystemDialogs.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/text/StringTable.h"
#include "shell/DesktopLauncher.h"

#include <QDir>
#include <QUrl>
#include <optional>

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
    // Five columns give a title over columns 0 to 4. Without columns the last one is -1, and
    // SetMergedTitle skips the call.
    sheet.SetMergedTitle(0, 0, 0, columnCount - 1, title, TitleRowHeight);
    // Called before the rows are written: they pass a width of 0, so widths set here are kept.
    if (fillColumns)
        fillColumns(&sheet);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            const ListColumn& column = columns.at(c);
            // Row 0 holds the title and row 1 is not written here, so list row 0 lands in sheet
            // row 2. Adding 2 turns the alignments 0, 1 and 2 into the wrapper's 2, 3 and 4.
            sheet.SetCellText(r + 2, c, list.GetItemText(r, c), column.align + 2, 0, column.kind);
        }
        const int position = ExportCadence::ListRowPosition(r, rows);
        // A negative position is not passed on; SetProgress would take -1 and -2 for its named
        // steps.
        if (position >= 0 && progress)
            progress(position);
    }
}

void ExportRunner::WriteText(CWordExport& document, const QString& title, const QString& subtitle,
                             const QString& text, const Progress& progress)
{
    auto indented = [](const QString& s) { return !s.isEmpty(); };
    // The new document already has an empty paragraph, so the title goes into it without a break.
    // Each later paragraph brings its own break before it, and the empty one below separates the
    // headings from the text.
    document.AddParagraph(title, CWordExport::NoBreak, indented(title));
    document.AddParagraph(subtitle, CWordExport::BreakBefore, indented(subtitle));
    document.AddParagraph(QString(), CWordExport::BreakBefore, false);
    const QStringList paragraphs = ExportCadence::TextParagraphs(text);
    // Reported once before the loop and again after each paragraph: three paragraphs give four
    // reports, for 0, 1, 2 and 3 of 3.
    if (progress)
        progress(ExportCadence::TextStepPosition(0, int(paragraphs.size())));
    for (int k = 0; k < paragraphs.size(); ++k) {
        const QString& paragraph = paragraphs.at(k);
        document.AddParagraph(paragraph, CWordExport::BreakBefore, indented(paragraph));
        if (progress)
            progress(ExportCadence::TextStepPosition(k + 1, int(paragraphs.size())));
    }
}

namespace {
// The steps every export shares: the file name, the progress window while the document is
// filled, and the saving. Nothing when the user cancelled.
struct Outcome
{
    QString path;
    // False means that saving failed, with the reason in error; a cancel gives no Outcome at all.
    bool saved = false;
    QString error;
};

// Document needs a default constructor and SaveAs(path, error). Fill receives the document and a
// callback that refers to the local progress window, so it must not keep the callback.
template <class Document, class Fill>
std::optional<Outcome> RunExport(QWidget* owner, CExportProgress::Type type, const QString& filter, Fill fill)
{
    Outcome outcome;
    outcome.path = ChooseFileToSave(owner, ConstText::ExportFileTitle, filter);
    if (outcome.path.isEmpty())
        return std::nullopt;
    // Created only after a path was chosen, so a cancel shows no window. It is destroyed on
    // return, before finish shows its message.
    CExportProgress progress(owner);
    progress.SetInfo(type, QDir::toNativeSeparators(outcome.path));
    progress.ShowModeless();
    progress.SetProgress(CExportProgress::Initialising);
    Document document;
    fill(document, [&progress](int step) { progress.SetProgress(step); });
    // An empty list reports no row at all, so the bar is brought to the end here, before the
    // saving state leaves it in place.
    progress.SetProgress(100);
    progress.SetProgress(CExportProgress::Saving);
    outcome.saved = document.SaveAs(outcome.path, &outcome.error);
    return outcome;
}
} // namespace

bool ExportRunner::ExportList(const CListWnd& list, const QString& title, const FillColumns& fillColumns)
{
    const std::optional<Outcome> outcome = RunExport<CExcelWrapper>(
        m_owner, CExportProgress::Excel, ConstText::ExportExcelFilter,
        [&](CExcelWrapper& sheet, const Progress& progress) { WriteList(sheet, list, title, fillColumns, progress); });
    // Without an outcome the user cancelled: the result is false and finish shows nothing.
    return outcome && finish(outcome->saved, outcome->path, outcome->error);
}

bool ExportRunner::ExportText(const QString& title, const QString& subtitle, const QString& text)
{
    const std::optional<Outcome> outcome = RunExport<CWordExport>(
        m_owner, CExportProgress::Word, ConstText::ExportWordFilter,
        [&](CWordExport& document, const Progress& progress) { WriteText(document, title, subtitle, text, progress); });
    return outcome && finish(outcome->saved, outcome->path, outcome->error);
}

bool ExportRunner::finish(bool saved, const QString& path, const QString& error)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!saved) {
        OwnMessageBox(LoadStringText(ExportFailedText).arg(shownPath, error), LoadStringText(552),
                      MB_OK | MB_ICONERROR, m_owner);
        return false;
    }
    // When nothing opens the file, the user is told, but the export still counts as done: true
    // stands for a saved file.
    if (!DesktopLauncher::OpenUrl(QUrl::fromLocalFile(path)))
        OwnMessageBox(LoadStringText(NothingOpensText).arg(shownPath), QString(), MB_OK | MB_ICONINFORMATION, m_owner);
    return true;
}
