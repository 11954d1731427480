// The liability terms on the server: an excess policy's layer tower saved whole and held to its
// attachment rule, a section's premium breakdown written by detail number and read by section,
// its lines deleted one by one, and the adjustment premiums replaced in their order.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the write, read and delete procedures for layers, premium breakdown lines and adjustment
// premiums, mostly on the worksheet W81 that SetUp puts in work. The helpers layer() and line()
// build the long calls, so a test names just the values it is about. Each test stores good rows,
// sends calls that must fail with a given number, and reads the rows back to see what was kept.
// Order matters within a test, since layers, breakdown lines and adjustments are checked against
// what is already stored.
class LiabilityTermsProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // The writes below need this: a worksheet that is not in work is refused with 21463, as
        // the last test shows.
        putInWork(QStringLiteral("W81"));
    }
    // The number fills both places marked %1, so layer 2 carries the policy number 'LP-2'. The
    // three texts then fill %2 to %4 in a single pass.
    static QString layer(int number, const char* limit, const char* attachment, const char* flag = "N") {
        return QStringLiteral("exec cl_cr_tliablayerw_pri 'W81', '1', 0, 0, %1, %2, %3, 'Lead Re', 'LP-%1', '%4', "
                              "'tester'")
            .arg(number)
            .arg(QLatin1String(limit), QLatin1String(attachment), QLatin1String(flag));
    }
    // One breakdown line of location 1, section 1: detail, risk code, rate type, rate, calculated premium.
    static QString line(int detail, const char* risk, const char* type = "C", const char* rate = "1.5",
                        const char* premium = "150.00", const char* premiumType = "ANN", const char* future = "900.00") {
        // The values are passed in the order of the place markers, so premiumType (%5) comes
        // before premium (%6), unlike in the parameter list. One premium fills all three premium
        // amounts. The defaults agree with each other: 1.5 per cent of 10000.00 is 150.00.
        return QStringLiteral("exec cl_cr_tliabdetw_pri 'W81', '1', '001', '', 0, '', 0, %1, ' ', 1, 1, 1, '%2', "
                              "'Shops', '01', 10000.00, '%3', %4, '%5', %6, %6, %6, %7, 'note', 'CL', 'tester'")
            .arg(detail)
            .arg(QLatin1String(risk), QLatin1String(type), QLatin1String(rate), QLatin1String(premiumType),
                 QLatin1String(premium), QLatin1String(future));
    }
    // Joins layer number, limit, attachment and the flag from the sixth column, as in
    // "0/1000000.00/0.00/N".
    QStringList layers() {
        QStringList out;
        for (const QStringList& r : firstResult(run("exec cl_cr_tliablayerw_prs 'W81', '1'")).rows)
            out << r.mid(0, 3).join('/') + '/' + r.value(5);
        return out;
    }
};

TEST_P(LiabilityTermsProcedures, LayersAreSavedWholeInOrderAndAttachOnTheLayerBelow) {
    // The delete comes first and the layers follow from the bottom, because each attachment is
    // checked against the limits stored below it: layer 1 attaches at 1000000.00, layer 2 at
    // 1000000.00 + 2000000.00 = 3000000.00.
    for (const QString& call : {QStringLiteral("exec cl_cr_tliablayerw_prd 'W81', '1', 0, 0"),
                                layer(0, "1000000.00", "0.00"), layer(1, "2000000.00", "1000000.00", "y"),
                                layer(2, "999999999.99", "3000000.00")}) {
        SCOPED_TRACE(call.toStdString());
        EXPECT_EQ(firstError(run(call)), 0);
    }
    // The flag of layer 1 was sent as 'y' and is read back as 'Y'.
    EXPECT_EQ(layers(), (QStringList{"0/1000000.00/0.00/N", "1/2000000.00/1000000.00/Y",
                                     "2/999999999.99/3000000.00/N"}));

    // What the screen refuses, the server refuses too, and keeps the tower as it was.
    const struct {
        // A layer 3 would attach at 3000000.00 + 999999999.99 = 1002999999.99. That sum is right
        // but too large, so the first call fails on the amount. The 3000000.00 further down was
        // right for layer 2 and no longer is for layer 3.
        QString call;
        qint32 error;
    } refused[] = {
        {layer(3, "1.00", "1002999999.99"), 21462},  // past the largest amount
        {layer(3, "1000000000.00", "0.00"), 21462},
        {layer(4, "1.00", "0.00"), 22871},           // a layer left out
        {layer(3, "1.00", "3000000.00"), 22872},     // attaches on a stale sum
        {layer(3, "1.00", "0.00", "X"), 22873},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.call.toStdString());
        EXPECT_EQ(firstError(run(r.call)), r.error);
    }
    EXPECT_EQ(layers().size(), 3);

    // The primary attaches at 0: a first layer elsewhere is refused.
    ASSERT_EQ(firstError(run("exec cl_cr_tliablayerw_prd 'W81', '1', 0, 0")), 0);
    // With the tower deleted nothing lies below layer 0, so the sum to attach at is 0 and 1.00
    // breaks the same rule as a stale sum.
    EXPECT_EQ(firstError(run(layer(0, "5.00", "1.00"))), 22872);
    EXPECT_TRUE(layers().isEmpty());
}

TEST_P(LiabilityTermsProcedures, IssuedLayersAreReadByPolicyKeyWithThePolicysOwn) {
    // Three issued rows of policy P7: under endorsement 0 the policy's own layer of 500 and one of
    // 700 at location 3, and under endorsement 1 a layer of 900.
    ASSERT_TRUE(run("insert into tliablayer (wip_no, wip_iteration_no, loc_no, sect_no, layer_no, limit_amt, "
                    "attach_point_amt, involve_fg, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                    "endorsement_no) values ('W70', '1', 0, 0, 0, 500, 0, 'Y', '001', 'P7', 0, '000000', 0), "
                    "('W70', '1', 3, 0, 1, 700, 500, 'N', '001', 'P7', 0, '000000', 0), "
                    "('W71', '1', 0, 0, 0, 900, 0, 'N', '001', 'P7', 0, '000000', 1)")
                    .ok);
    const struct {
        const char* call;
        QStringList limits;
    } cases[] = {
        {"exec cl_cr_tliablayer_enq_prs '001', 'P7', 0, '', 0, 3", {"500.00", "700.00"}},
        {"exec cl_cr_tliablayer_enq_prs '001', 'P7', 0, '000000', 0, 0", {"500.00"}},
        {"exec cl_cr_tliablayer_enq_prs '001', 'P7', 0, '', 1, 0", {"900.00"}},
    };
    // The last argument is the location: 3 brings the policy's own layer and that location's, 0
    // the policy's own alone. An empty renewal certificate finds the rows stored under '000000'.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(column(firstResult(run(c.call)), 1), c.limits);
    }
}

// Detail number 0 asks for a new line, which gets the next number, here 1 and then 2. A number
// already stored writes over that line, so three writes leave two lines.
TEST_P(LiabilityTermsProcedures, BreakdownLinesAreNumberedByTheServerAndWrittenOverByTheirNumber) {
    const auto first = run(line(0, "00001"));
    ASSERT_EQ(firstError(first), 0);
    EXPECT_EQ(value(first), "1");
    EXPECT_EQ(value(run(line(0, "X7", "D", "2", "20.00", "FLAT", "0"))), "2");
    EXPECT_EQ(value(run(line(1, "00001", "B", "3", "30000.00", "FLAT", "1200.00"))), "1");

    const auto lines = firstResult(run("exec cl_cr_tliabdetw_prs 'W81', '1', 1, 1, 'N'"));
    ASSERT_EQ(lines.rows.size(), 2);
    EXPECT_EQ(lines.rows[0].mid(0, 11), (QStringList{"00001", "Shops", "01", "10000.00", "B", "3.0000",
                                                     "30000.00", "30000.00", "30000.00", "note", "1"}));
    // The premium type and future annual premium are the section's: the last write's on every line.
    EXPECT_EQ(column(lines, 12), (QStringList{"FLAT", "FLAT"}));
    EXPECT_EQ(column(lines, 13), (QStringList{"1200.00", "1200.00"}));
    // With 'Y' the last row holds just the section's two values, the premium type and the future
    // annual premium.
    EXPECT_EQ(firstResult(run("exec cl_cr_tliabdetw_prs 'W81', '1', 1, 1, 'Y'")).rows.last(),
              (QStringList{"FLAT", "1200.00"}));
    // Another section's lines are its own.
    EXPECT_TRUE(firstResult(run("exec cl_cr_tliabdetw_prs 'W81', '1', 1, 2, 'N'")).rows.isEmpty());

    const struct {
        // Detail 9 was not handed out, so it cannot be written over. A type C rate of 100.01 is
        // refused, and an unknown rate type and an unknown premium type share one number.
        QString call;
        qint32 error;
    } refused[] = {
        {line(0, ""), 22874},
        {line(9, "00003"), 22875},
        {line(0, "00003", "C", "100.01"), 22877},
        {line(0, "00003", "Q"), 21467},
        {line(0, "00003", "C", "1", "1", "NOPE"), 21467},
        {QStringLiteral("exec cl_cr_tliabdetw_prs 'W81', '1', 1, 1, 'Z'"), 22879},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.call.toStdString());
        EXPECT_EQ(firstError(run(r.call)), r.error);
    }
    // The refused calls with detail 0 have added no line.
    EXPECT_EQ(firstResult(run("exec cl_cr_tliabdetw_prs 'W81', '1', 1, 1, 'N'")).rows.size(), 2);
}

TEST_P(LiabilityTermsProcedures, ABreakdownLineIsDeletedOnlyWhenStoredAndNotAWorksheetRisk) {
    ASSERT_EQ(firstError(run(line(0, "X1"))), 0);
    // Changes the mark after the detail number to 'Y', which makes this a worksheet risk's line.
    // The search text must match the spacing in line() exactly; otherwise nothing is replaced and
    // the first case below is not refused.
    ASSERT_EQ(firstError(run(QString(line(0, "00002")).replace("0, ' ', 1, 1, 1", "0, 'Y', 1, 1, 1"))), 0);
    const struct {
        const char* call;
        qint32 error;
    } cases[] = {
        {"exec cl_cr_tliabdetw_prd 'W81', '1', 2, 1, 1, 1", 22876},  // a worksheet risk's line
        {"exec cl_cr_tliabdetw_prd 'W81', '1', 1, 1, 2, 1", 22875},  // not in that section
        {"exec cl_cr_tliabdetw_prd 'W81', '1', 1, 1, 1, 1", 0},
        {"exec cl_cr_tliabdetw_prd 'W81', '1', 1, 1, 1, 1", 22875},  // gone already
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(firstError(run(c.call)), c.error);
    }
    // The worksheet risk's line is still there after the refused delete.
    EXPECT_EQ(column(firstResult(run("exec cl_cr_tliabdetw_prs 'W81', '1', 1, 1, 'N'")), 0), QStringList{"00002"});
}

TEST_P(LiabilityTermsProcedures, AdjustmentPremiumsAreReplacedInTheirOrder) {
    const auto adjustment = [](int n, const char* due, const char* received, const char* comment) {
        // The number is sent twice, through both places marked %1. The dates go as text, and the
        // received date may be left empty.
        return QStringLiteral("exec cl_cr_tadjpremw_pri 'W81', '1', '001', '', 0, '', 0, %1, %1, '%2', '%3', '%4', "
                              "'CL', 'tester'")
            .arg(n)
            .arg(QLatin1String(due), QLatin1String(received), QLatin1String(comment));
    };
    for (const QString& call : {adjustment(1, "01/31/2004", "", "first"), adjustment(2, "04/30/2004", "05/02/2004", ""),
                                adjustment(3, "07/31/2004", "", "")}) {
        SCOPED_TRACE(call.toStdString());
        EXPECT_EQ(firstError(run(call)), 0);
    }
    EXPECT_EQ(firstError(run(adjustment(5, "", "", ""))), 22878);
    // Number 4 is next in order, so the date is what fails: February 2004 had 29 days.
    EXPECT_EQ(firstError(run(adjustment(4, "02/30/2004", "", ""))), 8114);
    const auto stored = firstResult(run("exec cl_cr_tadjpremw_prs 'W81', '1', 4, 'NS'"));
    ASSERT_EQ(stored.rows.size(), 3);
    // An empty received date is read back as NULL. Dates come with a time of midnight, and a
    // one-digit day is padded with a blank, hence the two blanks in "May  2" below.
    EXPECT_EQ(stored.rows[0], (QStringList{"Jan 31 2004 12:00:00:000AM", "NULL", "first"}));
    EXPECT_EQ(stored.rows[1].value(1), "May  2 2004 12:00:00:000AM");

    // Clears all the adjustments of the worksheet, so the numbers start again at 1. The single row
    // read afterwards shows that the old three are gone.
    ASSERT_EQ(firstError(run("exec cl_cr_tadjpremw_prd 'W81', '1'")), 0);
    ASSERT_EQ(firstError(run(adjustment(1, "04/30/2004", "", ""))), 0);
    EXPECT_EQ(firstResult(run("exec cl_cr_tadjpremw_prs 'W81', '1', 4, 'NS'")).rows.size(), 1);
}

// W99 is not put in work. One call for each kind of term, a write and two deletes, must give the
// same number.
TEST_P(LiabilityTermsProcedures, WritesNeedTheWipInWork) {
    for (const char* call : {"exec cl_cr_tliablayerw_pri 'W99', '1', 0, 0, 0, 1.00, 0.00, '', '', 'N', 'tester'",
                             "exec cl_cr_tliabdetw_prd 'W99', '1', 1, 1, 1, 1", "exec cl_cr_tadjpremw_prd 'W99', '1'"}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(firstError(run(call)), 21463);
    }
}

// Supplies the parameters for the TEST_P cases above, which do not run without them.
KORU_INSTANTIATE_STORES(LiabilityTermsProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
