/*
 * Moves the page through its stages; each move clears the layout and drawn flags, so IsComplete()
 * fails and the page must be drawn again, while a prepared background is kept.
 */
#include "HomePageStages.h"

void HomePageStages::BeginPaint(QSize body, bool figuresReady)
{
    if (m_stage == TextStage && figuresReady && body == m_lastBody)
        m_stage = FiguresStage;
    m_lastBody = body;
}

bool HomePageStages::Advance()
{
    if (m_stage == TextStage)
        m_stage = FiguresStage;
    else if (m_stage == FiguresStage)
        m_stage = FullStage;
    else
        return false;
    Refresh(false);
    return true;
}

void HomePageStages::Refresh(bool reload)
{
    m_flags &= BackgroundReady;
    if (reload)
        m_stage = TextStage;
}

void HomePageStages::Resized()
{
    m_flags &= BackgroundReady;
    m_stage = TextStage;
}
