#pragma once
// What an item name may be: not empty, no blank and no bracket (the lists show "[type]").
#include <QString>

namespace ItemNameRule {
inline constexpr int MaxLength = 50;
bool IsValid(const QString& name);
} // namespace ItemNameRule
