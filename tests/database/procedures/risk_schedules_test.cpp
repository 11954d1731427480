// The risk-level detail tables on the server: a risk's schedule replaced by the worksheet row it
// names, the description of a property risk (an amount on a CBU product), the transit lines with
// their texts, and the enquiry reads of the issued copies.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

const char* const kWip = "W900000285";

// One schedule item of the demo WIP's risk 1 (section 1, coverage 0) at the location given.
QString item(int loc, int no, const char* description, const char* value, const char* deductible,
             const char* flag = " ") {
    // The location fills %1 on its own; the multi-argument call then fills %2 to %6 in the order
    // written, so description, value, deductible, number and flag must keep that order. Value and
    // deductible go unquoted, so "-5" arrives as a number, while the item number goes as a string.
    return QStringLiteral("exec cl_cr_tpolscdw_pru '001', 'W900000285', '1', '0', 1, 1, 0, %1, ' ', 0, '000000', 0, "
                          "'u', '%2', %3, %4, '%5', '%6', 'NS'")
        .arg(loc)
        .arg(QString::fromUtf8(description), QLatin1String(value), QLatin1String(deductible), QString::number(no),
             QLatin1String(flag));
}

// A transit line of the demo WIP's risk 3: text id, the two texts, the action and the description.
QString transit(int id, const char* text, const char* detail, const char* action, const char* description) {
    // Id 0 with action N asks for a new line; C and D name an existing one by its id. The
    // multi-argument call fills %2 to %5 in order, so the description, last in the call, is also
    // last here.
    return QStringLiteral("exec cl_cr_tptrnsitw_pru 'W900000285', '1', '001', ' ', 0, '000000', 0, 0, %1, '%2', '%3', "
                          "1, 1, 3, '%4', 'u', '2', 'NS', 'C', 'CHN001', 1, '%5', ' '")
        .arg(id)
        .arg(QLatin1String(text), QLatin1String(detail), QLatin1String(action), QLatin1String(description));
}

class RiskScheduleProcedures : public ProcedureTest {
protected:
    // Records a failure and lets the test go on, with the call and its first message as the
    // explanation. The isEmpty check is needed because first() may not be called on an empty list.
    void ok(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString() << " "
                                    << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    QString sql(const QString& text) { return value(run(text)); }
    // In the answer column 1 is the item number, 6 the description, 7 the value, 8 the deductible
    // and 9 the flag; the tests index by these positions.
    const QString schedule = QStringLiteral("exec cl_cr_tpolscdw_prs 'W900000285', '1', 1, 1, 0");
};

// A save takes two steps: one delete call clears the schedule, then one call per item fills it
// again. The two rows inserted first show a delete that reaches too far: one differs in location,
// section and risk number, the other in its coverage number 9 alone.
TEST_P(RiskScheduleProcedures, ASaveReplacesTheScheduleOfTheRowItNamesOnly) {
    // The same risk (its code 1) at another location, under its own object numbers, keeps its
    // items through the delete; so does a row the trailing numbers do not name.
    ASSERT_TRUE(run("insert into tpolscdw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, item_no, item_desc, "
                    "item_value_amt) values ('W900000285', '1', 2, 4, 5, 0, 1, 'Crane', 9000), "
                    "('W900000285', '1', 1, 1, 1, 9, 1, 'Coverage item', 10)")
                    .ok);
    // The leading blank and the blanks before the commas are part of the test: the call has to be
    // understood in this spelling too.
    ok(" exec cl_cr_tpolscdw_prd 'W900000285' , '1' , 1 , 1 , 1 , 0");
    EXPECT_EQ(sql("select count(*) from tpolscdw where wip_no = 'W900000285' and loc_no = 1 and cov_no = 0"), "0");
    EXPECT_EQ(sql("select count(*) from tpolscdw where wip_no = 'W900000285' and (risk_no = 5 or cov_no = 9)"), "2");

    ok(item(1, 1, "Forklift truck", "1234.5", "0", " "));
    ok(item(1, 2, "Scanner", "800", "50", "C"));
    ok(item(1, 3, "Spare printer", "100", "0", "D"));  // added and removed on the screen: not kept
    ok(item(1, 4, "Old safe", "2000", "0", "E"));
    const auto stored = rows(schedule);
    // The lines below index up to stored[2], so a wrong count has to end the test here.
    ASSERT_EQ(stored.size(), 3);
    // Numbers are not closed up after the dropped item: 1, 2 and 4 stay as sent, with a gap at 3.
    EXPECT_EQ(column(firstResult(run(schedule)), 1), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(stored[0].value(6).trimmed(), "Forklift truck");
    EXPECT_EQ(stored[0].value(7).trimmed(), "1234.50");
    // A blank flag is stored as a null, which the result shows as the text NULL.
    EXPECT_EQ(stored[0].value(9).trimmed(), "NULL");  // unchanged: no flag
    EXPECT_EQ(stored[1].value(8).trimmed(), "50.00");
    EXPECT_EQ(stored[1].value(9).trimmed(), "C");
    EXPECT_EQ(stored[2].value(9).trimmed(), "E");
    // Each item call sends 'u' as its user, yet no row carries it: the user id sent is not the one
    // stored.
    EXPECT_EQ(sql("select count(*) from tpolscdw where wip_no = 'W900000285' and userid_cd = 'u'"), "0");
}

// One good item is stored first, so the count of 1 after the refusals shows both that nothing was
// added and that the stored item was not lost.
TEST_P(RiskScheduleProcedures, AnItemTheScreenWouldRefuseWritesNothing) {
    ok("exec cl_cr_tpolscdw_prd 'W900000285', '1', 1, 1, 1, 0");
    ok(item(1, 1, "Forklift truck", "100", "0"));
    // Each call breaks one rule and expects that rule's own message number. The repeated item
    // relies on item 1 saved just above: the writer adds items and does not overwrite one, which
    // is why a save has to delete first.
    const struct {
        const char* why;
        QString call;
        qint32 number;
    } cases[] = {
        {"no description", item(1, 2, " ", "500", "0"), 24103},
        {"no item number", item(1, 0, "Pump", "500", "0"), 24102},
        {"the same item again", item(1, 1, "Pump", "500", "0"), 24104},
        {"no risk", QStringLiteral("exec cl_cr_tpolscdw_pru '001', 'W900000285', '1', '0', 1, 0, 0, 1, ' ', 0, "
                                   "'000000', 0, 'u', 'Pump', 1, 0, '2', ' ', 'NS'"),
         24101},
        {"no delete without the risk", QStringLiteral("exec cl_cr_tpolscdw_prd 'W900000285', '1', 0"), 24101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(firstError(run(c.call)), c.number);
    }
    // Any error will do here, as no particular message number is expected for a negative value.
    EXPECT_NE(firstError(run(item(1, 2, "Pump", "-5", "0"))), 0);  // a value below 0
    EXPECT_EQ(sql("select count(*) from tpolscdw where wip_no = 'W900000285'"), "1");

    // Items 2 to 10 join item 1 to make ten. An eleventh flagged N is refused, and since that
    // leaves number 11 free, the same number can be sent again with a blank flag and is accepted.
    for (int n = 2; n <= 10; ++n) ok(item(1, n, "Box", "1", "0", "N"));
    EXPECT_EQ(firstError(run(item(1, 11, "Box", "1", "0", "N"))), 24105);
    ok(item(1, 11, "Box stored before", "1", "0"));  // a stored eleventh goes back as it was
}

TEST_P(RiskScheduleProcedures, TheEnquiryReadsTheIssuedScheduleByPolicyKey) {
    ASSERT_TRUE(run("insert into tpolscd (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, loc_no, sect_no, risk_no, cov_no, item_no, item_desc, "
                    "item_value_amt, deductible_amt) values ('W1', '1', '001', 'P285', 0, '000000', 1, 1, 1, 1, 0, 1, "
                    "'Lathe', 5000, 100)")
                    .ok);
    // The read is given the policy key and not the WIP number W1. The fifth value is the
    // endorsement: 1 finds the row, while 0 finds nothing, so a row of a later endorsement does
    // not show in an earlier one.
    const auto issued = rows("exec cl_cr_enq_tpolscd_prs '001', 'P285', 0, '000000', 1, 1, 1");
    ASSERT_EQ(issued.size(), 1);
    EXPECT_EQ(issued[0].value(6).trimmed(), "Lathe");
    EXPECT_TRUE(rows("exec cl_cr_enq_tpolscd_prs '001', 'P285', 0, '000000', 0, 1, 1").isEmpty());
}

TEST_P(RiskScheduleProcedures, TheRiskRowAndItsDescriptionAreWrittenOnThePropertyRow) {
    // The risk row's writer by the description screen's name: risk code 2 and section code 1 go
    // padded (values 4, 6), the object numbers bare.
    ok("exec cl_cr_sect_tpprptyw_pri 'W900000285','1',1,'01',2,'00002','001',1,0,'00000','2','u',' ',0,'000000',0,"
       "'NS','CHN001','  Y    Y ','12/01/2026'");
    // Compared without trimming, because the leading, inner and trailing blanks of the status text
    // all have to survive the write.
    EXPECT_EQ(sql("select row_status_txt from tpprptyw where wip_no = 'W900000285' and sect_no = 1 and risk_no = 2"),
              "  Y    Y ");
    ok("exec cl_chn_tpprptyw_prop_desc_pri 'W900000285' , '1' , 1 , 1 , 2 , 'Three bronze vessels' , 'NS' , 'CHN001' , "
       "'PRP02' , '01' , '12/01/2026' , '2' , 'u'");
    // The risk number 2 stands in the middle of this read's last three numbers, but last of the
    // three in the write above.
    EXPECT_EQ(value(run("exec cl_chn_tpprptyw_risk_desc_prs 'W900000285' , '1' , 1 , 2 , 1")).trimmed(),
              "Three bronze vessels");
    // Another risk of the section without a row gets one.
    ok("exec cl_chn_tpprptyw_prop_desc_pri 'W900000285', '1', 1, 1, 7, ' ', 'NS', 'CHN001', 'PRP02', '01', "
       "'12/01/2026', '2', 'u'");
    // The description sent was blank and the row is made all the same; a product that is not of
    // type CBU takes a blank one.
    EXPECT_EQ(sql("select count(*) from tpprptyw where wip_no = 'W900000285' and risk_no = 7 and cov_no = 0"), "1");

    ASSERT_TRUE(run("insert into tpprpty (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, loc_no, sect_no, risk_no, cov_no, risk_desc_txt) values ('W1', "
                    "'1', '001', 'P285', 0, '000000', 0, 1, 1, 2, 0, 'Issued text')")
                    .ok);
    // The issued text comes from tpprpty by policy key, with endorsement, location, section and
    // risk as the last four numbers; the work copy in tpprptyw holds another text for this risk.
    EXPECT_EQ(value(run("exec  cl_chn_enq_tppty_rskdsc_prs '001' , 'P285' , 0 , '000000' , 0 , 1 , 1 , 2")).trimmed(),
              "Issued text");
}

TEST_P(RiskScheduleProcedures, ACbuProductsRiskDescriptionIsAnAmount) {
    // PRP02 is the WIP's own product, so changing its type puts the WIP under the amount rule,
    // though the calls below send PRP01.
    ASSERT_TRUE(run("update tproduct set product_type_cd = 'CBU' where product_cd = 'PRP02'").ok);
    const auto write = [](const char* text) {
        return QStringLiteral("exec cl_chn_tpprptyw_prop_desc_pri 'W900000285', '1', 1, 1, 2, '%1', 'NS', 'CHN001', "
                              "'PRP01', '01', '12/01/2026', '2', 'u'")
            .arg(QLatin1String(text));
    };
    const char* const stored = "select risk_desc_txt from tpprptyw where wip_no = 'W900000285' and risk_no = 2";
    // Taken before the refused calls, so the check does not depend on which text the row starts
    // with.
    const QString before = sql(stored);
    // The product sent is not the WIP's: its own product decides.
    for (const char* refused : {"Qing paintings", " "}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(firstError(run(write(refused))), 24110);
    }
    EXPECT_EQ(sql(stored), before);
    ok(write("1,234.50"));
    // The amount is kept as typed, with its thousands comma, and not turned into 1234.50.
    EXPECT_EQ(sql(stored), "1,234.50");
}

TEST_P(RiskScheduleProcedures, TransitLinesTakeATextIdAreUpdatedAndRemovedWithTheirText) {
    const auto added = rows(transit(0, "Tianjin to Dalian", "By rail", "N", "Machine parts"));
    ASSERT_EQ(added.size(), 1);
    const QString id = added[0].value(0);
    // toLongLong gives 0 for text that is not a number, so this rules out a missing id as well as
    // a zero one. 28501 is the id of the line already there.
    EXPECT_NE(id.toLongLong(), 0);
    EXPECT_NE(id, "28501");
    // The line and its long description share one id, so the id just returned also finds the text.
    const QString text = QStringLiteral("exec cl_cr_select_ttext 'C', '001', 'CHN001', %1, 1").arg(id);
    ASSERT_EQ(rows(text).size(), 1);
    EXPECT_EQ(rows(text)[0].value(4).trimmed(), "Machine parts");

    ok(transit(id.toInt(), "Tianjin to Dalian", "By sea", "C", "Machine parts and tools"));
    const auto lines = rows("exec cl_cr_tptrnsitw_prs 'W900000285', '1', 1, 3, 1");
    // The line already there and the added one: the change has rewritten its line under the same
    // id and not added a third.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].value(1), id);
    EXPECT_EQ(lines[1].value(2).trimmed(), "By sea");
    EXPECT_EQ(rows(text)[0].value(4).trimmed(), "Machine parts and tools");

    // A removal needs the id alone; the empty texts that would stop a new line are accepted here.
    ok(transit(28501, "", "", "D", ""));
    EXPECT_EQ(column(firstResult(run("exec cl_cr_tptrnsitw_prs 'W900000285', '1', 1, 3, 1")), 1), QStringList{id});
    EXPECT_TRUE(rows("exec cl_cr_select_ttext 'C', '001', 'CHN001', 28501, 1").isEmpty());
}

TEST_P(RiskScheduleProcedures, ATransitLineTheScreenWouldRefuseWritesNothing) {
    // The description lives in ttext, apart from the line, so both tables are counted: a refused
    // call must not leave a text without a line.
    const QString texts = sql("select count(*) from ttext");
    // The last case sends blank texts too, yet expects the unknown-line number, since a removal is
    // not checked for its texts.
    const struct {
        const char* why;
        QString call;
        qint32 number;
    } cases[] = {
        {"no description", transit(0, "Tianjin to Dalian", "By rail", "N", " "), 24121},
        {"no details", transit(0, "Tianjin to Dalian", " ", "N", "Parts"), 24122},
        {"no text", transit(0, " ", "By rail", "N", "Parts"), 24120},
        {"an unknown line", transit(99999, "Tianjin to Dalian", "By rail", "C", "Parts"), 24123},
        {"an unknown line removed", transit(99999, " ", " ", "D", " "), 24123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(firstError(run(c.call)), c.number);
    }
    EXPECT_EQ(sql("select count(*) from tptrnsitw where wip_no = 'W900000285'"), "1");
    EXPECT_EQ(sql("select count(*) from ttext"), texts);
}

KORU_INSTANTIATE_STORES(RiskScheduleProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
