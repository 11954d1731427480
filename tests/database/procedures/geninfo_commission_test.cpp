// The commission rows, shares, participations and default rates of a policy in work, on the demo
// office of each store (its WIPs W900000010 and W900000011 carry commissions).
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using GenInfoCommissionProcedures = ProcedureTest;

// Runs the commission procedures against demo WIPs and compares their result sets, column by
// column, with known producers, rates and amounts. Each test lists its calls in a table and loops
// over it, tracing the call so that a failure names its case. The later tests centre on
// W900000017: kRatedWipRead reads its rows, levels shortens them to their numbers, and
// commissionWrite builds the screen's write. Tests that insert or update do not undo it, so the
// exact counts rely on the demo data being as first loaded.
TEST_P(GenInfoCommissionProcedures, CommissionRowsComeByProducerInSlotOrderWithTheAdditionalOnesMarked) {
    // The same read in two forms, with six arguments and with four; the second also pads the WIP
    // number with a blank, which must not keep it from being found.
    for (const char* call : {"exec cl_chn_commiss_prs1 'CHN001','W900000010','1',' ',' ',' '",
                             "exec cl_chn_commiss_prs1 'CHN001', 'W900000010 ', '1', 'tester'"}) {
        SCOPED_TRACE(call);
        const auto rs = firstResult(run(call));
        ASSERT_EQ(rs.columns.size(), 30);
        // Fatal on purpose: the lines below index rows 0 to 2 directly.
        ASSERT_EQ(rs.rows.size(), 3);
        // Producer 1 comes twice, for the policy level and for location 1, and the additional
        // producer 3, marked D in column 29, comes last.
        EXPECT_EQ(column(rs, 0), (QStringList{"1", "1", "3"}));
        EXPECT_EQ(column(rs, 9), (QStringList{"0", "1", "0"}));  // the policy level before the location
        EXPECT_EQ(column(rs, 29), (QStringList{" ", " ", "D"}));
        EXPECT_DOUBLE_EQ(rs.rows[2].value(5).toDouble(), 1.5);
        EXPECT_EQ(rs.rows[0].value(23), "Wei Zhang");
        EXPECT_EQ(rs.rows[2].value(23), "Pearl Delta Agency");
        EXPECT_EQ(rs.rows[1].value(2), "Public liability");
    }
    // Another iteration of a known WIP is empty, not an error. In the last call the doubled quotes
    // make a single odd WIP number; taken as SQL, its condition would match rows instead of none.
    const struct {
        const char* call;
        int rows;
    } others[] = {
        {"exec cl_chn_commiss_prs1 'CHN001','W900000010','2',' ',' ',' '", 0},
        {"exec cl_chn_commiss_prs1 'CHN001','W900000011','1',' ',' ',' '", 3},
        // Arguments are values, never SQL.
        {"exec cl_chn_commiss_prs1 'CHN001','W900000010'' OR ''1''=''1','1',' ',' ',' '", 0},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(firstResult(run(c.call)).rows.size(), c.rows);
    }
}

TEST_P(GenInfoCommissionProcedures, SharesArePolicyLevelRowsOfTheWipOrInEnquiryOfThePolicy) {
    // This row sits at location 2 with a share of 55. The expected lists stay at 70, 30 and 0, so
    // a read that let in rows below the policy level would fail on it.
    ASSERT_TRUE(run("insert into tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, producer_cd, producer_role_cd, location_no, share_pct) "
                    "values ('W900000011', '1', '001', 'P000000001', 0, '000000', 1, 'BRK001', 'L', 2, 55)")
                    .ok);
    // Without the closing 'Y' the WIP and its iteration select the rows; with it the policy key
    // does, so W000000000 still finds them. Endorsement 2 finds nothing, as the enquiry does not
    // fall back to endorsement 1.
    const struct {
        const char* call;
        QStringList producers;
        QStringList shares;
    } cases[] = {
        {"exec CL_CHN_GET_TPOLCOMMW_BC 'P000000001',0,'000000',1,'001','W900000011','1'",
         {"BRK001", "2", "3"}, {"70", "30", "0"}},
        // New business has no policy number yet: the WIP decides.
        {"exec CL_CHN_GET_TPOLCOMMW_BC '          ',0,'000000',0,'001','W900000010','1'", {"1", "3"}, {"100", "0"}},
        {"exec CL_CHN_GET_TPOLCOMMW_BC 'P000000001',0,'000000',1,'001','W900000011','2'", {}, {}},
        // Enquiry reads by the policy, whatever the WIP.
        {"exec CL_CHN_GET_TPOLCOMMW_BC 'P000000001',0,'000000',1,'001','W000000000','1','Y'",
         {"BRK001", "2", "3"}, {"70", "30", "0"}},
        {"exec CL_CHN_GET_TPOLCOMMW_BC 'P000000001',0,'000000',2,'001','W900000011','1','Y'", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(c.call));
        ASSERT_EQ(rs.columns.size(), 10);
        EXPECT_EQ(column(rs, 0), c.producers);
        QStringList shares;
        // Going through a double drops trailing zeros, so "70" matches however many decimals a
        // store sends.
        for (const QString& v : column(rs, 9)) shares << QString::number(v.toDouble());
        EXPECT_EQ(shares, c.shares);
    }
}

TEST_P(GenInfoCommissionProcedures, ParticipationOfEachRole) {
    // The policy key is the same in every call and only WIP and role vary, so the differing
    // answers show that the WIP decides. The role is accepted in lower case, as "d" shows.
    const struct {
        const char* role;
        const char* wip;
        const char* value;  // empty: no row
    } cases[] = {
        {"L", "W900000011", "60"}, {"F", "W900000011", "30"}, {"d", "W900000011", "10"},
        {"L", "W900000010", "80"}, {"F", "W900000010", "0"},  {"L", "W900000001", ""},
    };
    for (const auto& c : cases) {
        const QString call = QStringLiteral("exec cl_chl_Get_Prdr_Particip '%1','1','001','P000000001',0,'000000',1,"
                                            "'%2','E'")
                                 .arg(QLatin1String(c.wip), QLatin1String(c.role));
        SCOPED_TRACE(call.toStdString());
        const auto rs = firstResult(run(call));
        // Looks at the first character, so "0" still expects a row: W900000010 answers a
        // participation of 0 for F, while W900000001 answers no row at all.
        if (*c.value == 0) {
            EXPECT_TRUE(rs.rows.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_DOUBLE_EQ(rs.rows[0].value(0).toDouble(), QString(c.value).toDouble());
    }
}

TEST_P(GenInfoCommissionProcedures, DefaultRatesOfTheMainAndSubProducerForAProduct) {
    // One rate found is enough for a row, and the side without one is filled with 0, P and a blank
    // source, as for producer 3 with a blank sub-producer. When neither side has a rate there is
    // no row. The date may be left out or NULL.
    const struct {
        const char* call;
        QStringList row;  // rate, kind, source of the main producer, then of the sub-producer; empty: no row
    } cases[] = {
        {"exec cl_cr_prod_sub_comm_calc '001', '1', '2', 'PRP01', 'NS', 'CHN001', '8000001', '01/01/2020'",
         {"15", "P", "PC", "5", "P", "PC"}},
        // A renewal proposes the renewal rates.
        {"exec cl_cr_prod_sub_comm_calc '001', '1', '2', 'PRP01', 'RS', 'CHN001', ' ', '01/01/2020'",
         {"10", "P", "PC", "4", "P", "PC"}},
        // A rate for both roles serves either; a producer without a rate gets none.
        {"exec cl_cr_prod_sub_comm_calc '001', 'BRK001', 'BRK001', 'PRP01', 'NB', 'CHN001'",
         {"17.5", "P", "BA", "17.5", "P", "BA"}},
        {"exec cl_cr_prod_sub_comm_calc '001', '3', ' ', 'LIA01', 'NS', 'CHN001', ' ', NULL",
         {"2500", "A", "FX", "0", "P", " "}},
        {"exec cl_cr_prod_sub_comm_calc '001', ' ', '1', 'LIA01', 'NS', 'CHN001'", {"0", "P", " ", "12.5", "P", "PC"}},
        // The main producer's rate is only for the main producer.
        {"exec cl_cr_prod_sub_comm_calc '001', '2', '1', 'PRP01', 'NS', 'CHN001'", {}},
        {"exec cl_cr_prod_sub_comm_calc '001', '1', '2', 'ENG01', 'NS', 'CHN001'", {}},
        {"exec cl_cr_prod_sub_comm_calc '001', '1', '2', 'PRP01', 'NS', 'CHN''001'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromLatin1(c.call));
        // Tells an empty answer from a failed call, which would have no rows either.
        ASSERT_TRUE(o.ok);
        const auto rs = firstResult(o);
        ASSERT_EQ(rs.columns.size(), 6);
        if (c.row.isEmpty()) {
            EXPECT_TRUE(rs.rows.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rows.size(), 1);
        QStringList got = rs.rows[0];
        // Only the two rates are brought to a plain number; kind and source are compared as text,
        // so a missing source has to be exactly one blank.
        for (int i : {0, 3}) got[i] = QString::number(got[i].toDouble());
        EXPECT_EQ(got, c.row);
    }
}

// The demo's rated property WIP: two producers, two locations of rows at every level, some
// coverages with their commission kept.
constexpr const char* kRatedWipRead = "exec cl_chn_commiss_prs1 'CHN001', 'W900000017', '1', 'tester'";

// Location, section, risk and coverage numbers of each row, "l.s.r.c".
QStringList levels(const engine::ResultSet& rs) {
    QStringList out;
    for (const QStringList& row : rs.rows)
        out << QStringList{row.value(9), row.value(20), row.value(21), row.value(22)}.join(u'.');
    return out;
}

TEST_P(GenInfoCommissionProcedures, EveryProducerHasARowAtEveryLevelOfTheWorksheetWithWhatIsKept) {
    // A worksheet row deleted from the worksheet is no level; a row kept where the worksheet has
    // none still shows.
    ASSERT_TRUE(run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
                    "deleted_fg) values ('W900000017', '1', 3, 0, 0, 0, 'L', 'Gone', 'Y')")
                    .ok);
    // The worksheet has no location 4, yet this row belongs to BRK001 and must come after that
    // producer's worksheet levels.
    ASSERT_TRUE(run("insert into tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_cd, "
                    "producer_role_cd, location_no, section_no, comm_pct, comm_type_cd, comm_amt, premium_amt) "
                    "values ('W900000017', '1', '001', 'BRK001', 'F', 4, 1, 2, 'P', 20, 1000)")
                    .ok);
    const auto rs = firstResult(run(kRatedWipRead));
    ASSERT_EQ(rs.columns.size(), 30);
    const QStringList sheet{"0.0.0.0", "1.0.0.0", "1.1.0.0", "1.1.1.0", "1.1.1.1", "1.1.1.2",
                            "1.1.2.0", "1.1.2.1", "2.0.0.0", "2.1.0.0", "2.1.1.0", "2.1.1.1"};
    // Twelve levels for each of two producers and the one extra row make 25. Row 12 is therefore
    // BRK001's policy level, and the row numbers used below count on this order.
    EXPECT_EQ(levels(rs), sheet + sheet + QStringList{"4.1.0.0"});
    EXPECT_EQ(column(rs, 0), QStringList(12, "1") + QStringList(13, "BRK001"));
    EXPECT_EQ(column(rs, 1), QStringList(12, "L") + QStringList(13, "F"));
    // Columns 3-9 of: a kept coverage, levels without a row of their own (the producer's policy
    // percentage on their premium), the kept amount, the kept row the worksheet does not have.
    const struct {
        int row;
        QStringList values;
    } cases[] = {
        {4, {"Material Damage", "Buildings", "Fire and Lightning", "12.5000", "P", "750.00", "6000.00"}},
        {6, {"Material Damage", "Contents", "NULL", "12.5000", "P", "437.50", "3500.00"}},
        {1, {"NULL", "NULL", "NULL", "12.5000", "P", "1687.50", "13500.00"}},
        {13, {"NULL", "NULL", "NULL", "5.0000", "P", "675.00", "13500.00"}},
        {23, {"Material Damage", "Buildings", "Fire and Lightning", "150.0000", "A", "150.00", "3750.00"}},
        {24, {"NULL", "NULL", "NULL", "2.0000", "P", "20.00", "1000.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Takes seven columns from index 2: three texts, rate, kind, amount and premium.
        EXPECT_EQ(rs.rows[c.row].mid(2, 7), c.values);
        // The producer's own values on every row: name, the WIP, the share of its split.
        EXPECT_EQ(rs.rows[c.row].value(17), "W900000017");
    }
    EXPECT_EQ(rs.rows[0].value(23), "Wei Zhang");
    // The share repeats on every level: row 0 is producer 1's policy level, while row 13 is
    // BRK001's location 1.
    EXPECT_EQ(rs.rows[0].value(15), "70.0000");
    EXPECT_EQ(rs.rows[13].value(23), "Eastern Harbour Brokers Ltd");
    EXPECT_EQ(rs.rows[13].value(15), "30.0000");
}

TEST_P(GenInfoCommissionProcedures, AnIssuedPolicysRowsAreReadByItsKey) {
    // Only the policy number is set, so the enquiry has to match the rest of the key on what the
    // rows already hold.
    ASSERT_TRUE(run("update tpolcommw set policy_no = 'P000000009' where wip_no = 'W900000017'").ok);
    // 24 is two producers at twelve levels. Endorsement 1 finds nothing, with no fall back to 0,
    // and neither does another office.
    const struct {
        const char* call;
        int rows;
    } cases[] = {
        {"exec cl_cr_comm_enq_prs 'CHN001', '001', 'P000000009', 0,'000000', 0", 24},
        // The fixed widths as the key holds them.
        {"exec cl_cr_comm_enq_prs 'CHN001 ', '001', 'P000000009 ', 0,' 000000', 0", 24},
        {"exec cl_cr_comm_enq_prs 'CHN001', '001', 'P000000009', 0,'000000', 1", 0},
        {"exec cl_cr_comm_enq_prs 'CHN001', '002', 'P000000009', 0,'000000', 0", 0},
        {"exec cl_cr_comm_enq_prs 'CHN001', '001', 'P000000009'' OR ''1''=''1', 0,'000000', 0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(c.call));
        // An empty answer still carries all 30 columns.
        EXPECT_EQ(rs.columns.size(), 30);
        EXPECT_EQ(rs.rows.size(), c.rows);
    }
    // Same rows, values and order as the read by WIP, so the two reads must be changed together.
    EXPECT_EQ(firstResult(run(cases[0].call)).rows, firstResult(run(kRatedWipRead)).rows);
}

TEST_P(GenInfoCommissionProcedures, AmountsAreRoundedByTheProductsRule) {
    // Three rules to tell apart: D without decimals cuts 123.99 to 123, E takes the half in 0.125
    // to the even 0.12, and a product with no rule of its own gets two decimals with the half
    // rounded up, 0.13.
    ASSERT_TRUE(run("insert into tproduct (ref_group_cd, product_cd, comm_round_dec_no, comm_round_cd) "
                    "values ('CHN001', 'RND0', 0, 'D'), ('CHN001', 'RNDE', 2, 'E'), ('CHN001', 'RNDN', NULL, NULL)")
                    .ok);
    // Amounts are passed as text and need exact decimals: -2.675 must give -2.68, but the nearest
    // double lies just short of the half and would round to -2.67.
    const struct {
        const char *product, *amount, *rounded;
    } cases[] = {
        {"PRP01", "250", "250.00"},   {"PRP01", "123.455", "123.46"}, {"PRP01", "-2.675", "-2.68"},
        {"RNDN", "0.125", "0.13"},    {"RNDE", "0.125", "0.12"},      {"RND0", "123.99", "123"},
        {"LIA01 ", " 1,5", "NOPE"},  // not a number: refused below
    };
    for (const auto& c : cases) {
        const QString call = QStringLiteral("exec koru_cr_rounding_amt '%1', 'CHN001', '%2'")
                                 .arg(QLatin1String(c.product), QLatin1String(c.amount));
        SCOPED_TRACE(call.toStdString());
        if (QLatin1String(c.rounded) == QLatin1String("NOPE")) {
            EXPECT_EQ(messages(run(call)).value(0).number, 20373);
            continue;
        }
        // Compared as text, so the number of decimals counts too: "250" has to come back as
        // "250.00", and "123" without a point.
        EXPECT_EQ(value(run(call)), c.rounded);
    }
    // The amount may also come as a bare number.
    EXPECT_EQ(value(run("exec koru_cr_rounding_amt 'PRP01', 'CHN001', 12.5")), "12.50");
    // A product that is not on file and a blank one are refused under different numbers.
    EXPECT_EQ(messages(run("exec koru_cr_rounding_amt 'PRX01', 'CHN001', 1")).value(0).number, 20374);
    EXPECT_EQ(messages(run("exec koru_cr_rounding_amt ' ', 'CHN001', 1")).value(0).number, 20193);
}

// One commission row written by the screen, W900000017's key in new business.
QString commissionWrite(const char* producer, const char* level, int l, int s, int r, int c, const char* type,
                        const char* value, const char* amount) {
    // Producer, level and type are put between quotes, but value and amount are not, so a text
    // there brings its own, as "'five'" does. Each arg call fills the lowest places still open, so
    // the order of the chain has to follow the numbering.
    return QStringLiteral("exec cl_cr_tpolcommw_pru 'W900000017', '1', '001', ' ', 0, '000000', 0, 'CHN001', '%1', 0, "
                          "' ', '%2', %3, %4, %5, %6, '%7', %8, %9, ' ', 'CL', 'tester', 'NS'")
        .arg(QLatin1String(producer), QLatin1String(level))
        .arg(l)
        .arg(s)
        .arg(r)
        .arg(c)
        .arg(QLatin1String(type), QLatin1String(value), QLatin1String(amount));
}

TEST_P(GenInfoCommissionProcedures, TheScreensWriteKeepsAProducersCommissionAtItsLevel) {
    // A kept row is written over; a level without one gains it with the worksheet's texts and
    // premium; the type as the screen shows it.
    const struct {
        const char* call;
        // Amounts are kept as sent and not worked out: the last case has 3 percent on 13500 but
        // keeps 0.00. The type is cut to its letter in either case, "amount" to A, and the level s
        // is kept as S.
        QStringList stored;  // rate, kind, amount, level, transaction, premium, texts
    } cases[] = {
        {"1 C 1.1.1.1 Percent", {"15.0000", "P", "900.00", "C", "NS", "6000.00", "NULL", "NULL", "NULL"}},
        {"1 R 1.1.2.0 amount", {"80.0000", "A", "80.00", "R", "NS", "3500.00", "Material Damage", "Contents", "NULL"}},
        {"BRK001 C 2.1.1.1 A", {"150.0000", "A", "150.00", "C", "NS", "3750.00", "NULL", "NULL", "NULL"}},
        {"BRK001 S 1.1.0.0 ", {"3.0000", "", "0.00", "S", "NS", "13500.00", "Material Damage", "NULL", "NULL"}},
    };
    const char* const writes[] = {
        "exec cl_cr_tpolcommw_pru 'W900000017', '1', '001', ' ', 0, '000000', 0, 'CHN001', '1', 0, ' ', 'C', 1, 1, 1, "
        "1, 'Percent', 15.00, 900.00, ' ', 'CL', 'tester', 'NS'",
        "exec cl_cr_tpolcommw_pru 'W900000017', '1', '001', ' ', 0, '000000', 0, 'CHN001', '1', 0, ' ', 'R', 1, 1, 2, "
        "0, 'amount', 80.00, 80.00, ' ', 'CL', 'tester', 'NS'",
        "exec cl_cr_tpolcommw_pru 'W900000017', '1', '001', ' ', 0, '000000', 0, 'CHN001', 'BRK001', 0, ' ', 'C', 2, 1, "
        "1, 1, 'A', 150.00, 150.00, ' ', 'CL', 'tester', 'NS'",
        "exec cl_cr_tpolcommw_pru 'W900000017', '1', '001', ' ', 0, '000000', 0, 'CHN001', 'BRK001', 0, ' ', 's', 1, 1, "
        "0, 0, ' ', 3.00, 0.00, ' ', 'CL', 'tester', 'NS'",
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].call);
        const auto o = run(QString::fromLatin1(writes[i]));
        ASSERT_TRUE(o.ok);
        ASSERT_TRUE(messages(o).isEmpty()) << messages(o).value(0).text.toStdString();
        const QStringList parts = QString::fromLatin1(cases[i].call).split(u' ');
        const QStringList n = parts[2].split(u'.');
        const auto rs = firstResult(
            run(QStringLiteral("select comm_pct, comm_type_cd, comm_amt, comm_level_cd, trans_type_cd, premium_amt, "
                               "section_desc, risk_desc, coverage_desc from tpolcommw where wip_no = 'W900000017' "
                               "and producer_cd = '%1' and location_no = %2 and section_no = %3 and risk_no = %4 "
                               "and coverage_no = %5")
                    .arg(parts[0], n[0], n[1], n[2], n[3])));
        // One row exactly: writing over a kept row must not leave a second one at that level.
        ASSERT_EQ(rs.rows.size(), 1);
        QStringList got;
        for (const QString& v : rs.rows[0]) got << v.trimmed();  // a blank char(1) reads "" on PostgreSQL
        EXPECT_EQ(got, cases[i].stored);
    }
    // The added row is the producer's in its role, and the read shows it.
    EXPECT_EQ(value(run("select producer_role_cd from tpolcommw where wip_no = 'W900000017' and producer_cd = '1' "
                        "and location_no = 1 and section_no = 1 and risk_no = 2 and coverage_no = 0")),
              "L");
    EXPECT_EQ(firstResult(run(kRatedWipRead)).rows[6].mid(5, 3), (QStringList{"80.0000", "A", "80.00"}));
}

TEST_P(GenInfoCommissionProcedures, TheScreensWriteRefusesWhatCannotBeKeptAndKeepsTheRowsAsTheyWere) {
    // Reads the whole table and not only W900000017, so a refused write that touched another WIP
    // would show as well.
    const QString kept = QStringLiteral("select producer_cd, location_no, section_no, risk_no, coverage_no, comm_pct, "
                                        "comm_type_cd, comm_amt from tpolcommw order by 1, 2, 3, 4, 5");
    const auto before = firstResult(run(kept)).rows;
    // Letter and numbers must agree: C with coverage 0, P with a section, and L with a risk are
    // each refused. The limit of 100 is for percentages only, as an amount of 150 is accepted in
    // the test above. "percent" is a known type in lower case, so that call fails on its value,
    // 20373, and not on its type, 20372.
    const struct {
        QString call;
        qint32 number;
    } cases[] = {
        // The level letter follows from the numbers.
        {commissionWrite("1", "C", 1, 1, 1, 0, "Percent", "1", "1"), 20371},
        {commissionWrite("1", "P", 0, 1, 0, 0, "Percent", "1", "1"), 20371},
        {commissionWrite("1", "L", 1, 0, 2, 0, "Percent", "1", "1"), 20371},
        {commissionWrite("1", "S", 1, -1, 0, 0, "Percent", "1", "1"), 20371},
        // A producer of the WIP, a known type, a percentage up to 100, nothing negative.
        {commissionWrite("2", "C", 1, 1, 1, 1, "Percent", "1", "1"), 20370},
        {commissionWrite("1'' OR ''1''=''1", "C", 1, 1, 1, 1, "Percent", "1", "1"), 20370},
        {commissionWrite("1", "C", 1, 1, 1, 1, "Share", "1", "1"), 20372},
        {commissionWrite("1", "C", 1, 1, 1, 1, "percent", "150", "1"), 20373},
        {commissionWrite("1", "C", 1, 1, 1, 1, "Amount", "-5", "5"), 20373},
        {commissionWrite("1", "C", 1, 1, 1, 1, "Amount", "5", "-5"), 20373},
        {commissionWrite("1", "C", 1, 1, 1, 1, "Amount", "'five'", "5"), 20373},
        {QStringLiteral("exec cl_cr_tpolcommw_pru ' ', '1', '001', ' ', 0, '000000', 0, 'CHN001', '1', 0, ' ', 'C', 1, "
                        "1, 1, 1, 'P', 1, 1, ' ', 'CL', 'tester', 'NS'"),
         20190},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        // Each call runs twice, here for the refusal and below for its number, which is harmless
        // only as long as a refusal writes nothing.
        expectRefused(c.call.toUtf8().constData());
        EXPECT_EQ(messages(run(c.call)).value(0).number, c.number);
    }
    // Checked once after all the calls, so a difference does not tell which of them wrote.
    EXPECT_EQ(firstResult(run(kept)).rows, before);
}

TEST_P(GenInfoCommissionProcedures, BadArgumentsAreRefusedWithAMessage) {
    // A blank WIP is 20190 in all three procedures that take one. The enquiry form needs the
    // policy number instead, 20192; an unknown role and a blank one share 20191, and a blank
    // product is 20193.
    const struct {
        const char* call;
        qint32 number;
    } cases[] = {
        {"exec cl_chn_commiss_prs1 'CHN001',' ','1',' ',' ',' '", 20190},
        {"exec CL_CHN_GET_TPOLCOMMW_BC 'P000000001',0,'000000',1,'001',' ','1'", 20190},
        {"exec CL_CHN_GET_TPOLCOMMW_BC ' ',0,'000000',1,'001','W900000011','1','Y'", 20192},
        {"exec cl_chl_Get_Prdr_Particip ' ','1','001','P1',0,'000000',1,'L','N'", 20190},
        {"exec cl_chl_Get_Prdr_Particip 'W900000011','1','001','P1',0,'000000',1,'X','N'", 20191},
        {"exec cl_chl_Get_Prdr_Particip 'W900000011','1','001','P1',0,'000000',1,' ','N'", 20191},
        {"exec cl_cr_prod_sub_comm_calc '001', '1', '2', ' ', 'NS', 'CHN001'", 20193},
    };
    for (const auto& c : cases) {
        expectRefused(c.call);
        EXPECT_EQ(messages(run(c.call)).value(0).number, c.number) << c.call;
    }
    // A product date that is no date never reaches the procedure.
    expectRefused("exec cl_cr_prod_sub_comm_calc '001', '1', '2', 'PRP01', 'NS', 'CHN001', ' ', '13/45/2020'");
}

KORU_INSTANTIATE_STORES(GenInfoCommissionProcedures);

}  // namespace
}  // namespace koru::test
