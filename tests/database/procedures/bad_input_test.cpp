// Every write of the catalogue refuses a bad argument before it writes anything: an unknown WIP,
// client, producer or product, a negative key or counter, a number its column cannot hold, a text
// longer than its column. The refusal is an error (the server's own names the argument) and no
// table or counter changes, on both stores.
#include "database/engine/arg_checks.h"
#include "database/engine/procedure.h"
#include "database/engine/rights.h"
#include "database/procedures/procedures.h"
#include "tests/database/procedures/procedures_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace koru::test {
namespace KORU_FILE_NS {

bool named(const engine::Param& p, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (p.name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A value every check takes: the demo office's own WIP, client, producer and product.
QString goodValue(const engine::Param& p) {
    if (named(p, {"@ref_group_cd", "@rights_ref_group"})) return QStringLiteral("'CHN001'");
    if (named(p, {"@wip_no"})) return QStringLiteral("'W900000080'");
    if (named(p, {"@wip_iteration_no", "@wip_iter_no"})) return QStringLiteral("'1'");
    if (named(p, {"@policy_iss_off_cd", "@pol_iss_off_cd"})) return QStringLiteral("'001'");
    if (named(p, {"@client_no"})) return QStringLiteral("'8000001'");
    if (named(p, {"@producer_cd"})) return QStringLiteral("'BRK002'");
    if (named(p, {"@product_cd"})) return QStringLiteral("'0601'");
    return sampleLiteral(p);
}

bool isKey(const engine::Param& p) {
    return (p.rule.key != engine::ArgKey::Inferred && p.rule.key != engine::ArgKey::None) || named(p, {"@client_no"});
}

bool isCounter(const engine::Param& p) {
    static const QRegularExpression counter(QStringLiteral("_(no|id|num|seq|level|count|cnt)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return counter.match(p.name).hasMatch();
}


// What still goes through without a refusal, writing nothing: deletes and updates that match no
// row, and calls that check the argument themselves only where it would be stored.
const QSet<QString> kAnsweredWithoutRefusal{
    "cl_chn_prevclaim_del @wip_no long",
    "cl_chn_prevclaim_del @wip_no -1",
    "cl_chn_tpolprdrw_endact_pru @wip_no long",
    "cl_chn_tpolprdrw_endact_pru @wip_no -1",
    "cl_chn_tpolrnge_prs @product_cd long",
    "cl_cr_entity_tpollocw_pri @entity_tx long",
    "cl_cr_tlink_prd @client_no -1",
    "cl_cr_tlink_prd @client_no unknown",
    "cl_chn_delete_submission_no @client_no unknown",
    "cl_chn_tpcbupkgw_prd @pkg_no -1",
    "cl_chn_tpcbuperw_prd @breakdown_no -1",
    "cl_chn_tpcasltydtlw_prd @row_id -1",
    "cl_chn_tpcasltyoccw_prd @row_id -1",
};

// A number of -1 is a row not stored yet, which the write numbers and stores.
const QSet<QString> kNewRowNumbers{"cl_chn_tpcbupkgw_pri @pkg_no", "cl_chn_tpcbuperw_pri @breakdown_no",
                                   "cl_chn_tpcasltydtlw_pri @detail_id", "cl_chn_tpcasltyoccw_pri @occupation_id"};

class ArgumentRefusals : public ProcedureTest {
protected:
    // Every table's row count and the counters' sum, in one row.
    QStringList written() {
        if (countAll.isEmpty()) {
            static const QRegularExpression create(QStringLiteral("CREATE TABLE IF NOT EXISTS\\s+([a-z_0-9]+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
            QStringList parts;
            const QDir dir(QStringLiteral(":/database/schema"));
            for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
                QFile file(dir.filePath(f));
                EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                auto it = create.globalMatch(QString::fromUtf8(file.readAll()));
                while (it.hasNext()) parts << QStringLiteral("(select count(*) from %1)").arg(it.next().captured(1));
            }
            EXPECT_GT(parts.size(), 100);
            parts << QStringLiteral("(select sum(last_no) from tnextnum)");
            countAll = QStringLiteral("select ") + parts.join(QStringLiteral(", "));
        }
        const auto rs = firstResult(ownerSession().execute(countAll));
        return rs.rows.value(0);
    }
    QString countAll;
};

TEST_P(ArgumentRefusals, EveryWriteRefusesABadArgumentAndWritesNothing) {
    engine::Catalogue cat;
    procedures::registerAllProcedures(cat);
    const QString longText = QStringLiteral("'%1'").arg(QString(8001, u'x'));
    int tried = 0;
    QStringList taken;
    for (const QString& name : cat.names()) {
        engine::Access access = engine::Access::ReadsOnly;
        ASSERT_TRUE(cat.find(name, &access));
        if (access == engine::Access::ReadsOnly) continue;
        // The server's own work (the binds) is refused to the tester before its arguments.
        if (engine::rights::of(name)->need == engine::rights::Need::Administrator) continue;
        const auto& params = cat.signature(name)->params();
        QStringList good;
        // A code of a code list is one the list has, so a later argument's refusal is its own.
        for (const engine::Param& p : params)
            good << (p.rule.key == engine::ArgKey::Code
                         ? "'" + value(run(QStringLiteral("select min(code) from treftab where ref_group_cd = "
                                                          "'CHN001' and table_name = '%1'")
                                               .arg(p.rule.codeList)))
                                     .trimmed() +
                               "'"
                         : goodValue(p));
        const QStringList before = written();
        for (size_t i = 0; i < params.size(); ++i) {
            const engine::Param& p = params[i];
            if (named(p, {"@ref_group_cd", "@rights_ref_group"})) continue;  // the office's walls, tested apart
            QStringList bad;
            if (p.kind == engine::Arg::Text) bad << longText;
            if (p.kind != engine::Arg::Text && p.kind != engine::Arg::Date) bad << QStringLiteral("1e300");
            if (isCounter(p) && p.kind != engine::Arg::Date &&
                !kNewRowNumbers.contains(name.toLower() + u' ' + p.name.toLower()))
                bad << QStringLiteral("-1");
            if (isKey(p)) bad << QStringLiteral("'NOSUCH9'");
            for (const QString& value : bad) {
                QStringList args = good;
                args[qsizetype(i)] = value;
                const QString call = "exec " + name + " " + args.join(", ");
                SCOPED_TRACE(call.left(300).toStdString());
                const auto out = run(call);
                ++tried;
                const qint32 number = firstError(out);
                if (number == 0) {
                    const QString what = value == longText ? QStringLiteral("long")
                                         : value.startsWith(u'\'') ? QStringLiteral("unknown")
                                                                  : value;
                    taken << name + " " + p.name.toLower() + " " + what;
                    continue;
                }
                for (const auto& m : messages(out)) {
                    const bool ours = m.number >= engine::kArgNegative && m.number <= engine::kArgUnknownCode;
                    EXPECT_TRUE(!ours || m.text.contains(p.name, Qt::CaseInsensitive)) << m.text.toStdString();
                }
                for (const auto& item : out.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
            }
        }
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(written(), before);
    }
    EXPECT_GT(tried, 1000);
    EXPECT_EQ(QSet<QString>(taken.begin(), taken.end()), kAnsweredWithoutRefusal)
        << "taken: " << taken.join(QStringLiteral("\n")).toStdString();
}

// The bad values the screens' callers were seen to send: each refused under the same number and
// text on both stores, naming its argument.
TEST_P(ArgumentRefusals, TheValuesCallersSentAreRefusedAlikeOnBothStores) {
    engine::Catalogue cat;
    procedures::registerAllProcedures(cat);
    const struct {
        const char* procedure;
        const char* parameter;
        const char* value;
        qint32 number;
        const char* text;
    } cases[] = {
        // SQLite kept this as the smallest 64-bit integer where PostgreSQL refused it.
        {"cl_cra_insert_producer", "@overdue_days", "1e300", engine::kArgOutOfRange,
         "@overdue_days is out of the range of its column: 1e300."},
        {"cl_cra_insert_producer", "@overdue_days", "2147483648", engine::kArgOutOfRange,
         "@overdue_days is out of the range of its column: 2147483648."},
        {"CL_CHN_INSERT_CLIENT", "@client_no", "'-1'", engine::kArgNegative,
         "@client_no cannot be negative; -1 was given."},
        {"lad_TPolicyw_LAD_pru", "@certificate_no", "-1", engine::kArgNegative,
         "@certificate_no cannot be negative; -1 was given."},
        {"lad_TPolicyw_LAD_pru", "@field_level", "-1", engine::kArgNegative,
         "@field_level cannot be negative; -1 was given."},
        {"cl_cr_tprnw_pru", "@wip_no", "'W0000000801'", engine::kArgTooLong,
         "String or binary data would be truncated: @wip_no takes at most 10 characters; 11 were given."},
        // Trailing blanks are not stored: a padded code is its code.
        {"lad_TPolicyw_LAD_pru", "@policy_iss_off_cd", "'001          '", 0, ""},
        // A local name's letters count as characters, whatever their bytes.
        {"lad_TPolicyw_LAD_pru", "@field_value", "'\u5317'", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.procedure) + " " + c.parameter + " " + c.value);
        const engine::Signature* sig = cat.signature(QString::fromLatin1(c.procedure));
        ASSERT_TRUE(sig);
        QStringList args;
        bool found = false;
        for (const engine::Param& p : sig->params()) {
            const bool here = p.name.compare(QLatin1String(c.parameter), Qt::CaseInsensitive) == 0;
            found = found || here;
            args << (here ? QString::fromUtf8(c.value) : goodValue(p));
        }
        ASSERT_TRUE(found);
        const QStringList before = written();
        const auto out = run(QStringLiteral("exec %1 %2").arg(QLatin1String(c.procedure), args.join(", ")));
        if (c.number == 0) {
            for (const auto& m : messages(out)) EXPECT_FALSE(m.number >= 21460 && m.number <= 21479) << m.text.toStdString();
            continue;
        }
        const auto ms = messages(out);
        ASSERT_EQ(ms.size(), 1);
        EXPECT_EQ(ms[0].number, c.number);
        EXPECT_EQ(ms[0].severity, 16);
        EXPECT_EQ(ms[0].text, QString::fromUtf8(c.text));
        // The batch ends there: no caller takes the call for done.
        EXPECT_FALSE(out.ok);
        EXPECT_FALSE(returnStatus(out).has_value());
        EXPECT_EQ(written(), before);
    }
}

// Plain integers, the numbers nearly every call sends, are held to their columns as any other
// number is: a smallint and a numeric(9,4) column at their edges, leading zeros and a sign, and a
// count that cannot be negative.
TEST_P(ArgumentRefusals, PlainIntegersAreHeldToTheirColumnsAtTheEdges) {
    engine::catalogue().add(
        "t_integer_args", [](engine::ProcContext&) {},
        engine::Signature{{"@vessel_id", engine::Arg::Integer}, "@bond_validity", "@tax_pct", "@t_item_no"});
    const struct {
        const char* args;  // smallints (a count as a number, another as a text), a numeric(9,4), a count
        qint32 refused;    // 0: taken
    } cases[] = {
        {"32767, '-32768', '99999', 999999999", 0},
        {"32768, '1', '1', 1", engine::kArgOutOfRange},
        {"1, '32768', '1', 1", engine::kArgOutOfRange},
        {"1, '-32769', '1', 1", engine::kArgOutOfRange},
        {"1, '1', '100000', 1", engine::kArgOutOfRange},
        {"1, '1', '-100000', 1", engine::kArgOutOfRange},
        {"0, '1', '000099999', '-0'", 0},
        {"1, '1', '-99999', 1234567890", 0},
        {"-1, '1', '1', 1", engine::kArgNegative},
        {"1, '1', '1', '-000000001'", engine::kArgNegative},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto out = run(QStringLiteral("exec t_integer_args %1").arg(QLatin1String(c.args)));
        const auto ms = messages(out);
        if (c.refused == 0) {
            EXPECT_TRUE(out.ok);
            EXPECT_TRUE(ms.isEmpty()) << ms.value(0).text.toStdString();
            continue;
        }
        ASSERT_EQ(ms.size(), 1);
        EXPECT_EQ(ms[0].number, c.refused) << ms[0].text.toStdString();
        EXPECT_FALSE(out.ok);
    }
}

KORU_INSTANTIATE_STORES(ArgumentRefusals);

}  // namespace
}  // namespace koru::test
