// The PD/BI single-block figures of a section: written into the section's row of the property or
// the boiler table (or a new one), read back by kind from the work copy or as issued, and refused
// where the screen refuses them.
#include "money/currency.h"
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

using PdBiProcedures = ProcedureTest;

// The figures go in unquoted as four arguments: PML, MAS, TSI and a last amount. The reading
// procedures return MAS before PML, so "50.00, 100.00" comes back as 100 in column 0 and 50 in
// column 1.
QString pdBiWrite(const char* procedure, int sectNo, const char* figures) {
    return QStringLiteral("EXECUTE %1 'W900000046', '1', %2, 0, %3, 'CH', 'DEMO', 'P', 'NS', '001'")
        .arg(QLatin1String(procedure))
        .arg(sectNo)
        .arg(QLatin1String(figures));
}

// A missing row, a missing column or text that is no amount gives -1, which no test here expects,
// so the comparison fails without an index out of range.
Currency amountAt(const QVector<QStringList>& rows, int column) {
    return Currency::fromWire(rows.value(0).value(column)).value_or(Currency::fromWhole(-1));
}

// Reads the demo's state first, because the writes below replace the stored figures of section 1.
TEST_P(PdBiProcedures, FiguresGoIntoTheSectionsRowOfTheTableAndReadBackByKind) {
    // The demo's property damage is stored; its machinery breakdown row has no figures yet.
    const auto demo = firstResult(run("EXECUTE cl_cr_tpprptyw_prop_prs 'W900000046', '01', 1, 0, 'P' ")).rows;
    ASSERT_EQ(demo.size(), 1);
    EXPECT_EQ(amountAt(demo, 0), Currency::fromWhole(80));
    EXPECT_EQ(amountAt(demo, 2), Currency::fromWhole(1000000));
    EXPECT_TRUE(firstResult(run("EXECUTE cl_cr_tpboilmcw_prs 'W900000046', '1', 2, 0, 'P' ")).rows.isEmpty());
    // The same section holds figures of kind 'P', so an empty answer shows that the kind filters.
    EXPECT_TRUE(firstResult(run("EXECUTE cl_cr_tpprptyw_prop_prs 'W900000046', '1', 1, 0, 'B' ")).rows.isEmpty());

    // The three writes meet different states: section 1 has figures, section 2 has a row without
    // them, section 5 has no row. Each must end with exactly one row in its table.
    const struct {
        const char* write;
        const char* read;
        int sectNo;
        const char* table;
    } cases[] = {
        {"cl_cr_tpprptyw_prop_pri", "cl_cr_tpprptyw_prop_prs", 1, "tpprptyw"},
        {"cl_cr_tpboilmcw_pdbi_pri", "cl_cr_tpboilmcw_prs", 2, "tpboilmcw"},
        {"cl_cr_tpprptyw_prop_pri", "cl_cr_tpprptyw_prop_prs", 5, "tpprptyw"},  // no row yet: one is added
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write + std::to_string(c.sectNo));
        const auto saved = run(pdBiWrite(c.write, c.sectNo, "50.00, 100.00, 2500000.50, 0.00"));
        ASSERT_TRUE(saved.ok);
        EXPECT_TRUE(messages(saved).isEmpty());
        const auto rows = firstResult(run(QStringLiteral("EXECUTE %1 'W900000046', '1', %2, 0, 'P' ")
                                              .arg(QLatin1String(c.read))
                                              .arg(c.sectNo)))
                              .rows;
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(amountAt(rows, 0), Currency::fromWhole(100));  // MAS
        EXPECT_EQ(amountAt(rows, 1), Currency::fromWhole(50));   // PML
        // Parsed from text because the amount has cents; fromWhole() serves the whole amounts.
        EXPECT_EQ(amountAt(rows, 2), Currency::parse("2500000.5"));
        EXPECT_EQ(amountAt(rows, 3), Currency());
        // Counts the section's rows whatever their kind: a write that inserted beside an existing
        // row would give 2.
        EXPECT_EQ(value(run(QStringLiteral("select count(*) from %1 where wip_no = 'W900000046' and sect_no = %2")
                                .arg(QLatin1String(c.table))
                                .arg(c.sectNo))),
                  "1");
        // DEMO is the user pdBiWrite() sends, so the row also records who wrote last.
        EXPECT_EQ(value(run(QStringLiteral("select userid_cd from %1 where wip_no = 'W900000046' and sect_no = %2")
                                .arg(QLatin1String(c.table))
                                .arg(c.sectNo))),
                  "DEMO");
    }
}

TEST_P(PdBiProcedures, FiguresTheScreenRefusesAreRefused) {
    // 20721 answers a PML or MAS above 100, as 100.50 or 101.00; 20722 answers an amount above
    // 1,000,000,000, even by one cent, or below zero. Each case breaks one limit only, so the
    // number tells which check refused it.
    const struct {
        const char* figures;
        qint32 number;
    } cases[] = {
        {"100.50, 80.00, 1000000.00, 0.00", 20721},  {"50.00, 101.00, 1000000.00, 0.00", 20721},
        {"50.00, 80.00, 1000000000.01, 0.00", 20722}, {"50.00, 80.00, 1000000.00, 1000000001.00", 20722},
        {"50.00, 80.00, -1.00, 0.00", 20722},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figures);
        const auto o = run(pdBiWrite("cl_cr_tpprptyw_prop_pri", 1, c.figures));
        // Must be an ASSERT, since first() may not be called on an empty list.
        ASSERT_FALSE(messages(o).isEmpty());
        EXPECT_EQ(messages(o).first().number, c.number);
        EXPECT_EQ(returnStatus(o), 1);
    }
    // With a blank WIP number the figures themselves are within their limits, so 20720 can only
    // come from the missing key.
    EXPECT_EQ(messages(run("EXECUTE cl_cr_tpprptyw_prop_pri ' ', ' ', 1, 0, 1, 1, 1, 1, 'CH', 'DEMO', 'P', 'NS', '001'"))
                  .value(0)
                  .number,
              20720);
    // The limits themselves are taken; nothing refused changed the stored TSI.
    EXPECT_TRUE(messages(run(pdBiWrite("cl_cr_tpprptyw_prop_pri", 1, "100.00, 100.00, 1000000000.00, 1000000000.00")))
                    .isEmpty());
    EXPECT_EQ(Currency::fromWire(value(run("select pdbi_tsi_amt from tpprptyw where wip_no = 'W900000046' "
                                           "and sect_no = 1"))),
              Currency::fromWhole(1000000000));
}

// Endorsements 0 and 2 are stored with a TSI of 1000 and 1002, so the amount read tells which row
// was chosen.
TEST_P(PdBiProcedures, IssuedFiguresAreThoseOfTheLatestEndorsementUpToTheOneAskedFor) {
    // %2 stands twice in the statement and one arg() fills both: endorsement 2 gives WIP 'W2' and
    // endorsement_no 2.
    for (const char* table : {"tpprpty", "tpboilmc"})
        for (int endorsement : {0, 2})
            ASSERT_TRUE(run(QStringLiteral("insert into %1 (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, "
                                           "certificate_no, renewal_cert_no, endorsement_no, sect_no, risk_no, cov_no, "
                                           "pdbi_kind_cd, pdbi_tsi_amt) values ('W%2', '1', '001', 'P79', 0, "
                                           "'000000', %2, 3, 0, 0, 'P', %3)")
                                .arg(QLatin1String(table))
                                .arg(endorsement)
                                .arg(1000 + endorsement))
                            .ok);
    for (const char* read : {"cl_cr_enq_tpprpty_prop_prs", "cl_cr_enq_tpboilmc_prs"}) {
        SCOPED_TRACE(read);
        // Only %1 is filled here. The remaining %2 is the endorsement, filled by call.arg() below,
        // so one text serves both questions.
        const QString call = QStringLiteral("EXECUTE %1 '001', 'P79', 0, '000000', %2, 3, 0, 'P' ").arg(QLatin1String(read));
        // Endorsement 1 has no row of its own and 2 is later than the one asked for, so the
        // figures of 0 apply.
        EXPECT_EQ(amountAt(firstResult(run(call.arg(1))).rows, 2), Currency::fromWhole(1000));
        // Nothing is stored for 4 either; the latest one before it is 2.
        EXPECT_EQ(amountAt(firstResult(run(call.arg(4))).rows, 2), Currency::fromWhole(1002));
    }
}

// TEST_P only defines the tests; they run once the suite is instantiated.
KORU_INSTANTIATE_STORES(PdBiProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
