#pragma once
// When the home page lays itself out, draws, and reads its figures. The page is shown in up
// to three quick stages: text first (0), then the figures (1), then the background picture and
// the section bands (0x11). Paint flags say what the body already holds: the layout is
// settled (0x1), the background is prepared (0x10), the content is drawn (0x100).
#include <QSize>

class HomePageStages
{
public:
    enum Flag : unsigned { LayoutSettled = 0x1, BackgroundReady = 0x10, ContentDrawn = 0x100, AllFlags = 0x111 };
    enum Stage : unsigned { TextStage = 0, FiguresStage = 1, FullStage = 0x11 };

    unsigned flags() const { return m_flags; }
    unsigned stage() const { return m_stage; }
    bool has(Flag flag) const { return (m_flags & flag) != 0; }
    // Nothing changed since the body was drawn: a paint only copies it.
    bool IsComplete() const { return (m_flags & AllFlags) == AllFlags; }
    bool LoadsFigures() const { return m_stage != TextStage; }
    bool DrawsBackground() const { return m_stage == FullStage; }
    // The stage slot still has a stage to run after this paint.
    bool WantsNextStage() const { return m_stage != FullStage; }

    // A paint that must draw: with the figures already read and the body's size unchanged the
    // fast text stage is skipped.
    void BeginPaint(QSize body, bool figuresReady);
    void SetFlag(Flag flag) { m_flags |= flag; }
    void ClearFlag(Flag flag) { m_flags &= ~unsigned(flag); }
    // The stage slot: 0 -> 1 -> 0x11; false when already at the last stage.
    bool Advance();

    // Draw again; with reload also read the figures again, from the first stage.
    void Refresh(bool reload);
    // The body's size changed: lay out again from the first stage.
    void Resized();
    // Scrolled: the layout and the background stay, the content is drawn at the new origin.
    void Scrolled() { m_flags = LayoutSettled | BackgroundReady; }
    // A new background picture must be prepared.
    void BackgroundChanged() { ClearFlag(BackgroundReady); }

private:
    unsigned m_flags = 0;
    unsigned m_stage = TextStage;
    QSize m_lastBody;
};
