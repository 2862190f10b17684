#pragma once
// Deposit types of a bank deposit: the position is what lists show, the code what is stored.
#include <QString>

int GetDepositTypeCount();
// The name at a position; a null text outside 0 to 10.
QString GetDepositTypeName(int position);
// The stored code at a position (fixed terms are their months); -1 outside the table.
int GetDepositCodeAt(int position);
// The position of a stored code; -1 when the code is not in the table.
int FindDepositCode(int code);
