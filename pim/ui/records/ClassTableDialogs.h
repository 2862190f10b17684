#pragma once
// The dialog flows of a category table: adding a category and renaming one through
// CNewClass, and showing the table in a list.
#include "pim/CClassTable.h"

#include <functional>

class COwnDialog;
class CListWnd;
class QWidget;

// The new category, or {-1, empty} when the user cancelled or it could not be stored.
ClassEntry AddClassWithDialog(const CClassTable& table, const QString& caption, const QString& prompt,
                              const QString& label, QWidget* parent = nullptr);
// The new name, empty when the user cancelled or it could not be stored. A category deleted
// meanwhile is said so, unless `gone` is given: then it is set, for the caller to say it.
QString RenameClassWithDialog(const CClassTable& table, const QString& caption, const QString& prompt,
                              const QString& label, const QString& currentName, QWidget* parent = nullptr,
                              bool* gone = nullptr);
// The store of a name dialog that renames the category at OK. True when it was renamed; a
// category deleted meanwhile sets `gone` and ends the dialog without OK; any other refusal
// (the data layer says why) keeps the dialog open with the name.
std::function<bool(const QString&)> RenameAtOk(const CClassTable& table, int classId, COwnDialog& dialog, bool* gone);
// One row per category: its name in column 0, its key as the row's key.
void FillClassList(const CClassTable& table, CListWnd* list);
// After a rename that changed nothing: a category gone meanwhile is said so and its row leaves
// the list. True when it was gone.
bool DropGoneCategoryRow(const CClassTable& table, CListWnd* list, int row, int classId);
