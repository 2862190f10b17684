#pragma once
// What the interface settings dialog edits of the colours: the chosen scheme (0 the user's
// own colours, 1 to 4 built in), the user's own colours and the colours shown, by region in
// the dialog's order. Every change of a shown colour is handed to the preview.
#include "shell/ThemeColors.h"

#include <QStringList>
#include <array>
#include <functional>

class UserInfoModel
{
public:
    static constexpr int RegionCount = 8;
    // The regions in the dialog's order, as theme colours: Navi, NaviBorder, Main, MainCap,
    // Scroll, Frame, BK, Btn (the order of the frame's preview).
    static constexpr std::array<ThemeColors::Index, RegionCount> RegionOrder = {
        ThemeColors::Navi, ThemeColors::NaviBorder, ThemeColors::Main,  ThemeColors::MainCap,
        ThemeColors::Scroll, ThemeColors::Frame,    ThemeColors::BK,    ThemeColors::Btn};
    using Colors = std::array<COLORREF, RegionCount>;
    // The scheme by its number (the frame's GetColorScheme); false when there is none.
    using SchemeSource = std::function<bool(int number, ColorScheme* out)>;
    // A region's colour is shown (region 0 to 7, colour).
    using Preview = std::function<void(int region, COLORREF colour)>;

    static Colors ToRegions(const ThemeColors& colors);
    static ThemeColors FromRegions(const Colors& colors);
    static QStringList RegionNames();

    // The built-in schemes are read from the source; an unknown scheme counts as 0.
    void Init(int scheme, const Colors& ownColors, SchemeSource source);
    void SetPreview(Preview preview) { m_preview = std::move(preview); }

    // The built-in schemes' names, then the name of scheme 0 last.
    QStringList SchemeNames() const;
    // The entry of the scheme list that shows the current scheme.
    int SchemeEntry() const;
    // Picks an entry: a built-in scheme shows its colours, the last entry the user's own; every
    // region is previewed.
    void SelectSchemeEntry(int entry);

    int Scheme() const { return m_scheme; }
    // Only the user's own colours can be changed.
    bool CanChangeColors() const { return m_scheme == 0; }
    COLORREF RegionColor(int region) const;
    // With scheme 0: the region's colour, shown and kept as the user's own; false otherwise.
    bool SetRegionColor(int region, COLORREF colour);

    const Colors& CurrentColors() const { return m_current; }
    const Colors& OwnColors() const { return m_own; }

private:
    void showAll();

    SchemeSource m_source;
    Preview m_preview;
    QList<ColorScheme> m_builtIn; // schemes 1, 2, ...
    QString m_ownName;
    int m_scheme = 0;
    Colors m_own{};
    Colors m_current{};
};
