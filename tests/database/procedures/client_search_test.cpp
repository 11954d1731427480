// Client search procedures: name patterns over clients and prospects, the telephone, the search
// by number, and what bad input gets.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using ClientSearchProcedures = ProcedureTest;

// Each case is the tail of one call after the office, so values past the major client group may be
// left off from the right. The numbers are compared as an ordered list, so a changed sort fails
// just like a wrong match: 'great%' must give 8000004 (Great Ocean Shipping Co) before 8000002
// (Great Wall Logistics Ltd).
TEST_P(ClientSearchProcedures, NamePatternsAreCaseBlindPrefixesWithWildcards) {
    const struct {
        const char* args;
        QStringList clients;
    } cases[] = {
        {"'wa%','%',''", {"8000001", "8000003"}},
        {"'WANG%','%',''", {"8000001", "8000003"}},
        {"'great%','%',''", {"8000004", "8000002"}},      // in name order
        {"'g_eat w%','%',''", {"8000002"}},               // a typed "_" stays a wildcard
        {"'%logistics%','%',''", {"8000002"}},            // no literal prefix: the office's clients
        {"'%','长城%',''", {"8000002"}},                   // the local name's prefix
        {"'%','%','gw%'", {"8000004", "8000002"}},        // the major client group
        {"'%','%',''", {"8000004", "8000002", "8000005", "8000007", "8000001", "8000003", "8000008", "8000006"}},
        {"'wa%','%','',' ','02'", {"8000001", "8000003"}},
        {"'wa%','%','','0','04'", {}},
        {"'wa%','%','','0',' ','MRS'", {"8000003"}},      // the title's description
        {"'%','%','','0',' ','','8000004'", {"8000004"}},
        {"'wax%','%',''", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // Some patterns hold Chinese characters, so the narrow literal is decoded as UTF-8 before
        // it joins the call.
        const auto o = run(QStringLiteral("exec CL_CHN_CLIENT_NAME_SEARCH '001',") + QString::fromUtf8(c.args));
        ASSERT_TRUE(o.ok);
        // Columns count from 0 here: 0 is the major client group and 1 the client number.
        EXPECT_EQ(column(firstResult(o), 1), c.clients);
    }
    // Another office has none of them.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_CLIENT_NAME_SEARCH '002','%','%',''")).rows.isEmpty());
}

TEST_P(ClientSearchProcedures, NameSearchRowsAndTelephone) {
    // All eight values are given this time. The longer prefix 'Great Wall%' leaves out Great Ocean
    // Shipping Co, which 'great%' would also find.
    const auto rs = firstResult(run("exec CL_CHN_CLIENT_NAME_SEARCH '001','Great Wall%','%','','0',' ','',''"));
    ASSERT_EQ(rs.rows.size(), 1);
    // Its contact person is the first of its contact list.
    EXPECT_EQ(rs.rows[0], (QStringList{"GWL", "8000002", "Great Wall Logistics Ltd", "长城物流有限公司", "Zhao",
                                       "8000002", "NULL", "O"}));
    const auto wang = firstResult(run("exec CL_CHN_CLIENT_NAME_SEARCH '001','wang%','%',''"));
    // The last column tells a person (I) from an organisation (O, as in the row above).
    EXPECT_EQ(column(wang, 7), (QStringList{"I", "I"}));
    // This is the title's description, not its code. It is the text that 'MRS' matched in the
    // first test, whatever the case of its letters.
    EXPECT_EQ(column(wang, 6), (QStringList{"Mr", "Mrs"}));
    // Work phone, else home phone; nothing for an unknown key.
    EXPECT_EQ(value(run("exec CL_CHN_SELECT_PHONE '001','8000002'")), "010-6500-1000");
    EXPECT_EQ(value(run("exec CL_CHN_SELECT_PHONE '001','8000003'")), "021-5555-0303");
    // An unknown client gives no row at all, which a caller can tell from a row whose phone is
    // blank.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_SELECT_PHONE '001','0000000000'")).rows.isEmpty());
}

TEST_P(ClientSearchProcedures, ProspectsByNameAndByNumber) {
    // Column 2 is the prospect number. Great River Foods comes before Great Wall Logistics, so
    // prospects are in name order as well.
    const auto all = firstResult(run("exec CL_CHN_PROSPECT_SEARCH '001','great%','%',''"));
    EXPECT_EQ(column(all, 2), (QStringList{"9100001", "9100003"}));
    EXPECT_EQ(all.rows[0], (QStringList{"", "9100001", "9100001", "Great River Foods Ltd", "大河食品有限公司",
                                        "027-8600-1100"}));
    EXPECT_EQ(column(firstResult(run("exec CL_CHN_PROSPECT_SEARCH '001','%','王%',''")), 2),
              (QStringList{"9100002"}));
    // The third pattern is the major client group, and 'gwl%' in small letters still finds GWL.
    EXPECT_EQ(column(firstResult(run("exec CL_CHN_PROSPECT_SEARCH '001','%','%','gwl%'")), 2),
              (QStringList{"9100003"}));
    // By its own number or the client number it became; a group given must be its own.
    EXPECT_EQ(column(firstResult(run("exec CL_CHN_PROSPECT_ID_SEARCH '001','9100002',''")), 3),
              (QStringList{"Wang Min"}));
    // 8000002 is the client number held by prospect 9100003. The row found carries the prospect's
    // own number, not the one that was searched for.
    EXPECT_EQ(column(firstResult(run("exec CL_CHN_PROSPECT_ID_SEARCH '001','8000002','GWL'")), 2),
              (QStringList{"9100003"}));
    // The number is the same as in the call before, but the group differs, so nothing is found. An
    // empty group, as for 9100002 above, does not narrow the search.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_PROSPECT_ID_SEARCH '001','8000002','XYZ'")).rows.isEmpty());
}

TEST_P(ClientSearchProcedures, ClientByNumberWithKindAndSubLinks) {
    const auto group = firstResult(run("exec cl_cr_client_id_search '001','8000002'"));
    ASSERT_EQ(group.rows.size(), 1);
    const QStringList& g = group.rows[0];
    EXPECT_EQ(g.mid(0, 3), (QStringList{"8000002", "Great Wall Logistics Ltd", "GWL"}));
    // Column 8 is the kind of client: 4 for this company, 2 for the person below.
    EXPECT_EQ(g[8], "4");
    // Only direct links count. 8000004 has two clients of its own, yet the figure for 8000002
    // stays 1.
    EXPECT_EQ(g[9], "1");  // the shipping company beneath it
    const auto person = firstResult(run("exec cl_cr_client_id_search '001','8000001'"));
    ASSERT_EQ(person.rows.size(), 1);
    EXPECT_EQ(person.rows[0][8], "2");
    EXPECT_EQ(person.rows[0][9], "0");
    // An unknown number is an ordinary empty result. A blank number is refused instead, as the
    // next test checks.
    EXPECT_TRUE(firstResult(run("exec cl_cr_client_id_search '001','0000000123'")).rows.isEmpty());
}

TEST_P(ClientSearchProcedures, BadInputGetsAMessageAndChangesNothing) {
    // Text that looks like SQL is a pattern like any other.
    const auto o = run("exec CL_CHN_CLIENT_NAME_SEARCH '001','''; drop table tlink --%','%',''");
    // The doubled quote stands for one quote inside the literal, so the whole text reaches the
    // search as a name pattern. The call succeeds and simply matches no client.
    ASSERT_TRUE(o.ok);
    EXPECT_TRUE(firstResult(o).rows.isEmpty());
    // The table still holds its three demo links, so no part of the pattern ran as a statement.
    EXPECT_EQ(value(run("select count(*) from tlink")), "3");
    EXPECT_TRUE(expectRefused("exec CL_CHN_CLIENT_NAME_SEARCH '','%','%',''").contains("office"));
    const std::string longName = "exec CL_CHN_CLIENT_NAME_SEARCH '001','" + std::string(92, 'A') + "','%',''";
    // The message has to name the argument at fault, because the call carries several patterns
    // that could be too long.
    EXPECT_TRUE(expectRefused(longName.c_str()).contains("English name"));
    // The last value is a client number of 11 characters, while ten characters, as in
    // '0000000123', are accepted.
    EXPECT_FALSE(expectRefused("exec CL_CHN_CLIENT_NAME_SEARCH '001','%','%','','0',' ','','12345678901'").isEmpty());
    EXPECT_FALSE(expectRefused("exec cl_cr_client_id_search '001',''").isEmpty());
    // The name patterns must be given. Only the values after them may be left out.
    EXPECT_FALSE(expectRefused("exec CL_CHN_PROSPECT_SEARCH '001'").isEmpty());
}

TEST_P(ClientSearchProcedures, ProspectForCopyingIntoANewClient) {
    // The first column is the client number the prospect became: empty for 9100001, 8000002 for
    // 9100003. The second call also shows that office and number are trimmed before the look-up.
    const struct {
        const char* call;
        QStringList row;
    } cases[] = {
        {"exec CL_CHN_SELECT_PROSPECT '001','9100001','CHN001'",
         {"", "Great River Foods Ltd", "大河食品有限公司", "Hanzheng Street 18", "Qiaokou District", "Wuhan", "430030",
          "HQ", "", "FOD", "FOOD", "320", "CN", "027-8600-1100", "", "027-8600-1101", "139-0000-0111"}},
        {"exec CL_CHN_SELECT_PROSPECT ' 001 ',' 9100003 '",  // padded, and the group left out
         {"8000002", "Great Wall Logistics Ltd", "长城物流有限公司", "Jianguomenwai Avenue 1", "Trade Centre", "Beijing",
          "100004", "HQ", "GWL", "TRN", "LOGI", "850", "CN", "010-6500-1000", "", "010-6500-1001", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(c.call);
        ASSERT_TRUE(o.ok);
        EXPECT_TRUE(messages(o).isEmpty());
        const auto rs = firstResult(o);
        EXPECT_EQ(rs.columns.size(), 17);
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_EQ(rs.rows[0], c.row);
    }
    // A prospect written before its address columns existed gives them empty.
    ASSERT_TRUE(run("insert into tprospect (policy_iss_off_cd, prospect_no, last_name) values ('001', '9100009', 'Bare')").ok);
    const auto bare = firstResult(run("exec CL_CHN_SELECT_PROSPECT '001','9100009','CHN001'"));
    ASSERT_EQ(bare.rows.size(), 1);
    // Two values and fifteen empty ones make up the 17 columns. The missing values must come back
    // as empty text, since a null would read as NULL.
    EXPECT_EQ(bare.rows[0], (QStringList{"", "Bare"} + QStringList(15, QString())));
}

TEST_P(ClientSearchProcedures, AnUnknownOrMissingProspectIsRefusedAndChangesNothing) {
    // The count is queried anew at each call, so the value kept in the next line can be compared
    // with one taken after the refusals.
    const auto count = [this] { return value(run("select count(*) from tprospect")); };
    const QString before = count();
    // The number tells the reasons apart: 20161 for a prospect not found, 20160 for a blank
    // number, 20110 for a bad argument. The text ' or 1=1 has 8 characters, so it passes the limit
    // of 10 and is looked up as a number that no prospect has. The longer text with the delete in
    // it stops at the length check.
    const struct {
        const char* call;
        qint32 number;
        const char* says;
    } cases[] = {
        {"exec CL_CHN_SELECT_PROSPECT '001','9199999','CHN001'", 20161, "no prospect 9199999"},
        {"exec CL_CHN_SELECT_PROSPECT '002','9100001','CHN001'", 20161, "office 002"},
        {"exec CL_CHN_SELECT_PROSPECT '001','''; delete from tprospect --','CHN001'", 20110, "longer than 10"},
        {"exec CL_CHN_SELECT_PROSPECT '001',''' or 1=1','CHN001'", 20161, "no prospect"},
        {"exec CL_CHN_SELECT_PROSPECT '001',' ','CHN001'", 20160, "required"},
        {"exec CL_CHN_SELECT_PROSPECT '','9100001','CHN001'", 20110, "office"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(c.call);
        const auto m = messages(o);
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0].number, c.number);
        EXPECT_EQ(m[0].severity, 16);
        EXPECT_TRUE(m[0].text.contains(c.says)) << m[0].text.toStdString();
        // Not even an empty result set may come with the message, so a caller cannot take a
        // refusal for a prospect without data.
        for (const auto& item : o.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
    }
    EXPECT_EQ(count(), before);
}

TEST_P(ClientSearchProcedures, SubClientsAndLinkKindsOfTheDemoTree) {
    // 8000002 > 8000004 > {8000006, 8000008}
    const auto subs = [&](const char* args) { return firstResult(run(QStringLiteral("exec cl_cr_client_sub_name_search ") + args)); };
    const auto top = subs("'CHN001','8000002','001'");
    // Only the next level down is listed. 8000006 and 8000008 hang below 8000004 and must not
    // appear here.
    ASSERT_EQ(column(top, 0), QStringList{"8000004"});
    EXPECT_EQ(top.rows[0][1], "Great Ocean Shipping Co");
    // Columns 8 and 9 mean the same as in the search by number: the kind, then the count of direct
    // links beneath.
    EXPECT_EQ(top.rows[0].mid(8, 2), (QStringList{"4", "2"}));
    const auto second = subs("'CHN001','8000004','001'");
    ASSERT_EQ(column(second, 0), (QStringList{"8000006", "8000008"}));
    EXPECT_EQ(column(second, 8), (QStringList{"2", "4"}));
    EXPECT_EQ(column(second, 9), (QStringList{"0", "0"}));
    EXPECT_TRUE(subs("'CHN001','8000004','002'").rows.isEmpty());  // links of another office
    EXPECT_TRUE(subs("'CHN001','8000008','001'").rows.isEmpty());
    EXPECT_TRUE(subs("'OTHER','8000004','001'").rows.isEmpty());
    // A blank parent is refused, while a parent without links, such as 8000008 above, gives an
    // empty result.
    EXPECT_FALSE(expectRefused("exec cl_cr_client_sub_name_search 'CHN001','','001'").isEmpty());

    // The kind follows from the side on which a client has links. 8000004 has a parent and
    // children (B), 8000002 only children (D), 8000008 only a parent (U), and 8000001 has no link.
    const struct {
        const char* clientNo;
        const char* kind;  // "": no row
    } kinds[] = {{"8000004", "B"}, {"8000002", "D"}, {"8000008", "U"}, {"8000001", ""}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.clientNo);
        EXPECT_EQ(value(run(QStringLiteral("exec cl_cr_tlink_prs '%1'").arg(QLatin1String(k.clientNo)))),
                  QLatin1String(k.kind));
    }
}

TEST_P(ClientSearchProcedures, LinkDeletionByParentByChildOrBoth) {
    // Each link becomes "parent>child" in a fixed order, so the whole table can be compared as one
    // list.
    const auto links = [&] {
        QStringList out;
        for (const auto& r : firstResult(run("select parent_client_no, client_no from tlink order by 1, 2")).rows)
            out << r[0] + '>' + r[1];
        return out;
    };
    const QStringList all = links();
    ASSERT_EQ(all, (QStringList{"8000002>8000004", "8000004>8000006", "8000004>8000008"}));
    // The first value is the parent and the second the child, and a blank on one side matches any
    // client there. With '8000004' as the parent both of its children go, so the count is 2 and
    // only the link above it is left. A client without links gives 0, which is not a refusal.
    const struct {
        const char* args;
        const char* deleted;
        QStringList left;
    } cases[] = {
        {"' ','8000004'", "1", {"8000004>8000006", "8000004>8000008"}},  // the predecessors
        {"'8000004',' '", "2", {"8000002>8000004"}},                     // the sub groups
        {"'8000004','8000008'", "1", {"8000002>8000004", "8000004>8000006"}},
        {"'8000001',' '", "0", all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto o = run(QStringLiteral("exec cl_cr_tlink_prd ") + c.args);
        EXPECT_EQ(value(o), QLatin1String(c.deleted));
        EXPECT_EQ(links(), c.left);
        // The demo tree is put back after each case, so every case starts from the same three
        // links and their order does not matter.
        ASSERT_TRUE(run("delete from tlink").ok);
        for (const char* insert : {"('001','8000002','8000004')", "('001','8000004','8000006')", "('001','8000004','8000008')"})
            ASSERT_TRUE(run(QStringLiteral("insert into tlink (policy_iss_off_cd, parent_client_no, client_no) values ") +
                            insert)
                            .ok);
    }
    // Both blank would be every link; a number with blanks inside or too long is no number.
    for (const char* refused : {"exec cl_cr_tlink_prd ' ',' '", "exec cl_cr_tlink_prd '', ''",
                                "exec cl_cr_tlink_prd '8000 004',' '", "exec cl_cr_tlink_prd ' ','80000040000'",
                                "exec cl_cr_tlink_prs ''"})
        EXPECT_FALSE(expectRefused(refused).isEmpty());
    // The loop above restored the full tree, so this shows that none of the refused calls removed
    // a link.
    EXPECT_EQ(links(), all);
}

// This gives the tests their stores to run on. Without it the TEST_P bodies above would have no
// parameters and would not run.
KORU_INSTANTIATE_STORES(ClientSearchProcedures);

}  // namespace
}  // namespace koru::test
