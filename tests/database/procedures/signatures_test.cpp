// Procedure calls are checked against the procedures' signatures before anything runs: the old
// server's refusals, and the argument forms the client sends that must still be taken.
#include "database/engine/procedure.h"
#include "database/procedures/procedures.h"
#include "database/engine/rights.h"
#include "tests/database/procedures/procedures_fixture.h"

#include <QRegularExpression>
#include <QSet>

namespace koru::test {
namespace KORU_FILE_NS {

class Signatures : public ProcedureTest {
protected:
    QString stored(const QString& sql) { return value(run(sql)); }
    // What the calls below could write: the rows of their tables and the counters' values.
    QStringList written() {
        QStringList out;
        for (const char* table : {"tcertificate_chl", "tcertctr_chl", "tnextnum", "tpolprtq", "timpcert_chl"})
            out << stored(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)));
        return out << stored("select sum(last_no) from tnextnum");
    }
    // The first code of the office's code list.
    QString firstCode(const QString& list) {
        return stored(QStringLiteral("select min(code) from treftab where ref_group_cd = 'CHN001' and table_name = '%1'")
                          .arg(list))
            .trimmed();
    }
};

const char* const kCert = "exec cl_chl_insert_tcertificate_chl '77','1','001','M2',%1,'000000',0,'tester'";

TEST_P(Signatures, RefusedCallsRunNothingAndEndTheBatch) {
    struct Case {
        QString call;
        qint32 number;
        const char* text;
    } cases[] = {
        {"exec cl_chl_insert_tcertificate_chl", 201,
         "Procedure or function 'cl_chl_insert_tcertificate_chl' expects parameter '@wip_no', which was not supplied."},
        {"exec cl_chl_insert_tcertificate_chl '77','1','001','M2',5,'000000',0", 201,
         "Procedure or function 'cl_chl_insert_tcertificate_chl' expects parameter '@userid_cd', which was not "
         "supplied."},
        {"exec CL_CHN_SYSTEM_MISC 1", 201,
         "Procedure or function 'CL_CHN_SYSTEM_MISC' expects parameter '@language_id', which was not supplied."},
        {"exec CL_CHL_TPOLICY_CERT_NEXT 'M1', 'M2'", 8144,
         "Procedure or function cl_chl_tpolicy_cert_next has too many arguments specified."},
        {"exec cl_cr_select_newnumber '001', 'REMARKS', NULL", 8144,
         "Procedure or function cl_cr_select_newnumber has too many arguments specified."},
        {QString(kCert).arg("'notanumber'"), 8114, "Error converting data type varchar to int."},
        {QString(kCert).arg("'12.5'"), 8114, "Error converting data type varchar to int."},  // a text must be whole
        {QString(kCert).arg("'1 2'"), 8114, "Error converting data type varchar to int."},
        {QString(kCert).arg("1e300"), 8115, "Arithmetic overflow error converting expression to data type int."},
        {QString(kCert).arg("2147483648"), 8115, "Arithmetic overflow error converting expression to data type int."},
        {QString(kCert).arg("'-2147483649'"), 8115,
         "Arithmetic overflow error converting expression to data type int."},
        {"exec cl_cr_sel_least_inst_no 'B', 32768", 8115,
         "Arithmetic overflow error converting expression to data type smallint."},
        {"exec cl_cr_sel_least_inst_no 'B', 'two'", 8114, "Error converting data type varchar to smallint."},
        {"exec cl_chl_TImpCert_PremiumUpdate 'W1', '12,50'", 8114, "Error converting data type varchar to numeric."},
        {"exec cl_chl_TImpCert_PremiumUpdate 'W1', 1e999", 8115,
         "Arithmetic overflow error converting expression to data type numeric."},
        {"exec cl_cr_InsertTprintQueue 'W1','1','001',1,'DOC','LPT1','02/30/2021'", 8114,
         "Error converting data type varchar to datetime."},
        {"exec cl_cr_InsertTprintQueue 'W1','1','001',1,'DOC','LPT1','soon'", 8114,
         "Error converting data type varchar to datetime."},
    };
    const QStringList before = written();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        // The second call would take a number: it must not run after a refused one.
        const auto out = run(c.call + QStringLiteral("\nexec cl_cr_select_spidnum 'tester', ' '"));
        EXPECT_FALSE(out.ok);
        const auto ms = messages(out);
        ASSERT_EQ(ms.size(), 1);
        EXPECT_EQ(ms[0].number, c.number);
        EXPECT_EQ(ms[0].severity, 16);
        EXPECT_EQ(ms[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(ms[0].procedure.toLower(), c.call.section(u' ', 1, 1).toLower());
        EXPECT_FALSE(returnStatus(out));
        EXPECT_EQ(written(), before);
    }
}

TEST_P(Signatures, NumbersAsTheClientWritesThem) {
    ASSERT_TRUE(run("insert into tmastpol_chl (product_cd, policy_no) values ('PRP01', 'M2'), ('PRP01', '4711')").ok);
    struct Case {
        const char* literal;
        const char* stored;
    } cases[] = {
        {"''", "0"},  // an empty control goes as ''
        {"'   '", "0"},
        {"'12'", "12"},
        {"' 12 '", "12"},
        {"'+7'", "7"},
        {"12.7", "12"},  // decimals are cut toward zero, as a conversion to int does
        {"-0.7", "0"},   // cut to 0 before the certificate is checked for a sign
        {"1e3", "1000"},
        {"2147483647", "2147483647"},
        {"NULL", "0"},  // no certificate number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.literal);
        const auto out = run(QString(kCert).arg(QLatin1String(c.literal)));
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(stored("select certificate_no from tcertificate_chl where wip_no = '77'"), c.stored);
    }
    // A number written for a text parameter is its text.
    EXPECT_EQ(firstResult(run("exec cl_chl_tpolicy_cert_next 4711")).rows, (QVector<QStringList>{{"1"}}));
    EXPECT_EQ(firstResult(run("exec cl_chl_tpolicy_cert_next '4711'")).rows, (QVector<QStringList>{{"2"}}));
    // Amounts: quoted or not, blank as 0.
    ASSERT_TRUE(run("insert into timpcert_chl (import_no, wip_no, premium_applied_fg) values (1, 'W1', 'N')").ok);
    ASSERT_TRUE(run("exec cl_chl_TImpCert_PremiumUpdate 'W1', ' 1234.5 '").ok);
    EXPECT_EQ(stored("select applied_premium from timpcert_chl where wip_no = 'W1'"), "1234.50");
}

TEST_P(Signatures, DatesBlankOrReadable) {
    const char* const call = "exec cl_cr_InsertTprintQueue 'W1','1','001',%1,'DOC','LPT1',%2";
    ASSERT_TRUE(run(QString(call).arg("1", "'03/15/2021'")).ok);
    ASSERT_TRUE(run(QString(call).arg("2", "' '")).ok);  // a blank date control goes as ' '
    ASSERT_TRUE(run(QString(call).arg("3", "NULL")).ok);
    const auto rs = firstResult(run("select location_no, print_dt from tpolprtq order by location_no"));
    EXPECT_EQ(rs.rows, (QVector<QStringList>{{"1", "Mar 15 2021 12:00:00:000AM"}, {"2", "NULL"}, {"3", "NULL"}}));
}

// Every procedure the program registers declares its parameters; the defaults of the optional
// ones are values of their own kind.
TEST(ProcedureSignatures, EveryProcedureHasOne) {
    engine::Catalogue cat;
    procedures::registerAllProcedures(cat);
    const QStringList names = cat.names();
    EXPECT_GE(names.size(), 73);
    static const QRegularExpression paramName(QStringLiteral("^@[a-z][a-z0-9_]*$"));
    // The few that their callers send without arguments.
    const QSet<QString> noArguments{QStringLiteral("cl_cr_get_process_date"), QStringLiteral("cl_cr_select_siccode"),
                                    QStringLiteral("koru_cr_tuserid_suspend_pru"), QStringLiteral("cl_cr_select_user"),
                                    QStringLiteral("cl_sea_get_mansends_no"), QStringLiteral("koru_cr_select_user"),
                                    QStringLiteral("koru_gr_printername_prs"), QStringLiteral("cl_cr_getriskstatuswips"),
                                    QStringLiteral("cl_chl_timpcertproc_prs"),
                                    QStringLiteral("cl_chl_selectname_tvessel")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const engine::Signature* sig = cat.signature(name);
        ASSERT_TRUE(sig);
        EXPECT_TRUE(sig->checked());
        EXPECT_EQ(sig->params().empty(), noArguments.contains(name));
        QSet<QString> seen;
        QVector<engine::Value> defaults, tooMany;
        bool optional = false;
        for (const engine::Param& p : sig->params()) {
            EXPECT_TRUE(paramName.match(p.name).hasMatch()) << p.name.toStdString();
            EXPECT_FALSE(seen.contains(p.name)) << p.name.toStdString();
            seen << p.name;
            EXPECT_FALSE(optional && p.required) << p.name.toStdString() << " is required after an optional one";
            optional = optional || !p.required;
            defaults << (p.required ? engine::Value{} : p.def);
        }
        EXPECT_FALSE(cat.check(name, defaults, engine::DateOrder::MDY));
        tooMany = defaults;
        tooMany << engine::Value{};
        const auto refused = cat.check(name, tooMany, engine::DateOrder::MDY);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->number, 8144);
    }
}

// Each procedure runs with a value of every parameter's kind, and with its required ones only:
// it reads its arguments as the kinds its signature gives them.
TEST_P(Signatures, EveryProcedureReadsItsArgumentsAsDeclared) {
    engine::Catalogue cat;
    procedures::registerAllProcedures(cat);
    // The calls that name their WIP in work name this one.
    putInWork(QStringLiteral("X"));
    ASSERT_TRUE(run("begin transaction").ok);
    for (const QString& name : cat.names()) {
        // The server's own work (the binds) is an administrator's, read in its own tests.
        if (engine::rights::of(name)->need == engine::rights::Need::Administrator) continue;
        QStringList all, required;
        for (const engine::Param& p : cat.signature(name)->params()) {
            // A reference group other than the login's own is refused before the call.
            const bool office = p.name.compare(QLatin1String("@ref_group_cd"), Qt::CaseInsensitive) == 0 ||
                                p.name.compare(QLatin1String("@rights_ref_group"), Qt::CaseInsensitive) == 0;
            // A client named is one of the office's (the demo's first).
            const bool client = p.name.compare(QLatin1String("@client_no"), Qt::CaseInsensitive) == 0;
            // A code of a code list is one the list has.
            const bool code = p.rule.key == engine::ArgKey::Code;
            const QString value = office   ? QStringLiteral("'CHN001'")
                                  : client ? QStringLiteral("'8000001'")
                                  : code   ? "'" + firstCode(p.rule.codeList) + "'"
                                           : sampleLiteral(p);
            all << value;
            if (p.required) required << value;
        }
        for (const QStringList& args : {all, required}) {
            const QString call = "exec " + name + " " + args.join(", ");
            SCOPED_TRACE(call.toStdString());
            const auto out = run(call);
            EXPECT_TRUE(out.ok);
            for (const auto& m : messages(out)) EXPECT_NE(m.number, 50000) << m.text.toStdString();
        }
    }
    ASSERT_TRUE(run("rollback transaction").ok);
}

KORU_INSTANTIATE_STORES(Signatures);

}  // namespace
}  // namespace koru::test
