#include "database/engine/arg_checks.h"

#include "database/engine/case_blind.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>

namespace koru::engine {

namespace {

// The number a column holds, from the narrowest to the widest.
enum class Numeric { None, SmallInt, Int, Decimal, Money, Float };

// What the columns of one name hold across the schema's tables: a text as long as the longest of
// them, a number as wide as the widest.
struct ColumnShape {
    bool text = false;
    int length = 0;  // the longest text; 0: no limit
    Numeric number = Numeric::None;
    int precision = 0, scale = 0;  // Numeric::Decimal
};

// Digits before the point a number shape holds, to find the widest.
int wholeDigits(Numeric n, int precision, int scale) {
    switch (n) {
        case Numeric::None: return -1;
        case Numeric::SmallInt: return 5;
        case Numeric::Int: return 10;
        case Numeric::Decimal: return precision - scale;
        case Numeric::Money: return 15;
        case Numeric::Float: return 1000;
    }
    return -1;
}

void widen(ColumnShape& shape, const QString& type, int size, int scale) {
    if (type == u"varchar" || type == u"char" || type == u"nvarchar" || type == u"nchar" || type == u"text") {
        const int length = type == u"text" ? 0 : size;
        if (!shape.text) shape.length = length;
        else if (shape.length != 0) shape.length = length == 0 ? 0 : std::max(shape.length, length);
        shape.text = true;
        return;
    }
    Numeric n = Numeric::None;
    if (type == u"smallint" || type == u"tinyint") n = Numeric::SmallInt;
    else if (type == u"int" || type == u"integer") n = Numeric::Int;
    else if (type == u"bigint" || type == u"float" || type == u"real") n = Numeric::Float;
    else if (type == u"money") n = Numeric::Money;
    else if (type == u"numeric" || type == u"decimal") n = Numeric::Decimal;
    if (n == Numeric::None) return;
    // A numeric of as many whole digits as an int is the wider: it takes 9999999999.
    if (wholeDigits(n, size, scale) >= wholeDigits(shape.number, shape.precision, shape.scale)) {
        shape.number = n;
        shape.precision = size;
        shape.scale = scale;
    }
}

using Shapes = std::unordered_map<QString, ColumnShape, CaseBlindHash, CaseBlindEqual>;

// Every column of the schema by name, read once from the CREATE TABLE files the program carries.
const Shapes& columnShapes() {
    static const Shapes& made = []() -> const Shapes& {
        static Shapes shapes;
        static const QRegularExpression column(
            QStringLiteral("^\\s*([a-z_][a-z0-9_]*)\\s+([a-z]+)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\))?"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression notAColumn(
            QStringLiteral("^\\s*(primary|unique|check|foreign|constraint|create|key)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        const QDir dir(QStringLiteral(":/database/schema"));
        for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) continue;
            bool inTable = false;
            for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
                if (line.trimmed().startsWith(QLatin1String("--"))) continue;
                if (line.contains(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive)) {
                    inTable = true;
                    continue;
                }
                if (!inTable) continue;
                if (line.trimmed().startsWith(u')')) {
                    inTable = false;
                    continue;
                }
                if (notAColumn.match(line).hasMatch()) continue;
                const auto m = column.match(line);
                if (!m.hasMatch()) continue;
                widen(shapes[m.captured(1).toLower()], m.captured(2).toLower(), m.captured(3).toInt(),
                      m.captured(4).toInt());
            }
        }
        return shapes;
    }();
    return made;
}

// The column shape of a parameter's name (without its @), or null. Every argument of every call
// asks, by a name of the catalogue's: each thread keeps the last answers by the name's buffer,
// which the kept name holds, so the same buffer and size are the same name.
const ColumnShape* shapeOf(const QString& parameter) {
    struct Kept {
        QString name;
        const ColumnShape* shape = nullptr;
    };
    thread_local std::array<Kept, 256> kept;
    Kept& k = kept[(quintptr(parameter.constData()) / alignof(std::max_align_t)) % kept.size()];
    if (!k.name.isNull() && k.name.constData() == parameter.constData() && k.name.size() == parameter.size())
        return k.shape;
    const auto found = columnShapes().find(QStringView(parameter).mid(1));
    k.name = parameter;
    k.shape = found == columnShapes().end() ? nullptr : &found->second;
    return k.shape;
}

// The old server's longest text parameter: what a text of no column of its name may hold.
constexpr int kLongestText = 8000;

bool endsWithAny(const QString& name, std::initializer_list<const char*> ends) {
    for (const char* e : ends)
        if (name.endsWith(QLatin1String(e), Qt::CaseInsensitive)) return true;
    return false;
}

// Keys and counters count from 0: a certificate, a location, an iteration, an id.
bool countsFromZero(const QString& name) {
    return endsWithAny(name, {"_no", "_id", "_num", "_seq", "_level", "_count", "_cnt"});
}

ArgKey keyOf(const Param& p) {
    if (p.rule.key != ArgKey::Inferred) return p.rule.key;
    const QString& n = p.name;
    // The WIP, the producer and the product are looked up only where a parameter says so: the new
    // business screens write rows of them before their own rows are there.
    if (n.compare(QLatin1String("@client_no"), Qt::CaseInsensitive) == 0) return ArgKey::Client;
    return ArgKey::None;
}

// Why a procedure is spared a rule of one of its arguments: it makes the row the argument names
// (a new WIP), or it checks the argument itself and refuses it under its own number (the old
// server's constraint messages most of all), which its callers read.
enum class Waive { Key, Own };

struct Exception {
    const char* procedure;
    const char* parameter;
    Waive waive;
};

const Exception kExceptions[] = {
    {"CL_CHN_GENINFO_PRI", "@client_no", Waive::Own},
    // Value 8 is a vehicle's whole Auto Name on the automobile products, a street number elsewhere.
    {"cl_cr_tlocatew_pri", "@street_no", Waive::Own},
    {"cl_cr_tlocatew_addr_pru", "@street_no", Waive::Own},
    {"CL_CHN_GENINFO_PRI", "@product_cd", Waive::Own},
    {"CL_CHN_GENINFO_PRI", "@producer_cd", Waive::Own},
    {"CL_CHN_GENINFO_PRI", "@branch_cd", Waive::Own},
    {"CL_CHN_GENINFO_PRI", "@certificate_no", Waive::Own},
    {"CL_CHN_GENINFO_PRI", "@endorsement_no", Waive::Own},
    {"CL_CHN_INS_TPOLCOMMW_BC", "@producer_cd", Waive::Own},
    {"CL_CHN_INSERT_TCONTACT", "@last_name", Waive::Own},
    {"CL_CHN_UPDATE_POLNO", "@certificate_no", Waive::Own},
    {"CL_CHN_UPDATE_POLNO", "@policy_no", Waive::Own},
    {"CL_CHN_UPDATE_POLNO", "@wip_no", Waive::Own},
    {"cl_cr_tlink_prd", "@client_no", Waive::Own},
    {"cl_cr_tpolkeyw_rnlfg_pru", "@product_cd", Waive::Own},
    {"cl_cr_tprdrbio_priu", "@producer_cd", Waive::Own},
    {"cl_cr_tprodcom_pru", "@producer_cd", Waive::Own},
    {"lad_TPollocw_LAD_prd", "@loc_no", Waive::Own},
    {"lad_TPollocw_LAD_pru", "@certificate_no", Waive::Own},
    {"lad_TPollocw_LAD_pru", "@loc_no", Waive::Own},
    {"cl_cr_thproperty_pri", "@sic_dtl_cd", Waive::Own},
    {"cl_cra_twrkgrid_policy_pri", "@loc_no", Waive::Own},
    {"CL_CHN_UPDATE_SUBMISSION_NO", "@client_no", Waive::Key},
    {"CL_CHN_DELETE_SUBMISSION_NO", "@client_no", Waive::Key},
    {"koru_rate_wip", "@wip_no", Waive::Own},
    {"cl_chn_taddintw_priud", "@loc_no", Waive::Own},
    {"cl_chn_tpolprdrw_endact_pru", "@wip_no", Waive::Own},
    {"CL_CHN_PREVCLAIM_DEL", "@wip_no", Waive::Own},
    {"lad_tphone_EMail_pru", "@client_no", Waive::Own},
    {"lad_tphone_EMail_pru", "@home_email", Waive::Own},
    {"lad_tphonref_EMail_pru", "@producer_cd", Waive::Own},
    {"cl_cr_tpolcommw_pru", "@producer_cd", Waive::Own},
    {"cl_cr_tpolcommw_pru", "@section_no", Waive::Own},
    {"cl_cr_delete_tpolcommw", "@producer_role_cd", Waive::Own},
    {"cl_cr_entity_tpollocw_pri", "@entity_tx", Waive::Own},
    {"CL_CHN_TMASTERPOLW_PRI", "@certificate_no", Waive::Own},
    {"CL_CHN_TMASTERPOLW_PRI", "@endorsement_no", Waive::Own},
    {"CL_CHN_TMASTERPOLW_PRI", "@master_policy_no", Waive::Own},
    {"cl_chl_tpolicy_cert_next", "@master_policy_no", Waive::Own},
    {"cl_chl_insert_tcertificate_chl", "@certificate_no", Waive::Own},
    {"cl_chl_insert_tcertificate_chl", "@endorsement_no", Waive::Own},
    {"cl_cr_tprodcom_pru", "@product_cd", Waive::Own},
    {"cl_chn_tpolrnge_prs", "@product_cd", Waive::Own},
    {"cl_cr_tlink_pri", "@client_no", Waive::Own},
    {"cl_cr_tlink_pri", "@parent_client_no", Waive::Own},
    {"koru_cr_tclntinf_pru", "@client_no", Waive::Own},
    {"CL_CHN_UPDATE_CLIENT", "@client_no", Waive::Own},
    {"CL_CHN_DELETE_ADDRESSES", "@client_no", Waive::Own},
    {"CL_CHN_INSERT_CLIENT", "@last_name", Waive::Own},
    {"CL_CHN_INSERT_CLIENT", "@client_no", Waive::Key},
    // The district comes as the list's item, its name then its code; the name is checked alone.
    {"CL_CHN_TLOCATEW_PRI", "@district_nm", Waive::Own},
    {"CL_CHN_TLOCATEW_ADDR_PRU", "@district_nm", Waive::Own},
    {"CL_CHN_INSERT_TADDRS", "@location_cd", Waive::Own},
    {"CL_CHN_INSERT_TADDRS", "@address_line1", Waive::Own},
    {"CL_CHN_INSERT_ENDT_COUNT", "@endt_count_txt", Waive::Own},
    {"CL_CHN_PRODUCER_PRI", "@producer_cd", Waive::Own},
    {"CL_CHN_PRODUCER_PRI", "@override_cd", Waive::Own},
    {"CL_CHN_PRODUCER_PRI", "@comm_src_cd", Waive::Own},
    {"CL_CHN_PRODUCER_PRI", "@certificate_no", Waive::Own},
    {"CL_CHN_PRODUCER_PRI", "@endorsement_no", Waive::Own},
    {"CL_CHN_INS_TPOLCOMMW_BC", "@share_pct", Waive::Own},
    {"CL_CHN_INS_TPOLCOMMW_BC", "@comm_src_cd", Waive::Own},
    {"CL_CHN_INS_TPOLCOMMW_BC", "@endorsement_no", Waive::Own},
    // The recipient must be another user of the WIP's office, which the procedure looks up.
    {"lad_TTrigRef_LAD_Send", "@sent_to_userid", Waive::Own},
    // -1 is a CBU package or person not stored yet: the write numbers it, the delete has nothing to do.
    {"CL_CHN_TPCBUPKGW_PRI", "@pkg_no", Waive::Own},
    {"CL_CHN_TPCBUPKGW_PRD", "@pkg_no", Waive::Own},
    {"CL_CHN_TPCBUPERW_PRI", "@breakdown_no", Waive::Own},
    {"CL_CHN_TPCBUPERW_PRD", "@breakdown_no", Waive::Own},
    // -1 is a casualty detail or occupation not stored yet: the write numbers it, the delete has nothing to do.
    {"CL_CHN_TPCASLTYDTLW_PRI", "@detail_id", Waive::Own},
    {"CL_CHN_TPCASLTYOCCW_PRI", "@occupation_id", Waive::Own},
    {"CL_CHN_TPCASLTYDTLW_PRD", "@row_id", Waive::Own},
    {"CL_CHN_TPCASLTYOCCW_PRD", "@row_id", Waive::Own},
};

// A procedure's exceptions by case-folded parameter; Own where the table has both.
using Waivers = QHash<QString, Waive>;

// The exceptions of the procedure, or null: looked up once a call, from a table made once, since
// every argument of every write asks.
const Waivers* waiversOf(const QString& procedure) {
    static const QHash<QString, Waivers> byProcedure = [] {
        QHash<QString, Waivers> h;
        for (const Exception& e : kExceptions) {
            Waivers& w = h[QString::fromLatin1(e.procedure).toLower()];
            const QString parameter = QString::fromLatin1(e.parameter).toLower();
            if (!w.contains(parameter) || e.waive == Waive::Own) w.insert(parameter, e.waive);
        }
        return h;
    }();
    const auto it = byProcedure.constFind(procedure.toLower());
    return it == byProcedure.constEnd() ? nullptr : &*it;
}

// Whether the procedure is spared the rule (Key: the lookup; Own: every rule) of the parameter.
bool waived(const Waivers* waivers, const QString& parameter, Waive what) {
    if (!waivers) return false;
    const auto it = waivers->constFind(parameter.toLower());
    return it != waivers->constEnd() && (*it == what || *it == Waive::Own);
}

// A text as a varchar column keeps it: trailing blanks do not count against its width.
qsizetype storedLength(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ') --n;
    return n;
}

bool numberFits(const Decimal& d, const ColumnShape& shape) {
    static const Decimal intLo = Decimal::fromInteger(-2147483649LL), intHi = Decimal::fromInteger(2147483648LL);
    static const Decimal smallLo = Decimal::fromInteger(-32769), smallHi = Decimal::fromInteger(32768);
    switch (shape.number) {
        case Numeric::None:
        case Numeric::Float: return true;
        // A conversion to an integer drops the decimals: 2147483647.9 still fits.
        case Numeric::SmallInt: return d.compare(smallLo) > 0 && d.compare(smallHi) < 0;
        case Numeric::Int: return d.compare(intLo) > 0 && d.compare(intHi) < 0;
        case Numeric::Decimal: return d.fits(shape.precision, shape.scale);
        case Numeric::Money: return d.toCurrency().has_value();
    }
    return true;
}

// A plain integer of nine digits at most ("12", "-3", "007"), as nearly every number a call
// sends is: its value and how many digits it has without its leading zeros.
struct SmallInteger {
    qint64 value = 0;
    int digits = 0;
};
std::optional<SmallInteger> smallInteger(QStringView t) {
    qsizetype i = !t.isEmpty() && t[0] == u'-' ? 1 : 0;
    if (i == t.size() || t.size() - i > 9) return std::nullopt;
    SmallInteger n;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
        n.value = n.value * 10 + (t[i].unicode() - u'0');
        if (n.value > 0) ++n.digits;
    }
    if (t[0] == u'-') n.value = -n.value;
    return n;
}

// Whether the number checks below pass such an integer, without a Decimal: false also where they
// would refuse it, which they then do with their own message.
bool integerHolds(const SmallInteger& n, const Param& p, const ColumnShape* shape, bool numeric) {
    if (p.rule.lo || p.rule.hi) return false;
    if (n.value < 0 && countsFromZero(p.name)) return false;
    const bool asNumber = numeric || (shape && !shape->text && shape->number != Numeric::None);
    if (!asNumber || !shape) return true;  // held to money, which takes nine digits
    switch (shape->number) {
        case Numeric::SmallInt: return n.value > -32769 && n.value < 32768;
        case Numeric::Decimal: return n.digits <= shape->precision - shape->scale;
        default: return true;  // int, money and float take nine digits
    }
}

// The value checks of one argument (no lookups); false after its refusal.
bool valueHolds(ProcContext& ctx, const Waivers* waivers, const Param& p, const Value& v) {
    const QString literal = v.text.trimmed();
    if (v.isNull() || literal.isEmpty() || p.kind == Arg::Date || waived(waivers, p.name, Waive::Own)) return true;
    const ColumnShape* shape = shapeOf(p.name);
    const bool numeric = p.kind != Arg::Text;
    if (!numeric) {
        // A text for a number or date column is read as one: no longer than the longest text.
        const int length = shape && shape->text ? shape->length : kLongestText;
        if (length > 0 && storedLength(v.text) > length) {
            ctx.error(kArgTooLong,
                      QStringLiteral(
                          "String or binary data would be truncated: %1 takes at most %2 characters; %3 were given.")
                          .arg(p.name)
                          .arg(length)
                          .arg(storedLength(v.text)));
            return false;
        }
    }
    if (const auto n = smallInteger(literal); n && integerHolds(*n, p, shape, numeric)) return true;
    // A text is checked as a number where it reads as one and its name is a number's.
    if (!readsAsNumber(literal)) return true;
    const auto d = Decimal::parse(literal);
    const bool asNumber = numeric || (shape && !shape->text && shape->number != Numeric::None);
    if (asNumber) {
        ColumnShape money;
        money.number = Numeric::Money;
        // A number of no column of its name is held to money, the widest the old procedures declared.
        const ColumnShape& held = shape && shape->number != Numeric::None ? *shape : money;
        if (!d || !numberFits(*d, held)) {
            ctx.error(kArgOutOfRange, QStringLiteral("%1 is out of the range of its column: %2.").arg(p.name, literal));
            return false;
        }
        if (p.rule.lo && p.rule.hi && (d->compare(*p.rule.lo) < 0 || d->compare(*p.rule.hi) > 0)) {
            ctx.error(kArgOutOfRange, QStringLiteral("%1 must be from %2 to %3; %4 was given.")
                                          .arg(p.name, p.rule.lo->toPlain(), p.rule.hi->toPlain(), literal));
            return false;
        }
    }
    if (d && d->isNegative() && countsFromZero(p.name)) {
        ctx.error(kArgNegative, QStringLiteral("%1 cannot be negative; %2 was given.").arg(p.name, literal));
        return false;
    }
    return true;
}

// The reference group a lookup is made in: the call's own where it names one (the engine has
// held it to the login's), else the login's; empty for a login of no profile here.
QString lookupGroup(ProcContext& ctx, const Signature& signature) {
    const auto& params = signature.params();
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name.compare(QLatin1String("@ref_group_cd"), Qt::CaseInsensitive) == 0) {
            const Value v = ctx.arg(int(i));
            if (!v.isNull() && !v.text.trimmed().isEmpty()) return v.text.trimmed();
        }
    const Caller& caller = ctx.caller();
    return caller.profile ? caller.refGroup : QString();
}

bool exists(ProcContext& ctx, QString sql, QVariantList params, const QString& group) {
    if (!group.isEmpty()) {
        sql += QStringLiteral(" AND ref_group_cd = ?");
        params << group;
    }
    return !ctx.store().query(sql, params).rows.isEmpty();
}

// The row the argument names is there; false after its refusal.
bool keyFound(ProcContext& ctx, const Waivers* waivers, const Param& p, const Value& v, const QString& group) {
    const ArgKey key = keyOf(p);
    const QString value = v.isNull() ? QString() : v.text.trimmed();
    if (key == ArgKey::None || value.isEmpty() || waived(waivers, p.name, Waive::Key)) return true;
    const QString inGroup = group.isEmpty() ? QString() : QStringLiteral(" in reference group %1").arg(group);
    switch (key) {
        case ArgKey::Wip:
            if (ctx.knownInTransaction(wipInWorkFact(value))) return true;
            if (!ctx.store().query(QStringLiteral("SELECT 1 FROM tpolkeyw WHERE wip_no = ?"), {value}).rows.isEmpty())
                return true;
            ctx.error(kArgUnknownWip, QStringLiteral("%1: WIP %2 is not in work.").arg(p.name, value));
            return false;
        case ArgKey::Client:
            if (exists(ctx, QStringLiteral("SELECT 1 FROM tclient WHERE client_no = ?"), {value}, group)) return true;
            ctx.error(kArgUnknownClient, QStringLiteral("%1: there is no client %2%3.").arg(p.name, value, inGroup));
            return false;
        case ArgKey::Producer:
            if (exists(ctx, QStringLiteral("SELECT 1 FROM tproducer WHERE producer_cd = ?"), {value}, group))
                return true;
            ctx.error(kArgUnknownProducer,
                      QStringLiteral("%1: there is no producer %2%3.").arg(p.name, value, inGroup));
            return false;
        case ArgKey::Product:
            if (exists(ctx, QStringLiteral("SELECT 1 FROM tproduct WHERE product_cd = ?"), {value}, group)) return true;
            ctx.error(kArgUnknownProduct, QStringLiteral("%1: there is no product %2%3.").arg(p.name, value, inGroup));
            return false;
        case ArgKey::Code:
            if (exists(ctx, QStringLiteral("SELECT 1 FROM treftab WHERE table_name = ? AND code = ?"),
                       {p.rule.codeList, value}, group))
                return true;
            ctx.error(kArgUnknownCode,
                      QStringLiteral("%1: %2 is not a code of the list %3.").arg(p.name, value, p.rule.codeList));
            return false;
        case ArgKey::Inferred:
        case ArgKey::None: break;
    }
    return true;
}

}  // namespace

QString wipInWorkFact(const QString& wip) { return QStringLiteral("wip in work\n") + wip; }

bool checkArguments(ProcContext& ctx, const QString& procedure, const Signature& signature) {
    if (!signature.checked()) return false;
    const auto& params = signature.params();
    const int given = std::min(int(ctx.args().size()), int(params.size()));
    const Waivers* waivers = waiversOf(procedure);
    // Every value first: a refused one is told without a read of the tables.
    for (int i = 0; i < given; ++i)
        if (!valueHolds(ctx, waivers, params[size_t(i)], ctx.args()[i])) return true;
    QString group;
    bool groupRead = false;
    for (int i = 0; i < given; ++i) {
        const Param& p = params[size_t(i)];
        if (keyOf(p) == ArgKey::None) continue;
        if (!groupRead) {
            group = lookupGroup(ctx, signature);
            groupRead = true;
        }
        if (!keyFound(ctx, waivers, p, ctx.args()[i], group)) return true;
    }
    return false;
}

}  // namespace koru::engine
