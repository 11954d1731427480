/*
 * Filters rows by a formula in two passes. The text is first split into terms, and each term
 * becomes a Comparison that holds a column index, an operator and a value already converted to the
 * column's kind. Only when the whole formula has been read are the rows tested, so a formula that
 * fails leaves the caller's rows as they were and only fills in the reason. FormulaText and
 * FormulaDate write literals in the form readValue takes back.
 */
#include "platform/reports/selection_formula.h"

#include <QRegularExpression>

#include <functional>
#include <optional>

namespace koru::reports {

namespace {

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

// One term after reading. readValue fills the one value member that fits the column's kind, and
// meets dereferences that member without asking, so the two must agree on which kind uses which.
struct Comparison {
    int column = -1;
    Op op = Op::Eq;
    QString text;                 // text fields, compared after trimming
    std::optional<Currency> amount;  // numbers and money
    std::optional<QDate> date;
};

// An unknown operator leaves *op as it was.
bool opOf(const QString& s, Op* op) {
    static const QHash<QString, Op> ops{{"=", Op::Eq},  {"<>", Op::Ne}, {"<", Op::Lt},
                                        {"<=", Op::Le}, {">", Op::Gt},  {">=", Op::Ge}};
    const auto it = ops.find(s);
    if (it == ops.end()) return false;
    *op = *it;
    return true;
}

// Texts compare by character code, case included: '10' is less than '9', and 'a' is not equal to
// 'A'.
template <class T>
bool holds(Op op, const T& a, const T& b) {
    switch (op) {
    case Op::Eq: return a == b;
    case Op::Ne: return a != b;
    case Op::Lt: return a < b;
    case Op::Le: return a <= b;
    case Op::Gt: return a > b;
    case Op::Ge: return a >= b;
    }
    return false;
}

// One comparison's value, of the column's kind.
bool readValue(const ReportColumn& c, const QString& raw, Comparison* cmp, QString* why) {
    static const QRegularExpression dateLiteral(QStringLiteral("^Date\\(\\s*(\\d{4})\\s*,\\s*(\\d{1,2})\\s*,\\s*(\\d{1,2})\\s*\\)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    // A quote inside a text is doubled: a lone one would end it with something after.
    const bool quoted = raw.size() >= 2 && raw.startsWith(u'\'') && raw.endsWith(u'\'') &&
                        !raw.mid(1, raw.size() - 2).remove(QStringLiteral("''")).contains(u'\'');
    // 'O''Neil' becomes O'Neil here. Anything not properly quoted keeps its raw form, which a text
    // column then refuses and the other kinds go on to read.
    const QString inner = quoted ? raw.mid(1, raw.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")) : raw;
    switch (c.kind) {
    case FieldKind::Text:
        if (!quoted) break;
        cmp->text = inner.trimmed();
        return true;
    case FieldKind::Number:
    case FieldKind::Money:
        if (quoted) break;
        cmp->amount = Currency::fromWire(raw);
        if (cmp->amount) return true;
        break;
    case FieldKind::Date: {
        const auto m = dateLiteral.match(raw);
        if (!m.hasMatch()) break;
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // The pattern admits Date(2026,2,30); the calendar check refuses it.
        if (!d.isValid()) break;
        cmp->date = d;
        return true;
    }
    }
    *why = QStringLiteral("%1 is no value for {%2}").arg(raw, c.field);
    return false;
}

// Expects cmp.column to be a valid index. A row too short for it reads as empty. An empty or NULL
// number, money or date fails every operator, <> included, while a text column compares such a
// value as plain text.
bool meets(const ReportDefinition& d, const Comparison& cmp, const QStringList& row) {
    const ReportColumn& c = d.columns[cmp.column];
    const QString v = row.value(cmp.column).trimmed();
    if (c.kind == FieldKind::Text) return holds(cmp.op, v, cmp.text);
    const bool null = v.isEmpty() || v.compare(u"NULL", Qt::CaseInsensitive) == 0;
    if (null) return false;
    if (c.kind == FieldKind::Date) {
        const auto value = WireDate(v);
        return value && holds(cmp.op, *value, *cmp.date);
    }
    const auto value = Currency::fromWire(v);
    return value && holds(cmp.op, *value, *cmp.amount);
}

// The formula split at each AND outside a quoted text.
QStringList terms(const QString& formula) {
    QStringList out;
    QString current;
    bool inText = false;
    for (qsizetype i = 0; i < formula.size(); ++i) {
        const QChar ch = formula[i];
        // A doubled quote flips the state twice, so the text goes on after it as before.
        if (ch == u'\'') inText = !inText;
        if (!inText && formula.mid(i, 3).compare(u"AND", Qt::CaseInsensitive) == 0 &&
            (i == 0 || formula[i - 1].isSpace()) && (i + 3 >= formula.size() || formula[i + 3].isSpace())) {
            out << current.trimmed();
            current.clear();
            // With the loop's own step this passes the three letters. The spaces around them fall
            // to the trimming, and a trailing AND leaves an empty last term, which the caller
            // refuses.
            i += 2;
            continue;
        }
        current += ch;
    }
    out << current.trimmed();
    return out;
}

}  // namespace

bool ApplySelectionFormula(const ReportDefinition& d, const QString& formula, QVector<QStringList>* rows, QString* why) {
    if (formula.trimmed().isEmpty()) return true;
    // The two-character operators stand first: with < ahead of <=, the term {n} <= 5 would be read
    // as < with the value "= 5".
    static const QRegularExpression term(QStringLiteral("^\\{([^{}]+)\\}\\s*(<>|<=|>=|=|<|>)\\s*(.+)$"));
    QVector<Comparison> comparisons;
    for (const QString& t : terms(formula)) {
        const auto m = term.match(t);
        if (!m.hasMatch()) {
            *why = QStringLiteral("\"%1\" is no comparison of a field").arg(t);
            return false;
        }
        Comparison cmp;
        cmp.column = d.columnOf(m.captured(1).trimmed());
        if (cmp.column < 0) {
            *why = QStringLiteral("the report has no field {%1}").arg(m.captured(1).trimmed());
            return false;
        }
        // The result can be ignored, as the pattern lets through just the operators opOf knows.
        opOf(m.captured(2), &cmp.op);
        if (!readValue(d.columns[cmp.column], m.captured(3).trimmed(), &cmp, why)) return false;
        comparisons << cmp;
    }
    // Kept rows stay in their order, and a row is dropped at its first failed comparison.
    QVector<QStringList> kept;
    for (const QStringList& row : *rows) {
        bool all = true;
        for (const Comparison& cmp : comparisons) all = all && meets(d, cmp, row);
        if (all) kept << row;
    }
    *rows = kept;
    return true;
}

QString FormulaText(const QString& text) {
    QString t = text;
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Month and day are padded, as in Date(2026,01,05). An invalid date gives Date(0,00,00), which
// readValue refuses for want of a four-digit year.
QString FormulaDate(const QDate& date) {
    return QStringLiteral("Date(%1,%2,%3)").arg(date.year()).arg(date.month(), 2, 10, QChar(u'0')).arg(date.day(), 2, 10, QChar(u'0'));
}

}  // namespace koru::reports
