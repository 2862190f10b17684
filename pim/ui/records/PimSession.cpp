/*
 * Gathers the current user and the sharing rules from the frame, and decides from them whether a
 * record may be changed.
 */
#include "PimSession.h"

#include "pim/RecordRights.h"

#include "shell/CMainFrame.h"

PimSession PimSession::FromFrame(const CMainFrameBase* frame)
{
    PimSession session;
    if (!frame)
        return session;
    session.currentUser = frame->CurrentUser();
    if (const auto* main = qobject_cast<const CMainFrame*>(frame)) {
        // Both functions keep a bare pointer to the frame, so the session must not be used after
        // the frame is gone.
        session.shareFilter = [main](int module) { return main->GetShareFilter(module); };
        session.shareFlag = [main](int personNo, int module) { return main->GetShareFlag(personNo, module); };
    }
    return session;
}

bool PimSession::CanModify(int owner, int module) const
{
    // Empty when the session had no frame or one that is not a CMainFrame.
    if (!shareFlag)
        return true; // no users to protect from each other
    return CanModifyRecord(owner, currentUser, shareFlag(owner, module));
}
