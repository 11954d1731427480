// The rating screen's row commands on the server: a location's adjustment factors following its
// deletion, and the limit row a worksheet limits cell gives, kept one per row.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Both helpers read their whole table without a WIP condition, so an expected list also proves
// that no other row was added. This holds as long as the table contains nothing but the test's own
// rows.
class RatingRowProcedures : public ProcedureTest {
protected:
    // A NULL or blank deleted_fg leaves the text ending in a space, hence "2/1 FLOOD " for a live
    // factor and "1/1 FLOOD Y" for a deleted one. Codes are trimmed because fixed-width columns
    // come back padded.
    QStringList factors() {
        const auto r = server->sql(QStringLiteral("KORU"),
                                   QStringLiteral("SELECT loc_no, sect_no, factor_cd, deleted_fg FROM tadjfactw "
                                                  "ORDER BY loc_no, sect_no, factor_cd"));
        QStringList out;
        for (const auto& row : r.rows)
            out << QStringLiteral("%1/%2 %3 %4").arg(row[0].toString(), row[1].toString(), row[2].toString().trimmed(),
                                                     row[3].toString().trimmed());
        return out;
    }
    // The three arg calls fill %1 to %4, %5 to %6 and %7 in turn, so their order must follow the
    // placeholders. Ordering by location, section and risk keeps the list the same on every store.
    QStringList limits() {
        const auto r = server->sql(QStringLiteral("KORU"),
                                   QStringLiteral("SELECT loc_no, sect_no, risk_no, limit_basis_cd, per_occ_limit_amt, "
                                                  "agg_limit_amt, userid_cd FROM tliablimitw ORDER BY loc_no, sect_no, "
                                                  "risk_no"));
        QStringList out;
        for (const auto& row : r.rows)
            out << QStringLiteral("%1/%2/%3 %4 %5 %6 %7")
                       .arg(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString().trimmed())
                       .arg(QString::number(row[4].toDouble(), 'f', 2), QString::number(row[5].toDouble(), 'f', 2))
                       .arg(row[6].toString());
        return out;
    }
};

TEST_P(RatingRowProcedures, ALocationsFactorsGoWithItAndComeBackWithIt) {
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tadjfactw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd, "
                               "factor_val) VALUES ('T000000001', '01', 1, 1, 0, 0, 'FLOOD', 1.1), "
                               "('T000000001', '01', 1, 2, 1, 0, 'THEFT', 0.9), "
                               "('T000000001', '01', 2, 1, 0, 0, 'FLOOD', 1.2)"));
    // The call names location 1 and a second 1, yet the factor of section 2 is marked too: the
    // whole location follows, and location 2 stays as it was. The rows are marked and not removed,
    // which is what lets the second call bring them back.
    run("exec CL_CHN_ADJFACT_PRD 'T000000001', '1', 1, 1, 'NS'");
    EXPECT_EQ(factors(), (QStringList{"1/1 FLOOD Y", "1/2 THEFT Y", "2/1 FLOOD "}));
    run("exec CL_CHN_ADJFACT_PRUNDEL 'T000000001', '01', 1, 1, 'NS'");
    EXPECT_EQ(factors(), (QStringList{"1/1 FLOOD ", "1/2 THEFT ", "2/1 FLOOD "}));
}

TEST_P(RatingRowProcedures, ALimitEditedAgainKeepsOneRow) {
    putInWork(QStringLiteral("T000000001"), QStringLiteral("01"));
    // The spaces around the arguments are part of the case, as the call must be understood with
    // them. %1 is the limit per occurrence, %2 the aggregate and %3 the risk number.
    const char* insert =
        "exec  CL_CHN_TLIABLIMITW_PRI  'T000000001' , '01' , 1,2,'O' , '1' , %1 , '' , %2 , '' , 'tester' , '' , '' , "
        "%3,0";
    // The first two calls differ in risk number, 0 and 1, and so give two rows for section 2. An
    // aggregate of 0.00 is stored as zero.
    run(QString::fromLatin1(insert).arg("1000000.00", "5000000.00", "0"));
    run(QString::fromLatin1(insert).arg("1000000.00", "0.00", "1"));
    EXPECT_EQ(limits(), (QStringList{"1/2/0 O 1000000.00 5000000.00 tester", "1/2/1 O 1000000.00 0.00 tester"}));
    // The same section again: its row changes, no second one comes.
    run(QString::fromLatin1(insert).arg("2500000.50", "0.00", "0"));
    EXPECT_EQ(limits(), (QStringList{"1/2/0 O 2500000.50 0.00 tester", "1/2/1 O 1000000.00 0.00 tester"}));
}

TEST_P(RatingRowProcedures, BadCallsAreRefusedAndChangeNothing) {
    // Each call spoils one argument: an empty WIP number, location 0, a limit of -10, a last
    // argument of -3 or an empty limit basis.
    for (const char* call :
         {"exec CL_CHN_ADJFACT_PRD '', '01', 1, 1, 'NS'", "exec CL_CHN_ADJFACT_PRUNDEL 'T000000001', '01', 0, 1, 'NS'",
          "exec CL_CHN_TLIABLIMITW_PRI '', '01', 1, 1, 'O', '1', 10, '', 0, '', 'tester', '', '', 0, 0",
          "exec CL_CHN_TLIABLIMITW_PRI 'T000000001', '01', 0, 1, 'O', '1', 10, '', 0, '', 'tester', '', '', 0, 0",
          "exec CL_CHN_TLIABLIMITW_PRI 'T000000001', '01', 1, 1, 'O', '1', -10, '', 0, '', 'tester', '', '', 0, 0",
          "exec CL_CHN_TLIABLIMITW_PRI 'T000000001', '01', 1, 1, 'O', '1', 10, '', 0, '', 'tester', '', '', 1, -3",
          "exec CL_CHN_TLIABLIMITW_PRI 'T000000001', '01', 1, 1, '', '1', 10, '', 0, '', 'tester', '', '', 0, 0"})
        expectRefused(call);
    EXPECT_TRUE(limits().isEmpty());
}

KORU_INSTANTIATE_STORES(RatingRowProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
