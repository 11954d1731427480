/*
 * Keeps the procedures by name and turns a call's raw arguments into the kinds their parameters
 * declare. A call is first resolved: the entry is found, the arguments are counted and converted
 * in order, and the first fault becomes a ServerMessage instead of an exception. The wrapper that
 * add() puts round a body then hands the signature to the ProcContext, whose readers use it to
 * find defaults and to catch a reader that doesn't fit its parameter. A signature made by any()
 * skips the checks, and its readers parse leniently. The one catalogue is built and sealed at its
 * first use.
 */
#include "database/engine/procedure.h"

#include "database/engine/rights.h"
#include "database/engine/wire.h"
#include "database/procedures/procedures.h"


#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace koru::engine {

namespace {

// resolve() reports Convert as message 8114 and Overflow as 8115, so the two must stay apart
// through every conversion.
enum class Refusal { None, Convert, Overflow };

// A NULL argument is no fault: it comes back as None with a null value.
struct Converted {
    Refusal fault = Refusal::None;
    QVariant value;  // null for NULL; qint64, double, or ISO text (empty for a blank date)
};

// Takes digits after at most one sign: "+12" passes, while "1.0", a lone "-" and empty text don't.
// convert() deals with blank text before asking.
bool readsAsWholeNumber(const QString& trimmed) {
    qsizetype i = trimmed.startsWith(u'+') || trimmed.startsWith(u'-') ? 1 : 0;
    if (i == trimmed.size()) return false;
    for (; i < trimmed.size(); ++i)
        if (trimmed[i] < u'0' || trimmed[i] > u'9') return false;
    return true;
}

// A number text as QString::toDouble reads it (the nearest double), taken straight from its
// ASCII digits where it is a plain number; every numeric argument of every call is read here.
double toDouble(const QString& t, bool* ok) {
    char buf[64];
    qsizetype k = 0;
    // std::from_chars accepts no leading plus sign, so one is stepped over.
    const qsizetype from = t.startsWith(u'+') ? 1 : 0;
    if (t.size() - from > 0 && t.size() - from < qsizetype(sizeof buf)) {
        for (qsizetype i = from; i < t.size(); ++i) {
            const char16_t c = t[i].unicode();
            if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'-' || c == u'+'))
                return t.toDouble(ok);
            buf[k++] = char(c);
        }
        double d = 0;
        const auto [end, ec] = std::from_chars(buf, buf + k, d);
        // The whole text must be consumed: "12-3" stops after 12 and is not taken here. A value
        // out of double's range also falls through, so that Qt decides what it yields.
        if (ec == std::errc() && end == buf + k) {
            *ok = true;
            return d;
        }
    }
    return t.toDouble(ok);
}

// Truncates before it tests the range, so for a smallint 32767.9 gives 32767 and 32768 overflows.
// NaN and infinity are turned away first, since casting them to qint64 would be undefined.
Converted toInteger(double d, Arg kind) {
    if (!std::isfinite(d)) return {Refusal::Overflow, {}};
    const double whole = std::trunc(d);  // a conversion to int drops the decimals
    const double lo = kind == Arg::SmallInt ? -32768.0 : -2147483648.0;
    const double hi = kind == Arg::SmallInt ? 32767.0 : 2147483647.0;
    if (whole < lo || whole > hi) return {Refusal::Overflow, {}};
    return {Refusal::None, QVariant(qint64(whole))};
}

// An argument converted to its parameter's kind the way the old server converted it.
Converted convert(const Value& v, Arg kind, DateOrder order) {
    if (v.isNull()) return {};
    const QString t = v.text.trimmed();
    switch (kind) {
        // Text keeps its outer blanks; the other kinds work on the trimmed form.
        case Arg::Text: return {Refusal::None, QVariant(v.text)};
        case Arg::Integer:
        case Arg::SmallInt: {
            // Only text must look like a whole number. A numeric value of 7.9 is cut to 7 by
            // toInteger(), but the text "7.9" is a conversion error.
            if (v.kind == Value::Kind::Text) {
                if (t.isEmpty()) return {Refusal::None, QVariant(qint64(0))};
                if (!readsAsWholeNumber(t)) return {Refusal::Convert, {}};
            }
            bool ok = false;
            const double d = toDouble(t, &ok);
            if (!ok && !std::isinf(d)) return {Refusal::Convert, {}};
            return toInteger(d, kind);
        }
        case Arg::Number: {
            if (v.kind == Value::Kind::Text) {
                if (t.isEmpty()) return {Refusal::None, QVariant(0.0)};
                if (!readsAsNumber(t)) return {Refusal::Convert, {}};
            }
            bool ok = false;
            const double d = toDouble(t, &ok);
            // Tested before ok for the same reason: an infinite result comes with ok false and
            // must still count as an overflow.
            if (!std::isfinite(d)) return {Refusal::Overflow, {}};
            if (!ok) return {Refusal::Convert, {}};
            return {Refusal::None, QVariant(d)};
        }
        case Arg::Date: {
            if (t.isEmpty()) return {Refusal::None, QVariant(QString(""))};
            const auto dt = parseDateText(t, order);
            if (!dt) return {Refusal::Convert, {}};
            return {Refusal::None, QVariant(isoText(*dt))};
        }
    }
    return {Refusal::Convert, {}};
}

QString typeName(Arg kind) {
    switch (kind) {
        case Arg::Integer: return QStringLiteral("int");
        case Arg::SmallInt: return QStringLiteral("smallint");
        case Arg::Number: return QStringLiteral("numeric");
        case Arg::Date: return QStringLiteral("datetime");
        case Arg::Text: break;
    }
    return QStringLiteral("varchar");
}

ServerMessage refusal(qint32 number, const QString& text, const QString& procedure) {
    ServerMessage m;
    m.number = number;
    m.severity = 16;
    m.text = text;
    m.procedure = procedure;
    return m;
}

Value numberValue(const QString& literal) { return Value{Value::Kind::Number, literal}; }

}  // namespace

Param::Param(const char* name, Arg kind) : name(QString::fromUtf8(name)), kind(kind) {}
// A literal nullptr picks this overload over the const char* one, so the parameter becomes
// optional without being given a text default.
Param::Param(const char* name, Arg kind, std::nullptr_t) : name(QString::fromUtf8(name)), kind(kind), required(false) {}
Param::Param(const char* name, Arg kind, const char* def)
    : name(QString::fromUtf8(name)), kind(kind), required(false), def{Value::Kind::Text, QString::fromUtf8(def)} {}
Param::Param(const char* name, Arg kind, int def)
    : name(QString::fromUtf8(name)), kind(kind), required(false), def(numberValue(QString::number(def))) {}
// Seventeen significant digits let a double survive the trip through text: 0.1 is kept as
// 0.10000000000000001 and reads back as the same double.
Param::Param(const char* name, Arg kind, double def)
    : name(QString::fromUtf8(name)), kind(kind), required(false), def(numberValue(QString::number(def, 'g', 17))) {}

// Returns a changed copy, as codeOf() and naming() do, so the calls can be chained on a temporary.
// A bound that is no number is a mistake in the declaration and throws.
Param Param::within(const char* lo, const char* hi) const {
    Param p = *this;
    p.rule.lo = Decimal::parse(QString::fromLatin1(lo));
    p.rule.hi = Decimal::parse(QString::fromLatin1(hi));
    if (!p.rule.lo || !p.rule.hi) throw std::logic_error("a parameter's range is no pair of numbers");
    return p;
}

Param Param::codeOf(const char* list) const {
    Param p = *this;
    p.rule.key = ArgKey::Code;
    p.rule.codeList = QString::fromUtf8(list);
    return p;
}

Param Param::naming(ArgKey key) const {
    Param p = *this;
    p.rule.key = key;
    return p;
}

// With checked_ false, resolve() stops before it counts or converts anything, and param() answers
// nullptr, which sends the readers down their lenient path.
Signature Signature::any() {
    Signature s;
    s.checked_ = false;
    return s;
}

ProcContext::~ProcContext() = default;

// The default stands in only for an argument left off the end. A NULL that the caller passed is
// returned as it is.
Value ProcContext::arg(int i) const {
    if (i < 0) return {};
    if (i < args().size()) return args()[i];
    if (signature_ && size_t(i) < signature_->params().size()) return signature_->params()[size_t(i)].def;
    return {};
}

// Guards the readers against mistakes in a procedure's body: an index past the signature, or a
// reader whose kinds don't include the parameter's, throws logic_error. In an unchecked call
// nothing is verified and the result is nullptr.
const Param* ProcContext::param(int i, std::initializer_list<Arg> kinds, const char* reader) const {
    if (!signature_ || !signature_->checked()) return nullptr;
    const auto& params = signature_->params();
    if (i < 0 || size_t(i) >= params.size())
        throw std::logic_error(QStringLiteral("%1() reads argument %2 of a procedure with %3 parameters")
                                   .arg(QLatin1String(reader))
                                   .arg(i + 1)
                                   .arg(params.size())
                                   .toStdString());
    const Param& p = params[size_t(i)];
    if (std::find(kinds.begin(), kinds.end(), p.kind) == kinds.end())
        throw std::logic_error(QStringLiteral("%1() reads %2, a parameter of type %3")
                                   .arg(QLatin1String(reader), p.name, typeName(p.kind))
                                   .toStdString());
    return &p;
}

QString ProcContext::text(int i, const QString& def) const {
    // Called for its check alone. A date parameter read here gives the caller's own spelling;
    // date() gives the ISO form.
    param(i, {Arg::Text, Arg::Date}, "text");
    const Value v = arg(i);
    return v.isNull() ? def : v.text;
}

std::optional<double> ProcContext::number(int i) const {
    const Param* p = param(i, {Arg::Number, Arg::Integer, Arg::SmallInt}, "number");
    const Value v = arg(i);
    if (v.isNull()) return std::nullopt;
    if (!p) {
        bool ok = false;
        const double d = v.text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(d)) return std::nullopt;
        return d;
    }
    // resolve() keeps values for the supplied arguments only, so a default still has to be
    // converted below.
    if (const QVariant* kept = converted(i)) return kept->toDouble();
    const Converted c = convert(v, p->kind, dateOrder());
    if (c.fault != Refusal::None) throw std::runtime_error("an argument was read without its check");
    return c.value.toDouble();
}

// Parses the argument's text directly instead of going through double, so decimal digits aren't
// rounded to binary on the way.
std::optional<Decimal> ProcContext::decimal(int i) const {
    const Param* p = param(i, {Arg::Number, Arg::Integer, Arg::SmallInt}, "decimal");
    const Value v = arg(i);
    if (v.isNull()) return std::nullopt;
    const QString t = v.text.trimmed();
    // Blank text counts as Decimal() even in an unchecked call, where number() answers nothing.
    if (t.isEmpty()) return Decimal();
    const auto d = Decimal::parse(t);
    if (!d && p) throw std::runtime_error("an argument was read without its check");
    if (!d) return std::nullopt;  // an unchecked call: no number reads as none
    return d;
}

// Nothing means there was no number to read; a number that Currency can't hold throws instead, so
// the two can't be confused.
std::optional<Currency> ProcContext::amount(int i) const {
    const auto d = decimal(i);
    if (!d) return std::nullopt;
    const auto c = d->toCurrency();
    if (!c) throw CurrencyOverflow();
    return c;
}

std::optional<qint64> ProcContext::integer(int i) const {
    const Param* p = param(i, {Arg::Integer, Arg::SmallInt}, "integer");
    const Value v = arg(i);
    if (v.isNull()) return std::nullopt;
    if (!p) {
        bool ok = false;
        const double d = std::trunc(v.text.trimmed().toDouble(&ok));
        // Only values a qint64 holds; anything else reads as no number.
        if (!ok || !(d >= -9.2e18 && d <= 9.2e18)) return std::nullopt;
        return qint64(d);
    }
    if (const QVariant* kept = converted(i)) return kept->toLongLong();
    const Converted c = convert(v, p->kind, dateOrder());
    if (c.fault != Refusal::None) throw std::runtime_error("an argument was read without its check");
    return c.value.toLongLong();
}

// In an unchecked call, text that is no date gives the same null string as NULL does.
QString ProcContext::date(int i) const {
    const Param* p = param(i, {Arg::Date}, "date");
    const Value v = arg(i);
    if (v.isNull()) return {};
    if (!p) {
        const auto dt = parseDateText(v.text, dateOrder());
        return dt ? isoText(*dt) : QString();
    }
    if (const QVariant* kept = converted(i)) return kept->toString();
    const Converted c = convert(v, p->kind, dateOrder());
    if (c.fault != Refusal::None) throw std::runtime_error("an argument was read without its check");
    return c.value.toString();
}

// A name registered again replaces the earlier entry. The key is lower-cased, while the entry
// keeps the given spelling for messages.
void Catalogue::add(const QString& name, ProcedureFn fn, Signature signature, Access access) {
    auto sig = std::make_shared<const Signature>(std::move(signature));
    ProcedureFn run = [fn = std::move(fn), sig](ProcContext& ctx) {
        // Must come before the body runs: without it param() checks nothing and arg() finds no
        // defaults.
        ctx.signature_ = sig;
        fn(ctx);
    };
    procs_.insert_or_assign(name.trimmed().toLower(),
                            Entry{name.trimmed(), std::move(run), std::move(sig), access, sealed_, rights::of(name)});
}

// Trims the name but doesn't lower-case it, so matching another spelling rests on how procs_
// compares keys. The result points into the catalogue, and access is left untouched when the name
// is unknown.
const ProcedureFn* Catalogue::find(const QString& name, Access* access) const {
    const auto it = procs_.find(QStringView(name).trimmed());
    if (it == procs_.cend()) return nullptr;
    if (access) *access = it->second.access;
    return &it->second.run;
}

const Signature* Catalogue::signature(const QString& name) const {
    const auto it = procs_.find(QStringView(name).trimmed());
    return it == procs_.cend() ? nullptr : it->second.signature.get();
}

QStringList Catalogue::names() const {
    QStringList out;
    out.reserve(qsizetype(procs_.size()));
    for (const auto& [name, entry] : procs_) out << name;
    out.sort();
    return out;
}

std::optional<ServerMessage> Catalogue::check(const QString& name, const QVector<Value>& args, DateOrder order) const {
    return resolve(name, args, order).refused;
}

// An unknown name returns Resolved as it was constructed. Once the entry is found its fields are
// filled in even if the call is then refused, so a caller has to look at refused before it runs
// anything.
Catalogue::Resolved Catalogue::resolve(const QString& name, const QVector<Value>& args, DateOrder order) const {
    Resolved out;
    const auto found = procs_.find(QStringView(name).trimmed());
    if (found == procs_.cend()) return out;
    const Entry& entry = found->second;
    out.run = &entry.run;
    out.signature = entry.signature.get();
    out.name = &entry.name;
    out.addedLater = entry.addedLater;
    out.access = entry.access;
    out.right = entry.right;
    if (!entry.signature->checked()) return out;
    const QString& proc = entry.name;
    const auto& params = entry.signature->params();
    if (size_t(args.size()) > params.size()) {
        out.refused = refusal(8144, QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(proc),
                              proc);
        return out;
    }
    // Arguments are positional, so only the parameters past the last supplied one can be missing.
    // With three parameters and one argument, the second and third are looked at, and the first
    // required one is named.
    for (size_t i = size_t(args.size()); i < params.size(); ++i)
        if (params[i].required) {
            out.refused = refusal(
                201,
                QStringLiteral("Procedure or function '%1' expects parameter '%2', which was not supplied.")
                    .arg(proc, params[i].name),
                proc);
            return out;
        }
    out.converted.reserve(args.size());
    for (int i = 0; i < args.size(); ++i) {
        const Arg kind = params[size_t(i)].kind;
        Converted c = convert(args[i], kind, order);
        switch (c.fault) {
            // A NULL is pushed as well, which keeps each converted value at its argument's index.
            case Refusal::None: out.converted.push_back(std::move(c.value)); break;
            case Refusal::Convert:
                out.refused = refusal(8114, conversionErrorText(typeName(kind)), proc);
                // A refused call keeps no half-filled list.
                out.converted.clear();
                return out;
            case Refusal::Overflow:
                out.refused = refusal(8115, overflowErrorText(typeName(kind)), proc);
                out.converted.clear();
                return out;
        }
    }
    return out;
}

QString conversionErrorText(const QString& type) {
    return QStringLiteral("Error converting data type varchar to %1.").arg(type);
}

QString overflowErrorText(const QString& type) {
    return QStringLiteral("Arithmetic overflow error converting expression to data type %1.").arg(type);
}

// Asked by every call: a function-local static costs one load once made, where call_once costs more.
Catalogue& catalogue() {
    // The language runs this initialiser once, even when threads race for it. Registration gets
    // the catalogue by reference and must not call catalogue() itself, because re-entering the
    // initialiser is undefined. Sealing comes last so that add() can tell later entries from
    // these.
    static Catalogue& cat = []() -> Catalogue& {
        static Catalogue made;
        koru::procedures::registerAllProcedures(made);
        made.seal();
        return made;
    }();
    return cat;
}

}  // namespace koru::engine
