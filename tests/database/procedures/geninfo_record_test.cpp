// The general-information record's save and the product facts it reads, on the demo office of
// each store.
#include "tests/database/procedures/procedures_fixture.h"

#include <QMap>

namespace koru::test {
namespace KORU_FILE_NS {

// Sends the general information's procedures as call texts and compares the rows and messages that
// come back. A test builds its save with saveText, sends it through run and reads the result
// through record, count or a plain select. Arguments of the save and columns of the load are both
// positional, yet numbered differently: the name sent as argument 43 comes back as column 85.
// Unless a test replaces them, saves go to W000000077 for client 8000001, so a later step of a
// test builds on what its earlier ones stored.
class GenInfoRecordProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A skip raised in the base set-up returns only from that function; without this check the
        // delete would still be tried on a skipped test.
        if (IsSkipped()) return;
        // The demo's renewals of the fixture's client fall due from the office's first start: out
        // of the way of the new business the fixture saves, which they would overlap.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("DELETE FROM tpolicyw WHERE client_no = '8000001' AND wip_no <> 'W000000077'"));
    }

    // A save of a new business as the screen sends it; values by 1-based argument replace the
    // defaults, and a text without its quotes is a number or a date literal.
    static QString saveText(const QMap<int, QString>& with = {}) {
        // Keyed by argument position. QMap iterates in ascending key order, so the joined values
        // stand in the order the procedure takes them; the keys must therefore run without a gap.
        QMap<int, QString> v;
        for (int i = 1; i <= 92; ++i) v[i] = "' '";
        const QMap<int, QString> base = {
            {1, "'001'"},         {2, "'CHN001'"},     {3, "'W000000077'"}, {4, "'1'"},
            {6, "0"},             {7, "0"},            {8, "'000000'"},     {9, "'Y'"},
            {10, "'8000001'"},    {11, "'P001'"},      {12, "'P002'"},      {13, "'PRP01'"},
            {14, "'03/01/2027'"}, {15, "'02/29/2028'"}, {16, "'N'"},        {17, "'NS'"},
            {18, "12.50"},        {19, "'P'"},         {20, "'CL'"},        {21, "2.00"},
            {22, "'A'"},          {23, "'PL'"},        {24, "'DEMO'"},      {25, "'M01'"},
            {26, "'B'"},          {27, "'01'"},        {28, "'CNY'"},       {29, "'002'"},
            {30, "'001'"},        {31, "'CO1'"},       {32, "'CN'"},        {33, "41"},
            {34, "'P'"},          {35, "'02/15/2027'"}, {39, "'0'"},        {40, "'01'"},
            {42, "'A'"},          {43, "'Dragon O''Brien Ltd'"}, {44, "'SH'"}, {45, "'02'"},
            {48, "'D01'"},        {49, "'NS'"},        {50, "'01/01/2020'"}, {51, "'N'"},
            {56, "'TX1'"},        {58, "'X'"},         {60, "'R'"},         {61, "0"},
            {62, "'K9'"},         {65, "'12:00AM'"},   {67, "'S'"},         {68, "'PR'"},
            {69, "'03/01/2027'"}, {70, "'RI0001'"},    {71, "'SUB000000012'"}, {72, "'1'"},
            {73, "'Y'"},          {75, "'8000009'"},   {76, "'04'"},        {77, "'N'"},
            {79, "'P'"},          {80, "'02/29/2028'"}, {81, "'LEAD-7'"},   {82, "'P003'"},
            {83, "1.5"},          {84, "'P'"},         {85, "'PL'"},        {86, "60"},
            {87, "30"},           {88, "10"},          {89, "1"},           {90, "'SB1'"},
            {91, "'N'"}};
        for (auto it = base.begin(); it != base.end(); ++it) v[it.key()] = it.value();
        for (auto it = with.begin(); it != with.end(); ++it) v[it.key()] = it.value();
        // Arguments 92 and 93 are optional. With neither given, 91 values go out. With 93 alone,
        // 92 stays as a blank to hold its place; removed, the row version would slide into
        // position 92.
        if (!with.contains(92) && !with.contains(93)) v.remove(92);
        QStringList parts;
        for (auto it = v.begin(); it != v.end(); ++it) parts << it.value();
        return "CL_CHN_GENINFO_PRI " + parts.join(',');
    }
    // The record as the load reads it: column n (1-based) of CL_CHN_GENINFO_PRS.
    QStringList record(const char* wip = "W000000077") {
        const auto o = run(QStringLiteral("exec CL_CHN_GENINFO_PRS '%1', '1'").arg(QLatin1String(wip)));
        const auto rs = firstResult(o);
        return rs.rows.value(0);
    }
    qint64 count(const QString& sql) { return value(run(sql)).toLongLong(); }
};

// CBU01 is inserted with its type in lower case, so the answer CBU shows the conversion. A product
// that is not found is a successful call without a row, as with the doubled quotes that stay
// inside the code's literal; a blank code is an error.
TEST_P(GenInfoRecordProcedures, ProductTypeAndLocationFlagByProductAndGroup) {
    ASSERT_TRUE(run("insert into tproduct (ref_group_cd, product_cd, product_type_cd, loc_data_fg) "
                    "values ('CHN001', 'CBU01', 'cbu', 'Y')")
                    .ok);
    const struct {
        const char* call;
        QStringList row;  // empty: no row
    } cases[] = {
        {"exec CL_CHN_GET_PRODUCT_TYPE 'PRP01', 'CHN001', 1", {"PROP", "N"}},
        {"exec CL_CHN_GET_PRODUCT_TYPE ' CBU01 ', 'CHN001 ', 2", {"CBU", "Y"}},  // padded, upper-cased
        {"exec CL_CHN_GET_PRODUCT_TYPE 'CBU01', 'CHN001'", {"CBU", "Y"}},       // language left out
        {"exec CL_CHN_GET_PRODUCT_TYPE 'PRP01', 'OTHER', 1", {}},
        {"exec CL_CHN_GET_PRODUCT_TYPE 'PRP01'' or ''1''=''1', 'CHN001', 1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromLatin1(c.call));
        ASSERT_TRUE(o.ok);
        const auto rs = firstResult(o);
        if (c.row.isEmpty()) {
            EXPECT_TRUE(rs.rows.isEmpty());
        } else {
            ASSERT_EQ(rs.rows.size(), 1);
            EXPECT_EQ(rs.rows[0], c.row);
        }
    }
    EXPECT_TRUE(expectRefused("exec CL_CHN_GET_PRODUCT_TYPE ' ', 'CHN001', 1").contains("product code"));
}

// Two underwriters have the same WIP open. The first save stands; the second, from the version
// both loaded, is refused with who saved first and writes nothing; the first goes on from the
// version its save gave back.
TEST_P(GenInfoRecordProcedures, ASaveOverAnotherUsersSaveSinceTheLoadIsRefused) {
    ASSERT_TRUE(messages(run(saveText())).isEmpty());
    // Index 90 is column 91, the row version. Passed back as argument 93, it lets the save tell
    // whether the record has changed since this load.
    const QString loaded = record().value(90);
    // The second session logs in under the same name as the fixture's, so the refusal below turns
    // on the row version and not on who is saving.
    auto other = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(other);
    other->use(QStringLiteral("KORU"));
    // Argument 86 is stored as producer_pct in a second table; reading it shows whether the
    // refused save, which sends 70, touched more than the main record.
    const auto pct = [&] { return value(run("select producer_pct from tprdrpartw where wip_no = 'W000000077'")); };

    const auto first = run(saveText({{43, "'First Ltd'"}, {86, "55"}, {93, loaded}}));
    ASSERT_TRUE(messages(first).isEmpty()) << messages(first).first().text.toStdString();
    const QString mine = firstResult(first).rows.value(0).value(2);
    // The accepted save raises the version by one and returns it in the third column, so its user
    // can go on without loading again.
    EXPECT_EQ(mine.toLongLong(), loaded.toLongLong() + 1);
    const QString pctAfterFirst = pct();

    const auto m = messages(other->execute(saveText({{43, "'Second Ltd'"}, {86, "70"}, {93, loaded}})));
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].number, 20091);
    EXPECT_TRUE(m[0].text.contains("The general information of WIP W000000077 was changed by " + tester(),
                                   Qt::CaseInsensitive))
        << m[0].text.toStdString();
    EXPECT_EQ(record().value(84).trimmed(), "First Ltd");
    EXPECT_EQ(record().value(90), mine);
    EXPECT_EQ(pct(), pctAfterFirst);

    // Had the refused save raised the version in spite of its error, this one would be refused as
    // well.
    EXPECT_TRUE(messages(run(saveText({{43, "'Again Ltd'"}, {93, mine}}))).isEmpty());
    EXPECT_EQ(record().value(84).trimmed(), "Again Ltd");
}

TEST_P(GenInfoRecordProcedures, SaveWritesTheRecordTheLoadReadsBack) {
    const auto o = run(saveText());
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(firstResult(o).rows.value(0), (QStringList{"N", "W000000077", "0"}));  // with its row version
    const QStringList r = record();
    ASSERT_EQ(r.size(), 91);
    EXPECT_EQ(r.value(90), "0");
    // The first save records who made the record and when, as every later save does.
    EXPECT_EQ(value(run("select count(*) from tpolicyw where wip_no = 'W000000077' and last_upd_dt is not null")), "1");
    EXPECT_EQ(value(run("select last_upd_user from tpolicyw where wip_no = 'W000000077'")).trimmed().toUpper(),
              tester().toUpper());
    // The numbers are load columns, not save arguments: argument 35, '02/15/2027', is expected in
    // column 32 as a date with its time. Column 12 is NULL after a new business and is filled by
    // the endorsement saved further down.
    const struct {
        int column;
        const char* value;
    } expected[] = {
        {1, ""}, {2, "0"}, {3, "000000"}, {4, "0"}, {5, "P001"}, {6, "8000001"}, {7, "PRP01"}, {9, "N"},
        {10, "Mar  1 2027 12:00:00:000AM"}, {11, "Feb 29 2028 12:00:00:000AM"}, {12, "NULL"}, {13, "NULL"},
        {14, "NS"}, {15, "M01"}, {16, "B"}, {17, "01"}, {18, "CNY"}, {19, "002"}, {20, "001"}, {21, "CO1"},
        {22, "CN"}, {24, "P"}, {25, "CL"}, {27, "A"}, {28, "PL"}, {29, "P002"}, {30, "41"}, {31, "P"},
        {32, "Feb 15 2027 12:00:00:000AM"}, {33, "NULL"}, {35, "Y"}, {36, "0"}, {38, "A"}, {41, "LEAD-7"},
        {42, "SH"}, {43, "02"}, {46, "D01"}, {49, "Jan  1 2020 12:00:00:000AM"}, {50, "N"}, {57, "TX1"},
        {58, "R"}, {61, "K9"}, {62, "12:00AM"}, {64, "S"}, {65, "PR"}, {66, "SUB000000012"}, {67, "8000009"},
        {68, "RI0001"}, {70, "1"}, {71, "Y"}, {75, "04"}, {76, "N"}, {77, "NULL"}, {78, "P"}, {84, "SB1"},
        {85, "Dragon O'Brien Ltd"}, {86, "01"}, {87, "P"}, {88, "PL"}, {89, "P003"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.column);
        EXPECT_EQ(r.value(e.column - 1).trimmed(), QString::fromUtf8(e.value));
    }
    // Compared by their start, since the number of decimals shown does not matter here: 12.5,
    // 12.50 and 12.5000 would all pass for column 23.
    for (int money : {23, 26, 90}) EXPECT_TRUE(r.value(money - 1).startsWith(money == 23 ? "12.5" : money == 26 ? "2" : "1.5"));
    EXPECT_EQ(value(run("select product_cd from tpolkeyw where wip_no = 'W000000077'")), "PRP01");
    // The shares come from arguments 86 to 88. Of the two removals, .0000 has to go first: the
    // other way round, 60.0000 would lose its first .00 and turn into 6000.
    EXPECT_EQ(firstResult(run("select producer_pct, magt_pct, addl_producer_pct from tprdrpartw "
                              "where wip_no = 'W000000077'"))
                  .rows.value(0)
                  .join('/')
                  .remove(".0000")
                  .remove(".00"),
              "60/30/10");

    // Saved again as an endorsement: its own period, the record kept as one row.
    ASSERT_TRUE(run(saveText({{17, "'ES'"}, {14, "'06/01/2027'"}, {15, "'02/29/2028'"}, {5, "'P000000123'"}})).ok);
    // For the ES save, argument 14 is the endorsement's own date and lands in column 12, while
    // column 10 keeps the start in March. Argument 5, blank in the first save, now fills column 1
    // with the policy number.
    const QStringList e = record();
    EXPECT_EQ(e.value(0).trimmed(), "P000000123");
    EXPECT_EQ(e.value(11).trimmed(), "Jun  1 2027 12:00:00:000AM");
    EXPECT_EQ(e.value(9).trimmed(), "Mar  1 2027 12:00:00:000AM");
    EXPECT_EQ(count("select count(*) from tpolicyw where wip_no = 'W000000077'"), 1);
}

TEST_P(GenInfoRecordProcedures, CancellationDateAndIndicationAndConfirmedFlag) {
    // 92 is given and 93 is not, so 92 arguments go out. Argument 14 still holds 03/01/2027; the
    // July date read back shows that the XS save takes its date from argument 37.
    ASSERT_TRUE(run(saveText({{17, "'XS'"}, {37, "'07/04/2027'"}, {92, "1"}, {57, "'N'"}})).ok);
    const QStringList r = record();
    EXPECT_EQ(r.value(11).trimmed(), "Jul  4 2027 12:00:00:000AM");  // endorsement effective: the cancellation
    EXPECT_EQ(r.value(34).trimmed(), "N");                             // confirmed over carried
    EXPECT_EQ(value(run("select quick_quote_fg from tpolicyw where wip_no = 'W000000077'")), "Y");
}

TEST_P(GenInfoRecordProcedures, OverlappingBusinessOfTheClientAsksFirstAndWritesNothing) {
    // A client of its own, so that no demo business is in the way.
    const auto save = [](QMap<int, QString> with) {
        if (!with.contains(10)) with[10] = "'8900001'";
        return saveText(with);
    };
    ASSERT_TRUE(run(save({{3, "'W000000078'"}})).ok);  // another WIP, same client and product
    // Argument 61 is 0 by default, which means not yet confirmed. Asking is no error: the call
    // succeeds, answers Y and leaves both the record and the producers' shares unwritten.
    const auto asked = run(save({}));
    ASSERT_TRUE(asked.ok);
    EXPECT_EQ(firstResult(asked).rows.value(0).value(0), "Y");
    EXPECT_EQ(count("select count(*) from tpolicyw where wip_no = 'W000000077'"), 0);
    EXPECT_EQ(count("select count(*) from tprdrpartw where wip_no = 'W000000077'"), 0);

    // The period compared is arguments 69 to 80, by default 03/01/2027 to 02/29/2028. Both ends
    // count: a start on 02/29/2028 shares that day with W000000078 and asks, a start on 03/01/2028
    // does not.
    const struct {
        QMap<int, QString> with;
        const char* answer;
    } cases[] = {
        {{{61, "1"}}, "N"},                                                    // confirmed
        {{{13, "'LIA01'"}}, "N"},                                              // another product
        {{{10, "'8900002'"}}, "N"},                                            // another client
        {{{69, "'03/01/2028'"}, {80, "'02/28/2029'"}}, "N"},                   // the next year
        {{{69, "'02/29/2028'"}, {80, "'02/28/2029'"}}, "Y"},                   // meets on the last day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(save(c.with).toStdString());
        // A case answered N has written W000000077. Without this delete the next case would save
        // over an existing record and not test a new one.
        run("delete from tpolicyw where wip_no = 'W000000077'");
        const auto o = run(save(c.with));
        ASSERT_TRUE(o.ok);
        EXPECT_EQ(firstResult(o).rows.value(0).value(0), c.answer);
    }
    // An issued policy of the client counts too, but not the policy the WIP is itself for.
    run("delete from tpolicyw where wip_no in ('W000000077', 'W000000078')");
    // The policy runs to 05/31/2027 and so shares March to May with the default period. With both
    // WIPs gone, it is what the next save collides with.
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, policy_no, client_no, product_cd, inception_dt, "
                    "expiry_dt) values ('001', 'P000000555', '8900001', 'PRP01', '2026-06-01T00:00:00.000', "
                    "'2027-05-31T00:00:00.000')")
                    .ok);
    EXPECT_EQ(firstResult(run(save({}))).rows.value(0).value(0), "Y");
    // Argument 5 names the very policy that overlaps, so its own endorsement is let through
    // without asking.
    EXPECT_EQ(firstResult(run(save({{5, "'P000000555'"}, {17, "'ES'"}}))).rows.value(0).value(0), "N");
}

TEST_P(GenInfoRecordProcedures, BadSavesAreRefusedAndChangeNothing) {
    ASSERT_TRUE(run(saveText()).ok);
    const QString before = record().join('|');
    // The CK_ texts are names of constraints, so those two values are stopped by the table's own
    // checks. The percentages lie just outside 0 to 100, with 100.01 as the near miss. The whole
    // row is compared after each case, so a partial write would show in whichever column it hit.
    const struct {
        QMap<int, QString> with;
        const char* says;
    } cases[] = {
        {{{3, "' '"}}, "WIP number"},
        {{{17, "' '"}}, "transaction type"},
        {{{44, "'SHANGHAI'"}}, "branch_cd"},
        {{{80, "'13/45/2028'"}}, "expiry date"},
        {{{10, "' '"}}, "needs a client"},
        {{{13, "'NOPRD'"}}, "'NOPRD' is not a product"},
        {{{3, "'W000000078'"}, {13, "'NOPRD'"}}, "is not a product"},
        {{{43, "'x'' where 1=1 --'"}, {80, "'02/30/2028'"}}, "expiry date"},
        {{{6, "-1"}}, "CK_tpolicyw_certificate_no"},
        {{{7, "-1"}}, "CK_tpolicyw_endorsement_no"},
        {{{18, "-5"}}, "producer's commission must be from 0 to 100, not -5"},
        {{{18, "100.01"}}, "producer's commission must be from 0 to 100"},
        {{{83, "100.01"}}, "additional producer's commission"},
        {{{86, "100.01"}}, "producer's participation must be from 0 to 100"},
        {{{88, "-1"}}, "additional producer's participation"},
    };
    for (const auto& c : cases) {
        const QByteArray text = saveText(c.with).toUtf8();
        EXPECT_TRUE(expectRefused(text.constData()).contains(c.says));
        EXPECT_EQ(record().join('|'), before);
    }
    // One case sent a new WIP with an unknown product; no half-made record may remain under that
    // number.
    EXPECT_EQ(count("select count(*) from tpolicyw where wip_no = 'W000000078'"), 0);
    // A number where a number belongs, or the call does not run at all.
    EXPECT_FALSE(run(saveText({{6, "'x'"}})).ok);
    EXPECT_EQ(record().join('|'), before);
}

KORU_INSTANTIATE_STORES(GenInfoRecordProcedures);

}  // namespace
}  // namespace koru::test
