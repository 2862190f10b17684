#include "CMainFrame.h"

CMainFrame::CMainFrame(QWidget* parent) : CMainFrameBase(parent) {}

bool CMainFrame::IsViewAllowed(int command) const
{
    return IsCommandAllowed(m_rights, m_userLevel, command);
}
