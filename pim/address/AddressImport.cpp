#include "AddressImport.h"

#include "pim/AddressImportType.h"
#include "pim/AddressRecordStore.h"
#include "pim/AddressSchema.h"

#include "foundation/db/SqlTransaction.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/text/StringTable.h"
#include "foundation/text/TextFormat.h"

#include <QSet>

namespace {
const QString NameCaption = QStringLiteral("姓名");

QString cellName(size_t row, int column, const QString& caption)
{
    return QStringLiteral("第%1行%2列（%3）").arg(row + 1).arg(ImportColumnLetters(column)).arg(caption);
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}
} // namespace

bool AddressImport::CheckImportSheet(ImportSheet& sheet, QString* error)
{
    if (sheet.empty())
        return fail(error, LoadStringText(207));
    bool hasName = false;
    for (QString& caption : sheet.front()) {
        caption = RemoveSpaces(caption);
        hasName = hasName || caption == NameCaption;
    }
    if (!hasName)
        return fail(error, LoadStringText(208));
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
        if (seen.contains(caption))
            return fail(error, QStringLiteral("文件中有两列都叫“%1”，请只保留一列。").arg(caption));
        seen.insert(caption);
    }
    return true;
}

bool AddressImport::CheckCells(const ImportSheet& sheet, QString* error) const
{
    const std::vector<QString>& header = sheet.front();
    for (int c = 0; c < int(header.size()); ++c) {
        const int index = m_schema.FindFieldByDisplayName(header[c]);
        if (header[c].isEmpty() || index < 0 || !m_schema.Fields()[index].IsShown())
            continue;
        const int type = m_schema.Fields()[index].ColType;
        for (size_t r = 1; r < sheet.size(); ++r) {
            const QString& cell = sheet[r][c];
            if (cell.isEmpty())
                continue;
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
        }
    }
    return true;
}

bool AddressImport::MapImportColumns(const ImportSheet& sheet, AddressFieldList* mapping, QString* error)
{
    mapping->clear();
    const std::vector<QString>& header = sheet.front();
    int categoryColumn = -1;
    for (int c = 0; c < int(header.size()); ++c) {
        int index = header[c].isEmpty() ? -1 : m_schema.FindFieldByDisplayName(header[c]);
        if (index < 0 && !header[c].isEmpty()) {
            const int type = AddressImportType::GuessColumnType(sheet, c);
            if (!m_schema.AddUserColumn(header[c], type, error))
                return false;
            index = int(m_schema.Fields().size()) - 1;
        }
        // A column without a caption holds no data (the sheet was refused otherwise).
        AddressField field = index < 0 ? AddressField{} : m_schema.Fields()[index];
        if (field.IsCategory())
            categoryColumn = c;
        mapping->append(field);
    }

    if (categoryColumn >= 0) {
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
            if (!f.IsShown() || cell.isEmpty())
                continue;
            named = named || f.ColName == QLatin1String(AddressColumns::Name);
            categorized = categorized || f.IsCategory();
            QVariant value = cell;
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
        if (!named)
            continue;
        if (!categorized) {
            fields.append(AddressSchema::CategoryField(0));
            record.values.insert(fields.back().ColName, QString::fromUtf8(DefaultCategory));
        }
        if (!AddressRecordStore::Save(fields, record, m_personNo))
            return fail(error, QStringLiteral("第%1行没有保存，整个导入已撤消。").arg(r + 1));
        ++m_imported;
    }
    return true;
}

bool AddressImport::Import(ImportSheet& sheet, QString* error)
{
    if (!CheckImportSheet(sheet, error) || !CheckCells(sheet, error))
        return false;
    const AddressFieldList before = m_schema.Fields();
    SqlTransaction transaction;
    AddressFieldList mapping;
    const bool ok = transaction.IsActive() && MapImportColumns(sheet, &mapping, error)
        && ImportRows(sheet, mapping, error) && transaction.Commit();
    if (!ok) {
        transaction.Rollback();
        m_schema.SetFields(before);
        m_imported = 0;
        if (error && error->isEmpty())
            *error = QStringLiteral("导入没有完成，通讯录没有改变。");
    }
    return ok;
}
