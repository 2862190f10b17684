/*
 * Checks the whole sheet, then maps its columns to fields and saves its rows inside one
 * transaction. CheckImportSheet has to come first: it takes the spaces out of the captions that
 * the later steps look up, and makes sure a name column exists. CheckCells and MapImportColumns
 * pick fields and guess types in the same way, so a cell is checked as the type it is later
 * converted to. Mapping also changes the shared schema in memory, which a database rollback does
 * not undo, so Import puts the old field list back itself.
 */
#include "AddressImport.h"

#include "pim/AddressImportType.h"
#include "pim/AddressRecordStore.h"
#include "pim/AddressSchema.h"

#include "foundation/db/SqlTransaction.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/text/StringTable.h"
#include "foundation/text/TextFormat.h"
#include "foundation/text/WholeText.h"

#include <QSet>

#include <algorithm>

namespace {
const QString NameCaption = QStringLiteral("姓名");

// Row and column count from 0 here, the message counts as the sheet does: row 1, column 1 gives
// "第2行B列".
QString cellName(size_t row, int column, const QString& caption)
{
    return QStringLiteral("第%1行%2列（%3）").arg(row + 1).arg(ImportColumnLetters(column)).arg(caption);
}

// The caption the name field has now ("姓名" as shipped).
QString NameFieldCaption(const AddressSchema& schema)
{
    const int index = schema.FindFieldByColName(QString::fromLatin1(AddressColumns::Name));
    return index < 0 ? NameCaption : schema.Fields()[index].DisplayName;
}

// The result is false in every case, so a caller can refuse in one return or at the end of a ||
// chain; error may be null.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}
} // namespace

// If the name field is now called "称呼", a column "称呼" wins and a column "姓名" is the second choice.
// When some field of the schema is displayed as "姓名", that column belongs to it and the second
// choice is dropped.
int AddressImport::NameColumn(const std::vector<QString>& header) const
{
    const QString caption = NameFieldCaption(m_schema);
    const auto columnOf = [&header](const QString& text) {
        const auto at = std::find(header.begin(), header.end(), text);
        return at == header.end() ? -1 : int(at - header.begin());
    };
    const int column = columnOf(caption);
    if (column >= 0 || caption == NameCaption || m_schema.FindFieldByDisplayName(NameCaption) >= 0)
        return column;
    // A sheet keeps the shipped caption after the field was renamed.
    return columnOf(NameCaption);
}

int AddressImport::existingField(const std::vector<QString>& header, int column, int nameColumn) const
{
    // Tested before the caption, because the name column may still carry the shipped caption.
    // Looked up by that, a renamed name field would not be found and a second field would be made.
    if (column == nameColumn)
        return m_schema.FindFieldByColName(QString::fromLatin1(AddressColumns::Name));
    return header[column].isEmpty() ? -1 : m_schema.FindFieldByDisplayName(header[column]);
}

bool AddressImport::CheckImportSheet(ImportSheet& sheet, QString* error) const
{
    if (sheet.empty())
        return fail(error, LoadStringText(207));
    // Changed in the caller's sheet, so the mapping later compares the same captions as these
    // checks.
    for (QString& caption : sheet.front())
        caption = RemoveSpaces(caption);
    const int nameColumn = NameColumn(sheet.front());
    if (nameColumn < 0) {
        const QString caption = NameFieldCaption(m_schema);
        if (caption == NameCaption)
            return fail(error, LoadStringText(208));
        return fail(error, QStringLiteral("在文件中没有找到姓名这一列（通讯录中的“%1”或“%2”），请检查文件。")
                               .arg(caption, NameCaption));
    }
    QSet<QString> seen;
    for (int c = 0; c < int(sheet.front().size()); ++c) {
        const QString& caption = sheet.front()[c];
        if (caption.isEmpty()) {
            // A caption of spaces only names no field: its data would be lost.
            for (size_t r = 1; r < sheet.size(); ++r) {
                if (!sheet[r][c].isEmpty())
                    return fail(error, UncaptionedColumnMessage(c));
            }
            continue;
        }
        // Two columns with one caption would fill the same field, and in each row the later cell
        // would replace the earlier. Captions that differed only by spaces count as equal by now.
        if (seen.contains(caption))
            return fail(error, QStringLiteral("文件中有两列都叫“%1”，请只保留一列。").arg(caption));
        seen.insert(caption);
    }
    // A sheet with nothing but its header is refused here too, as the range is then empty.
    const bool anyName = std::any_of(sheet.begin() + 1, sheet.end(),
                                     [nameColumn](const std::vector<QString>& row) { return !row[nameColumn].isEmpty(); });
    if (!anyName) {
        return fail(error, QStringLiteral("文件的“%1”这一列中没有任何姓名，没有可以导入的人，请检查文件。")
                               .arg(sheet.front()[nameColumn]));
    }
    return true;
}

bool AddressImport::CheckCells(const ImportSheet& sheet, QString* error) const
{
    const std::vector<QString>& header = sheet.front();
    const int nameColumn = NameColumn(header);
    for (int c = 0; c < int(header.size()); ++c) {
        const int index = existingField(header, c, nameColumn);
        // Cells for a hidden field are not checked, since ImportRows does not write them.
        if (header[c].isEmpty() || (index >= 0 && !m_schema.Fields()[index].IsShown()))
            continue;
        // A new column is checked as the field it will become.
        const int type = index >= 0 ? m_schema.Fields()[index].ColType : AddressImportType::GuessColumnType(sheet, c);
        const int length = index >= 0 ? m_schema.Fields()[index].ColLen : 0;
        const bool text = type == AddressField::TextType || type == AddressField::MemoType;
        for (size_t r = 1; r < sheet.size(); ++r) {
            const QString& cell = sheet[r][c];
            if (cell.isEmpty())
                continue;
            // A text longer than its field would be refused by the store, or cut by the editor.
            if (text && length > 0 && CharacterCount(cell) > length) {
                return fail(error, QStringLiteral("%1有%2个字，这一栏最多只能有%3个字，无法导入。请改短后再导入。")
                                       .arg(cellName(r, c, header[c]))
                                       .arg(CharacterCount(cell))
                                       .arg(length));
            }
            // Stays empty for a cell that fits and for the types without a rule here, such as text
            // and memo.
            QString expected;
            if (type == AddressField::IntType && !AddressImportType::IsIntegerText(cell))
                expected = QStringLiteral("整数");
            else if (type == AddressField::DecimalType && !IsNumberText(cell))
                expected = QStringLiteral("数字");
            else if (type == AddressField::DateType && !AddressImportType::ParseDate(cell).isValid())
                expected = QStringLiteral("日期");
            if (!expected.isEmpty()) {
                return fail(error, QStringLiteral("%1的“%2”不是%3，无法导入。请改正后再导入。")
                                       .arg(cellName(r, c, header[c]), cell, expected));
            }
            // The year rule of every date field of the program.
            if (type == AddressField::DateType && AddressImportType::ParseDate(cell).year() < 1900) {
                return fail(error, QStringLiteral("%1的“%2”：日期的年份不能早于1900年，无法导入。请改正后再导入。")
                                       .arg(cellName(r, c, header[c]), cell));
            }
        }
    }
    return true;
}

bool AddressImport::MapImportColumns(const ImportSheet& sheet, AddressFieldList* mapping, QString* error)
{
    mapping->clear();
    const std::vector<QString>& header = sheet.front();
    int categoryColumn = -1;
    const int nameColumn = NameColumn(header);
    for (int c = 0; c < int(header.size()); ++c) {
        int index = existingField(header, c, nameColumn);
        if (index < 0 && !header[c].isEmpty()) {
            const int type = AddressImportType::GuessColumnType(sheet, c);
            if (!m_schema.AddUserColumn(header[c], type, error))
                return false;
            // Counts on AddUserColumn putting the new field at the end of the list.
            index = int(m_schema.Fields().size()) - 1;
        }
        // A column without a caption holds no data (the sheet was refused otherwise).
        AddressField field = index < 0 ? AddressField{} : m_schema.Fields()[index];
        if (field.IsCategory())
            categoryColumn = c;
        mapping->append(field);
    }

    if (categoryColumn >= 0) {
        // Remembers the names already handled, so a category shared by many rows is looked up or
        // made once.
        QSet<QString> done;
        for (size_t r = 1; r < sheet.size(); ++r) {
            const QString& name = sheet[r][categoryColumn];
            if (name.isEmpty() || done.contains(name))
                continue;
            if (AddressSchema::GetOrCreateCategoryId(name) < 0)
                return fail(error, QStringLiteral("类别“%1”没有保存。").arg(name));
            done.insert(name);
        }
    }

    // The new order is hidden fields, then the sheet's, then the other shown ones. With H hidden,
    // A, B, C shown and a sheet of C, A, the list becomes H, C, A, B.
    AddressFieldList ordered;
    for (const AddressField& f : m_schema.Fields()) {
        if (!f.IsShown())
            ordered.append(f);
    }
    QSet<QString> mapped;
    for (const AddressField& f : *mapping) {
        if (f.IsShown()) {
            ordered.append(f);
            mapped.insert(f.ColName);
        }
    }
    for (const AddressField& f : m_schema.Fields()) {
        if (f.IsShown() && !mapped.contains(f.ColName))
            ordered.append(f);
    }
    m_schema.SetFields(ordered);
    m_schema.RenumberFields();
    // The mapping's copies date from before the renumbering, so they are read again from the
    // schema. A column without a caption keeps its blank field, whose order of -1 makes ImportRows
    // pass over it.
    for (AddressField& f : *mapping) {
        const int index = m_schema.FindFieldByColName(f.ColName);
        if (!f.ColName.isEmpty() && index >= 0)
            f = m_schema.Fields()[index];
    }
    return m_schema.StoreFieldOrders() || fail(error, QStringLiteral("项目的顺序没有保存。"));
}

bool AddressImport::ImportRows(const ImportSheet& sheet, const AddressFieldList& mapping, QString* error)
{
    if (AddressSchema::GetOrCreateCategoryId(QString::fromUtf8(DefaultCategory)) < 0)
        return fail(error, QStringLiteral("类别“%1”没有保存。").arg(QString::fromUtf8(DefaultCategory)));
    m_imported = 0;
    for (size_t r = 1; r < sheet.size(); ++r) {
        AddressFieldList fields;
        AddressRecord record;
        bool named = false;
        bool categorized = false;
        for (int c = 0; c < int(mapping.size()); ++c) {
            const AddressField& f = mapping[c];
            const QString& cell = sheet[r][c];
            // An empty cell adds neither field nor value, so Save is given just the fields this
            // row fills.
            if (!f.IsShown() || cell.isEmpty())
                continue;
            named = named || f.ColName == QLatin1String(AddressColumns::Name);
            categorized = categorized || f.IsCategory();
            QVariant value = cell;
            // The conversions below have no error path; they rely on CheckCells having refused
            // cells that do not read as the field's type.
            if (f.ColType == AddressField::IntType)
                value = cell.toLongLong();
            else if (f.ColType == AddressField::DecimalType) {
                double number = 0;
                IsNumberText(cell, &number); // the reading that checked the cell
                value = number;
            }
            else if (f.ColType == AddressField::DateType)
                value = AddressImportType::ParseDate(cell);
            record.values.insert(f.ColName, value);
            fields.append(f);
        }
        // A row without a name is left out whatever else it holds, and is not counted.
        if (!named)
            continue;
        // Applies to a row whose category cell is empty as well as to a sheet without that column.
        if (!categorized) {
            fields.append(AddressSchema::CategoryField(0));
            record.values.insert(fields.back().ColName, QString::fromUtf8(DefaultCategory));
        }
        if (!AddressRecordStore::Save(fields, record, m_personNo))
            return fail(error, QStringLiteral("第%1行没有保存，整个导入已撤消。").arg(r + 1));
        ++m_imported;
        // Reports the place in the sheet, not the persons saved: with row 2 nameless, the calls
        // for three rows are 1 of 3 and 3 of 3.
        if (m_progress)
            m_progress(int(r), int(sheet.size()) - 1);
    }
    return true;
}

bool AddressImport::Import(ImportSheet& sheet, QString* error)
{
    if (!CheckImportSheet(sheet, error) || !CheckCells(sheet, error))
        return false;
    // A copy, taken before the mapping adds and reorders fields, to restore the list from.
    const AddressFieldList before = m_schema.Fields();
    SqlTransaction transaction;
    AddressFieldList mapping;
    // The chain stops at the first failure, and ImportRows needs the mapping filled by the step
    // before it.
    bool ok = transaction.IsActive() && MapImportColumns(sheet, &mapping, error) && ImportRows(sheet, mapping, error);
    // The sheet has a name by now, but still brings in nobody if the name field is hidden, because
    // ImportRows skips hidden fields.
    if (ok && m_imported == 0) {
        // Fields and categories made for nobody are not kept.
        ok = fail(error, QStringLiteral("文件中没有可以导入的人，通讯录没有改变。"));
    }
    ok = ok && transaction.Commit();
    if (!ok) {
        transaction.Rollback();
        m_schema.SetFields(before);
        m_imported = 0;
        // Covers failures that left no message, such as a transaction that did not start or a
        // commit that failed.
        if (error && error->isEmpty())
            *error = QStringLiteral("导入没有完成，通讯录没有改变。");
    }
    return ok;
}
