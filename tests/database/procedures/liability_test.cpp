// The liability details and claims-made dates on the server: the details of a section or risk
// written into its casualty row (made when missing) and read back in work and as issued, each
// writer of the row changing only its own columns; the policy's and a risk's claims-made dates;
// the nature of business of a location and an exposure basis's code; the refusals that keep what
// is stored.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// WIP W81 in work with its location 1 (SIC 4225) and, as the worksheet's save leaves it, the
// casualty row of section 1, risk 2 (product codes 1 and 7).
class LiabilityProcedures : public ProcedureTest {
protected:
    // The base fixture's setup comes first. A fatal failure or a skip inside it ends only that
    // function, so the state is checked here before statements run against a store that may not be
    // ready.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W81"));
        ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, industry_cd) values "
                        "('W81', '1', 1, 1, 'Suzhou plant', '4225')")
                        .ok);
        ASSERT_TRUE(run("exec cl_chn_sect_tpcasltyw_pri 'W81', '1', 1, '01', 2, '00007', '001', 1, 0, '00000', 'CL', "
                        "'tester', '', 0, '000000', 0, 'NS', 'CHN001', '', '01/01/2020'")
                        .ok);
    }

    // The details' write of section 1 and the risk, with the periods (construction, maintenance,
    // testing: inception, expiry), the exposure basis and amount.
    static QString details(const QStringList& periods, const char* basis = "01", const char* amount = "2500000.00",
                           int risk = 2, const char* wip = "W81") {
        // An empty entry becomes a bare NULL and the list is padded to six, so the call keeps its
        // six date arguments in place: {"", "", "", "06/30/2027"} gives NULL, NULL, NULL,
        // '06/30/2027', NULL, NULL. Nothing cuts a longer list, and a seventh entry would shift
        // the arguments after it.
        QStringList dates;
        for (const QString& d : periods) dates << (d.isEmpty() ? QStringLiteral("NULL") : u'\'' + d + u'\'');
        while (dates.size() < 6) dates << QStringLiteral("NULL");
        // The first two arg calls fill %1 and %2 one after the other, and the last fills %3 to %5
        // in a single pass. The basis stands in quotes as a code and the amount goes bare as a
        // number, so "1000000000.01" reaches the server with its decimals.
        return QStringLiteral("exec cl_cr_update_tpcasltyw_priu '%1', '01/01/2020', '', 0, '000000', '1', '001', 0, "
                              "'tester', 1, %2, '01', '7', 'N', 'GL1', 'A', 'T9', 'Logistics', '%3', 1.25, 'RB', "
                              "'CF', 0.5, %4, 1, 1.1, 0.9, 'kept', '', '1', 0, 0, 0, '4225', ' ', %5, 'Warehousing', "
                              "'0'")
            .arg(QLatin1String(wip))
            .arg(risk)
            .arg(QLatin1String(basis), QLatin1String(amount), dates.join(QStringLiteral(", ")));
    }
    // Gives the last row of the details' read for section 1, or an empty list when there is none.
    // A missing row then yields an empty string from value(4), which differs from the text "NULL"
    // that an unset column reads as.
    QStringList read(int risk = 2) {
        const auto rs = firstResult(run(QStringLiteral("exec cl_cr_select_tpcasltyw 'W81', '1', '', '0', '000000', "
                                                       "'0', 1, %1")
                                            .arg(risk)));
        return rs.rows.isEmpty() ? QStringList() : rs.rows.last();
    }
    // Reads one column straight from the table, independently of the read procedures. The column
    // name goes into the statement as it stands, so it must be a real column of tpcasltyw.
    QString stored(const char* column, int risk = 2) {
        return value(run(QStringLiteral("select %1 from tpcasltyw where wip_no = 'W81' and sect_no = 1 and risk_no = %2")
                             .arg(QLatin1String(column))
                             .arg(risk)));
    }
};

TEST_P(LiabilityProcedures, DetailsAreWrittenIntoTheCasualtyRowAndReadBack) {
    // Another screen's columns of the row stay as they are.
    ASSERT_TRUE(run("update tpcasltyw set retro_cov_dt = '2024-01-01', contract_val_amt = 900000 where wip_no = 'W81'").ok);
    // Two dates are the construction period; the other four go as NULL, which is why the
    // maintenance inception reads back as "NULL" below.
    const auto o = run(details({"12/01/2026", "06/30/2027"}));
    ASSERT_EQ(firstError(o), 0) << messages(o).value(0).text.toStdString();
    const QStringList row = read();
    // Asserted rather than expected: read() may give an empty list, and the indexing below needs
    // the cells to exist.
    ASSERT_EQ(row.size(), 25);
    EXPECT_EQ(row[0], "N");
    EXPECT_EQ(row[3], "T9");
    EXPECT_EQ(row[4], "Logistics");
    EXPECT_EQ(row[5], "01");
    // Compared as a number, so the count of decimals in the returned text does not matter.
    EXPECT_EQ(row[10].toDouble(), 2500000);
    EXPECT_EQ(row[15], "4225");
    // Dates are sent month first and come back as text with the day padded to two places, hence
    // the two spaces in "Dec  1".
    EXPECT_EQ(row[17], "Dec  1 2026 12:00:00:000AM");
    EXPECT_EQ(row[18], "Jun 30 2027 12:00:00:000AM");
    EXPECT_EQ(row[19], "NULL");  // no maintenance period
    EXPECT_EQ(row[23], "Jan  1 1900 12:00:00:000AM");
    EXPECT_EQ(row[24], "Warehousing");
    EXPECT_EQ(stored("retro_cov_dt"), "Jan  1 2024 12:00:00:000AM");
    EXPECT_EQ(stored("contract_val_amt").toDouble(), 900000);
    EXPECT_EQ(stored("risk_cd"), "7");

    // A row the worksheet never wrote is made; a second write changes it in place.
    ASSERT_EQ(firstError(run(details({}, "02", "10.00", 3))), 0);
    // The calls differ only in the amount, 10.00 and then 11.00. One row in the count shows the
    // second call added none, and 11 in the read shows that it took effect.
    ASSERT_EQ(firstError(run(details({}, "02", "11.00", 3))), 0);
    EXPECT_EQ(value(run("select count(*) from tpcasltyw where wip_no = 'W81' and risk_no = 3")), "1");
    EXPECT_EQ(read(3).value(10).toDouble(), 11);
}

TEST_P(LiabilityProcedures, DetailsTheScreenRefusesAreRefusedAndNothingIsWritten) {
    // Each case breaks one rule and leaves the other arguments acceptable, so the expected number
    // can come only from that rule.
    const struct {
        QString call;
        qint32 error;
    } cases[] = {
        {details({"12/01/2026"}), 22912},                                   // construction without its expiry
        {details({"", "", "", "06/30/2027"}), 22912},                       // maintenance without its inception
        {details({"", "", "", "", "07/01/2027", "06/30/2027"}), 22913},     // testing ends before it begins
        {details({}, "01", "1000000000.01"), engine::kArgOutOfRange},       // exposure past 1,000,000,000
        {details({}, "99"), engine::kArgUnknownCode},                       // no such exposure basis
        {details({}, "01", "1.00", 2, "W99"), engine::kArgUnknownWip},      // a WIP not in work
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        EXPECT_EQ(firstError(run(c.call)), c.error);
        // SetUp leaves cell 4 unset, and each of these calls carries 'Logistics' for it. Still
        // reading "NULL" shows that the refused call wrote nothing to the row, and for W99 that it
        // did not touch W81 either.
        EXPECT_EQ(read().value(4), "NULL");
    }
    // The limit itself, equal dates and a blank basis pass.
    EXPECT_EQ(firstError(run(details({"06/30/2027", "06/30/2027"}, " ", "1000000000.00"))), 0);
}

TEST_P(LiabilityProcedures, TheIssuedDetailsAreReadByPolicyLocationAndRisk) {
    // The issued row shares section 1 and risk 2 with the row in work, but only this one has a
    // description, so "As issued" also tells which of the two tables was read.
    ASSERT_TRUE(run("insert into tpcaslty (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, loc_no, sect_no, risk_no, cov_no, bus_desc, exposure_amt) values "
                    "('W81', '1', '001', 'P1', 0, '000000', 0, 1, 1, 2, 0, 'As issued', 300)")
                    .ok);
    const struct {
        const char* call;
        int rows;
    } cases[] = {
        {"exec cl_cr_select_enq_tpcastly '001', 'P1', 0, '000000', 0, '1', 1, '7', 2", 1},
        {"exec cl_cr_select_enq_tpcastly '001', 'P1', 0, '000000', 0, '2', 1, '7', 2", 0},  // another location
        {"exec cl_cr_select_enq_tpcastly '001', 'P1', 0, '000000', 1, '1', 1, '7', 2", 0},  // another endorsement
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(c.call));
        // The count is asserted first, so rows[0] is touched only when the expected row is there.
        ASSERT_EQ(rs.rows.size(), c.rows);
        if (c.rows) {
            EXPECT_EQ(rs.rows[0].value(4), "As issued");
        }
    }
}

TEST_P(LiabilityProcedures, NatureOfBusinessAndTheExposureBasisOfAListEntry) {
    // SetUp stores only the code 4225 and the plant's name; the description is looked up by the
    // code. Location 2 was never inserted and gives no row at all, not a row of blanks.
    const auto nob = firstResult(run("exec CL_CR_NOB_is_location_SIC 'W81', '1', '', 0, '000000', 0, '001', 1"));
    ASSERT_EQ(nob.rows.size(), 1);
    EXPECT_EQ(nob.rows[0], (QStringList{"4225", "General Warehousing", "Suzhou plant"}));
    EXPECT_TRUE(firstResult(run("exec CL_CR_NOB_is_location_SIC 'W81', '1', '', 0, '000000', 0, '001', 2")).rows.isEmpty());

    // A list entry as the screen shows it: the description padded to 60 characters, a space, then
    // the code. "Annual Payroll" has 14 characters, so 46 spaces are added before " 02". The other
    // cases send a bare description, an unknown one and an empty one, which must not return the
    // whole list.
    const QString item = QStringLiteral("Annual Payroll").leftJustified(60) + QStringLiteral(" 02");
    const struct {
        QString text;
        QStringList codes;
    } cases[] = {{item, {"02"}}, {QStringLiteral("Annual Turnover"), {"01"}}, {QStringLiteral("Nothing"), {}},
                 {QString(), {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(column(firstResult(run("exec cl_cr_treftab_prs 'EXPOSURE-TYPE-CODE', '" + c.text + "', 1")), 0),
                  c.codes);
    }
}

TEST_P(LiabilityProcedures, PolicyClaimsMadeDatesAreStoredInPlaceAndReadInWorkAndAsIssued) {
    // The marker has no quotes around it, so the caller supplies either a quoted date or NULL.
    const QString write = QStringLiteral(
        "exec cl_cr_clmade_fin_priu 'W81', '1', '001', '', 0, '000000', 0, 'CL', 'tester', %1, NULL, NULL, "
        "'01/30/2028', '01/01/2024', 'NS', NULL");
    ASSERT_EQ(firstError(run(write.arg("'06/01/2020'"))), 0);
    // The second write moves the date from June 1 to June 2; the single row read next shows that
    // it replaced the first.
    ASSERT_EQ(firstError(run(write.arg("'06/02/2020'"))), 0);
    const auto rs = firstResult(run("exec cl_cr_clmade_fin_prs 'W81', '1', '001', '', 0, 'NS'"));
    ASSERT_EQ(rs.rows.size(), 1);
    // The read orders the dates differently from the write: the fifth date sent, 01/01/2024, comes
    // first, the fourth, 01/30/2028, second, and the first one sent third.
    EXPECT_EQ(rs.rows[0], (QStringList{"Jan  1 2024 12:00:00:000AM", "Jan 30 2028 12:00:00:000AM",
                                       "Jun  2 2020 12:00:00:000AM", "NULL", "NULL", "NULL"}));

    const struct {
        const char* dates;
        qint32 error;
    } refused[] = {{"'12/31/1969'", 22914}, {"NULL", 22915}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.dates);
        // All the other dates are NULL here, so the NULL case is a write with no date at all,
        // while the other case has a single date, the last day of 1969.
        const QString none = QStringLiteral(
            "exec cl_cr_clmade_fin_priu 'W81', '1', '001', '', 0, '000000', 0, 'CL', 'tester', %1, NULL, NULL, NULL, "
            "NULL, 'NS', NULL");
        EXPECT_EQ(firstError(run(none.arg(QLatin1String(c.dates)))), c.error);
    }
    // The June 2 date must have survived both refusals. The read gets only the WIP and its
    // iteration; the remaining parameters fall back to their defaults.
    EXPECT_EQ(firstResult(run("exec cl_cr_clmade_fin_prs 'W81', '1'")).rows.value(0).value(2),
              "Jun  2 2020 12:00:00:000AM");

    // The issued dates are found by policy number alone, without a WIP, so the row can sit under
    // W80.
    ASSERT_TRUE(run("insert into tclmadefin (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, warranty_dt) values ('W80', '1', '001', 'P1', 0, '000000', 0, "
                    "'2023-03-03')")
                    .ok);
    EXPECT_EQ(firstResult(run("exec cl_cr_clmadepol_enq_prs 'P1', '001', 0, '000000', 0")).rows.value(0).value(4),
              "Mar  3 2023 12:00:00:000AM");
}

TEST_P(LiabilityProcedures, RiskClaimsMadeDatesMakeAMissingRowAndChangeOnlyTheDates) {
    // Gives risk 2's row a description the dates' write does not carry, so the check after the
    // loop can show it was left alone.
    ASSERT_TRUE(run("update tpcasltyw set bus_desc = 'Logistics' where wip_no = 'W81'").ok);
    const QString write = QStringLiteral(
        "exec cl_cr_clmade_pru 'W81', '1', 1, 01, %1, '02/01/2020', NULL, NULL, '01/30/2028', '%2', 'NS'");
    // Risk 2 has its row; risk 5 has none yet and gets one.
    for (int risk : {2, 5}) {
        SCOPED_TRACE(risk);
        ASSERT_EQ(firstError(run(write.arg(risk).arg("01/01/2024"))), 0);
        // 01/02/2024 is January 2, month first. The repeated write must change the row that risk 2
        // already had, and for risk 5 the one the first write made; the count of 1 below covers
        // both.
        ASSERT_EQ(firstError(run(write.arg(risk).arg("01/02/2024"))), 0);
        const auto rs = firstResult(run(QStringLiteral("exec cl_cr_clmade_prs 'W81', '1', 1, 01, %1").arg(risk)));
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_EQ(rs.rows[0], (QStringList{"Jan  2 2024 12:00:00:000AM", "Jan 30 2028 12:00:00:000AM",
                                           "Feb  1 2020 12:00:00:000AM", "NULL", "NULL"}));
        EXPECT_EQ(value(run(QStringLiteral("select count(*) from tpcasltyw where wip_no = 'W81' and risk_no = %1")
                                .arg(risk))),
                  "1");
    }
    EXPECT_EQ(stored("bus_desc"), "Logistics");
    // The row made for risk 5 must carry its location as well as the dates.
    EXPECT_EQ(stored("loc_no", 5), "1");
    EXPECT_EQ(firstError(run("exec cl_cr_clmade_pru 'W81', '1', 1, 01, 2, NULL, NULL, NULL, NULL, NULL, 'NS'")), 22915);
    // The call has a valid date, so only the negative risk number can be what is refused.
    EXPECT_EQ(firstError(run("exec cl_cr_clmade_pru 'W81', '1', 1, 01, -2, '02/01/2020', NULL, NULL, NULL, NULL, "
                             "'NS'")),
              engine::kArgNegative);

    ASSERT_TRUE(run("insert into tpcaslty (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, loc_no, sect_no, risk_no, cov_no, prior_acts_dt) values ('W81', "
                    "'1', '001', 'P1', 0, '000000', 0, 1, 1, 2, 0, '2019-05-05')")
                    .ok);
    // The prior acts date sits in cell 2, the same place as the first date sent in the read of the
    // work copy above.
    EXPECT_EQ(firstResult(run("exec cl_cr_clmadersk_enq_prs 'P1', '001', 0, '000000', 0, 1, 01, 2")).rows.value(0).value(2),
              "May  5 2019 12:00:00:000AM");
}

// Parameterized tests run only through an instantiation; without this line the cases above would
// not be run on a store.
KORU_INSTANTIATE_STORES(LiabilityProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
