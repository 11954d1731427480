// What the general information's commit writes besides its record, on the demo office's
// new-business WIP W900000016 (main producer 1): each procedure in the very text the commit
// sends, its refusals, and the producers and shares the load's own procedures read back.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class GenInfoCommitProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Producer 2 second and producer 3 additional, as the save wrote them.
        ASSERT_TRUE(
            ok("update tpolicyw set sub_producer_cd = '2', addl_producer_cd = '3' "
               "where wip_no = 'W900000016'"));
    }

    bool ok(const QString& text) {
        const auto o = run(text);
        for (const auto& m : messages(o)) ADD_FAILURE() << text.toStdString() << ": " << m.text.toStdString();
        return o.ok && messages(o).isEmpty();
    }
    QVector<QStringList> rows(const QString& select) { return firstResult(run(select)).rows; }
    QStringList col(const QString& select, int c = 0) { return column(firstResult(run(select)), c); }
    // Every row's columns joined by "/".
    QStringList joined(const QString& select) {
        QStringList out;
        for (const QStringList& r : rows(select)) out << r.join(u'/');
        return out;
    }

    // Everything the procedures below could write, for the refusals to leave as it was.
    QStringList everything() {
        QStringList out;
        for (const char* select :
             {"select wip_no, supervisor_cd, commission from tpolsupv order by 1, 2",
              "select wip_no, related_cd, commission, override_cd from tpolsalescamp order by 1, 2",
              "select wip_no, producer_cd, producer_role_cd, location_no, share_pct from tpolcommw order by 1, 2, 4",
              "select wip_no, underwriter_id from tpolicyw order by 1",
              "select wip_no, seq_no from tpavschdw order by 1, 2",
              "select wip_no, in_work_fg from tdurlmastw order by 1",
              "select wip_no, loc_no, rated_fg from twrkgrid order by 1, 2",
              "select wip_no, rating_result_fg from tpolkeyw order by 1",
              "select wip_no, master_policy_no from tmasterpolw order by 1"})
            for (const QStringList& r : rows(QString::fromLatin1(select))) out << r.join(u'|');
        return out;
    }

    // The split as the load reads it: producer and share of each row, in the load's order.
    QStringList split() {
        QStringList out;
        for (const QStringList& r :
             rows("exec CL_CHN_GET_TPOLCOMMW_BC '          ',0,'000000',0,'001','W900000016','1 '"))
            out << r.value(0) + "=" + QString::number(r.value(9).toDouble());
        return out;
    }
};

// One commit of the full screen as it sends its calls: producer rows deleted, the save (here its
// record is already there), the related producers, then the split: slot producers first, then
// their supervisors and related producers. The load's procedures read the same producers back.
TEST_P(GenInfoCommitProcedures, ACommitsProducersAndSplitReadBackByTheLoad) {
    const char* const commit[] = {
        "exec CL_CHN_PRODUCER_DEL 'W900000016', '1 ', 'CL'",
        "Exec CL_CHN_PRODUCER_PRI '001', 'CHN001', ' ', 0, 0, ' ', 'W900000016', '1', 'SV01', 3.75, 'P', 'CL', "
        "'tester', ' ', 0, 'N'",
        "Exec CL_CHN_PRODUCER_PRI '001', 'CHN001', ' ', 0, 0, ' ', 'W900000016', '1', 'SV03', 1.50, 'P', 'CL', "
        "'tester', ' ', 0, 'N'",
        "Exec CL_CHN_PRODUCER_PRI '001', 'CHN001', ' ', 0, 0, ' ', 'W900000016', '1', 'RP01', 1.25, 'P', 'CL', "
        "'tester', ' ', 0, 'Y'",
        "exec CL_CHN_DEL_TPOLCOMMW_BC 'W900000016', '1 '",
        "exec CL_CHN_INS_TPOLCOMMW_BC 'W900000016', '1 ', 0, 'CHN001', '1', '', 'P', 0, 0, 0, 60, '', 'CL', 'tester'",
        "exec CL_CHN_INS_TPOLCOMMW_BC 'W900000016', '1 ', 0, 'CHN001', '2', '', 'P', 0, 0, 0, 33.3300018310547, '', "
        "'CL', 'tester'",
        "exec CL_CHN_INS_TPOLCOMMW_BC 'W900000016', '1 ', 0, 'CHN001', '3', '', 'P', 0, 0, 0, 6.67, '', 'CL', 'tester'",
        // A supervisor of both slot producers, and a related producer without a share.
        "exec CL_CHN_INS_TPOLCOMMW_BC 'W900000016', '1 ', 0, 'CHN001', 'SV01', '', 'P', 0, 0, 0, 60, '', 'CL', "
        "'tester'",
        "exec CL_CHN_INS_TPOLCOMMW_BC 'W900000016', '1 ', 0, 'CHN001', 'SV01', '', 'P', 0, 0, 0, 33.33, '', 'CL', "
        "'tester'",
        "exec CL_CHN_INS_TPOLCOMMW_BC 'W900000016', '1 ', 0, 'CHN001', 'RP01', '', 'P', 0, 0, 0, 0, '', 'CL', 'tester'",
        // A slot producer met again as someone's dependant keeps its own share.
        "exec CL_CHN_INS_TPOLCOMMW_BC 'W900000016', '1 ', 0, 'CHN001', '3', '', 'P', 0, 0, 0, 60, '', 'CL', 'tester'",
    };
    // The second pass sends the producers and the split again, without the first deletion.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        for (const char* call : commit) {
            if (pass == 2 && QByteArray(call).contains("PRODUCER_DEL")) continue;
            ASSERT_TRUE(ok(QString::fromUtf8(call))) << call;
        }
        // A new business keeps them under its WIP: no policy number yet.
        const char* const key = "' ',0,'000000',0,'001       ','W900000016','1 '";
        const struct {
            const char* code;
            double commission;
        } supervisors[] = {{"SV01", 3.75}, {"SV03", 1.5}};
        for (const auto& sv : supervisors) {
            SCOPED_TRACE(sv.code);
            EXPECT_DOUBLE_EQ(value(run(QStringLiteral("Exec CL_CHN_POL_SUPERVISOR_COMM '%1',%2")
                                           .arg(QLatin1String(sv.code), QLatin1String(key))))
                                 .toDouble(),
                             sv.commission);
        }
        const auto camp = rows(QStringLiteral("Exec CL_CHN_POL_SALES_CAMP ") + QLatin1String(key));
        ASSERT_EQ(camp.size(), 1);
        EXPECT_EQ(camp[0].value(0), "RP01");
        EXPECT_EQ(camp[0].value(1), "Ma Jun");
        EXPECT_DOUBLE_EQ(camp[0].value(4).toDouble(), 1.25);
        EXPECT_EQ(camp[0].value(5), "Y");
        // Slots in the load's order, their related producers after them.
        EXPECT_EQ(split(), (QStringList{"1=60", "2=33.33", "3=6.67", "RP01=0", "SV01=93.33"}));
    }
    EXPECT_EQ(col("select producer_role_cd from tpolcommw where wip_no = 'W900000016' order by producer_cd"),
              (QStringList{"L", "F", "D", "R", "R"}));
    EXPECT_EQ(joined("select distinct src_sys_id, userid_cd from tpolcommw where wip_no = 'W900000016'"),
              QStringList{"CL/tester"});
    // The next commit starts from nothing: the producer rows and the split go, the other WIPs' stay.
    const QStringList others = col("select producer_cd from tpolcommw where wip_no <> 'W900000016' order by 1");
    ASSERT_TRUE(ok("exec CL_CHN_PRODUCER_DEL 'W900000016', '1 ', 'CL'"));
    ASSERT_TRUE(ok("exec CL_CHN_DEL_TPOLCOMMW_BC 'W900000016', '1 '"));
    EXPECT_TRUE(rows("select 1 from tpolsupv union all select 1 from tpolsalescamp").isEmpty());
    EXPECT_TRUE(split().isEmpty());
    EXPECT_EQ(col("select producer_cd from tpolcommw where wip_no <> 'W900000016' order by 1"), others);
}

// Each row keeps everything its call sends, on either table: the client's own call (a blank
// source, no amount, a new business) and one with a source and an exact amount under an issued
// policy, a user with a quote and a blank kind (a percent).
TEST_P(GenInfoCommitProcedures, RelatedProducerRowsKeepEveryValueOfTheCall) {
    const char* const clientsCall = "'001', 'CHN001', ' ', 0, 0, ' ', 'W900000016', '1', '%1', 3.75, 'P', 'CL', "
                                    "'tester', ' ', 0, 'N'";
    const char* const fullCall = "'001', 'CHN001', 'P000000007', 2, 3, '000001', 'W900000016', '1', '%1', 12.5, ' ', "
                                 "'CL', 'O''Neil', 'BR', 12.3456, 'Y'";
    const char* const supvColumns = "policy_no, certificate_no, renewal_cert_no, endorsement_no, policy_iss_off_cd, "
                                    "wip_no, wip_iteration_no, supervisor_cd, commission";
    const char* const campColumns = "policy_no, certificate_no, renewal_cert_no, endorsement_no, policy_iss_off_cd, "
                                    "wip_no, wip_iteration_no, related_cd, related_nm, commission, override_cd";
    const struct {
        const char* args;
        const char* producer;
        const char* table;
        const char* columns;
        const char* row;
        const char* amount;  // as the store keeps it
    } cases[] = {
        {clientsCall, "SV01", "tpolsupv", supvColumns, "/0/000000/0/001/W900000016/1/SV01/3.7500/P/0.00/NULL/CL/tester",
         "0"},
        {clientsCall, "RP01", "tpolsalescamp", campColumns,
         "/0/000000/0/001/W900000016/1/RP01/Ma Jun/3.7500/N/P/0.00/NULL/CL/tester", "0"},
        {fullCall, "SV01", "tpolsupv", supvColumns,
         "P000000007/2/000001/3/001/W900000016/1/SV01/12.5000/P/12.35/BR/CL/O'Neil", "12.3456"},
        {fullCall, "RP01", "tpolsalescamp", campColumns,
         "P000000007/2/000001/3/001/W900000016/1/RP01/Ma Jun/12.5000/Y/P/12.35/BR/CL/O'Neil", "12.3456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.args);
        ASSERT_TRUE(ok("exec CL_CHN_PRODUCER_DEL 'W900000016', '1 ', 'CL'"));
        ASSERT_TRUE(ok(QStringLiteral("Exec CL_CHN_PRODUCER_PRI ") +
                       QString::fromLatin1(c.args).arg(QLatin1String(c.producer))));
        const QString table = QString::fromLatin1(c.table);
        EXPECT_EQ(joined(QStringLiteral("select %1, comm_type_cd, comm_amt, comm_src_cd, src_sys_id, userid_cd from %2")
                             .arg(QLatin1String(c.columns), table)),
                  QStringList{QString::fromLatin1(c.row)});
        // The wire shows money to the cent; the store keeps all four decimals.
        EXPECT_EQ(col(QStringLiteral("select count(*) from %1 where comm_amt = %2").arg(table, QLatin1String(c.amount))),
                  QStringList{"1"});
        // The other table has nothing of this producer.
        EXPECT_TRUE(rows(QStringLiteral("select 1 from %1").arg(table == u"tpolsupv" ? "tpolsalescamp" : "tpolsupv"))
                        .isEmpty());
    }
}

// The split keeps the rows the rating wrote below the policy level; a producer's role may also
// be given, and an issued WIP's split carries the policy of its record.
TEST_P(GenInfoCommitProcedures, SplitRowsTakeTheRecordsPolicyAndLeaveTheLocations) {
    ASSERT_TRUE(
        ok("update tpolicyw set policy_no = 'P000000009', certificate_no = 2, renewal_cert_no = '000001' "
           "where wip_no = 'W900000016'"));
    ASSERT_TRUE(
        ok("insert into tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_cd, producer_role_cd, "
           "location_no, comm_pct, share_pct) values ('W900000016', '1', '001', '1', 'L', 1, 12, 100)"));
    ASSERT_TRUE(ok("exec CL_CHN_DEL_TPOLCOMMW_BC 'W900000016', '1 '"));
    ASSERT_TRUE(
        ok("exec CL_CHN_INS_TPOLCOMMW_BC 'W900000016', '1 ', 3, 'CHN001', 'BRK001', 'd', 'A', 150.5, 0, -20, "
           "'100', 'BA', 'CL', 'tester'"));
    const auto r = rows(
        "select policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
        "producer_role_cd, comm_type_cd, comm_pct, premium_amt, comm_src_cd from tpolcommw "
        "where wip_no = 'W900000016' and producer_cd = 'BRK001'");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].mid(0, 7), (QStringList{"001", "P000000009", "2", "000001", "3", "D", "A"}));
    EXPECT_DOUBLE_EQ(r[0].value(7).toDouble(), 150.5);
    EXPECT_DOUBLE_EQ(r[0].value(8).toDouble(), -20);
    EXPECT_EQ(r[0].value(9), "BA");
    EXPECT_EQ(col("select location_no from tpolcommw where wip_no = 'W900000016' and producer_cd = '1'"),
              QStringList{"1"});
}

// The user removed the main or the second producer: their rows go at every level, the new main
// producer's split row stays, and so do the additional producer's.
TEST_P(GenInfoCommitProcedures, RemovedProducersCommissionRowsGo) {
    ASSERT_TRUE(ok("update tpolicyw set sub_producer_cd = NULL where wip_no = 'W900000016'"));
    for (const char* values :
         {"'OLD', 'L', 0", "'OLD', 'L', 1", "'1', 'L', 0", "'2', 'F', 0", "'2', 'F', 1", "'3', 'D', 0"})
        ASSERT_TRUE(
            ok(QStringLiteral("insert into tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_cd, "
                              "producer_role_cd, location_no) values ('W900000016', '1', '001', %1)")
                   .arg(QLatin1String(values))));
    const auto left = [this]() {
        return joined(
            "select producer_cd, location_no from tpolcommw where wip_no = 'W900000016' "
            "order by producer_cd, location_no");
    };
    ASSERT_TRUE(ok("exec cl_cr_delete_tpolcommw 'W900000016', '1 ', 'L'"));
    EXPECT_EQ(left(), (QStringList{"1/0", "2/0", "2/1", "3/0"}));
    ASSERT_TRUE(ok("exec cl_cr_delete_tpolcommw 'W900000016', '1 ', ' '"));
    EXPECT_EQ(left(), (QStringList{"1/0", "3/0"}));
    ASSERT_TRUE(ok("exec cl_cr_delete_tpolcommw 'W900000016', '1 ', 'L'"));  // nothing more to remove
    EXPECT_EQ(left(), (QStringList{"1/0", "3/0"}));
}

TEST_P(GenInfoCommitProcedures, UnderwriterIsTheIdTheListItemBeginsWith) {
    const struct {
        const char* call;
        const char* id;
    } cases[] = {
        {"exec cl_cr_update_uw_cd 'W900000016', '1 ', 'UW01    ;Wang Li'", "UW01"},
        {"exec cl_cr_update_uw_cd 'W900000016', '1 ', 'UW02\tZhou Ning'", "UW02"},
        {"exec cl_cr_update_uw_cd 'W900000016', '1 ', 'UW03'", "UW03"},
        {"exec cl_cr_update_uw_cd 'W900000016', '1 ', 'O''Neil;Mary O''Neil'", "O'Neil"},
        {"exec cl_cr_update_uw_cd 'W900000016', '1 ', ' '", "NULL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        ASSERT_TRUE(ok(QString::fromUtf8(c.call)));
        EXPECT_EQ(value(run("select underwriter_id from tpolicyw where wip_no = 'W900000016'")), c.id);
    }
}

TEST_P(GenInfoCommitProcedures, CRMDetailsOfTheClient) {
    const struct {
        const char* set;  // the client's CRM fields
        const char* call;
        const char* answer;
    } cases[] = {
        {nullptr, "exec CL_CHN_IS_CRMINFO_EXISTS '8000002   ', '001'", "N"},
        {"customer_level = 'Gold'", "exec CL_CHN_IS_CRMINFO_EXISTS '8000002   ', '001'", "Y"},
        {"customer_level = '  '", "exec CL_CHN_IS_CRMINFO_EXISTS '8000002', '002'", "N"},
        {"customer_since_dt = '2019-05-01T00:00:00.000'", "exec CL_CHN_IS_CRMINFO_EXISTS '8000002', '002'", "Y"},
        {"loyalty_index = 'High'", "exec CL_CHN_IS_CRMINFO_EXISTS '8000002', '001'", "Y"},
        {nullptr, "exec CL_CHN_IS_CRMINFO_EXISTS '9999999', '001'", "N"},
        {nullptr, "exec CL_CHN_IS_CRMINFO_EXISTS '8000002'' or ''1''=''1', '001'", "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        ASSERT_TRUE(ok("update tclient set customer_level = NULL, customer_since_dt = NULL, loyalty_index = NULL"));
        if (c.set) {
            ASSERT_TRUE(ok(QStringLiteral("update tclient set %1 where client_no = '8000002'").arg(c.set)));
        }
        const auto rs = firstResult(run(QString::fromUtf8(c.call)));
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_EQ(rs.rows[0].value(0), c.answer);
    }
}

// The last steps: the master link removed, a renewal's aviation schedule, the loss-history
// master, and a mid-term WIP's worksheet to rate again; each text as the commit writes it.
TEST_P(GenInfoCommitProcedures, LastStepsInTheirOwnTexts) {
    ASSERT_TRUE(
        ok("insert into tmasterpolw (wip_no, wip_iteration_no, master_policy_no) values "
           "('W900000016', '1', 'P000000006'), ('W900000008', '1', 'P000000006')"));
    ASSERT_TRUE(ok("execute CL_CHN_TMASTERPOLW_PRD 'W900000016', '1'"));
    EXPECT_EQ(col("select wip_no from tmasterpolw where wip_no in ('W900000016', 'W900000008')"),
              QStringList{"W900000008"});

    ASSERT_TRUE(ok("update tpolkeyw set trans_type_cd = 'RS' where wip_no = 'W900000016'"));
    ASSERT_TRUE(
        ok("insert into tpavschdw (wip_no, wip_iteration_no, section_cd, seq_no) values "
           "('W900000016', '1', 1, 1), ('W900000016', '1', 1, 2), ('W900000016', '2', 1, 1)"));
    ASSERT_TRUE(ok("cl_cr_tpAvschdW_renewal_delete 'W900000016' , '1'"));
    EXPECT_EQ(col("select wip_iteration_no from tpavschdw where wip_no = 'W900000016'"), QStringList{"2"});

    for (int n = 0; n < 2; ++n) ASSERT_TRUE(ok("Execute cl_cr_durl_update_master 'W900000016', '1 '"));
    const auto master = rows("select in_work_fg, userid_cd from tdurlmastw where wip_no = 'W900000016'");
    ASSERT_EQ(master.size(), 1);
    EXPECT_EQ(master[0], (QStringList{"Y", tester()}));

    ASSERT_TRUE(
        ok("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, rated_fg, "
           "deleted_fg) values ('W900000016', '1', 0, 0, 0, 0, 'P', 'Y', NULL), "
           "('W900000016', '1', 1, 0, 0, 0, 'L', 'Y', 'Y'), ('W900000016', '2', 0, 0, 0, 0, 'P', 'Y', NULL)"));
    ASSERT_TRUE(ok("exec cl_cr_upd_twrk_elements 'W900000016','1 '"));
    EXPECT_EQ(joined("select wip_iter_no, loc_no, rated_fg from twrkgrid where wip_no = 'W900000016' "
                     "order by wip_iter_no, loc_no"),
              (QStringList{"1/0/N", "1/1/Y", "2/0/Y"}));
    EXPECT_EQ(value(run("select rating_result_fg from tpolkeyw where wip_no = 'W900000016'")), "N");
}

// A refused call says why under its number, answers 1 and leaves every table as it was; values
// are never SQL.
TEST_P(GenInfoCommitProcedures, RefusalsLeaveTheDataAsItWas) {
    ASSERT_TRUE(
        ok("insert into tpavschdw (wip_no, wip_iteration_no, section_cd, seq_no) values ('W900000016', '1', 1, 1)"));
    ASSERT_TRUE(
        ok("insert into tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_cd, producer_role_cd) "
           "values ('W900000016', '1', '001', '1', 'L')"));
    const char* const pri =
        "Exec CL_CHN_PRODUCER_PRI %1, 'CHN001', ' ', 0, 0, ' ', 'W900000016', '1', %2, %3, %4, "
        "'CL', 'tester', ' ', 0, %5";
    const auto producer = [pri](const char* office, const char* code, const char* comm, const char* kind,
                                const char* override) {
        return QString::fromLatin1(pri).arg(office, code, comm, kind, override);
    };
    const char* const ins =
        "exec CL_CHN_INS_TPOLCOMMW_BC %1, '1 ', 0, 'CHN001', %2, %3, 'P', 0, 0, 0, %4, %5, 'CL', "
        "'tester'";
    const auto split = [ins](const char* wip, const char* code, const char* role, const char* share,
                             const char* source = "''") {
        return QString::fromLatin1(ins).arg(wip, code, role, share, source);
    };
    const struct {
        QString call;
        qint32 number;
    } cases[] = {
        {"exec CL_CHN_PRODUCER_DEL '          ', '1 ', 'CL'", 20240},
        {"exec CL_CHN_PRODUCER_DEL 'W900000016', ' ', 'CL'", 20240},
        {producer("' '", "'SV01'", "3.75", "'P'", "'N'"), 20251},
        {producer("'001'", "' '", "3.75", "'P'", "'N'"), 20242},
        {producer("'001'", "'SV01'", "'3,75'", "'P'", "'N'"), 20243},
        {producer("'001'", "'SV01'", "'abc'", "'P'", "'N'"), 20243},
        {producer("'001'", "'SV01'", "100.01", "'P'", "'N'"), 20243},
        {producer("'001'", "'SV01'", "-1", "'P'", "'N'"), 20243},
        {producer("'001'", "'SV01'", "3.75", "'A'", "'N'"), 20244},
        {producer("'001'", "'SV01'", "3.75", "'P'", "'NY'"), 20245},
        {producer("'001'", "'ZZ99'", "3.75", "'P'", "'N'"), 20246},
        {producer("'001'", "'SV01'' OR ''1''=''1'", "3.75", "'P'", "'N'"), 20246},
        {"Exec CL_CHN_PRODUCER_PRI '001', 'CHN001', ' ', 0, 0, ' ', 'W900000016', '1', 'RP01', 1.25, 'P', 'CL', "
         "'tester', 'ABC', 0, 'N'",
         20252},
        {"Exec CL_CHN_PRODUCER_PRI '001', 'CHN001', ' ', 0, 0, ' ', 'W900000016', '1', 'SV01', 3.75, 'P', 'CL', "
         "'tester', ' ', '12,5', 'N'",
         20243},
        {"exec CL_CHN_DEL_TPOLCOMMW_BC ' ', '1 '", 20240},
        {split("'W900000016'", "'1'", "''", "'sixty'"), 20243},
        {split("'W900000016'", "'1'", "''", "'1e400'"), 20243},
        {split("'W900000016'", "'1'", "''", "100.5"), 20243},
        {split("'W900000016'", "'1'", "'Q'", "60"), 20248},
        {split("'W900000016'", "' '", "''", "60"), 20242},
        {split("'W900000016'", "'1'", "''", "60", "'ABC'"), 20252},
        {split("'W999999999'", "'1'", "''", "60"), 20247},
        {split("' '", "'1'", "''", "60"), 20240},
        {"exec cl_cr_delete_tpolcommw 'W900000016', '1 ', 'F'", 20248},
        {"exec cl_cr_delete_tpolcommw 'W900000016', '1 ', 'L'' OR ''1''=''1'", 20248},
        {"exec cl_cr_delete_tpolcommw ' ', '1 ', 'L'", 20240},
        {"exec cl_cr_update_uw_cd 'W900000016', '1 ', 'UW0123456;Too Long'", 20249},
        {"exec cl_cr_update_uw_cd 'W999999999', '1 ', 'UW01;Wang Li'", 20247},
        // Still a new business: its schedule is not a renewal's to drop.
        {"cl_cr_tpAvschdW_renewal_delete 'W900000016' , '1'", 20250},
        {"Execute cl_cr_durl_update_master '          ', '1 '", 20240},
        {"exec cl_cr_upd_twrk_elements '          ','1 '", 20240},
        {"execute CL_CHN_TMASTERPOLW_PRD '', '1'", 20240},
        {"exec CL_CHN_IS_CRMINFO_EXISTS '          ', '001'", 20241},
    };
    const QStringList before = everything();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto o = run(c.call);
        const auto m = messages(o);
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0].number, c.number) << m[0].text.toStdString();
        EXPECT_EQ(m[0].severity, 16);
        EXPECT_EQ(returnStatus(o), 1);
        EXPECT_EQ(everything(), before);
    }
    EXPECT_EQ(expectRefused("exec CL_CHN_INS_TPOLCOMMW_BC 'W900000016', '1 ', 0, 'CHN001', '1', '', 'P', 0, 0, 0, "
                            "'sixty', '', 'CL', 'tester'"),
              "The share 'sixty' is not a number.");
}

KORU_INSTANTIATE_STORES(GenInfoCommitProcedures);

}  // namespace
}  // namespace koru::test
