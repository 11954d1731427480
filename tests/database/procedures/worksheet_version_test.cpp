#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Two underwriters with the worksheet of WIP 0000000042/01 open, each on their own session. A save
// sends, inside its transaction, the version its screen loaded before any row; the client stops
// and rolls back when that claim is refused.
class WorksheetVersionProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        const auto add = server->addLogin(QStringLiteral("alice"), QStringLiteral("secret-2"));
        ASSERT_TRUE(add.ok) << add.error.toStdString();
        server->addProfile(QStringLiteral("alice"), QStringLiteral("TESTER"));
        alice = login(server->loginName(QStringLiteral("alice")), QStringLiteral("secret-2"));
        ASSERT_TRUE(alice);
        alice->use(QStringLiteral("KORU"));
        putInWork(QStringLiteral("0000000042"), QStringLiteral("01"));
    }
    void TearDown() override {
        alice.reset();
        ProcedureTest::TearDown();
    }

    // The version a screen on `s` loads: column 29 of the worksheet's rows, all alike.
    QString loaded(engine::Session& s) {
        const auto rs = firstResult(s.execute(QStringLiteral("exec cl_chl_twrkgrid_resume_prs 'CHN001', "
                                                             "'0000000042', '01', 'tester', 1")));
        const QStringList versions = column(rs, 28);
        if (versions.isEmpty()) return QStringLiteral("0");
        EXPECT_EQ(versions.count(versions.first()), versions.size()) << versions.join(",").toStdString();
        return versions.first();
    }

    // One worksheet save as the screen sends it: the claim from `version`, then the coverage's
    // limit; false, rolled back, when the claim is refused (its message in `refusal`).
    bool save(engine::Session& s, const QString& version, const char* limit,
              engine::ServerMessage* refusal = nullptr) {
        EXPECT_TRUE(messages(s.execute(QStringLiteral("begin transaction"))).isEmpty());
        const auto claim =
            s.execute(QStringLiteral("exec cl_cr_twrkgrid_version_pru '0000000042', '01', %1").arg(version));
        const auto m = messages(claim);
        if (!m.isEmpty()) {
            EXPECT_EQ(returnStatus(claim).value_or(0), 1);
            if (refusal) *refusal = m.first();
            s.execute(QStringLiteral("rollback transaction"));
            return false;
        }
        claimed = value(claim);
        for (const QString& call :
             {QStringLiteral("exec cl_chn_twrkgrid_liab_pri '0000000042', '01', 1, 1, 1, 2, %1, 0, 0").arg(limit),
              QStringLiteral("commit transaction")}) {
            const auto o = s.execute(call);
            EXPECT_TRUE(messages(o).isEmpty()) << call.toStdString() << ": " << messages(o).value(0).text.toStdString();
        }
        return true;
    }

    // The coverage's limit and premium, and the worksheet's version and who saved it last.
    QStringList stored() {
        const auto c = server->sql(QStringLiteral("KORU"),
                                   QStringLiteral("SELECT per_occ_limit_amt, premium_amt, rated_fg FROM twrkgrid "
                                                  "WHERE wip_no = '0000000042' AND loc_no = 1 AND cov_no = 2"));
        const auto p = server->sql(QStringLiteral("KORU"),
                                   QStringLiteral("SELECT row_version, last_upd_user FROM twrkgrid WHERE wip_no = "
                                                  "'0000000042' AND loc_no = 0 AND sect_no = 0 AND risk_no = 0 AND "
                                                  "cov_no = 0"));
        QStringList out;
        for (const auto* r : {&c, &p})
            for (const QVariant& v : r->rows.value(0)) out << (v.isNull() ? QStringLiteral("NULL") : v.toString().trimmed());
        return out;
    }

    // The coverage 1/1/1/2 in work, and the policy row as the general information hands it over
    // (unless told): a worksheet never saved whole.
    void coverageInWork(bool policyRow = true) {
        if (policyRow) {
            const auto o = run(QStringLiteral("exec cl_cra_twrkgrid_policy_pri '0000000042','01','PRP01','NS','tester',"
                                              "0,' ',0,'000000',0,'01/01/2010'"));
            ASSERT_TRUE(messages(o).isEmpty()) << messages(o).value(0).text.toStdString();
        }
        for (const char* call :
             {"EXECUTE CL_CHN_TWRKGRID_PRI '0000000042','01',1,'01',0,'','001',1,0,'00000','CN','tester',' ',0,"
              "'000000',0,'NS','CHN001','   N       ',''",
              "EXECUTE CL_CHN_TWRKGRID_PRI '0000000042','01',1,'01',1,'00001','001',1,0,'00000','CN','tester',' ',0,"
              "'000000',0,'NS','CHN001','   N       ',''",
              "EXECUTE CL_CHN_TWRKGRID_COVER_PRI 'CHN001','0000000042','01','PRP01',1,'01','00001','00002',1,'250000',"
              "'','   N       ','NS','tester',1,2,'001',' ',0,'000000',0,'CN',' ','01/01/2010'"}) {
            const auto o = run(QString::fromUtf8(call));
            ASSERT_TRUE(messages(o).isEmpty()) << call << ": " << messages(o).value(0).text.toStdString();
        }
    }

    std::unique_ptr<engine::Session> alice;
    QString claimed;
};

// Both load the worksheet; the tester saves a limit and it is rated. Alice's save from the same
// load is refused with who saved and writes nothing: the rated premium stays with the tester's
// limit. Loaded again, Alice's save goes through.
TEST_P(WorksheetVersionProcedures, ASaveOverAnotherUsersSaveSinceTheLoadIsRefusedAndWritesNothing) {
    coverageInWork();
    if (HasFatalFailure()) return;
    const QString mine = loaded(*session), hers = loaded(*alice);
    EXPECT_EQ(mine, "0") << "a worksheet never saved";
    ASSERT_EQ(hers, mine);

    ASSERT_TRUE(save(*session, mine, "1000000"));
    EXPECT_EQ(claimed, "1");
    EXPECT_EQ(loaded(*session), "1") << "the version the save gave back is the one the worksheet now has";
    ASSERT_TRUE(messages(run("update twrkgrid set premium_amt = 1250, rated_fg = 'Y' where wip_no = '0000000042' "
                             "and loc_no = 1 and cov_no = 2"))
                    .isEmpty());
    const QStringList afterFirst = stored();
    EXPECT_EQ(afterFirst.mid(3), (QStringList{"1", tester()}));

    engine::ServerMessage refusal;
    EXPECT_FALSE(save(*alice, hers, "2000000", &refusal));
    EXPECT_EQ(refusal.number, 20091);
    EXPECT_TRUE(refusal.text.startsWith("The worksheet of WIP 0000000042 was changed by " + tester() + " at ",
                                        Qt::CaseInsensitive))
        << refusal.text.toStdString();
    EXPECT_TRUE(refusal.text.contains("since you opened it")) << refusal.text.toStdString();
    EXPECT_EQ(stored(), afterFirst);

    // A second save from the tester's screen goes on from the version its first gave back.
    ASSERT_TRUE(save(*session, claimed, "1500000"));
    EXPECT_EQ(claimed, "2");
    const QString again = loaded(*alice);
    EXPECT_EQ(again, "2");
    ASSERT_TRUE(save(*alice, again, "2000000"));
    const QStringList last = stored();
    EXPECT_EQ(last.value(0).toDouble(), 2000000);
    EXPECT_EQ(last.mid(3), (QStringList{"3", server->loginName(QStringLiteral("alice"))}));
}

// What a claim from each version does to a worksheet saved twice: only the version it has now is
// taken; one that does not say (NULL) takes it as it is. A refused claim moves nothing on.
TEST_P(WorksheetVersionProcedures, OnlyTheCurrentVersionIsTaken) {
    coverageInWork();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(save(*session, "0", "1000000"));
    ASSERT_TRUE(save(*session, "1", "1000000"));
    const struct {
        const char* version;
        bool taken;
    } cases[] = {{"0", false}, {"1", false}, {"3", false}, {"-1", false}, {"2", true}, {"NULL", true}};
    qint64 now = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const QString version = QString::fromLatin1(c.version) == "2" ? QString::number(now) : c.version;
        EXPECT_EQ(save(*alice, version, "1000000"), c.taken);
        if (c.taken) ++now;
        EXPECT_EQ(stored().value(3).toLongLong(), now);
    }
    EXPECT_TRUE(expectRefused("exec cl_cr_twrkgrid_version_pru '', '01', 0").contains("WIP number"));
}

// Asked only to check (the Rate before its checks write), the claim refuses as a save would and
// moves nothing on.
TEST_P(WorksheetVersionProcedures, ACheckRefusesAsTheClaimDoesAndMovesNothingOn) {
    coverageInWork();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(save(*session, "0", "1000000"));
    const QStringList before = stored();
    const auto current = alice->execute(QStringLiteral("exec cl_cr_twrkgrid_version_pru '0000000042', '01', 1, 'Y'"));
    EXPECT_TRUE(messages(current).isEmpty()) << messages(current).value(0).text.toStdString();
    EXPECT_EQ(value(current), "1");
    const auto m = messages(alice->execute(QStringLiteral("exec cl_cr_twrkgrid_version_pru '0000000042', '01', 0, 'Y'")));
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].number, 20091);
    EXPECT_TRUE(m[0].text.contains("was changed by " + tester(), Qt::CaseInsensitive)) << m[0].text.toStdString();
    EXPECT_EQ(stored(), before);
}

// A worksheet whose policy row is not in work yet has nothing stored another user could lose: its
// first save is taken whatever version it names, and the claim makes no row of its own.
TEST_P(WorksheetVersionProcedures, AWorksheetWithoutItsPolicyRowIsTakenAsItIs) {
    coverageInWork(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(save(*alice, "4", "1000000"));
    EXPECT_EQ(claimed, "0");
    EXPECT_EQ(server->sql(QStringLiteral("KORU"), QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = "
                                                                 "'0000000042' AND loc_no = 0"))
                  .rows[0][0]
                  .toInt(),
              0);
}

KORU_INSTANTIATE_STORES(WorksheetVersionProcedures);

}  // namespace
}  // namespace koru::test
