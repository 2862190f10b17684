#pragma once
// The date tokens the plan dialog inserts into a plan's content: "<Y>", "<M>", "<D>", "<W>".
#include <QString>

namespace PlanContentToken {
inline constexpr int ContentLimit = 100;
inline constexpr int TokenLength = 3;

// The token of a choice 0 to 3; empty for another value.
QString TokenOf(int choice);
// Inserts the token at `position` (a selection stays, it is not replaced) when the limit leaves
// room for it; false, nothing changed, otherwise. `caret` ends right after the token.
bool Insert(QString& content, int position, const QString& token, int limit, int* caret);
} // namespace PlanContentToken
