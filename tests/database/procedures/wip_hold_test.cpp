// The WIP in work is held for the session that writes on it: another login is told who has it
// and writes nothing, until the holder frees it or its session is gone; a WIP of another
// reference group is not reached. On the demo office's rated WIP, on each store.
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "tests/database/procedures/procedures_fixture.h"

#include <QRegularExpression>
#include <QThread>
#include <QTime>

namespace koru::test {
namespace KORU_FILE_NS {

constexpr qint32 kInWork = 21200;
constexpr qint32 kOtherOffice = 21201;

class WipHoldProcedures : public ProcedureTest {
protected:
    // Two underwriters of the office (rights group UW: every item of DEMO but DBA, so neither is
    // an administrator); the tester of the fixture is one.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) SELECT "
                                   "ref_group_cd, 'UW', app_name, item_name FROM taccess WHERE group_id = 'DEMO' "
                                   "AND item_name <> 'DBA'"));
        for (const char* base : {"anna", "bruno"}) {
            const auto add = server->addLogin(QString::fromLatin1(base), QStringLiteral("secret-2"));
            ASSERT_TRUE(add.ok) << add.error.toStdString();
            server->addProfile(QString::fromLatin1(base), QStringLiteral("UW"));
        }
        first = openAs(QStringLiteral("anna"));
        second = openAs(QStringLiteral("bruno"));
        ASSERT_TRUE(first && second);
    }
    void TearDown() override {
        first.reset();
        second.reset();
        ProcedureTest::TearDown();
    }

    std::unique_ptr<engine::Session> openAs(const QString& base) {
        auto s = login(server->loginName(base), QStringLiteral("secret-2"));
        if (s) s->use(QStringLiteral("KORU"));
        return s;
    }

    // The first error a batch reported, as "number: text"; empty when there was none.
    static QString failure(const engine::BatchOutcome& o) {
        for (const auto& m : messages(o))
            if (m.severity >= engine::kErrorSeverity) return QString::number(m.number) + ": " + m.text;
        return QString();
    }
    static QString holdText() { return QStringLiteral("W900000025 is in work by %1 since "); }

    // Takes (or renews) the hold as a screen's load does: the status write of the WIP.
    static engine::BatchOutcome touch(engine::Session& s) {
        return s.execute(QStringLiteral("exec cl_cr_update_pol_status_cd 'W900000025', '1', 'NS'"));
    }
    QString holder() {
        return value(run(QStringLiteral("select wip_userid_cd from tpolkeyw where wip_no = 'W900000025'")));
    }
    // What any of the refused calls could have written.
    QString written() {
        QStringList out;
        for (const char* sql : {"select count(*) from tclntsvr where wip_no = 'W900000025'",
                                "select insured_name, producer_cd, wip_status_cd from tpolicyw where wip_no = 'W900000025'",
                                "select cov_no, user_rate, premium_amt, rated_fg from twrkgrid "
                                "where wip_no = 'W900000025' order by loc_no, sect_no, risk_no, cov_no",
                                "select count(*) from tpolstatw where wip_no = 'W900000025'"})
            for (const QStringList& row : firstResult(run(QString::fromLatin1(sql))).rows) out << row.join('|');
        return out.join('\n');
    }
    // The general information's save of the WIP as the screen sends it (92 values).
    static QString genInfoSave() {
        QStringList v(92, QStringLiteral("' '"));
        const QList<std::pair<int, const char*>> set = {
            {1, "'001'"},   {2, "'CHN001'"}, {3, "'W900000025'"}, {4, "'1'"},     {6, "0"},   {7, "0"},
            {8, "'000000'"}, {10, "'8000002'"}, {11, "'1'"},      {13, "'PRP01'"}, {17, "'NS'"}, {18, "15"},
            {21, "0"},      {33, "0"},       {43, "'Taken Over Ltd'"}, {61, "0"}, {83, "0"},   {86, "100"},
            {87, "0"},      {88, "0"},       {89, "1"}};
        for (const auto& [at, text] : set) v[at - 1] = QString::fromLatin1(text);
        return QStringLiteral("exec CL_CHN_GENINFO_PRI ") + v.join(',');
    }

    QString anna() { return server->loginName(QStringLiteral("anna")); }

    std::unique_ptr<engine::Session> first, second;
};

TEST_P(WipHoldProcedures, AnotherLoginIsToldWhoHasTheWipAndWritesNothing) {
    ASSERT_EQ(failure(touch(*first)), QString());
    EXPECT_EQ(holder().toLower(), anna().toLower());
    const QString before = written();
    const struct {
        const char* what;
        QString call;
    } cases[] = {
        {"general information save", genInfoSave()},
        {"worksheet save", "exec CL_CHN_TWRKGRID_RATEPREM_PRU 'W900000025', '1', 1, 1, 1, 1, 'anna', 2.5, 99"},
        {"rate", "exec koru_rate_wip 'W900000025', 1, '001', 'N'"},
        {"bind post", "exec cl_cr_tclntsvr_pri 'CHN001', 'W900000025', '1', 'B', '1', 'N', 'A', 'anna', 0, '', '', "
                      "'NS', '0000012345', 0, 0, '000000', '', '', '', '001', NULL, NULL"},
        {"free", "exec cl_cr_free_wip 'W900000025', '1', 'NS', '001'"},
        {"general information load", "exec CL_CHN_GENINFO_PRS 'W900000025', '1', 'anna'"},
        {"worksheet resume", "exec cl_chl_twrkgrid_resume_prs 'CHN001', 'W900000025', '1'"},
        {"issue check", "exec cl_cr_midterm_w2m 'W900000025', '1', 'NS'"},
    };
    const QRegularExpression since(QStringLiteral("since \\d\\d:\\d\\d$"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::BatchOutcome o = second->execute(c.call);
        const QString refused = failure(o);
        EXPECT_TRUE(refused.startsWith(QString::number(kInWork) + ": " + holdText().arg(anna()), Qt::CaseInsensitive))
            << refused.toStdString();
        EXPECT_TRUE(since.match(refused).hasMatch()) << refused.toStdString();
        EXPECT_EQ(messages(o).size(), 1);
        for (const auto& item : o.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
        EXPECT_EQ(written(), before);
        EXPECT_EQ(holder().toLower(), anna().toLower());
    }
    // The holder goes on working on it; an administrator (as the bind worker is) is not kept out
    // and leaves the hold where it is.
    EXPECT_EQ(failure(first->execute(QStringLiteral("exec koru_rate_wip 'W900000025', 1, '001', 'N'"))), QString());
    EXPECT_EQ(failure(ownerSession().execute(QStringLiteral("exec cl_cr_update_pol_status_cd 'W900000025', '1', 'NS'"))),
              QString());
    EXPECT_EQ(holder().toLower(), anna().toLower());
}

TEST_P(WipHoldProcedures, AFreedOrAbandonedHoldIsTakenByTheNextLogin) {
    const struct {
        const char* how;
        std::function<void()> release;
    } cases[] = {
        {"freed", [this] {
             EXPECT_EQ(failure(first->execute(QStringLiteral("exec cl_cr_free_wip 'W900000025', '1 ', 'NS', '001'"))),
                       QString());
             // What the freeing command writes after it leaves the WIP free.
             EXPECT_EQ(failure(first->execute(QStringLiteral("exec koru_rate_wip 'W900000025', 1, '001', 'N'"))),
                       QString());
             EXPECT_EQ(holder(), QStringLiteral("NULL"));
         }},
        {"session closed", [this] { first->close(); }},
        {"connection dropped", [this] {
             engine::injectFaultAt(place(), engine::Fault::DropConnection, QStringLiteral("CL_CHN_ENDT_COUNT_PRS"));
             first->execute(QStringLiteral("exec CL_CHN_ENDT_COUNT_PRS 'W900000025', '1'"));
             EXPECT_TRUE(first->isDead());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        first = openAs(QStringLiteral("anna"));
        ASSERT_TRUE(first);
        ASSERT_EQ(failure(touch(*first)), QString());
        ASSERT_TRUE(failure(touch(*second)).startsWith(QString::number(kInWork)));
        c.release();
        // A PostgreSQL backend leaves the server's list of sessions a moment after its client.
        QString refused = failure(touch(*second));
        for (int i = 0; i < 200 && !refused.isEmpty(); ++i) {
            QThread::msleep(10);
            refused = failure(touch(*second));
        }
        EXPECT_EQ(refused, QString());
        // Bruno holds it now: anna's next session is told.
        first = openAs(QStringLiteral("anna"));
        ASSERT_TRUE(first);
        EXPECT_TRUE(failure(touch(*first)).contains(holdText().arg(server->loginName(QStringLiteral("bruno"))),
                                                    Qt::CaseInsensitive));
        ASSERT_EQ(failure(second->execute(QStringLiteral("exec cl_cr_free_wip 'W900000025', '1', 'NS', '001'"))),
                  QString());
    }
}

TEST_P(WipHoldProcedures, TheSameLoginsNewSessionTakesItsWipOver) {
    ASSERT_EQ(failure(touch(*first)), QString());
    const QString before = value(run(QStringLiteral("select wip_session_key from tpolkeyw where wip_no = 'W900000025'")));
    auto again = openAs(QStringLiteral("anna"));
    ASSERT_TRUE(again);
    EXPECT_EQ(failure(again->execute(QStringLiteral("exec koru_rate_wip 'W900000025', 1, '001', 'N'"))), QString());
    const QString taken = value(run(QStringLiteral("select wip_session_key from tpolkeyw where wip_no = 'W900000025'")));
    EXPECT_NE(taken, before);
    EXPECT_NE(taken, QStringLiteral("NULL"));
    // Another login is still kept out, the old session being alive or not.
    EXPECT_TRUE(failure(touch(*second)).startsWith(QString::number(kInWork)));
}

TEST_P(WipHoldProcedures, AWipOfAnotherReferenceGroupIsNotReached) {
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tpolicyw SET ref_group_cd = 'HKG001' WHERE wip_no = 'W900000025'"));
    const QString before = written();
    for (const char* call : {"exec cl_cr_update_pol_status_cd 'W900000025', '1', 'NS'",
                             "exec koru_rate_wip 'W900000025', 1, '001', 'N'",
                             "exec CL_CHN_GENINFO_PRS 'W900000025', '1', 'anna'",
                             "exec cl_chl_twrkgrid_resume_prs 'CHN001', 'W900000025', '1'"}) {
        SCOPED_TRACE(call);
        EXPECT_TRUE(failure(second->execute(QString::fromLatin1(call))).startsWith(QString::number(kOtherOffice)));
    }
    EXPECT_EQ(written(), before);
    EXPECT_EQ(holder(), QStringLiteral("NULL"));
}

// Inside a transaction of the holder's the hold is read once, locked: while the transaction is
// open nobody else can free it, and once it ends the next transaction reads it again and meets
// whoever holds it then. A call that is refused keeps nothing of its read for the calls after it.
TEST_P(WipHoldProcedures, AHoldReadOnceInATransactionIsTrustedThereOnly) {
    // The reads are counted on this thread; behind the office server they run on its own.
    const bool counted = GetParam() != TestStore::Server;
    int reads = 0;
    engine::setStatementObserver([&reads](const QString& sql, const QVariantList&) {
        if (sql.startsWith(QLatin1String("SELECT k.policy_iss_off_cd, k.wip_iteration_no, k.wip_userid_cd"))) ++reads;
    });
    struct Unobserve {
        ~Unobserve() { engine::setStatementObserver({}); }
    } unobserve;
    const auto rate = [](const char* value) {
        return QStringLiteral("exec CL_CHN_TWRKGRID_RATEPREM_PRU 'W900000025', '1', 1, 1, 1, 1, 'anna', %1")
            .arg(QLatin1String(value));
    };
    ASSERT_EQ(failure(touch(*first)), QString());
    ASSERT_EQ(failure(first->execute(QStringLiteral("begin transaction"))), QString());
    reads = 0;
    for (const char* value : {"2.5", "3.5", "4.5"}) EXPECT_EQ(failure(first->execute(rate(value))), QString()) << value;
    if (counted) {
        EXPECT_EQ(reads, 1);
    }

    // An administrator is not kept out by a hold, but cannot free it under the open transaction.
    EXPECT_FALSE(failure(ownerSession().execute(QStringLiteral("exec cl_cr_free_wip 'W900000025', '1', 'NS', '001'")))
                     .isEmpty());
    EXPECT_EQ(holder().toLower(), anna().toLower());
    ASSERT_EQ(failure(first->execute(QStringLiteral("commit transaction"))), QString());

    // Bruno has it now: anna's next transaction is told so at its first write.
    ASSERT_EQ(failure(first->execute(QStringLiteral("exec cl_cr_free_wip 'W900000025', '1', 'NS', '001'"))), QString());
    ASSERT_EQ(failure(touch(*second)), QString());
    ASSERT_EQ(failure(first->execute(QStringLiteral("begin transaction"))), QString());
    reads = 0;
    EXPECT_TRUE(
        failure(first->execute(rate("5.5")))
            .startsWith(QString::number(kInWork) + ": " + holdText().arg(server->loginName(QStringLiteral("bruno"))),
                        Qt::CaseInsensitive));
    if (counted) {
        EXPECT_EQ(reads, 1);
    }
    first->execute(QStringLiteral("rollback transaction"));

    // Anna takes it back; a first call refused after its hold was read keeps nothing of it.
    ASSERT_EQ(failure(second->execute(QStringLiteral("exec cl_cr_free_wip 'W900000025', '1', 'NS', '001'"))),
              QString());
    ASSERT_EQ(failure(touch(*first)), QString());
    ASSERT_EQ(failure(first->execute(QStringLiteral("begin transaction"))), QString());
    reads = 0;
    EXPECT_FALSE(failure(first->execute(rate("250"))).isEmpty());  // a rate past 100 percent
    EXPECT_EQ(failure(first->execute(rate("2.5"))), QString());
    EXPECT_EQ(failure(first->execute(rate("3.5"))), QString());
    if (counted) {
        EXPECT_EQ(reads, 2);
    }
    ASSERT_EQ(failure(first->execute(QStringLiteral("commit transaction"))), QString());
}

// The hold tells since when its holder last worked on the WIP, not when it first took it.
TEST_P(WipHoldProcedures, AHoldIsSinceItsHoldersLastWrite) {
    ASSERT_EQ(failure(touch(*first)), QString());
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tpolkeyw SET wip_held_dt = '2026-01-05T07:15:00.000' WHERE wip_no = 'W900000025'"));
    EXPECT_TRUE(failure(touch(*second)).contains(QStringLiteral("since 07:15"))) << failure(touch(*second)).toStdString();
    ASSERT_EQ(failure(touch(*first)), QString());
    const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    const QString said = failure(touch(*second));
    EXPECT_FALSE(said.contains(QStringLiteral("since 07:15"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("since ") + now) ||
                said.contains(QStringLiteral("since ") + QTime::currentTime().addSecs(-60).toString(QStringLiteral("HH:mm"))))
        << said.toStdString();
}

KORU_INSTANTIATE_STORES(WipHoldProcedures);

}  // namespace
}  // namespace koru::test
