// The producer procedures on each store: the read with its 61 columns, the two searches, the
// insert and update with their checks, the e-mail addresses, the commission rates and the links
// between producers.
#include "database/engine/arg_checks.h"
#include "tests/database/procedures/procedures_fixture.h"

#include <QMap>

namespace koru::test {
namespace KORU_FILE_NS {

// Builds long positional procedure calls from the few arguments a test cares about, runs them on
// the demo server, and checks the rows, messages and return status that come back. The static
// helpers only make text or read results, while producer and count go through run, so their reads
// are the tester's. SetUp makes a new server for each test, so a test may change demo rows freely,
// but its own steps build on one another and must keep their order. Tests of refused writes read
// the stored state first and compare it after the calls.
class ProducerProcedures : public ProcedureTest {
protected:
    // A call of count arguments, each '' unless given (1-based positions, literals as written).
    static QString call(const char* procedure, int count, const QMap<int, QString>& given) {
        QStringList args;
        // Positions count from 1, and a key above count is dropped without a word. With count 3
        // and {2, "7"} the arguments become '', 7, ''. Values go in as written, so a text value
        // must bring its own quotes.
        for (int i = 1; i <= count; ++i) args << given.value(i, QStringLiteral("''"));
        // Both markers are filled in one pass, so a percent sign inside an argument is not taken
        // for another marker.
        return QStringLiteral("exec %1 %2").arg(QLatin1String(procedure), args.join(QStringLiteral(", ")));
    }
    // An insert of an individual producer; more holds the arguments that differ.
    static QString insert(QMap<int, QString> more) {
        const QMap<int, QString> base{{1, "'CHN001'"}, {2, "'001'"}, {3, "'Li'"}, {33, "'A'"}, {59, "'I'"}};
        // Defaults fill only the positions the caller left out: {33, "'S'"} survives, and
        // 'CHN001', '001', 'Li' and 'I' are added around it. The map is taken by value, so the
        // caller's own copy does not change.
        for (auto it = base.begin(); it != base.end(); ++it)
            if (!more.contains(it.key())) more.insert(it.key(), it.value());
        return call("cl_cra_insert_producer", 62, more);
    }
    // The positions are not those of insert: the last name is argument 4 here and 3 there, the
    // individual mark 53 against 59. The code is set between quotes as it stands, so it must hold
    // no quote of its own. Position 70 gets a bare 0 because the general default is an empty text.
    static QString update(const QString& code, QMap<int, QString> more) {
        const QMap<int, QString> base{{1, "'" + code + "'"}, {2, "'CHN001'"}, {4, "'Li'"}, {53, "'I'"}, {70, "0"}};
        for (auto it = base.begin(); it != base.end(); ++it)
            if (!more.contains(it.key())) more.insert(it.key(), it.value());
        return call("cl_cr_update_producer", 88, more);
    }
    // The row is looked up in group CHN001, and its columns count from 0. No row gives an empty
    // list, so callers either use value(n), which then yields an empty string, or check the size
    // before they index.
    QStringList producer(const QString& code) {
        const auto rs = firstResult(run("exec cl_chn_select_producer '" + code + "', 'CHN001'"));
        return rs.rows.isEmpty() ? QStringList() : rs.rows[0];
    }
    QString count(const char* table) { return value(run(QStringLiteral("select count(*) from %1").arg(table))); }
    // Row order is kept, so a comparison with an expected list checks the sort as well as the
    // matches. The trim keeps blank padding from deciding the result.
    static QStringList codes(const engine::ResultSet& rs) {
        QStringList out;
        for (const auto& r : rs.rows) out << r.value(0).trimmed();
        return out;
    }
};

TEST_P(ProducerProcedures, ReadGivesTheSixtyOneColumnsInTheirPlaces) {
    // The blanks around the code are deliberate: ' 1 ' must find producer 1.
    const auto rs = firstResult(run("exec cl_chn_select_producer ' 1 ', 'CHN001'"));
    // The indexes below run up to 60, so a wrong column count has to stop the test here.
    ASSERT_EQ(rs.columns.size(), 61);
    ASSERT_EQ(rs.rows.size(), 1);
    const QStringList& r = rs.rows[0];
    EXPECT_EQ(r[0].trimmed(), "1");
    EXPECT_EQ(r[1].trimmed(), "Wei");
    EXPECT_EQ(r[2].trimmed(), "Zhang");
    // Dates come back as text in the long form, with a one-digit day padded by a second blank.
    EXPECT_EQ(r[3].trimmed(), "Mar  1 2015 12:00:00:000AM");
    // This column answers with the word NULL, not with an empty string.
    EXPECT_EQ(r[4].trimmed(), "NULL");
    EXPECT_EQ(r[9].trimmed(), "5000.00");
    EXPECT_EQ(r[25].trimmed(), "1");
    EXPECT_EQ(r[32].trimmed(), "A");
    EXPECT_EQ(r[50].trimmed(), "CM");
    EXPECT_EQ(r[57].trimmed(), "I");
    EXPECT_EQ(r[60].trimmed(), "110105");
    // A group without this producer gives a result set with no rows. A call with no result set at
    // all would fail inside firstResult.
    EXPECT_TRUE(firstResult(run("exec cl_chn_select_producer '1', 'OTHER'")).rows.isEmpty());
}

TEST_P(ProducerProcedures, ProductionSourceKeepsOnlyProducersOfFittingType) {
    const struct {
        const char* call;
        QStringList codes;
    } cases[] = {
        {"exec cl_chn_select_producer '1', 'CHN001', '01'", {"1"}},
        {"exec cl_chn_select_producer '1', 'CHN001', '02'", {}},
        {"exec cl_chn_select_producer 'BRK001', 'CHN001', '02'", {"BRK001"}},
        {"exec cl_chn_select_producer 'BRK001', 'CHN001', ''", {"BRK001"}},
        {"exec cl_chn_producer_code_search 'CHN001', '%', '02'", {"BRK001", "BRK002"}},
        {"exec cl_chn_gr_producer_name_search 'CHN001', '%', '%', '%', '0', '01'", {"2", "JB85", "3", "5", "4", "1"}},
        // An unknown production source refuses the search.
        {"exec cl_chn_producer_code_search 'CHN001', '%', '99'", {"-100"}},
        {"exec cl_chn_gr_producer_name_search 'CHN001', '%', '%', '%', '0', '99'", {"-100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // A refused search still returns a result set, with -100 in its first column, so codes
        // reads it like a producer code. An empty list means something else: source '02' is
        // accepted, but producer 1 does not fit it.
        EXPECT_EQ(codes(firstResult(run(QString::fromUtf8(c.call)))), c.codes);
    }
}

TEST_P(ProducerProcedures, SearchesMatchPatternsWithoutRegardToCase) {
    const struct {
        const char* call;
        QStringList codes;
    } cases[] = {
        {"exec cl_chn_producer_code_search 'CHN001', 'b%'", {"BRK001", "BRK002"}},
        {"exec cl_chn_producer_code_search 'CHN001', '%'", {"1", "2", "3", "4", "5", "BRK001", "BRK002", "JB85"}},
        {"exec cl_chn_producer_code_search 'CHN001', '%00%'", {"BRK001", "BRK002"}},
        {"exec cl_chn_producer_code_search 'CHN001', 'X%'", {}},
        {"exec cl_chn_gr_producer_name_search 'CHN001', 'zha%', '%', 'I%', '0'", {"1"}},
        {"exec cl_chn_gr_producer_name_search 'CHN001', 'zha%', '%', 'O%', '0'", {}},
        {"exec cl_chn_gr_producer_name_search 'CHN001', '%', '%', 'O%', '0'", {"BRK001", "JB85", "3", "BRK002"}},
        {"exec cl_chn_gr_producer_name_search 'CHN001', 'pe%', '%', '%', '0'", {"3", "BRK002", "5"}},
        {"exec cl_chn_gr_producer_name_search 'CHN001', '%Harbour%', '%', '%', '0'", {"BRK001"}},
        {"exec cl_chn_gr_producer_name_search 'CHN001', '%', 'we%', '%', '0'", {"1"}},
        // Alternate names: only the agent has them.
        {"exec cl_chn_gr_producer_name_search 'CHN001', 'Zh%', '%', '%', '1'", {"1"}},
        {"exec cl_chn_gr_producer_name_search 'CHN001', 'Eastern%', '%', '%', '1'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // The order of the lists is part of the check: 'pe%' must give 3, BRK002, 5, which is not
        // the order of the codes. The last argument of the name search picks the names it looks
        // in, '1' being the alternate ones, so 'Eastern%' finds nothing there.
        EXPECT_EQ(codes(firstResult(run(QString::fromUtf8(c.call)))), c.codes);
    }
    // The code search gives the last name before the first name, the name search the other way.
    const auto byCode = firstResult(run("exec cl_chn_producer_code_search 'CHN001', '1%'"));
    ASSERT_EQ(byCode.rows.size(), 1);
    // These values are compared without a trim, so the search has to return them unpadded.
    EXPECT_EQ(byCode.rows[0].mid(0, 6), (QStringList{"1", "Zhang", "Wei", "12 Jianguo Road", "Beijing", "01"}));
    const auto byName = firstResult(run("exec cl_chn_gr_producer_name_search 'CHN001', 'Zhang%', '%', '%', '0'"));
    ASSERT_EQ(byName.rows.size(), 1);
    EXPECT_EQ(byName.rows[0].mid(0, 3), (QStringList{"1", "Wei", "Zhang"}));
}

TEST_P(ProducerProcedures, InsertNumbersTheCodeOrKeepsTheTypedOne) {
    // The default category 'A' numbers the producer itself, so the code typed at position 57 must
    // not be used. The doubled quote is the SQL spelling of one quote and must read back as
    // O'Brien.
    const auto numbered = firstResult(run(insert({{3, "'O''Brien'"}, {57, "'IGNORED'"}})));
    ASSERT_EQ(numbered.rows.size(), 1);
    ASSERT_EQ(numbered.columns.size(), 2);
    const QString code = numbered.rows[0][0].trimmed();
    EXPECT_EQ(code, numbered.rows[0][1].trimmed());  // the number is the code
    // Text that is not a number converts to 0, so this also fails when the code is not numeric.
    EXPECT_GT(code.toInt(), 2);
    EXPECT_EQ(producer(code).value(2).trimmed(), "O'Brien");

    // Category 'S' keeps the typed code, without its blanks. The producer still uses up a number:
    // if the first insert got 100, AGT9 is stored with 101.
    const auto typed = firstResult(run(insert({{33, "'S'"}, {57, "' AGT9 '"}})));
    ASSERT_EQ(typed.rows.size(), 1);
    EXPECT_EQ(typed.rows[0][0].trimmed(), "AGT9");
    EXPECT_EQ(typed.rows[0][1].toInt(), code.toInt() + 1);

    // A typed code that is a number is passed over by the numbering.
    const QString taken = QString::number(code.toInt() + 3);
    // Continuing from 100, the typed code is 103 and this insert uses number 102. The next free
    // number would be 103, which is now a code in use, so the insert after it must get 104.
    ASSERT_FALSE(firstResult(run(insert({{33, "'S'"}, {57, "'" + taken + "'"}}))).rows.isEmpty());
    const auto after = firstResult(run(insert({})));
    ASSERT_EQ(after.rows.size(), 1);
    EXPECT_EQ(after.rows[0][0].trimmed(), QString::number(code.toInt() + 4));
    // The row under the typed code must still be the category 'S' one, not overwritten by the
    // numbered insert.
    EXPECT_EQ(producer(taken).value(32).trimmed(), "S");
}

TEST_P(ProducerProcedures, RefusedWritesSayWhyAndChangeNothing) {
    const QString before = count("tproducer");
    // The sum covers all the counters in the table, so a refused insert that used up a number
    // would show even though no producer was added.
    const QString counter = value(run("select sum(last_no) from tnextnum"));
    const struct {
        QString call;
        const char* reason;
    } cases[] = {
        {insert({{3, "'  '"}}), "A producer needs a last name."},
        {insert({{59, "'X'"}}), "A producer is an individual ('I') or an organisation ('O')."},
        {insert({{33, "'S'"}}), "A producer of category 'S' needs a typed producer code."},
        {insert({{33, "'S'"}, {57, "'BRK001'"}}), "Producer code 'BRK001' is already in use."},
        {update("NOSUCH", {}), "Producer 'NOSUCH' does not exist."},
        {update("1", {{4, "''"}}), "A producer needs a last name."},
        {"exec cl_cr_tprodcom_pru '1', 'PRP01', 'M', 'X', 1, 1, 1, 1, 'tester', 'CHN001', ''",
         "Commission type 'X' is not 'P' (percent) or 'A' (amount)."},
        {"exec cl_cr_tprodcom_pru 'NOSUCH', 'PRP01', 'M', 'P', 1, 1, 1, 1, 'tester', 'CHN001', ''",
         "Producer 'NOSUCH' does not exist."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto o = run(c.call);
        EXPECT_EQ(returnStatus(o), 1);
        const auto m = messages(o);
        ASSERT_FALSE(m.isEmpty());
        // The refusals here share one number, so the text is what tells them apart. The last
        // message is the one compared, which leaves room for others before it.
        EXPECT_EQ(m.last().number, 20120);
        EXPECT_EQ(m.last().text, QLatin1String(c.reason));
    }
    EXPECT_EQ(count("tproducer"), before);
    EXPECT_EQ(value(run("select sum(last_no) from tnextnum")), counter);
    // A row count cannot show a wrongly applied update, so the name of producer 1 is read again.
    EXPECT_EQ(producer("1").value(2).trimmed(), "Zhang");
    // A date that is no date is refused before anything runs.
    EXPECT_FALSE(run(insert({{6, "'02/30/2021'"}})).ok);
}

// A whole number past its int column is refused by name on both stores, never wrapped.
TEST_P(ProducerProcedures, WholeNumbersPastTheirColumnAreRefusedByName) {
    const QString before = count("tproducer");
    const QString counter = value(run("select sum(last_no) from tnextnum"));
    // A null is turned into -1, so the reads before and after compare as plain numbers on each
    // store.
    const QString overdue = value(run("select coalesce(overdue_days, -1) from tproducer where producer_cd = '1'"));
    const struct {
        QString call;
        const char* argument;
    } cases[] = {
        {insert({{13, "1e300"}}), "@overdue_days"},
        {insert({{13, "-2147483649"}}), "@overdue_days"},
        {insert({{14, "2147483648"}}), "@remark_id"},
        {update("1", {{14, "1e300"}}), "@overdue_days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto o = run(c.call);
        // The cases sit just outside the 32-bit range of -2147483648 to 2147483647, at one below
        // and one above, and 1e300 lies far beyond even a 64-bit integer. The message must begin
        // with the argument's name, which also checks the position: @overdue_days is argument 13
        // of the insert but 14 of the update.
        EXPECT_EQ(firstError(o), engine::kArgOutOfRange);
        EXPECT_FALSE(o.ok);
        ASSERT_FALSE(messages(o).isEmpty());
        EXPECT_TRUE(messages(o).first().text.startsWith(QLatin1String(c.argument)));
    }
    EXPECT_EQ(count("tproducer"), before);
    EXPECT_EQ(value(run("select sum(last_no) from tnextnum")), counter);
    EXPECT_EQ(value(run("select coalesce(overdue_days, -1) from tproducer where producer_cd = '1'")), overdue);
    // The largest the column holds is kept.
    ASSERT_EQ(firstError(run(insert({{13, "2147483647"}}))), 0);
    // No int can be larger than this one, so the maximum finds the new row without knowing its
    // code.
    EXPECT_EQ(value(run("select max(overdue_days) from tproducer")), "2147483647");
}

TEST_P(ProducerProcedures, UpdateRewritesTheColumnsAndTakesThePlaceholders) {
    // Arguments and read columns are numbered differently: argument 3 comes back in column 15, 4
    // in column 2, 13 in column 9 and 76 in column 60. The 999 sent at position 35 must not reach
    // column 25, which still has to read 1.
    QMap<int, QString> values{{3, "7"},
                              {4, "'Wang'"},
                              {5, "'Fang'"},
                              {7, "'04/05/2020'"},
                              {13, "1234.50"},
                              {16, "30.00"},
                              {35, "999"},
                              {36, "'B'"},
                              {42, "'01/02/2019'"},
                              {58, "'Hangzhou'"},
                              {76, "'76.543.210-K'"},
                              {87, "'Nominee'"},
                              {88, "'REG-1'"}};
    // Inserting into a QMap replaces a value already there, so 76 is skipped to keep its text.
    // Position 70 is left out so that update can supply its 0.
    for (int i = 60; i <= 86; ++i)
        if (i != 70 && i != 76) values.insert(i, "''");
    const auto o = run(update("1", values));
    // The last message is read only when there is one, since taking the last item of an empty list
    // is not allowed.
    ASSERT_TRUE(o.ok) << (messages(o).isEmpty() ? "" : messages(o).last().text.toStdString());
    const QStringList r = producer("1");
    // A producer that was not found gives an empty list, and the indexes below would run past its
    // end.
    ASSERT_EQ(r.size(), 61);
    EXPECT_EQ(r[15].trimmed(), "7");
    EXPECT_EQ(r[2].trimmed(), "Wang");
    EXPECT_EQ(r[1].trimmed(), "Fang");
    EXPECT_EQ(r[3].trimmed(), "Apr  5 2020 12:00:00:000AM");
    EXPECT_EQ(r[9].trimmed(), "1234.50");
    // Compared as a number, so the count of decimals a store prints does not matter.
    EXPECT_EQ(r[11].toDouble(), 30.0);
    EXPECT_EQ(r[25].trimmed(), "1");  // the producer number stays
    EXPECT_EQ(r[32].trimmed(), "B");
    EXPECT_EQ(r[41].trimmed(), "Jan  2 2019 12:00:00:000AM");
    EXPECT_EQ(r[31].trimmed(), "Hangzhou");
    EXPECT_EQ(r[60].trimmed(), "76.543.210-K");
    EXPECT_EQ(r[58].trimmed(), "Nominee");
    EXPECT_EQ(r[59].trimmed(), "REG-1");
    EXPECT_EQ(r[50].trimmed(), "CM");  // not one of the update's columns
}

TEST_P(ProducerProcedures, EMailAddressesAreKeptPerProducer) {
    ASSERT_TRUE(run("exec lad_tphonref_EMail_pru 'CHN001', '1', 'h@x.cn', 'w''s@y.cn', '001', 'tester', 'CL'").ok);
    const auto rs = firstResult(run("exec lad_tphonref_EMail_prs 'CHN001', '1'"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0][2].trimmed(), "h@x.cn");
    EXPECT_EQ(rs.rows[0][3].trimmed(), "w's@y.cn");
    // The second write must replace the first, so one row is expected below. Its empty first
    // address reads back as the word NULL.
    ASSERT_TRUE(run("exec lad_tphonref_EMail_pru 'CHN001', '1', '', 'w@y.cn', '001', 'tester', 'CL'").ok);
    const auto again = firstResult(run("exec lad_tphonref_EMail_prs 'CHN001', '1'"));
    ASSERT_EQ(again.rows.size(), 1);
    EXPECT_EQ(again.rows[0][2].trimmed(), "NULL");
    EXPECT_TRUE(firstResult(run("exec lad_tphonref_EMail_prs 'OTHER', '1'")).rows.isEmpty());
}

TEST_P(ProducerProcedures, CommissionRatesByProductAndRole) {
    const auto loaded = firstResult(run("exec cl_cr_tprodcom_prs '1', 'CHN001'"));
    ASSERT_EQ(loaded.columns.size(), 8);
    ASSERT_EQ(loaded.rows.size(), 2);
    EXPECT_EQ(loaded.rows[0][0].trimmed(), "LIA01");
    EXPECT_EQ(loaded.rows[0][2].trimmed(), "S");
    EXPECT_EQ(loaded.rows[1][1].trimmed(), "Property All Risks");
    EXPECT_EQ(loaded.rows[1][6].trimmed(), "500000.00");

    // The same product and role is rewritten; another role is a row of its own.
    ASSERT_TRUE(
        run("exec cl_cr_tprodcom_pru '1', 'PRP01', 'M', 'A', 20, 5, 1234567.00, 0, 'tester', 'CHN001', 'CL'").ok);
    ASSERT_TRUE(run("exec cl_cr_tprodcom_pru '1', 'PRP01', 'S', 'P', 3, 2, 0, 0, 'tester', 'CHN001', 'CL'").ok);
    ASSERT_TRUE(run("exec cl_cr_tprodcom_prd '1', 'LIA01', 'S', 'CHN001'").ok);
    const auto rs = firstResult(run("exec cl_cr_tprodcom_prs '1', 'CHN001'"));
    // Two rows at the start, one rewritten, one added for role S and LIA01 deleted: 2 + 0 + 1 - 1
    // = 2. Had the rewrite added a row instead, there would be three.
    ASSERT_EQ(rs.rows.size(), 2);
    EXPECT_EQ(rs.rows[0].mid(2, 2), (QStringList{"M", "A"}));
    EXPECT_EQ(rs.rows[0][4].toDouble(), 20.0);
    EXPECT_EQ(rs.rows[0][6].trimmed(), "1234567.00");
    EXPECT_EQ(rs.rows[1][2].trimmed(), "S");
    // The rate of another producer must come through the writes for producer 1 untouched.
    EXPECT_EQ(firstResult(run("exec cl_cr_tprodcom_prs 'BRK001', 'CHN001'")).rows.size(), 1);
}

TEST_P(ProducerProcedures, LinkIsOneRowPerPairRecordedForTheLogin) {
    // The filter on codes 3 and 5 keeps the demo's own links of BRK001 out of the counts, and the
    // sort makes row 0 the link to 3. Each call queries again, so rows has to be assigned anew
    // after a write.
    const auto links = [&] {
        return firstResult(run("select producer_cd, linked_producer_cd, link_type_cd, userid_cd from tprdrlnk "
                               "where linked_producer_cd in ('3', '5') order by producer_cd, linked_producer_cd"))
            .rows;
    };
    // The user id the caller names is not taken for the one who made the link.
    ASSERT_EQ(returnStatus(run("EXEC cl_cr_tprdrlnk_pri 'CHN001' , 'BRK001','3','SUB','someone'")), 0);
    // The same link is sent twice on purpose: the repeat succeeds but adds nothing, so three calls
    // leave two rows. The blank in '5 ' below must not be stored either, as the code is compared
    // without a trim.
    ASSERT_EQ(returnStatus(run("EXEC cl_cr_tprdrlnk_pri 'CHN001' , 'BRK001','3','SUB','someone'")), 0);
    ASSERT_EQ(returnStatus(run("EXEC cl_cr_tprdrlnk_pri 'CHN001' , 'BRK001','5 ','GRP','someone'")), 0);
    auto rows = links();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].mid(0, 3), (QStringList{"BRK001", "3", "SUB"}));
    EXPECT_EQ(rows[0][3].trimmed(), tester());
    EXPECT_EQ(rows[1].mid(0, 3), (QStringList{"BRK001", "5", "GRP"}));
    // Sent again with another type, the link keeps one row with the newer type.
    ASSERT_EQ(returnStatus(run("EXEC cl_cr_tprdrlnk_pri 'CHN001' , 'BRK001','3','GRP','someone'")), 0);
    rows = links();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][2], "GRP");

    const struct {
        const char* call;
        qint32 number;
    } refused[] = {
        {"EXEC cl_cr_tprdrlnk_pri 'CHN001' , '3','3','SUB','x'", 20440},
        {"EXEC cl_cr_tprdrlnk_pri 'CHN001' , '3','5','  ','x'", 20441},
        {"EXEC cl_cr_tprdrlnk_pri 'CHN001' , '3','NOSUCH','SUB','x'", 547},
        {"EXEC cl_cr_tprdrlnk_pri 'OTHER' , '3','5','SUB','x'", 21145},  // not the login's group
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromUtf8(c.call));
        const auto m = messages(o);
        ASSERT_FALSE(m.isEmpty());
        // The number tells which check refused the call: a producer linked to itself, a blank link
        // type, a linked producer that does not exist, or a group that is not the login's. 547 is
        // the number SQL Server uses for a broken foreign key.
        EXPECT_EQ(m.last().number, c.number);
    }
    EXPECT_EQ(links().size(), 2);
}

TEST_P(ProducerProcedures, LinkListWithNamesAndDeletionOfOneLink) {
    const auto list = [&](const char* producer) {
        return firstResult(run(QStringLiteral("exec cl_cr_tprdrlnk_prs 'CHN001','%1',1").arg(QLatin1String(producer))));
    };
    auto rs = list("BRK001");
    ASSERT_EQ(rs.rows.size(), 2);
    EXPECT_EQ(rs.rows[0].mid(0, 4), (QStringList{"Zhang", "Wei", "1", "SUB"}));
    EXPECT_EQ(rs.rows[1].mid(2, 2), (QStringList{"BRK002", "GRP"}));
    // An organisation's name stands in the last name column.
    EXPECT_EQ(rs.rows[1][0], "Pearl River Brokers Ltd");
    // A producer without links gives an empty list, and so does another group below. An empty
    // producer code, by contrast, is refused at the end of this test.
    EXPECT_TRUE(list("5").rows.isEmpty());
    EXPECT_TRUE(firstResult(run("exec cl_cr_tprdrlnk_prs 'OTHER','BRK001',1")).rows.isEmpty());

    ASSERT_EQ(returnStatus(run("exec cl_cr_tprdrlnk_prd 'CHN001','BRK001','1 '")), 0);
    EXPECT_EQ(column(list("BRK001"), 2), QStringList{"BRK002"});
    // Another group's link of the same codes is not this login's to delete.
    EXPECT_FALSE(expectRefused("exec cl_cr_tprdrlnk_prd 'OTHER','BRK001','BRK002'").isEmpty());
    // The refused delete named the same pair of codes under another group, so the link in CHN001
    // must still be there.
    EXPECT_EQ(list("BRK001").rows.size(), 1);
    EXPECT_FALSE(expectRefused("exec cl_cr_tprdrlnk_prd 'CHN001','BRK001',' '").isEmpty());
    EXPECT_FALSE(expectRefused("exec cl_cr_tprdrlnk_prs 'CHN001','',1").isEmpty());
    EXPECT_EQ(list("BRK001").rows.size(), 1);
}

// A producer's contacts: the first one starts its list, a later one is numbered after it, a
// stored one is rewritten under its keys, and the delete takes the contact, its numbers and its
// position.
TEST_P(ProducerProcedures, ContactsOfAProducerStoredReadAndDeleted) {
    // The keys parameter carries two arguments in one string, "0, 0" for a new contact. An id of 0
    // starts a new list and a number of 0 adds a contact. The texts are pasted between quotes, so
    // a quote inside them must come doubled.
    const auto save = [&](const QString& id, const QString& number, const QString& last, const QString& keys,
                          const QString& position, const QString& workPhone) {
        return run("exec lad_update_tcontref 'P', '001', 'CHN001', " + id + ", " + number + ", '" + last +
                   "', 'Q', 'Hua', 'O''Neil', 'CL', 'tester', " + keys + ", 0, '" + position +
                   "', '', '', '', '" + workPhone + "', '', '', '', '', '', '', '1'");
    };
    const auto first = firstResult(save("0", "0", "Zhou", "0, 0", "D", "010-1"));
    ASSERT_EQ(first.rows.size(), 1);
    // The server chooses the list's id, so it is taken from column 3 of the answer and passed on
    // to put the second contact in the same list. Column 0 holds the contact's number, and columns
    // 1 and 2 the keys a later rewrite needs.
    const QString id = first.rows[0].value(3);
    EXPECT_EQ(first.rows[0].value(0), "1");
    const auto second = firstResult(save(id, "0", "Sun", "0, 0", "", "010-2"));
    ASSERT_EQ(second.rows.size(), 1);
    EXPECT_EQ(second.rows[0].value(0), "2");
    EXPECT_EQ(second.rows[0].value(3), id);
    const QString phoneKey = second.rows[0].value(2);
    // Rewritten under its own keys: still two contacts.
    ASSERT_TRUE(save(id, "2", "Sun Li", "'" + second.rows[0].value(1) + "', " + phoneKey, "M", "010-3").ok);

    const auto list = firstResult(run("exec lad_select_tcontref 'CHN001', '1'"));
    ASSERT_EQ(list.rows.size(), 2);
    EXPECT_EQ(list.rows[0].mid(1, 5), (QStringList{"1", "Zhou", "Q", "Hua", "O'Neil"}));
    EXPECT_EQ(list.rows[1].value(2), "Sun Li");
    EXPECT_EQ(list.rows[1].value(7), phoneKey);
    // Asking for value(0) of an empty list gives an empty row, so a missing contact fails the
    // comparison without indexing past the end.
    EXPECT_EQ(firstResult(run("exec lad_TContref_LAD_prs 'CHN001', " + id + ", 2, 1, 'CL-CONTACT-TITLE-CODE', '1'"))
                  .rows.value(0).value(6),
              "M");
    // The phone key is the one given out with 010-2, so this shows the number was changed in
    // place.
    EXPECT_EQ(firstResult(run("exec lad_select_tcontref_Phones 'CHN001', " + phoneKey)).rows.value(0).value(3),
              "010-3");

    // A contact without a last name is refused and nothing is written.
    const auto refused = save(id, "0", "", "0, 0", "", "");
    EXPECT_FALSE(messages(refused).isEmpty());
    EXPECT_EQ(firstResult(run("exec lad_select_tcontref 'CHN001', '1'")).rows.size(), 2);

    // The contact itself goes last: clearing the position of a contact that is not stored is
    // refused.
    ASSERT_TRUE(run("exec lad_TContref_LAD_prd 'CHN001', " + id + ", 2").ok);
    ASSERT_TRUE(run("exec lad_delete_tcontref_Phones 'CHN001', " + phoneKey).ok);
    ASSERT_TRUE(run("exec cl_cr_delete_tcontact 'P', '001', 'CHN001', " + id + ", 2").ok);
    EXPECT_EQ(firstResult(run("exec lad_select_tcontref 'CHN001', '1'")).rows.size(), 1);
    EXPECT_TRUE(firstResult(run("exec lad_select_tcontref_Phones 'CHN001', " + phoneKey)).rows.isEmpty());
}

// The bio data: the personal data in its own row, each qualification kept once by its code (a
// second write changes it), both reads, and the delete of the one row of that number and code.
TEST_P(ProducerProcedures, BioDataAndQualificationsStoredReadAndDeleted) {
    // Run takes a plain insert to the owner's session, so the producer can be set up directly. The
    // procedure calls that follow run as the tester.
    ASSERT_TRUE(run("insert into tproducer (ref_group_cd, producer_cd, first_name, last_name, producer_no, ind_org_ind) "
                    "values ('CHN001', 'P86', 'Mei', 'Wu', 86, 'I')")
                    .ok);
    // The place and date of a qualification travel in one text, parted by a tilde, and the date
    // may be left out as in "Beijing~". The number argument is 0 in each call, so a stored
    // qualification has to be found by its code.
    const auto write = [&](const QString& qual, const QString& locDt, const QString& state) {
        return run("exec cl_cr_tprdrbio_priu 'CHN001', 'P86', 0, '04', '05/20/1980', 'F', '" + qual + "', '" +
                   locDt + "', 'CL', 'tester', 'Y', 'E123456', '110101', '001', '" + state + "'");
    };
    // The answer is the number of the qualification. A blank code stores the personal data alone
    // and gives 0, new codes then get 1 and 2, and writing '02' again gives 1.
    EXPECT_EQ(value(write(" ", " ", "I")), "0");
    EXPECT_EQ(value(write("02", "Shanghai~06/30/2005", "I")), "1");
    EXPECT_EQ(value(write("01", "Beijing~", "I")), "2");
    EXPECT_EQ(value(write("02", "Hangzhou~07/01/2006", "U")), "1");  // the same code: changed

    const auto all = firstResult(run("exec cl_cr_tprdrbio_prs 'CHN001', 'P86'"));
    ASSERT_EQ(all.rows.size(), 2);
    // Rows follow the qualification's number, so '02', written first, comes before '01'. The date
    // after the tilde is sent as 07/01/2006 and read back in the long form.
    EXPECT_EQ(all.rows[0], (QStringList{"P86", "1", "02", "", "Hangzhou~Jul  1 2006 12:00:00:000AM", "Mei Wu",
                                        "May 20 1980 12:00:00:000AM", "F", "04", "Y", "E123456", "110101"}));
    EXPECT_EQ(all.rows[1].value(4), "Beijing~");
    const auto quals = firstResult(run("exec cl_cr_tprdrbio_prs 'CHN001', 'P86','R'"));
    ASSERT_EQ(quals.rows.size(), 2);
    EXPECT_EQ(quals.rows[1], (QStringList{"2", "01", "", "Beijing~"}));

    // The delete needs the row's own number and code.
    EXPECT_EQ(value(run("exec cl_cr_tprdrbio_prd 'CHN001', 'P86', 2, '02'")), "0");
    EXPECT_EQ(value(run("exec cl_cr_tprdrbio_prd 'CHN001', 'P86', 1, '02'")), "1");
    const auto left = firstResult(run("exec cl_cr_tprdrbio_prs 'CHN001', 'P86'"));
    ASSERT_EQ(left.rows.size(), 1);
    EXPECT_EQ(left.rows[0].value(2), "01");

    // Without qualifications the one row carries the personal data only; no row for a stranger.
    EXPECT_EQ(value(run("exec cl_cr_tprdrbio_prd 'CHN001', 'P86', 2, '01'")), "1");
    const auto bare = firstResult(run("exec cl_cr_tprdrbio_prs 'CHN001', 'P86'"));
    ASSERT_EQ(bare.rows.size(), 1);
    EXPECT_EQ(bare.rows[0].value(1), "");
    // Deleting the last qualification must leave the personal data in place.
    EXPECT_EQ(bare.rows[0].value(10), "E123456");
    EXPECT_TRUE(firstResult(run("exec cl_cr_tprdrbio_prs 'CHN001', 'NOBODY'")).rows.isEmpty());
}

TEST_P(ProducerProcedures, BioDataWriteRefusesAStrangerAndANonDate) {
    ASSERT_TRUE(run("insert into tproducer (ref_group_cd, producer_cd, last_name, producer_no, ind_org_ind) "
                    "values ('CHN001', 'P86', 'Wu', 86, 'I')")
                    .ok);
    EXPECT_TRUE(expectRefused("exec cl_cr_tprdrbio_priu 'CHN001', 'NOBODY', 0, '', ' ', '', ' ', ' ', 'CL', "
                              "'tester', '', '', '', '001', 'I'")
                    .contains("NOBODY"));
    // The refusal has to quote the date it could not read, taken from behind the tilde.
    EXPECT_TRUE(expectRefused("exec cl_cr_tprdrbio_priu 'CHN001', 'P86', 0, '', ' ', '', '02', 'Wuhan~13/45/2005', "
                              "'CL', 'tester', '', '', '', '001', 'I'")
                    .contains("13/45/2005"));
    // Neither refused call may leave a row behind, not even the personal part of the second, whose
    // producer does exist.
    EXPECT_EQ(value(run("select count(*) from tprdrbio")), "0");
}

// A TEST_P suite has no cases to run until it is instantiated with its parameters, here the
// stores.
KORU_INSTANTIATE_STORES(ProducerProcedures);

}  // namespace
}  // namespace koru::test
