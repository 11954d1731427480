// Client procedures: the client read in its two layouts, dated names, e-mails, and the code
// lists of the client screens.
#include "database/engine/arg_checks.h"
#include "database/engine/rights.h"
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/client_call.h"

#include "database/engine/wire.h"
#include "database/procedures/client_args.h"

#include <QDateTime>
#include <QMap>

namespace koru::test {
namespace KORU_FILE_NS {

using ClientProcedures = ProcedureTest;

// One procedure returns two layouts of equal width, so a column's meaning depends on the kind of
// client. Column 36 is the title Mr for a person but an amount for a company, and column 87 holds
// the major client group GWL only in the company's layout.
TEST_P(ClientProcedures, ClientReadHasOneLayoutPerKindOfClient) {
    // The names col36, col83 and col87 count from 1, as the layout does, while the row lists count
    // from 0. Column 36 is therefore read at index 35.
    const struct {
        const char* call;
        int rows;
        QString col36, col83, col87;
    } cases[] = {
        {"exec CL_CHN_SELECT_CLIENT 'CHN001', '001', '8000001', 1", 1, "Mr", "A", "310101198005170011"},
        {"exec CL_CHN_SELECT_CLIENT 'CHN001', '001', ' 8000002 ', 1", 1, "120000000.00", "A", "GWL"},
        {"exec CL_CHN_SELECT_CLIENT 'CHN001', '001', '8000002'", 1, "120000000.00", "A", "GWL"},  // language left out
        {"exec CL_CHN_SELECT_CLIENT 'OTHER', '001', '8000001', 1", 0, "", "", ""},
        {"exec CL_CHN_SELECT_CLIENT 'CHN001', '001', 'NOSUCH', 1", 0, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto out = run(c.call);
        ASSERT_TRUE(out.ok);
        const auto rs = firstResult(out);
        // The width is checked before the row count, so it must also hold when no client is found.
        // A caller may rely on the columns of an empty result.
        EXPECT_EQ(rs.columns.size(), 114);  // the layout's 113, then the row version
        ASSERT_EQ(rs.rows.size(), c.rows);
        // Without a row there is nothing to index, and rows[0] below would read past the end of an
        // empty list.
        if (!c.rows) continue;
        EXPECT_EQ(rs.rows[0][35].toStdString(), c.col36.toStdString());
        EXPECT_EQ(rs.rows[0][82].toStdString(), c.col83.toStdString());
        EXPECT_EQ(rs.rows[0][86].toStdString(), c.col87.toStdString());
    }
    // The main address's district code closes both layouts.
    EXPECT_EQ(firstResult(run("exec CL_CHN_SELECT_CLIENT 'CHN001', '001', '8000001', 1")).rows[0][112], "15");
    // Index 112 is the last column of the layout, the 113th. The row version follows it at index
    // 113, where the save test below reads it.
    EXPECT_EQ(firstResult(run("exec CL_CHN_SELECT_CLIENT 'CHN001', '001', '8000002', 1")).rows[0][112], "05");
}

TEST_P(ClientProcedures, AMissingOrOverlongClientNumberIsRefused) {
    // Five calls over four procedures share one rule: a number that is empty, made of blanks only,
    // or 11 characters long gives the same error number and severity. A new procedure that takes a
    // client number belongs in this list.
    for (const char* call : {"exec CL_CHN_SELECT_CLIENT 'CHN001', '001', '', 1",
                             "exec CL_CHN_SELECT_CLIENT 'CHN001', '001', '12345678901', 1",
                             "exec cl_cr_enq_book_name 'CHN001', '001', '', 'P1', 0, '2021-01-01'",
                             "exec cl_cr_client_current_nm_prs 'CHN001', '001', ' '",
                             "exec cl_cr_org_nm_history_prs 'CHN001', '001', '12345678901'"}) {
        SCOPED_TRACE(call);
        const auto m = messages(run(call));
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0].number, 20110);
        EXPECT_EQ(m[0].severity, 16);
    }
}

TEST_P(ClientProcedures, NameAtADateIsTheBookedOneElseTheDatedOne) {
    // The booked name is tied to policy P1 and certificate 3 and starts on 2020-05-01. The cases
    // below change one of these at a time.
    ASSERT_TRUE(run("insert into tclntname (ref_group_cd, client_no, effective_dt, policy_no, cert_no, client_nm) "
                    "values ('CHN001', '8000002', '2020-05-01T00:00:00.000', 'P1', 3, 'Booked name')")
                    .ok);
    // The booked name wins only when policy, certificate and date all fit: P1 with 3 on
    // 2021-01-01. Certificate 4, or a date in 2019 before the booking took effect, falls back to
    // the name dated for that day. On 2022-07-01 the new name already holds, so a name counts from
    // its own first day. A date before the first name gives no row, and neither does a client
    // without dated names.
    const struct {
        const char* call;
        const char* name;  // "" for no row
    } cases[] = {
        {"exec cl_cr_enq_book_name 'CHN001', '001', '8000002', 'X', 0, '2000-01-01'", "Great Wall Freight Ltd"},
        {"exec cl_cr_enq_book_name 'CHN001', '001', '8000002', 'X', 0, '2022-07-01'", "Great Wall Logistics Ltd"},
        {"exec cl_cr_enq_book_name 'CHN001', '001', '8000002', 'X', 0, '1990-01-01'", ""},
        {"exec cl_cr_enq_book_name 'CHN001', '001', '8000002', 'P1', 3, '2021-01-01'", "Booked name"},
        {"exec cl_cr_enq_book_name 'CHN001', '001', '8000002', 'P1', 4, '2021-01-01'", "Great Wall Freight Ltd"},
        {"exec cl_cr_enq_book_name 'CHN001', '001', '8000002', 'P1', 3, '2019-01-01'", "Great Wall Freight Ltd"},
        {"exec cl_cr_enq_book_name 'CHN001', '001', '8000001', '', 0, '2021-01-01'", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(c.call));
        // The test on the first character is true for any name but the empty one, so a case with
        // "" expects no row at all, not a row with a blank name.
        ASSERT_EQ(rs.rows.size(), *c.name ? 1 : 0);
        if (*c.name) {
            EXPECT_EQ(rs.rows[0][0].toStdString(), c.name);
        }
    }
}

TEST_P(ClientProcedures, CurrentNameAndHistory) {
    // A name that starts in 2999 must not become the current one, though the history has to show
    // it. One row serves both checks.
    ASSERT_TRUE(run("insert into tclntname (ref_group_cd, client_no, effective_dt, client_nm) "
                    "values ('CHN001', '8000002', '2999-01-01T00:00:00.000', 'Not yet')")
                    .ok);
    auto current = firstResult(run("exec cl_cr_client_current_nm_prs 'CHN001', '001', '8000002'"));
    ASSERT_EQ(current.rows.size(), 1);
    EXPECT_EQ(current.rows[0][0], "Great Wall Logistics Ltd");
    // This is the long date text, with the day padded by a blank to two places and the
    // milliseconds after a colon.
    EXPECT_EQ(current.rows[0][1], "Jul  1 2022 12:00:00:000AM");
    // Without dated names: the client's own name, no date.
    current = firstResult(run("exec cl_cr_client_current_nm_prs 'CHN001', '001', '8000001'"));
    ASSERT_EQ(current.rows.size(), 1);
    EXPECT_EQ(current.rows[0], (QStringList{"Wang", "NULL"}));
    // A known client without dated names falls back to its own name, but an unknown client has
    // nothing to fall back on and gives no row.
    EXPECT_TRUE(firstResult(run("exec cl_cr_client_current_nm_prs 'CHN001', '001', 'NOSUCH'")).rows.isEmpty());

    // The history runs from the newest name to the oldest and is not cut off at today, so the
    // future name comes first.
    const auto history = firstResult(run("exec cl_cr_org_nm_history_prs 'CHN001', '001', '8000002'"));
    ASSERT_EQ(history.rows.size(), 3);
    EXPECT_EQ(history.rows[0][0], "Not yet");
    EXPECT_EQ(history.rows[1][0], "Great Wall Logistics Ltd");
    EXPECT_EQ(history.rows[2][0], "Great Wall Freight Ltd");
}

TEST_P(ClientProcedures, EMailsOfAClient) {
    auto rs = firstResult(run("exec lad_tphone_EMail_prs '001','8000001'"));
    ASSERT_EQ(rs.rows.size(), 1);
    // Taking everything from the third column on must leave exactly the two e-mails, so a column
    // added at the end would fail here too.
    EXPECT_EQ(rs.rows[0].mid(2), (QStringList{"li.wang@home.example", "li.wang@pudong.example"}));
    EXPECT_TRUE(firstResult(run("exec lad_tphone_EMail_prs '002','8000001'")).rows.isEmpty());
}

TEST_P(ClientProcedures, ChinaCodeListsByGroupCodeAndSystem) {
    // The four rows are laid out so that each filter shows. M is in both groups with no system, D
    // is only in OTHER under system 7, and S is only in CHN001 under language 2.
    ASSERT_TRUE(run("insert into treftab (ref_group_cd, table_name, code, language_id, description, src_sys_id) "
                    "values ('CHN001', 'TITLE-X', 'M', 1, 'Mister', NULL)\n"
                    "insert into treftab (ref_group_cd, table_name, code, language_id, description, src_sys_id) "
                    "values ('OTHER', 'TITLE-X', 'M', 1, 'Mister', NULL)\n"
                    "insert into treftab (ref_group_cd, table_name, code, language_id, description, src_sys_id) "
                    "values ('OTHER', 'TITLE-X', 'D', 1, 'Doctor', '7')\n"
                    "insert into treftab (ref_group_cd, table_name, code, language_id, description, src_sys_id) "
                    "values ('CHN001', 'TITLE-X', 'S', 2, 'Xiansheng', NULL)")
                    .ok);
    // An entry without a system fits every system, so OTHER gives D and M for system '7' but only
    // M for '2'. With 'ALL' the M of both groups is listed once. A blank sub-code does not filter,
    // and the blank at the end of the table name does no harm.
    const struct {
        const char* call;
        QStringList codes;
    } cases[] = {
        // The landed five-value form: one group, one system.
        {"exec CL_CHN_SELECT_TREFTAB 'TITLE-X', 'CHN001', NULL, 1, '2'", {"M"}},
        {"exec CL_CHN_SELECT_TREFTAB 'TITLE-X', 'OTHER', NULL, 1, '7'", {"D", "M"}},
        {"exec CL_CHN_SELECT_TREFTAB 'TITLE-X', 'OTHER', NULL, 1, '2'", {"M"}},
        // The client screens' form: every group and system, once per code; a sub-code narrows it.
        {"Execute cl_chn_select_treftab  'TITLE-X ' , 'ALL' , ' ' ,1,'ALL',0", {"D", "M"}},
        {"Execute cl_chn_select_treftab  'TITLE-X ' , 'ALL' , 'M' ,1,'ALL',0", {"M"}},
        // Another language: its own entries, and the English ones of the codes it has none for.
        {"Execute cl_chn_select_treftab  'TITLE-X ' , 'ALL' , ' ' ,2,'ALL',0", {"D", "M", "S"}},
        {"Execute cl_chn_select_treftab  'TITLE-X' , 'ALL' , ' ' ,1,'ALL',0, 'N'", {"D", "M"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto out = run(c.call);
        ASSERT_TRUE(out.ok);
        // Only the codes are collected, in the order received, so the lists also check that the
        // entries come sorted by code.
        QStringList codes;
        for (const auto& row : firstResult(out).rows) codes << row[0];
        EXPECT_EQ(codes, c.codes);
    }
}

TEST_P(ClientProcedures, ANewClientIsActiveFromTodayUnderTheNextFreeNumberAfterTheDemo) {
    // Client numbers are stored as text, and as text '9' is greater than '10'. The cast makes max
    // compare them as numbers.
    const qint64 demoHighest = value(run("select max(cast(client_no as int)) from tclient")).toLongLong();
    // An empty or failed query would turn into 0, and the numbers expected below would then mean
    // nothing.
    ASSERT_GE(demoHighest, 8000001);
    // The map gives values by their position in the call, counted from 1 and written as SQL
    // literals. Insert and update number them differently: the name is 3 here but 6 in the update,
    // and the client type is 7 here but 10 there.
    const QString insert = clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs,
                                      {{1, "'CHN001'"}, {2, "'001'"}, {3, "'Ma'"}, {7, "'02'"}});
    // The effective date is stored without a time of day, so today is built as midnight before it
    // is turned into text.
    const QString today = engine::longDateText(QDateTime(QDate::currentDate(), QTime(0, 0)));
    // A number written past the counter (a client made elsewhere) is passed over.
    const qint64 taken = demoHighest + 2;
    ASSERT_TRUE(run("insert into tclient (ref_group_cd, client_no, last_name) values ('CHN001', '" +
                    QString::number(taken) + "', 'Elsewhere')")
                    .ok);
    // If the demo ends at 8000008, the number taken by hand is 8000010. The first insert must then
    // give 8000009, and the second must step over 8000010 to 8000011.
    for (const qint64 expected : {demoHighest + 1, taken + 1}) {
        SCOPED_TRACE(expected);
        const auto out = run(insert);
        // The messages are checked first, because a refused insert has no client number to read in
        // the next lines.
        ASSERT_TRUE(messages(out).isEmpty()) << messages(out).first().text.toStdString();
        const QString clientNo = value(out).trimmed();
        EXPECT_EQ(clientNo, QString::number(expected));
        const auto row = firstResult(
            run("select client_status_fg, effective_dt from tclient where client_no = '" + clientNo + "'"));
        ASSERT_EQ(row.rows.size(), 1);
        EXPECT_EQ(row.rows[0], (QStringList{"A", today}));
    }
}

TEST_P(ClientProcedures, TheMainAddressKeepsTheCodeOfItsCity) {
    // Position 5 is the id of the address to change. The cases send 1 for a stored address and 0
    // for a client that has none yet. No city code is among these values, so the procedure has to
    // find it from province and city.
    const auto update = [](const char* clientNo, int addressId, const char* province, const char* city,
                           const char* country) {
        return clientCall("CL_CHN_UPDATE_CLIENT", clientsave::kUpdateArgs,
                          {{1, "'CHN001'"}, {2, "'001'"}, {3, QString("'%1'").arg(clientNo)},
                           {5, QString::number(addressId)}, {6, "'Name'"}, {10, "'02'"}, {25, "'1 Road'"}, {28, QString("'%1'").arg(city)},
                           {73, QString("'%1'").arg(province)}, {74, QString("'%1'").arg(country)}});
    };
    // The insert does take a city code, at position 19. A blank there leaves the procedure to find
    // the code itself.
    const auto insert = [](const char* province, const char* city, const char* cityCd) {
        return clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs,
                          {{1, "'CHN001'"}, {2, "'001'"}, {3, "'Name'"}, {7, "'02'"}, {14, "'1 Road'"},
                           {17, QString("'%1'").arg(city)}, {19, QString("'%1'").arg(cityCd)},
                           {72, QString("'%1'").arg(province)}, {73, "'China'"}});
    };
    // Tianjin in province 12 gives 1201 whether it is inserted or updated. A city that is not
    // known in its province, like Nowhere in 44, is still saved but gets no code. So does an
    // address outside China, even when the client's address had a code before.
    const struct {
        QString call;
        const char* cityCd;
    } cases[] = {
        // The update sends no city code: a new city takes its own, not the one stored before.
        {update("8000001", 1, "11", "Beijing", "China"), "1101"},
        {update("8000003", 0, "12", "tianjin", "China"), "1201"},   // a first address, the name in any case
        {update("8000001", 1, " ", "Central", "Hong Kong"), ""},    // abroad: no code
        {insert("12", "Tianjin", " "), "1201"},
        {insert("44", "Guangzhou", "4401"), "4401"},                 // a code sent stays
        {insert("44", "Nowhere", " "), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.left(60).toStdString());
        const auto out = run(c.call);
        ASSERT_TRUE(messages(out).isEmpty()) << messages(out).first().text.toStdString();
        // Both procedures return the id of the saved address in the second column of their first
        // row. Reading it with value() gives empty text when the row is missing, where an index
        // would run past the end.
        const QString addressId = firstResult(out).rows.value(0).value(1);
        // Trimming makes a code stored as blanks equal to an empty one, so the cases need only one
        // way to say that there is no code.
        EXPECT_EQ(value(run("select city_cd from taddrs where address_id = " + addressId)).trimmed(), c.cityCd);
    }
}

// Two users open client 8000002 and each changes the work phone. The first save stands; the
// second, made from the version both loaded, is refused with who saved first and writes nothing.
TEST_P(ClientProcedures, ASaveOverAnotherUsersSaveSinceTheLoadIsRefused) {
    const QString select = "exec CL_CHN_SELECT_CLIENT 'CHN001', '001', '8000002', 1";
    // The row version is the last column, right after the 113 of the layout. Both saves below
    // start from this one value.
    const QString loaded = firstResult(run(select)).rows.value(0).value(113);
    ASSERT_FALSE(loaded.isEmpty());
    // The second session uses the same login as the first, so the refusal must come from the row
    // version and not from a difference in user names.
    auto other = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(other);
    // A new session has to choose the database itself before it can call the procedures.
    other->use(QStringLiteral("KORU"));
    // The version is one more value after the update's regular ones, which is why it is appended
    // to the finished call. Position 36 is the work phone, the one field that tells the saves
    // apart.
    auto save = [](engine::Session& s, const char* phone, const QString& version) {
        return s.execute(clientCall("CL_CHN_UPDATE_CLIENT", clientsave::kUpdateArgs,
                                    {{1, "'CHN001'"}, {2, "'001'"}, {3, "'8000002'"}, {6, "'Gwl'"}, {10, "'04'"},
                                     {36, QString("'%1'").arg(phone)}}) +
                         ", " + version);
    };
    auto phone = [&] { return value(run("select work_phone from tclient where client_no = '8000002'")).trimmed(); };

    const auto first = save(*session, "111", loaded);
    ASSERT_TRUE(messages(first).isEmpty()) << messages(first).first().text.toStdString();
    // The save returns the new version in its fourth column, so a screen can save again without
    // reading the client first.
    const QString mine = firstResult(first).rows.value(0).value(3);
    // Each save raises the version by exactly one. With 7 loaded, the first save would return 8,
    // and 7 would no longer be accepted.
    EXPECT_EQ(mine.toLongLong(), loaded.toLongLong() + 1);

    // The version is now one save behind, although the session sending it has not saved anything
    // yet.
    const auto second = save(*other, "222", loaded);
    const auto m = messages(second);
    ASSERT_EQ(m.size(), 1);
    // This conflict has a number of its own, apart from the 20110 of bad values, so a caller can
    // tell it without reading the text.
    EXPECT_EQ(m[0].number, 20091);
    EXPECT_TRUE(m[0].text.contains("Client 8000002 was changed by " + tester(), Qt::CaseInsensitive))
        << m[0].text.toStdString();
    EXPECT_EQ(phone(), "111");
    // A refused save must not raise the version either, or the first user's next save would fail
    // for no reason.
    EXPECT_EQ(firstResult(run(select)).rows.value(0).value(113), mine);

    // The first screen saves again from the version its save gave back; a caller that names no
    // version (NULL) takes the row as it is.
    EXPECT_TRUE(messages(save(*session, "333", mine)).isEmpty());
    EXPECT_EQ(phone(), "333");
    // This session never learned the versions of the two saves before it. NULL switches the
    // comparison off, so its phone replaces theirs.
    EXPECT_TRUE(messages(save(*other, "444", "NULL")).isEmpty());
    EXPECT_EQ(phone(), "444");
}

TEST_P(ClientProcedures, ClientWritesRefuseBadValuesAndWriteNothing) {
    // 91 characters are one more than the name may have. Other length cases below also go one over
    // their limit: 41 for a field key of 40, 256 for a value of 255, 31 for a user id of 30.
    const QString longName = "'" + QString(91, u'n') + "'";
    // Several calls break more than one rule, and exactly one message is expected, so the cases
    // also fix the order of the checks. The insert with a commission of -5 has no client type
    // either, yet the answer must be about the commission. Moving a check in the procedures can
    // therefore change which message comes back here.
    const struct {
        QString call;
        const char* message;
        qint32 number = 20110;  // else the server's argument check refuses it first
    } cases[] = {
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs, {{1, "'CHN001'"}, {3, longName}}),
         "is longer than 90 characters"},
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs, {{1, "'CHN001'"}, {3, "'Ma'"}, {129, "'8000001'"}}),
         "Client 8000001 exists already."},
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs, {{1, "'CHN001'"}, {2, "'001'"}, {14, "'1 Road'"}}),
         "A client needs a name."},
        {clientCall("CL_CHN_UPDATE_CLIENT", clientsave::kUpdateArgs, {{1, "'CHN001'"}, {3, "'NOSUCH'"}, {6, "'Ma'"}}),
         "There is no client NOSUCH to update."},
        {clientCall("CL_CHN_UPDATE_CLIENT", clientsave::kUpdateArgs, {{1, "'CHN001'"}, {3, "'8000001'"}}),
         "A client needs a name."},
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs,
                    {{1, "'CHN001'"}, {3, "'Ma'"}, {49, "-5"}, {50, "'P'"}}),
         "commission of prod1 must be from 0 to 100, not -5"},
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs,
                    {{1, "'CHN001'"}, {3, "'Ma'"}, {49, "100.01"}, {50, "'P'"}}),
         "commission of prod1 must be from 0 to 100"},
        {clientCall("CL_CHN_UPDATE_CLIENT", clientsave::kUpdateArgs,
                    {{1, "'CHN001'"}, {3, "'8000001'"}, {6, "'Ma'"}, {18, "-5"}, {19, "'A'"}}),
         "commission of prod1 must be from 0 to"},
        {"exec lad_tphone_EMail_pru 'CHN001','8000001','" + QString(46, u'h') + "','w','001','u','2'",
         "home e-mail"},
        {"exec cl_cr_tlink_pri '8000001', '8000001', '001', 'u'", "cannot be linked to itself"},
        {"exec CL_CHN_DELETE_TCONTACT 'C','001','CHN001',5", "There is no contact list 5."},
        {"exec CL_CHN_UPDATE_TCONTACT 'C','001','CHN001',0,1,'Lee','','','','2','u',0,0,0,' ',0,'',''",
         "There is no contact list 0."},
        {"exec CL_CHN_INSERT_TCONTACT 'C','001','CHN001',' ','','','','2','u',0,0,0,' ',0,'',''",
         "A contact needs a last name."},
        // The client screen refuses a client with a local name and no English one.
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs, {{1, "'CHN001'"}, {2, "'001'"}, {4, "'马'"}}),
         "@last_name is blank"},
        {clientCall("CL_CHN_UPDATE_CLIENT", clientsave::kUpdateArgs, {{1, "'CHN001'"}, {3, "'8000001'"}, {7, "'马'"}}),
         "@last_name is blank"},
        // Nor one without its type (message 125 on the screen).
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs, {{1, "'CHN001'"}, {2, "'001'"}, {3, "'Ma'"}}),
         "@client_type_cd is blank"},
        {clientCall("CL_CHN_UPDATE_CLIENT", clientsave::kUpdateArgs, {{1, "'CHN001'"}, {3, "'8000001'"}, {6, "'Ma'"}}),
         "@client_type_cd is blank"},
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs, {{1, "'CHN001'"}, {3, "'Ma'"}, {129, "'-1'"}}),
         "@client_no cannot be negative", engine::kArgNegative},
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs, {{1, "'CHN001'"}, {3, "'Ma'"}, {129, "'0'"}}),
         "@client_no '0' is not a client number"},
        {clientCall("CL_CHN_UPDATE_CLIENT", clientsave::kUpdateArgs,
                    {{1, "'CHN001'"}, {2, "'001'"}, {3, "'8000001'"}, {5, "-1"}, {6, "'Ma'"}}),
         "@address_id cannot be negative", engine::kArgNegative},
        {clientCall("CL_CHN_UPDATE_CLIENT", clientsave::kUpdateArgs,
                    {{1, "'CHN001'"}, {2, "'001'"}, {3, "'8000001'"}, {4, "-2"}, {6, "'Ma'"}, {61, "'2 Road'"}}),
         "@address2_id cannot be negative", engine::kArgNegative},
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs, {{1, "'CHN001'"}, {3, "'Ma'"}, {41, "-3"}}),
         "@employee_count cannot be negative", engine::kArgNegative},
        // Numbers no column of the client holds, refused alike on both stores.
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs, {{1, "'CHN001'"}, {3, "'Ma'"}, {7, "'02'"}, {27, "1e300"}}),
         "@salary is out of the range of its column", engine::kArgOutOfRange},
        {clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs,
                    {{1, "'CHN001'"}, {3, "'Ma'"}, {7, "'02'"}, {27, "12345678901.5"}}),
         "@salary is out of the range of its column", engine::kArgOutOfRange},
        {clientCall("CL_CHN_UPDATE_CLIENT", clientsave::kUpdateArgs,
                    {{1, "'CHN001'"}, {3, "'8000001'"}, {6, "'Ma'"}, {10, "'02'"}, {18, "1234567.5"}, {19, "'A'"}}),
         "@prod1_comm is out of the range of its column", engine::kArgOutOfRange},
        {"exec koru_cr_tclntinf_pru '001','8000001',-1,'CL-MARKET-SEGMENTATION-CODE','1','01COMM','CL','u'",
         "@field_level cannot be negative", engine::kArgNegative},
        {"exec koru_cr_tclntinf_pru '001','8000001',2,'CL-MARKET-SEGMENTATION-CODE','1','01COMM','CL','u'",
         "@field_level of a client's field is 1, not 2"},
        {"exec koru_cr_tclntinf_pru '001','8000001',1,'" + QString(41, u'k') + "','1','01COMM','CL','u'",
         "@field_key takes at most 40 characters", engine::kArgTooLong},
        {"exec koru_cr_tclntinf_pru '001','8000001',1,'CL-X','1','" + QString(256, u'v') + "','CL','u'",
         "@field_value takes at most 255 characters", engine::kArgTooLong},
        {"exec CL_CHN_INSERT_TCONTACT 'C','001','CHN001','Lee','','','','2','u',1e300,0,0,' ',0,'',''",
         "@number1 is out of the range of its column", engine::kArgOutOfRange},
        {"exec CL_CHN_INSERT_TCONTACT 'C','001','CHN001','Lee','','','','2','u',0,0,-1e300,' ',0,'',''",
         "@number3 is out of the range of its column", engine::kArgOutOfRange},
        {"exec CL_CHN_INSERT_TCONTACT 'C','001','CHN001','Lee','','','','2','u',0,0,0,' ',5,'',''",
         "@gender_cd of a contact is 0 or 1, not 5"},
        {"exec CL_CHN_INSERT_TCONTACT 'C','001','CHN001','Lee','','','','2','u',0,0,0,'DR',0,'',''",
         "@title_cd takes at most 1 characters", engine::kArgTooLong},
        {"exec CL_CHN_INSERT_TCONTACT 'C','001','CHN001','Lee','','','','2','" + QString(31, u'u') +
             "',0,0,0,' ',0,'',''",
         "@userid_cd takes at most 30 characters", engine::kArgTooLong},
    };
    // A client save spreads over several tables. Counting the rows of all of them shows a save
    // that was refused only after part of it had been written.
    const QStringList tables = {"tclient", "taddrs", "tphone", "tlink", "tcontact", "tclntinf", "tnextnum"};
    auto counts = [&] {
        QStringList n;
        for (const QString& t : tables) n << value(run("select count(*) from " + t));
        return n;
    };
    const QStringList before = counts();
    // The counts are compared after each call and not once at the end, so a failure points to the
    // call that wrote something.
    for (const auto& c : cases) {
        // A client call lists well over a hundred values, so the trace keeps just the beginning.
        SCOPED_TRACE(c.call.left(120).toStdString());
        const auto m = messages(run(c.call));
        // One fault must give one message. A second would mean that the procedure went on after
        // its refusal.
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0].number, c.number);
        EXPECT_TRUE(m[0].text.contains(QString::fromLatin1(c.message))) << m[0].text.toStdString();
        EXPECT_EQ(counts(), before);
    }
    // A blank reference group is not the login's own.
    const auto blank = messages(run(clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs, {{1, "' '"}})));
    ASSERT_EQ(blank.size(), 1);
    // This call has no name either, yet the answer is about rights. The check of the reference
    // group therefore comes before those of the client's values.
    EXPECT_EQ(blank[0].number, engine::rights::kOtherOffice);
    EXPECT_EQ(counts(), before);
}

TEST_P(ClientProcedures, ContactListReadsBackInOrderWithItsTitles) {
    // The first insert creates the contact list and returns its key. Every later call for the list
    // needs that key.
    const QString key = value(run("exec CL_CHN_INSERT_TCONTACT 'C','001','CHN001','Lee','K','Ann','hi','2','u',0,0,0,"
                                  "'D',1,'Sales','Final'"));
    ASSERT_FALSE(key.isEmpty());
    // The update with sequence 2 adds a second contact to the same list. A list that does not
    // exist would be refused, so the insert has to come first.
    ASSERT_TRUE(run("exec CL_CHN_UPDATE_TCONTACT 'C','001','CHN001'," + key +
                    ",2,'Wu','','Bo','','2','u',0,0,0,' ',NULL,'',''")
                    .ok);
    const auto rs = firstResult(run("exec CL_CHN_SELECT_TCONTACT 'C','001','CHN001'," + key));
    ASSERT_EQ(rs.rows.size(), 2);
    const QStringList& first = rs.rows[0];
    // The title was sent as the code D and comes back as its description Doctor, placed before the
    // salutation.
    EXPECT_EQ(first.mid(1, 5), (QStringList{"Lee", "K", "Ann", "Doctor", "hi"}));
    EXPECT_EQ(first.mid(8, 3), (QStringList{"1", "Sales", "Final"}));
    EXPECT_EQ(rs.rows[1][1], "Wu");
    // A gender sent as NULL stays NULL. It must not turn into 0, which is a valid gender code of
    // its own.
    EXPECT_EQ(rs.rows[1][8], "NULL");
    // Another owner kind or office sees none of them.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_SELECT_TCONTACT 'P','001','CHN001'," + key)).rows.isEmpty());
    // The delete names only the list and no sequence, and both contacts go with it.
    ASSERT_TRUE(run("exec CL_CHN_DELETE_TCONTACT 'C','001','CHN001'," + key).ok);
    EXPECT_TRUE(firstResult(run("exec CL_CHN_SELECT_TCONTACT 'C','001','CHN001'," + key)).rows.isEmpty());
}

// The insert's 26 values for one address of list n at sequence s.
QString insertAddressCall(const QString& n, int s, const QString& line1, const char* mailing, const char* location = "",
                          const char* country = "China") {
    // All six values are filled in by a single arg call, so a percent sign inside an address is
    // not taken for a placeholder. The first address line goes between quotes as it is, so a
    // caller has to double any quote in it, as the Queen''s Road address does.
    return QStringLiteral("exec CL_CHN_INSERT_TADDRS 'C','001','CHN001','%1','Line 2','','Guangdong','510620','','','',"
                          "'2','u',%2,%3,'','','%4',0,'4401','44','Guangzhou','Tianhe','%5','%6','06'")
        .arg(line1, n, QString::number(s), QLatin1String(mailing), QLatin1String(location), QLatin1String(country));
}

TEST_P(ClientProcedures, AddressListIsReplacedWholeAndReadsBackWithoutTheMailingAddress) {
    // Despite its name, this call also returns the number of the client's address list. It has to
    // run before any insert, since an address for an unknown list is refused.
    const QString n = value(run("exec CL_CHN_DELETE_ADDRESSES '001', '8000002'"));
    ASSERT_FALSE(n.isEmpty());
    EXPECT_EQ(value(run("exec CL_CHN_DELETE_ADDRESSES '001', ' 8000002 '")), n) << "one list per client, kept";
    // Sequence 1 is the mailing address, flag '1'. It is stored with the list but must be missing
    // from the read below.
    ASSERT_TRUE(run(insertAddressCall(n, 1, "1 Jianguomenwai Avenue", "1", "HQ")).ok);
    ASSERT_TRUE(run(insertAddressCall(n, 2, "8 Tianhe Road", "0")).ok);
    ASSERT_TRUE(run(insertAddressCall(n, 3, "20 Queen''s Road", "0", "", "Hong Kong")).ok);

    auto others = [&] { return firstResult(run("exec CL_CHN_SELECT_CLIENT_OTH_ADDRS 'CHN001', '001', '8000002'")); };
    auto rs = others();
    ASSERT_EQ(rs.columns.size(), 12);
    // Three addresses were saved and the mailing one is left out, so two remain, in the order of
    // their sequence.
    ASSERT_EQ(rs.rows.size(), 2);
    // The country was sent by name. The read returns its code in front of that name: CN for China
    // here, HK for Hong Kong in the next row.
    EXPECT_EQ(rs.rows[0], (QStringList{"CN", "China", "8 Tianhe Road", "Line 2", "", "Guangdong", "Guangzhou", "Tianhe",
                                       "510620", "44", "4401", "06"}));
    EXPECT_EQ(rs.rows[1].mid(0, 3), (QStringList{"HK", "Hong Kong", "20 Queen's Road"}));
    // The mailing address does not appear in the list read, so the table itself is asked whether
    // it was stored.
    EXPECT_EQ(value(run("select location_cd from taddrs where address_list_id = " + n + " and sequence_no = 1")), "HQ");
    EXPECT_EQ(value(run("select count(*) from taddrs where address_list_id = " + n + " and mailing_fg = '1'")), "1");

    // The next save starts from an empty list; the client's main and second address stay.
    EXPECT_EQ(value(run("exec CL_CHN_DELETE_ADDRESSES '001', '8000002'")), n);
    EXPECT_TRUE(others().rows.isEmpty());
    EXPECT_EQ(value(run("select count(*) from taddrs where client_no = '8000002'")), "2");
    // Another client gets a list of its own; an unknown one none.
    EXPECT_NE(value(run("exec CL_CHN_DELETE_ADDRESSES '001', '8000001'")), n);
    // Reading for an unknown client is just empty, while asking for a list to fill is refused, as
    // the next test shows.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_SELECT_CLIENT_OTH_ADDRS 'CHN001', '001', 'NOSUCH'")).rows.isEmpty());
}

TEST_P(ClientProcedures, ARefusedAddressCallSaysWhyAndChangesNothing) {
    // A list with one real address is set up first, so that a refused call which still deleted
    // something would be noticed.
    const QString n = value(run("exec CL_CHN_DELETE_ADDRESSES '001', '8000002'"));
    ASSERT_TRUE(run(insertAddressCall(n, 1, "1 Jianguomenwai Avenue", "1", "HQ")).ok);
    // The calls are valid but for one value each. Lengths go one over the limit: 46 characters for
    // an address line of 45, and the four of LONG for a location code of 3.
    const struct {
        QString call;
        const char* message;
    } cases[] = {
        {"exec CL_CHN_DELETE_ADDRESSES '001', ' '", "A client number is required."},
        {"exec CL_CHN_DELETE_ADDRESSES '001', 'NOSUCH'", "There is no client NOSUCH."},
        {"exec CL_CHN_DELETE_ADDRESSES '', '8000002'", "An issuing office is required."},
        {insertAddressCall("999", 1, "1 Road", "1"), "There is no address list 999."},
        {insertAddressCall(n, 0, "1 Road", "0"), "Addresses are numbered from 1, not 0."},
        {insertAddressCall(n, 2, " ", "0"), "An address needs its first address line."},
        {insertAddressCall(n, 2, "1 Road", "Y"), "The mailing flag is 1 or 0, not 'Y'."},
        {insertAddressCall(n, 2, QString(46, u'x'), "0"), "first address line is longer than 45"},
        {insertAddressCall(n, 2, "1 Road", "0", "LONG"), "location code is longer than 3"},
        {"exec CL_CHN_SELECT_CLIENT_OTH_ADDRS 'CHN001', '001', '12345678901'", "is not a client number"},
    };
    // Whole rows are kept and not just a count, so a changed value shows as well. The sort by id
    // gives both reads the same order.
    const auto before = firstResult(run("select * from taddrs order by address_id")).rows;
    // The delete call creates a list when a client has none. This count shows that a refused one,
    // such as for NOSUCH, leaves no empty list behind.
    const QString lists = value(run("select count(*) from taddrlist"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto m = messages(run(c.call));
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0].number, 20110);
        EXPECT_TRUE(m[0].text.contains(QString::fromLatin1(c.message))) << m[0].text.toStdString();
        EXPECT_EQ(firstResult(run("select * from taddrs order by address_id")).rows, before);
        EXPECT_EQ(value(run("select count(*) from taddrlist")), lists);
    }
}

// As in the search tests, this line makes each test above run on every store, so the expected
// texts and numbers must be the same on all of them.
KORU_INSTANTIATE_STORES(ClientProcedures);

}  // namespace
}  // namespace koru::test
