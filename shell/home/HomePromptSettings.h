#pragma once
// What the home page shows a user: which prompts, and how many days ahead.
#include <array>

struct HomePromptSettings
{
    enum Index { Welcome, CreditCard, Chargeup, Event, Birthday, BirthdayAheadof, Festa, FestaAheadof, Count };
    std::array<int, Count> value{1, 1, 1, 1, 1, 10, 1, 10};

    bool operator==(const HomePromptSettings&) const = default;
};
