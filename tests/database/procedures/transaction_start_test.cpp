// What a transaction on an issued policy meets first: the open-WIP answer and check, the link to
// a master policy, the user's data restrictions and the group's product list.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace {

class TransactionStartProcedures : public ProcedureTest {
protected:
    void sql(const QString& text, const QVariantList& params = {}) {
        server->sql(QStringLiteral("KORU"), text, params);
    }
    // A WIP of policy T1 (certificate 0) in work for a transaction type; status NULL: open.
    void wip(const char* no, const char* iteration, const char* type, const QVariant& status = {},
             const char* marker = "") {
        sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                           "certificate_no, trans_type_cd, pol_status_cd, wip_marker_cd) "
                           "VALUES ('001', ?, ?, 'T1', 0, ?, ?, ?)"),
            {QString::fromLatin1(no), QString::fromLatin1(iteration), QString::fromLatin1(type), status,
             QString::fromLatin1(marker)});
    }
    QString answer(const QString& call) {
        QStringList rows;
        for (const QStringList& r : firstResult(run(call)).rows) rows << r.join(u',');
        return rows.join(u';');
    }
    QString prs(const char* type, const char* policy = "T1") {
        return answer(QStringLiteral("Execute cl_cr_tpolkeyw_wip_prs \"%1\", 0, \"CHN\", \"%2\"")
                          .arg(QLatin1String(policy), QLatin1String(type)));
    }
};

TEST_P(TransactionStartProcedures, OpenWipAnswerByTransactionType) {
    // T1 is issued.
    sql(QStringLiteral("INSERT INTO tpolkey (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                       "eff_dt_seq_no, wip_no, wip_iteration_no, record_type_cd) VALUES ('001', 'T1', 0, '000000', 0, "
                       "'W0', '1', 'N')"));
    // Nothing open: the server prepares the work on request; a new WIP for new business and a copy.
    for (const char* type : {"ES", "OS", "RS", "XS", "IS", "CS", "NS", "QS"}) EXPECT_EQ(prs(type), "-2,,") << type;
    EXPECT_EQ(prs("ZZ"), "");

    wip("W1", "1", "ES");
    wip("W2", "1", "ES");
    wip("W2", "2", "ES");
    wip("W3", "1", "ES", QStringLiteral("BD"));  // bound
    wip("W4", "1", "EX", QStringLiteral("EX"));  // deleted
    // Bound through the issued key, whatever its own row says.
    wip("W5", "1", "ES");
    sql(QStringLiteral("INSERT INTO tpolkey (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                       "eff_dt_seq_no, wip_no, wip_iteration_no, record_type_cd) VALUES ('001', 'T1', 0, '000000', 1, 'W5', '1', 'N')"));
    EXPECT_EQ(prs("ES"), "-1,W1,1;-1,W2,1;-1,W2,2");
    EXPECT_EQ(prs("OS"), "0,W1,ES");  // another kind of work is in the way
    EXPECT_EQ(prs("RS"), "0,W1,ES");
    EXPECT_EQ(prs("NS"), "-2,,");
    // A number no issued policy has is refused, not answered "nothing open": new business and a
    // copy still make their WIP.
    for (const char* type : {"ES", "OS", "RS", "XS", "IS", "CS"}) {
        for (const char* policy : {"T2", ""}) {
            const auto refused = run(QStringLiteral("Execute cl_cr_tpolkeyw_wip_prs \"%1\", 0, \"CHN\", \"%2\"")
                                         .arg(QLatin1String(policy), QLatin1String(type)));
            EXPECT_EQ(firstError(refused), 21642) << type << " " << policy;
            for (const auto& item : refused.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item)) << type;
        }
    }
    EXPECT_EQ(prs("NS", "T2"), "-2,,");

    // A preparation still queued for the policy comes first (queued before the WIPs above were
    // opened: the post itself refuses one now).
    sql(QStringLiteral("INSERT INTO tclntsvr (request_id, ref_group_cd, wip_no, wip_iteration_no, service_cd, "
                       "server_inst_no, bind_cd, trans_mode, userid_cd, retry_ct, request_status, trans_type, "
                       "policy_no, certificate_no, endorsement_no, renewal_cert_no, process_cd, remarks, "
                       "pol_iss_off_cd) VALUES (1, 'CHN001', 'W9', '1', 'M', '1', 'N', ' ', ?, 0, 'A', 'RS', 'T1', 0, "
                       "0, '000000', '11', 'desc', '001')"),
        {tester()});
    EXPECT_EQ(prs("ES"), "0,W9,RS");
    EXPECT_EQ(prs("QS"), "-2,,");
    sql(QStringLiteral("UPDATE tclntsvr SET bind_cd = 'Y'"));
    EXPECT_EQ(prs("ES"), "-1,W1,1;-1,W2,1;-1,W2,2");
}

TEST_P(TransactionStartProcedures, WipCheckTellsOfOpenWorkOfAnotherType) {
    const auto chk = [&](const char* mode) {
        return answer(QStringLiteral("exec cl_cr_tpolkeyw_wip_chk \"T1\", 0, \"%1\"").arg(QLatin1String(mode)));
    };
    EXPECT_EQ(chk("ES"), "1,,");
    wip("W1", "1", "RS", {}, "R2");
    EXPECT_EQ(chk("RS"), "1,RS,R2");
    EXPECT_EQ(chk("ES"), "0,RS,R2");
    wip("W0", "1", "XS", QStringLiteral("XX"));
    EXPECT_EQ(chk("ES"), "0,RS,R2");
}

TEST_P(TransactionStartProcedures, MasterPolicyLinkAndTheMastersState) {
    const auto policy = [&](const char* no, const char* wipNo, const char* link, const char* expiry,
                            const char* type, int endorsement) {
        sql(QStringLiteral("INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, "
                           "certificate_no, renewal_cert_no, endorsement_no, master_link_type_cd, inception_dt, "
                           "expiry_dt, trans_type_cd) VALUES ('001', ?, '1', 'CHN001', ?, 0, '000000', ?, ?, "
                           "'2024-01-01T00:00:00.000', ?, ?)"),
            {QString::fromLatin1(wipNo), QString::fromLatin1(no), endorsement, QString::fromLatin1(link),
             QString::fromLatin1(expiry), QString::fromLatin1(type)});
    };
    policy("M1", "WM1", "M", "2025-01-01T00:00:00.000", "NS", 0);
    policy("U1", "WU1", "U", "2025-01-01T00:00:00.000", "NS", 0);
    sql(QStringLiteral("INSERT INTO tmasterpol (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, master_policy_no) "
                       "VALUES ('WU1', '1', '001', 'U1', 'M1')"));
    const auto check = [&](const char* no, const char* wipNo = "") {
        return answer(QStringLiteral("exec cl_chn_check_master_policy '001', '%1', 0, '000000', 'ES', '%2', '1'")
                          .arg(QLatin1String(no), QLatin1String(wipNo)));
    };
    EXPECT_EQ(check("M1"), "M,M1,,,NULL,NULL");
    // The master ends with the policy: not renewed past it yet.
    EXPECT_EQ(check("U1"), "U,M1,N,Y,Jan  1 2024 12:00:00:000AM,Jan  1 2025 12:00:00:000AM");
    policy("M1", "WM2", "M", "2026-01-01T00:00:00.000", "XS", 1);
    EXPECT_EQ(check("U1"), "U,M1,Y,N,Jan  1 2024 12:00:00:000AM,Jan  1 2026 12:00:00:000AM");
    EXPECT_EQ(check("NOPE"), "");

    // A WIP with its own general information answers for itself.
    sql(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, "
                       "master_link_type_cd, expiry_dt) VALUES ('001', 'WU2', '1', 'CHN001', 'U1', 'U', "
                       "'2027-01-01T00:00:00.000')"));
    sql(QStringLiteral("INSERT INTO tmasterpolw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                       "master_policy_no) VALUES ('WU2', '1', '001', 'U1', 'M1')"));
    EXPECT_EQ(check("U1", "WU2"), "U,M1,N,N,Jan  1 2024 12:00:00:000AM,Jan  1 2026 12:00:00:000AM");
}

TEST_P(TransactionStartProcedures, UserRestrictionsByKindAndTheDemoDesk) {
    const auto data = [&](const char* user, const char* kind) {
        return answer(QStringLiteral("EXECUTE CL_CHN_GET_USER_RESTRICT_DATA '%1', '%2'")
                          .arg(QLatin1String(user), QLatin1String(kind)));
    };
    EXPECT_EQ(data("SHDESK", "1"), "SHDESK,CHN,NULL,NULL,NULL,NULL");
    EXPECT_EQ(data("shdesk", "0"), "SHDESK,002");
    EXPECT_EQ(data("DEMO", "0"), "DEMO,001;DEMO,002");
    EXPECT_EQ(data("SHDESK", "2"), "");
    EXPECT_EQ(data("nobody", "1"), "");
}

TEST_P(TransactionStartProcedures, ProductNamesOfTheLoginsOwnRightsGroup) {
    // A clerk's group, which does not administer the office.
    sql(QStringLiteral("UPDATE tuserid SET user_group_cd = 'CLERK' WHERE userid_cd = ?"), {tester()});
    for (const char* product : {"LIA01", "PRP01"})
        sql(QStringLiteral("INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'CLERK', ?)"),
            {QString::fromLatin1(product)});
    const auto rs = firstResult(run(QStringLiteral("EXECUTE CL_CHN_SELECT_PRODUCT_NAME 'N', 'CHN001', 'clerk'")));
    EXPECT_EQ(column(rs, 0), (QStringList{"PRP01", "LIA01"}));  // by name
    EXPECT_FALSE(rs.rows.value(0).value(1).trimmed().isEmpty());
    // Another group's list is not this login's to read.
    const auto other = run(QStringLiteral("EXECUTE CL_CHN_SELECT_PRODUCT_NAME 'N', 'CHN001', 'DEMO'"));
    ASSERT_EQ(messages(other).size(), 1);
    EXPECT_EQ(messages(other)[0].number, 20431);
}

}  // namespace

KORU_INSTANTIATE_STORES(TransactionStartProcedures);

}  // namespace koru::test
