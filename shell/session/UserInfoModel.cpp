/*
 * Keeps two sets of colours, the ones shown and the user's own, so that looking at a built-in
 * scheme does not lose the latter. Init fills both and must run before an entry is selected;
 * SelectSchemeEntry swaps the shown set, and SetRegionColor writes both. Preview calls come from
 * these last two, not from Init.
 */
#include "UserInfoModel.h"

UserInfoModel::Colors UserInfoModel::ToRegions(const ThemeColors& colors)
{
    Colors regions{};
    for (int r = 0; r < RegionCount; ++r)
        regions[size_t(r)] = colors.color[RegionOrder[size_t(r)]];
    return regions;
}

ThemeColors UserInfoModel::FromRegions(const Colors& colors)
{
    ThemeColors theme;
    for (int r = 0; r < RegionCount; ++r)
        theme.color[RegionOrder[size_t(r)]] = colors[size_t(r)];
    return theme;
}

QStringList UserInfoModel::RegionNames()
{
    return {QStringLiteral("（左边）导航窗口"),   QStringLiteral("（左边）导航窗口边框"),
            QStringLiteral("（右边）主窗口"),     QStringLiteral("（右边）主窗口标题"),
            QStringLiteral("（右边）主窗口滚动条"), QStringLiteral("（顶部）菜单、工具条"),
            QStringLiteral("对话框"),             QStringLiteral("对话框中的按钮")};
}

void UserInfoModel::Init(int scheme, const Colors& ownColors, SchemeSource source)
{
    m_source = std::move(source);
    m_builtIn.clear();
    ColorScheme found;
    // Numbers must run on from 1: the first one the source refuses ends the list, and later ones
    // are not asked for.
    for (int n = 1; m_source && m_source(n, &found); ++n)
        m_builtIn.append(found);
    m_ownName = m_source && m_source(0, &found) ? found.name : QString();
    m_own = ownColors;
    m_scheme = scheme >= 1 && scheme <= m_builtIn.size() ? scheme : 0;
    m_current = m_scheme == 0 ? m_own : ToRegions(m_builtIn.at(m_scheme - 1).colors);
}

QStringList UserInfoModel::SchemeNames() const
{
    QStringList names;
    for (const ColorScheme& s : m_builtIn)
        names.append(s.name);
    names.append(m_ownName);
    return names;
}

int UserInfoModel::SchemeEntry() const
{
    // The user's own colours are the last entry though their number is 0: with four built-in
    // schemes, scheme 0 is entry 4 and scheme 2 is entry 1.
    return m_scheme == 0 ? int(m_builtIn.size()) : m_scheme - 1;
}

void UserInfoModel::SelectSchemeEntry(int entry)
{
    if (entry < 0 || entry > m_builtIn.size())
        return;
    if (entry < m_builtIn.size()) {
        m_scheme = entry + 1;
        m_current = ToRegions(m_builtIn.at(entry).colors);
    } else {
        m_scheme = 0;
        m_current = m_own;
    }
    showAll();
}

COLORREF UserInfoModel::RegionColor(int region) const
{
    return region >= 0 && region < RegionCount ? m_current[size_t(region)] : 0;
}

bool UserInfoModel::SetRegionColor(int region, COLORREF colour)
{
    if (!CanChangeColors() || region < 0 || region >= RegionCount)
        return false;
    m_current[size_t(region)] = colour;
    // Kept here too, so the change is still there after a built-in scheme has been shown.
    m_own[size_t(region)] = colour;
    if (m_preview)
        m_preview(region, colour);
    return true;
}

void UserInfoModel::showAll()
{
    if (!m_preview)
        return;
    for (int r = 0; r < RegionCount; ++r)
        m_preview(r, m_current[size_t(r)]);
}
