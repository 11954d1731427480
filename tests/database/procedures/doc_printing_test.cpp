// Reprints and printer settings on each store: a reprint recorded under the caller with the
// server's stamp and refused without a reason, for another login or another office's job; the
// users listed; a setting changed only on its own row, by its own user, with a Yes or No.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Fixture for the reprint and printer-setting calls. The tests send procedure calls as the tester
// through run(), while reprint() and setting() read the tables directly with server->sql, so a
// check never depends on the procedure it is checking.
class DocPrintingCalls : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or skip in the base SetUp only leaves that function, so without this
        // return the inserts below would run on a store that is not ready.
        if (HasFatalFailure() || IsSkipped()) return;
        // The tester works for the demo office.
        ASSERT_TRUE(run(QStringLiteral("update tuserid set pol_iss_off_cd = '001' where userid_cd = '%1'").arg(tester())).ok);
        // Job 801 belongs to the tester's office and 802 to another. Both carry DEMO as their
        // user, so a reprint of 801 by the tester also shows that the job need not be the caller's
        // own.
        for (const auto& [job, office] : {std::pair{801, "001"}, std::pair{802, "002"}})
            ASSERT_TRUE(run(QStringLiteral("insert into tpoldoc (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, "
                                           "document_cd, userid_cd) values (%1, 'WA00000001', '1', '%2', 'XDC', 'DEMO')")
                                .arg(job)
                                .arg(QLatin1String(office)))
                            .ok);
        ASSERT_TRUE(run(QStringLiteral("insert into tdocprtset (user_id_cd, document_cd, document_nm, printer_name, "
                                       "defer_fg) values ('%1', 'PEDC', 'Declaration Page (English)', 'Front', 'N')")
                            .arg(tester()))
                        .ok);
    }
    // An empty list means no such job. A job never reprinted still gives three strings, with a
    // null column read as an empty one.
    QStringList reprint(int job) {
        const auto r = server->sql(QStringLiteral("KORU"),
                                   QStringLiteral("SELECT reprint_userid_cd, reprint_reason_txt, reprint_timestamp FROM "
                                                  "tpoldoc WHERE job_no = ?"),
                                   {job});
        if (r.rows.isEmpty()) return {};
        return {r.rows[0].value(0).toString(), r.rows[0].value(1).toString(), r.rows[0].value(2).toString()};
    }
    QStringList setting(const QString& user) {
        const auto r = server->sql(QStringLiteral("KORU"),
                                   QStringLiteral("SELECT printer_name, defer_fg, changed_by FROM tdocprtset WHERE "
                                                  "user_id_cd = ? AND document_cd = 'PEDC'"),
                                   {user});
        if (r.rows.isEmpty()) return {};
        return {r.rows[0].value(0).toString(), r.rows[0].value(1).toString(), r.rows[0].value(2).toString()};
    }
    // Only the printer name has its quotes doubled, so user and defer must hold none. The fourth
    // argument is the tester whatever user is given, which lets a test aim the tester's call at
    // another user's row.
    QString update(const QString& user, const QString& printer, const QString& defer) {
        return QStringLiteral("exec koru_ml_UpdateDeferPrinting '%1', 'PEDC', '%2', '%3', '%4', 'KR'")
            .arg(user, QString(printer).replace(u'\'', QLatin1String("''")), defer, tester());
    }
};

TEST_P(DocPrintingCalls, AReprintIsRecordedUnderTheCallerWithTheServersStamp) {
    // The reasons are pasted into the SQL literal unescaped, hence the doubled quote in the last
    // one. Outer blanks are trimmed, and a reason of blanks only is kept as a single space. The
    // cases share job 801, each overwriting the one before.
    const struct {
        const char* reason;
        const char* recorded;
    } cases[] = {{"  lost in the post  ", "lost in the post"}, {"   ", " "}, {"it''s torn", "it's torn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const auto o = run(QStringLiteral("exec cl_cr_update_tpoldoc '%1' , '%2' , 801").arg(tester(),
                                                                                         QLatin1String(c.reason)));
        ASSERT_TRUE(o.ok);
        EXPECT_TRUE(messages(o).isEmpty());
        const QStringList row = reprint(801);
        ASSERT_EQ(row.size(), 3);
        EXPECT_EQ(row[0], tester());
        EXPECT_EQ(row[1], QLatin1String(c.recorded));
        EXPECT_FALSE(row[2].isEmpty());
    }
}

TEST_P(DocPrintingCalls, AReprintIsRefusedWithoutAReasonForAnotherLoginOrOffice) {
    const QString me = tester();
    // The empty reason is refused although blanks are accepted above. Job 802 fails on its office,
    // and 899 was never inserted.
    for (const QString& call :
         {QStringLiteral("exec cl_cr_update_tpoldoc '%1' , '' , 801").arg(me),
          QStringLiteral("exec cl_cr_update_tpoldoc 'DEMO' , 'lost' , 801"),
          QStringLiteral("exec cl_cr_update_tpoldoc '%1' , 'lost' , 802").arg(me),
          QStringLiteral("exec cl_cr_update_tpoldoc '%1' , 'lost' , 899").arg(me)}) {
        expectRefused(call.toUtf8().constData());
    }
    EXPECT_EQ(reprint(801).value(0), QString());
    EXPECT_EQ(reprint(802).value(0), QString());
}

TEST_P(DocPrintingCalls, TheUsersOfTheCallersGroupAreListed) {
    // The fixed names are looked up ignoring case, but the two lists are then compared exactly,
    // order included.
    const auto users = column(firstResult(run("exec koru_cr_select_user")), 0);
    EXPECT_TRUE(users.contains(tester(), Qt::CaseInsensitive));
    EXPECT_TRUE(users.contains(QStringLiteral("DEMO"), Qt::CaseInsensitive));
    // The same list user maintenance reads.
    EXPECT_EQ(users, column(firstResult(run("exec koru_cr_tuserid_list 'CHN001'")), 0));
}

TEST_P(DocPrintingCalls, ASettingChangesOnItsOwnRowByItsOwnUser) {
    // Yes and No are sent as words and stored as Y and N. The quotes in the name must come back
    // single after being doubled for the call.
    const auto o = run(update(tester(), QStringLiteral("Floor 2 'East'"), QStringLiteral("Yes")));
    ASSERT_TRUE(o.ok);
    EXPECT_TRUE(messages(o).isEmpty());
    EXPECT_EQ(setting(tester()), (QStringList{"Floor 2 'East'", "Y", tester()}));
    // What the print worker reads for the user.
    const auto read = firstResult(run(QStringLiteral("exec koru_ml_SelectDeferPrinting '%1'").arg(tester())));
    EXPECT_EQ(column(read, 1), QStringList{"Floor 2 'East'"});
    EXPECT_EQ(column(read, 2), QStringList{"Y"});
    // This also sets the printer back to Front, so a refused call that wrote Back after all would
    // show in the check below.
    ASSERT_TRUE(run(update(tester(), QStringLiteral("Front"), QStringLiteral("No"))).ok);
    EXPECT_EQ(setting(tester()).value(1), "N");

    // Bad input, another user's row, the defaults and a missing row: nothing written.
    for (const QString& call : {update(tester(), QStringLiteral("Back"), QStringLiteral("Maybe")),
                                update(tester(), QString(101, u'P'), QStringLiteral("Yes")),
                                update(QStringLiteral("DEMO"), QStringLiteral("Back"), QStringLiteral("Yes")),
                                update(QStringLiteral("ALL USER"), QStringLiteral("Back"), QStringLiteral("Yes")),
                                QString(update(tester(), QStringLiteral("Back"), QStringLiteral("Yes")))
                                    .replace(QLatin1String("'PEDC'"), QLatin1String("'PCDC'"))}) {
        expectRefused(call.toUtf8().constData());
    }
    EXPECT_EQ(setting(tester()).value(0), "Front");
    EXPECT_EQ(setting(QStringLiteral("DEMO")).value(1), "N");
    EXPECT_EQ(setting(QStringLiteral("ALL USER")).value(0), "PDF:");
    // The administrator keeps the defaults.
    ASSERT_TRUE(ownerSession().execute(update(QStringLiteral("ALL USER"), QStringLiteral("Spool"), "Y")).ok);
    EXPECT_EQ(setting(QStringLiteral("ALL USER")).value(0), "Spool");
}

KORU_INSTANTIATE_STORES(DocPrintingCalls);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
