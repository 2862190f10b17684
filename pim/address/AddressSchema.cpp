/*
 * Keeps the field list in memory in step with the definition rows and with the real columns of the
 * table Address. Loading reads the rows, fits in the category, whose fixed properties are not
 * taken from its row, and numbers the shown fields. Adding and deleting follow one pattern: copy
 * the list, change it, write definitions, columns and places in one transaction, and put the copy
 * back if a step fails. Lookups give positions in the list, which hold only until the list
 * changes.
 */
#include "AddressSchema.h"

#include "pim/AddressFieldOrder.h"
#include "pim/AddressTableRebuild.h"
#include "pim/PersonCategories.h"

#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {
// Used twice by drawColumnName: so many tries with drawn numbers, then as many with successive
// ones. It equals the count of possible numbers, so the second round meets each of them once.
constexpr int MaxNameDraws = 1000;

AddressField readField(const CDBPack& rs)
{
    AddressField f;
    f.ColName = rs.GetString("ColName");
    f.DisplayName = rs.GetString("DisplayName");
    f.DisplayOrder = rs.GetShort("DisplayOrder");
    // The type is taken as a signed byte, so that 255 becomes -1 even on a platform where plain
    // char is unsigned.
    f.ColType = static_cast<signed char>(rs.GetChar("ColType"));
    f.ColLen = rs.GetShort("ColLen");
    f.AttachColName = rs.GetString("AttachColName");
    return f;
}

bool containsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}
} // namespace

AddressSchema::AddressSchema() : m_numbers([] { return int(QRandomGenerator::global()->bounded(1000)); }) {}

AddressField AddressSchema::CategoryField(int displayOrder)
{
    return {QString::fromLatin1(AddressColumns::Category), QStringLiteral("类别"), displayOrder,
            AddressField::TextType, 20, QString()};
}

bool AddressSchema::LoadColumnDefinitions()
{
    // The list is emptied before the query, so after a failed read it stays empty and no old
    // fields remain.
    m_fields.clear();
    CDBPack rs;
    if (!rs.Open(LoadSqlText(573)))
        return false;
    bool categoryStored = false;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        AddressField f = readField(rs);
        if (f.IsCategory()) {
            // Its row keeps only the place; the rest of the pseudo-field is fixed.
            f = CategoryField(f.DisplayOrder);
            categoryStored = true;
        }
        m_fields.append(f);
    }
    // The gap must be looked for before RenumberFields runs, because renumbering closes the gaps
    // that show where the category belongs.
    if (!categoryStored)
        PlaceCategoryByGap(m_fields);
    RenumberFields();
    return true;
}

void AddressSchema::PlaceCategoryByGap(AddressFieldList& fields)
{
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const int previous = fields[i - 1].DisplayOrder;
        // With the orders 0, 1, 3 the test fails for 1 and holds for 3, so the category goes in
        // before that field with order 2. This relies on the list being sorted by order.
        if (fields[i].DisplayOrder > previous + 1) {
            fields.insert(i, CategoryField(previous + 1));
            return;
        }
    }
    fields.append(CategoryField(-1));
}

void AddressSchema::RenumberFields()
{
    int order = 0;
    for (AddressField& f : m_fields) {
        // Hidden fields keep the order they have and use up no number, so the places of the shown
        // ones stay without gaps.
        if (f.IsShown())
            f.DisplayOrder = order++;
    }
}

int AddressSchema::CountShownFields() const
{
    return int(std::count_if(m_fields.cbegin(), m_fields.cend(), [](const AddressField& f) { return f.IsShown(); }));
}

int AddressSchema::FindFieldByDisplayName(const QString& caption) const
{
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].DisplayName == caption)
            return int(i);
    }
    return -1;
}

int AddressSchema::FindFieldByOrder(int order) const
{
    // Several hidden fields can share the order -1, so it identifies none of them and is not
    // searched for.
    if (order == -1)
        return -1;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].DisplayOrder == order)
            return int(i);
    }
    return -1;
}

int AddressSchema::FindFieldByColName(const QString& colName) const
{
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].ColName.compare(colName, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// The pointer leads into m_fields and must not be kept across a change of the list, such as
// adding, deleting or reloading.
const AddressField* AddressSchema::FlagFieldOf(const AddressField& dateField) const
{
    if (dateField.ColType != AddressField::DateType || dateField.AttachColName.isEmpty())
        return nullptr;
    const int i = FindFieldByColName(dateField.AttachColName);
    return i < 0 ? nullptr : &m_fields[i];
}

QString AddressSchema::GetColTypeName(int colType)
{
    // Short text and memo share one caption, and negative types get it too. Type 5, the flag, has
    // no caption because it falls to the default.
    if (colType < 2)
        return QStringLiteral("文本");
    switch (colType) {
    case 2: return QStringLiteral("整数");
    case 3: return QStringLiteral("小数");
    case 4: return QStringLiteral("日期");
    default: return QString();
    }
}

// The type is the index into the table of SQL types. Outside 0 to 5 the column is added without a
// type, which SQLite accepts. The name goes in unquoted, so it has to be a plain identifier like
// those drawColumnName makes.
QString AddressSchema::MakeAddColumnSql(const QString& colName, int colType)
{
    static const char* const types[] = {" VARCHAR(255)", " MEMO", " INT", " DOUBLE", " DATE", " BIT"};
    QString sql = QStringLiteral("ALTER TABLE Address ADD ") + colName;
    if (colType >= 0 && colType <= 5)
        sql += QLatin1String(types[colType]);
    return sql;
}

QString AddressSchema::drawColumnName(const QString& timeText, const QStringList& taken)
{
    // Two fields made in the same second differ by their number; a taken number is drawn
    // again, and after many draws the next free number is used.
    int number = m_numbers() % 1000;
    for (int draw = 0; draw < 2 * MaxNameDraws; ++draw) {
        // The number is padded to at least two digits: 7 gives "07", while 123 stays as it is.
        const QString name = QStringLiteral("Col%1%2").arg(timeText).arg(number, 2, 10, QLatin1Char('0'));
        if (!containsName(taken, name))
            return name;
        // After the last random draw each step adds one and wraps from 999 to 0, so the loop ends
        // even if the number source keeps giving the same value.
        number = draw < MaxNameDraws ? m_numbers() % 1000 : (number + 1) % 1000;
    }
    // Reached only when all thousand names for this second are taken; callers treat the empty name
    // as a failure.
    return QString();
}

bool AddressSchema::insertDefinition(const AddressField& f)
{
    return ExecuteSql(LoadSqlText(578), {SqlArg::Text(f.ColName), SqlArg::Text(f.DisplayName),
                                         SqlArg::Int(f.DisplayOrder), SqlArg::Int(f.ColType),
                                         SqlArg::Int(f.ColLen), SqlArg::Text(f.AttachColName)});
}

// Tries an update first and inserts the row only when no row was changed, so a category never
// stored before gets its row here. A hidden category is written as well, with its order -1. A list
// without the category counts as success.
bool AddressSchema::storeCategoryPlace()
{
    const int i = FindFieldByColName(QString::fromLatin1(AddressColumns::Category));
    if (i < 0)
        return true;
    const AddressField& category = m_fields[i];
    if (!UpdateDisplayOrder(category.ColName, category.DisplayOrder))
        return false;
    return ChangedRowCount() > 0 || insertDefinition(category);
}

bool AddressSchema::AddUserColumn(const QString& displayName, int colType, QString* error)
{
    const QString timeText = Clock::now().toString(QStringLiteral("yyMMddHHmmss"));
    // A new name must differ from the columns of the table, from the names in the definitions,
    // which may lack a column, and from the category's name. The comparison ignores case, as
    // SQLite does for column names.
    QStringList taken = AddressColumnNames();
    for (const AddressField& f : m_fields)
        taken.append(f.ColName);
    taken.append(QString::fromLatin1(AddressColumns::Category));

    // Shown fields are numbered from 0 without gaps, so their count is the next free place: with
    // five shown, 0 to 4, the new one gets 5.
    AddressField field{drawColumnName(timeText, taken), displayName, CountShownFields(), colType,
                       colType == AddressField::TextType ? 255 : 0, QString()};
    if (field.ColName.isEmpty()) {
        if (error)
            *error = QStringLiteral("无法为新项目取得一个未用的列名。");
        return false;
    }
    // The new name is reserved at once, since the flag is drawn with the same time text and could
    // otherwise get the same name.
    taken.append(field.ColName);
    AddressField flag;
    if (colType == AddressField::DateType) {
        flag = {drawColumnName(timeText, taken), QString(), -1, AddressField::FlagType, 0, QString()};
        if (flag.ColName.isEmpty()) {
            if (error)
                *error = QStringLiteral("无法为新项目取得一个未用的列名。");
            return false;
        }
        field.AttachColName = flag.ColName;
    }

    // Rolling back restores the database but not the list, so the old list is kept for that case.
    const AddressFieldList before = m_fields;
    // The hidden flag goes to the front, so that the new field itself can be the last entry.
    if (!flag.ColName.isEmpty())
        m_fields.prepend(flag);
    m_fields.append(field);

    SqlTransaction transaction;
    // SQLite undoes ALTER TABLE along with the rest of a transaction, so a failure further down
    // leaves neither a definition without a column nor a column without a definition.
    bool ok = transaction.IsActive() && insertDefinition(field)
        && ExecuteSql(QStringLiteral("%s"), {SqlArg::Raw(MakeAddColumnSql(field.ColName, colType))});
    if (ok && (colType == AddressField::TextType || colType == AddressField::MemoType))
        SetAllowZeroLength(QStringLiteral("Address"), field.ColName);
    if (ok && !flag.ColName.isEmpty()) {
        ok = insertDefinition(flag)
            && ExecuteSql(QStringLiteral("%s"), {SqlArg::Raw(MakeAddColumnSql(flag.ColName, AddressField::FlagType))});
    }
    // The list's places are written too, so that the new field stays last after a reload.
    ok = ok && storeOrders() && transaction.Commit();
    if (!ok) {
        transaction.Rollback();
        m_fields = before;
        if (error)
            *error = QStringLiteral("新项目没有保存。");
    }
    return ok;
}

bool AddressSchema::UpdateDisplayOrder(const QString& colName, int order)
{
    return ExecuteSql(LoadSqlText(579), {SqlArg::Int(order), SqlArg::Text(colName)});
}

bool AddressSchema::IsReserved(const AddressField& field)
{
    return field.ColName == QLatin1String(AddressColumns::Name) || field.IsCategory()
        || field.ColName == QLatin1String(AddressColumns::Birthday);
}

bool AddressSchema::DeleteField(int displayOrder, QString* error)
{
    const int index = FindFieldByOrder(displayOrder);
    // A place where no field is shown is refused with the same message as a reserved field.
    if (index < 0 || IsReserved(m_fields[index])) {
        if (error)
            *error = QStringLiteral("系统保留的项目，不能删除。");
        return false;
    }
    // This is a copy, not a reference, because RemoveField takes the entry out of the list while
    // its names and old place are still needed.
    const AddressField field = m_fields[index];
    QStringList columns{field.ColName};
    // The companion is asked for only if the table has it: DropColumns refuses the whole request
    // when one of the named columns is missing.
    const bool withCompanion = field.ColType == AddressField::DateType && !field.AttachColName.isEmpty()
        && AddressColumnNames().contains(field.AttachColName, Qt::CaseInsensitive);
    if (withCompanion)
        columns.append(field.AttachColName);

    const AddressFieldList before = m_fields;
    QList<int> noWidths;
    AddressFieldOrder::RemoveField(m_fields, noWidths, displayOrder);

    SqlTransaction transaction;
    // The columns go first, then the definitions. The order passed on is the field's old place
    // from the copy, as the list has already been changed by now.
    bool ok = transaction.IsActive() && AddressTableRebuild::DropColumns(columns, error)
        && ExecuteSql(LoadSqlText(587), {SqlArg::Int(field.DisplayOrder)})
        && ExecuteSql(LoadSqlText(581), {SqlArg::Text(field.ColName)});
    // The flag's definition row is deleted even when its column was already gone, so that no
    // orphan is left.
    if (ok && field.ColType == AddressField::DateType && !field.AttachColName.isEmpty())
        ok = ExecuteSql(LoadSqlText(581), {SqlArg::Text(field.AttachColName)});
    // The places as the list has them now, the category's included.
    ok = ok && storeOrders() && transaction.Commit();
    if (!ok) {
        transaction.Rollback();
        m_fields = before;
        // A more exact message from DropColumns is kept; the general one only fills an empty text.
        if (error && error->isEmpty())
            *error = QStringLiteral("通讯录的数据表没有改变。");
    }
    return ok;
}

bool AddressSchema::RenameField(const QString& colName, const QString& displayName)
{
    // A field deleted meanwhile changes no row: no success is told for it.
    if (!ExecuteSql(LoadSqlText(588), {SqlArg::Text(displayName), SqlArg::Text(colName)}) || ChangedRowCount() != 1)
        return false;
    // The caption in memory changes only after the database has accepted it. A field that is
    // stored but not in the list still counts as renamed.
    const int i = FindFieldByColName(colName);
    if (i >= 0)
        m_fields[i].DisplayName = displayName;
    return true;
}

QString AddressSchema::FindStoredCaption(const QString& displayName)
{
    CDBPack rs;
    rs.Open(LoadSqlText(586), {SqlArg::Text(displayName)});
    return rs.IsEOF() ? QString() : rs.GetString("ColName");
}

// Opens no transaction itself: AddUserColumn, DeleteField and StoreFieldOrders each call it inside
// their own, so that a failure half-way does not leave mixed places.
bool AddressSchema::storeOrders()
{
    for (const AddressField& f : m_fields) {
        // A field deleted meanwhile changes no row: the order is not stored.
        if (f.IsShown() && !f.IsCategory() && (!UpdateDisplayOrder(f.ColName, f.DisplayOrder) || ChangedRowCount() != 1))
            return false;
    }
    return storeCategoryPlace();
}

bool AddressSchema::StoreFieldOrders()
{
    SqlTransaction transaction;
    return transaction.IsActive() && storeOrders() && transaction.Commit();
}

int AddressSchema::GetOrCreateCategoryId(const QString& name)
{
    // Only a null name is refused here; an empty one that is not null is looked up and created
    // like any other.
    if (name.isNull())
        return -1;
    const int found = PersonCategories::Find(name);
    if (found >= 0)
        return found;
    // The outcome of the insert is not examined; the second search supplies the new key, or a
    // negative number if the category still cannot be found.
    ExecuteSql(LoadSqlText(348), {SqlArg::Text(name)});
    return PersonCategories::Find(name);
}

QStringList AddressSchema::AddressColumnNames()
{
    QStringList names;
    CDBPack rs;
    // SQLite answers with one row per column. The table is asked on each call, so columns added or
    // dropped a moment ago are taken into account.
    rs.Open(QStringLiteral("PRAGMA table_info(Address)"));
    for (; !rs.IsEOF(); rs.MoveNext())
        names.append(rs.GetString("name"));
    return names;
}
