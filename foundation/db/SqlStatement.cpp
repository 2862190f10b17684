/*
 * Turns a template with placeholders into SQL text plus the list of values to bind to it. The
 * SqlArg factories only tag and store a value; checking and formatting wait for complete(), which
 * the constructor and both append() overloads go through. It walks the template once, takes the
 * arguments in order and writes each one out as text or as a "?" with a bound value. The first
 * error sticks and later appends then do nothing, so a caller can chain them and test isValid()
 * once at the end.
 */
#include "SqlStatement.h"

#include "foundation/text/TextFormat.h"

#include <QRegularExpression>
#include <cmath>

SqlArg SqlArg::Int(qint64 value)
{
    SqlArg a;
    a.m_kind = Kind::Int;
    a.m_int = value;
    return a;
}

SqlArg SqlArg::Flag(bool value)
{
    return Int(value ? 1 : 0);
}

SqlArg SqlArg::Amount(double value)
{
    SqlArg a;
    a.m_kind = Kind::Amount;
    a.m_real = value;
    return a;
}

SqlArg SqlArg::Date(const CDateTime& value)
{
    SqlArg a;
    a.m_kind = Kind::Date;
    a.m_date = value;
    return a;
}

SqlArg SqlArg::DateTime(const CDateTime& value)
{
    SqlArg a = Date(value);
    a.m_kind = Kind::DateTime;
    return a;
}

SqlArg SqlArg::Text(const QString& value)
{
    SqlArg a;
    a.m_kind = Kind::Text;
    a.m_text = value;
    return a;
}

SqlArg SqlArg::Like(const QString& text, LikeMatch match)
{
    SqlArg a;
    a.m_kind = Kind::Like;
    a.m_text = text;
    a.m_match = match;
    return a;
}

SqlArg SqlArg::Raw(const QString& fragment)
{
    SqlArg a;
    a.m_kind = Kind::Raw;
    a.m_text = fragment;
    return a;
}

SqlArg SqlArg::Identifier(const QString& name, const QStringList& allowed)
{
    SqlArg a;
    a.m_kind = Kind::Identifier;
    a.m_text = name;
    a.m_allowed = allowed;
    return a;
}

// Copies the part's text, values and error as they are now, so later appends to the part don't
// reach this argument. An error stays silent until a statement uses the argument.
SqlArg SqlArg::Fragment(const SqlStatement& part)
{
    SqlArg a;
    a.m_kind = Kind::Fragment;
    a.m_text = part.text();
    a.m_bindings = part.bindings();
    a.m_error = part.isValid() ? QString() : part.error();
    return a;
}

// A default SqlArg already has Kind::Null. It fits only "%s", so a number that may be NULL needs
// "%s" in the template for that case, not "%d".
SqlArg SqlArg::Null()
{
    return SqlArg();
}

namespace {
enum class Slot { Integer, Real, Any };

// "%s" refuses Int and Amount, so a number has to go through "%d" or "%f", where its format is
// fixed.
bool fits(Slot slot, SqlArg::Kind kind)
{
    switch (slot) {
    case Slot::Integer:
        return kind == SqlArg::Kind::Int;
    case Slot::Real:
        return kind == SqlArg::Kind::Amount;
    case Slot::Any:
        return kind != SqlArg::Kind::Int && kind != SqlArg::Kind::Amount;
    }
    return false;
}

// A program-built fragment may hold names, numbers, operators and quoted fixed texts, but
// nothing that starts another statement, a comment or a parameter of its own.
QString checkRawFragment(const QString& fragment)
{
    QChar quote;
    for (qsizetype i = 0; i < fragment.size(); ++i) {
        const QChar c = fragment.at(i);
        // Inside quotes every character is plain text, so ";" or "?" may stand there. A doubled
        // quote as in 'it''s' closes and reopens at once and needs no case of its own.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char(';') || c == QLatin1Char('?') || c == QChar(0))
            return QStringLiteral("语句片段含有不允许的字符");
        else if ((c == QLatin1Char('-') || c == QLatin1Char('/')) && i + 1 < fragment.size()
                 && fragment.at(i + 1) == (c == QLatin1Char('-') ? QLatin1Char('-') : QLatin1Char('*')))
            return QStringLiteral("语句片段含有注释");
    }
    // An open quote would swallow the template text that follows the fragment.
    if (!quote.isNull())
        return QStringLiteral("语句片段的引号不成对");
    return {};
}

// Rounds to the placeholder's decimals. With 2 decimals, -0.004 gives "-0.00" and loses its sign,
// while -0.006 gives "-0.01" and keeps it.
QString formatAmount(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // "-0.00" is still zero; write it the way a zero amount is written elsewhere.
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
        text.remove(0, 1);
    return text;
}
} // namespace

SqlStatement::SqlStatement(const QString& textTemplate, std::initializer_list<SqlArg> args)
{
    complete(textTemplate, args.begin(), static_cast<qsizetype>(args.size()));
}

SqlStatement& SqlStatement::append(const QString& textTemplate, std::initializer_list<SqlArg> args)
{
    complete(textTemplate, args.begin(), static_cast<qsizetype>(args.size()));
    return *this;
}

SqlStatement& SqlStatement::append(const QString& textTemplate, const QList<SqlArg>& args)
{
    complete(textTemplate, args.constData(), args.size());
    return *this;
}

QString SqlStatement::quoteLiteral(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The backslash is escaped too, because it is the escape character itself: "5%_\" becomes
// "5\%\_\\".
QString SqlStatement::escapeLike(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

void SqlStatement::fail(const QString& message)
{
    if (m_error.isEmpty())
        m_error = message;
}

// Text and values are collected in locals and added to the members only at the end, so an early
// return leaves the earlier appends as they were. The quote state starts afresh on each call, so a
// quoted literal must open and close within one template.
void SqlStatement::complete(const QString& textTemplate, const SqlArg* args, qsizetype count)
{
    if (!isValid())
        return;
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QString out;
    out.reserve(textTemplate.size() + 16 * count);
    QList<QVariant> bindings;
    qsizetype used = 0;
    QChar quote;
    const qsizetype n = textTemplate.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = textTemplate.at(i);
        if (c != QLatin1Char('%')) {
            // SQLite would count a literal "?" as a parameter, and the values after it would be
            // bound one place off. Within quotes it is only a character.
            if (quote.isNull() && c == QLatin1Char('?')) {
                fail(QStringLiteral("语句模板不能含有参数符号“?”"));
                return;
            }
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                if (quote.isNull())
                    quote = c;
                else if (quote == c)
                    quote = QChar();
            }
            out += c;
            continue;
        }
        // A placeholder: %%, %d, %ld, %i, %u, %s, %f, %.Nf.
        qsizetype j = i + 1;
        // Handled before the quote check below, so it also works inside a literal: LIKE 'a%%'
        // comes out as LIKE 'a%'.
        if (j < n && textTemplate.at(j) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            i = j;
            continue;
        }
        // "%f" gives 6 decimals, "%.2f" gives 2, and "%.f" is refused. At most two digits are
        // read, so in "%.123f" the 3 is taken for the conversion letter and fails.
        int decimals = 6;
        if (j < n && textTemplate.at(j) == QLatin1Char('.')) {
            ++j;
            decimals = 0;
            const qsizetype digits = j;
            while (j < n && textTemplate.at(j).isDigit() && j - digits < 2)
                decimals = decimals * 10 + textTemplate.at(j++).digitValue();
            if (j == digits) {
                fail(QStringLiteral("语句模板的占位符不完整"));
                return;
            }
        }
        // The "l" of "%ld" changes nothing, as an Int argument is 64 bits wide anyway.
        if (j < n && textTemplate.at(j) == QLatin1Char('l'))
            ++j;
        if (j >= n) {
            fail(QStringLiteral("语句模板的占位符不完整"));
            return;
        }
        const QChar conv = textTemplate.at(j);
        Slot slot;
        if (conv == QLatin1Char('d') || conv == QLatin1Char('i') || conv == QLatin1Char('u'))
            slot = Slot::Integer;
        else if (conv == QLatin1Char('f'))
            slot = Slot::Real;
        else if (conv == QLatin1Char('s'))
            slot = Slot::Any;
        else {
            fail(QStringLiteral("语句模板含有未知的占位符“%%%1”").arg(conv));
            return;
        }
        // A "?" written between quotes would be text and not a parameter, so its value would have
        // no place to be bound.
        if (!quote.isNull()) {
            fail(QStringLiteral("语句模板的占位符位于引号之内"));
            return;
        }
        if (used >= count) {
            fail(QStringLiteral("语句模板的占位符多于参数"));
            return;
        }
        // Counted up before the checks, so the error messages number the arguments from 1.
        const SqlArg& arg = args[used++];
        if (!fits(slot, arg.m_kind)) {
            fail(QStringLiteral("第%1个参数的类型与占位符不符").arg(used));
            return;
        }
        switch (arg.m_kind) {
        case SqlArg::Kind::Int:
            out += QString::number(arg.m_int);
            break;
        case SqlArg::Kind::Amount:
            // NaN and infinity would be formatted as words, not as an SQL number.
            if (!std::isfinite(arg.m_real)) {
                fail(QStringLiteral("第%1个参数不是有效的数值").arg(used));
                return;
            }
            out += formatAmount(arg.m_real, decimals);
            break;
        case SqlArg::Kind::Date:
        case SqlArg::Kind::DateTime:
            if (!arg.m_date.IsValid())
                out += QLatin1String("NULL");
            else
                out += QLatin1Char('\'')
                       + (arg.m_kind == SqlArg::Kind::Date ? arg.m_date.ToIsoDate() : arg.m_date.ToIsoDateTime())
                       + QLatin1Char('\'');
            break;
        case SqlArg::Kind::Text:
            out += QLatin1Char('?');
            bindings.append(arg.m_text);
            break;
        // The wildcards are added after escaping, so only they stay active: Contains with "5%"
        // binds "%5\%%". The ESCAPE clause is written here, so the template says just "LIKE %s".
        case SqlArg::Kind::Like: {
            const QString escaped = escapeLike(arg.m_text);
            const QString any = QStringLiteral("%");
            QString pattern;
            switch (arg.m_match) {
            case LikeMatch::Contains:
                pattern = any + escaped + any;
                break;
            case LikeMatch::StartsWith:
                pattern = escaped + any;
                break;
            case LikeMatch::EndsWith:
                pattern = any + escaped;
                break;
            case LikeMatch::Exact:
                pattern = escaped;
                break;
            }
            out += QLatin1String("? ESCAPE '\\'");
            bindings.append(pattern);
            break;
        }
        case SqlArg::Kind::Raw: {
            const QString problem = checkRawFragment(arg.m_text);
            if (!problem.isEmpty()) {
                fail(problem);
                return;
            }
            out += arg.m_text;
            break;
        }
        case SqlArg::Kind::Identifier:
            // A name can't be bound as a parameter and goes in as text, so it must both be in the
            // caller's list, in the same case, and consist of plain letters, digits and
            // underscores.
            if (!arg.m_allowed.contains(arg.m_text) || !plainName.match(arg.m_text).hasMatch()) {
                fail(QStringLiteral("名称“%1”不在允许的名称之内").arg(LeftCharacters(arg.m_text, 40)));
                return;
            }
            out += arg.m_text;
            break;
        // The part's text already holds its own "?" marks and is not scanned again. Adding its
        // values at this point of the walk keeps them in step with those marks.
        case SqlArg::Kind::Fragment:
            if (!arg.m_error.isEmpty()) {
                fail(arg.m_error);
                return;
            }
            out += arg.m_text;
            bindings += arg.m_bindings;
            break;
        case SqlArg::Kind::Null:
            out += QLatin1String("NULL");
            break;
        }
        // Now on the conversion letter; the loop's own step moves past it.
        i = j;
    }
    if (!quote.isNull()) {
        fail(QStringLiteral("语句模板的引号不成对"));
        return;
    }
    // A leftover argument means that the call and the template don't belong together, so it is an
    // error and not ignored.
    if (used != count) {
        fail(QStringLiteral("语句模板的占位符少于参数"));
        return;
    }
    m_text += out;
    m_bindings += bindings;
}
