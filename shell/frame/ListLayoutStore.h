#pragma once
// One user's stored layout of one list: column widths, sort and hidden columns, kept under
// "User%d\T%03d" with the list's table id taken modulo 1000.
#include <QList>

class ListLayoutStore
{
public:
    static constexpr int MinWidth = 20;
    static constexpr int MaxWidth = 500;
    static constexpr int HiddenBits = 32; // only the first 32 columns keep a hidden state

    ListLayoutStore(int user, int tableId);

    // The widths to show: a stored width above 0 (kept within 20 to 500) replaces the list's
    // own, a stored 0 or none keeps it.
    QList<int> LoadWidths(const QList<int>& listWidths) const;
    // Hidden columns are written as 0.
    // The savers return false when the settings file refused a value.
    bool SaveWidths(const QList<int>& widths, const QList<bool>& hidden) const;

    struct Sort
    {
        int column = 0;
        bool ascending = false;
    };
    // Missing values read as 0: column 0, descending.
    Sort LoadSort() const;
    // The stored sort; a value never stored keeps the list's own (a list opens in the order
    // it was made with until its user sorts it otherwise).
    Sort LoadSort(const Sort& listSort) const;
    bool SaveSort(const Sort& sort) const;

    // The hidden flags to show: the first 32 from the stored bits, the rest as they are.
    QList<bool> LoadHidden(const QList<bool>& listHidden) const;
    bool SaveHidden(const QList<bool>& hidden) const;

    // Forgets the stored layout: the list starts again with its own widths.
    void Remove() const;

private:
    int m_user;
    int m_tableId;
};
