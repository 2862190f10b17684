#pragma once
// The trial run of a search dialog before it closes.
class QWidget;
class SqlStatement;

// True when the statement gives a row; otherwise message 687 ("没有查找到满足条件的记录。")
// has been shown (a failed statement has said why itself).
bool SearchFindsRows(const SqlStatement& statement, QWidget* parent);
