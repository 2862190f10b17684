/*
 * Maps the engine's result code to a text id and the window's flags, and loads that text from the
 * string table.
 */
#include "UpdateResultView.h"

#include "foundation/text/StringTable.h"
#include "updater/UpdateEngine.h"

namespace {
constexpr int kProductTitleId = 1;
constexpr int kCancelled = 45006;
constexpr int kUpToDate = 45012;
constexpr int kUpdated = 45015;

int failureText(int code)
{
    switch (code) {
    case UpdateEngine::IndexNotFetched:
        return 45007;
    case UpdateEngine::IndexInvalid:
        return 45009;
    case UpdateEngine::DownloadFailed:
        return 45008;
    case UpdateEngine::CheckFailed:
        return 45020;
    case UpdateEngine::MainProgramRunning:
        return 45010;
    case UpdateEngine::CopyFailed:
        return 45011;
    case UpdateEngine::FolderNotWritable:
        return 45024;
    default:
        // 0 means the code has no failure text; the StoppedAfter codes end here and read as
        // cancelled.
        return 0;
    }
}
} // namespace

UpdateResultView UpdateResultView::ForResult(int code, bool stopped)
{
    UpdateResultView view;
    // The codes below 100 are failures and stops, after which another run makes sense.
    view.startEnabled = code < UpdateEngine::UpToDate;
    if (code == UpdateEngine::Updated || code == UpdateEngine::UpdatedWithSelf) {
        view.textId = kUpdated;
        view.succeeded = true;
    } else if (code == UpdateEngine::UpToDate) {
        view.textId = kUpToDate;
        view.messageBox = true;
    } else if (!stopped && failureText(code) != 0) {
        view.textId = failureText(code);
        view.messageBox = true;
    } else {
        view.textId = kCancelled;
    }
    return view;
}

QString UpdateResultView::Text() const
{
    const QString text = LoadStringText(textId);
    // Only a text with a place for the title goes through arg, which warns when there is no
    // placeholder.
    return text.contains(QLatin1String("%1")) ? text.arg(LoadStringText(kProductTitleId)) : text;
}

bool StartsUpdateAtOnce(const QStringList& commandLine)
{
    return commandLine.join(QLatin1Char(' ')).toLower().contains(QLatin1String("start"));
}
