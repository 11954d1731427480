// The vessels on the server and what the certificates travelling on one add up to: names with
// apostrophes, blank dates and years kept as no value, refused writes leaving the table as it was;
// a vessel's sail dates, each date's certificates once each with their WIP's sum insured, and the
// total summed exactly; the certificate record's two free texts by the policy-in-work key.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class MarineVesselProcedures : public ProcedureTest {
protected:
    // An amount as the server sends it; a text that is none reads as -1.
    static Currency money(const QString& wire) {
        return Currency::fromWire(wire.trimmed()).value_or(Currency::fromUnits(-10000));
    }

    // A certificate of the office on the registry, sailing that day, its location's limit in work.
    void certificate(const char* wip, int number, const char* registry, const char* sail, const char* limit,
                     const char* office = "001") {
        putInWork(QString::fromLatin1(wip));
        ASSERT_TRUE(run(QStringLiteral("insert into tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, "
                                       "policy_no, certificate_no, renewal_cert_no, endorsement_no, insured_nm, "
                                       "sail_dt, registry_txt) values ('%1', '1', '%2', 'MC9', %3, '000000', 0, "
                                       "'Insured %3', '%4T00:00:00.000', '%5')\n"
                                       "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                                       "certificate_no, inception_dt) values ('%2', '%1', '1', 'MC9', %3, "
                                       "'2027-01-0%3T00:00:00.000')\n"
                                       "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "sect_cd, risk_cd, cov_cd, level_cd, row_nm, per_occ_limit_amt) values ('%1', "
                                       "'1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Quay', %6), ('%1', '1', 1, 1, 0, 0, 1, 0, 0, "
                                       "'S', 'Cargo', 999)")
                            .arg(QLatin1String(wip), QLatin1String(office))
                            .arg(number)
                            .arg(QLatin1String(sail), QLatin1String(registry), QLatin1String(limit)))
                        .ok);
    }
    static QString call(const char* procedure, const char* vessel, const char* sail = nullptr) {
        return QStringLiteral("exec %1 ' ',' ','001',' ',0,' ',0,'CHN001','%2',%3'CL','tester'")
            .arg(QLatin1String(procedure), QLatin1String(vessel),
                 sail ? QStringLiteral("'%1',").arg(QLatin1String(sail)) : QString());
    }
};

// An apostrophe in a name is found and kept; an empty registry date and year are no value; the
// list holds the new vessel in name order; an update changes all but the name.
TEST_P(MarineVesselProcedures, AddFindAndModifyAVessel) {
    ASSERT_EQ(firstError(run("exec cl_chl_insert_tvessel_chl'R-7','','Dragon''s Eye','','Tanker','tester'")), 0);
    auto found = firstResult(run("exec cl_chl_select_tvessel'Dragon''s Eye'"));
    ASSERT_EQ(found.rows.size(), 1);
    EXPECT_EQ(found.rows[0].mid(0, 4), (QStringList{"R-7", "NULL", "NULL", "Tanker"}));
    const QString id = found.rows[0][4].trimmed();
    const QStringList names = column(firstResult(run("exec cl_chl_selectname_tvessel")), 0);
    EXPECT_TRUE(names.contains("Dragon's Eye"));
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);

    ASSERT_EQ(firstError(run(QStringLiteral("exec cl_chl_update_tvessel_chl'R-8','03/04/2001','1999','Bulk','%1'")
                                 .arg(id))),
              0);
    found = firstResult(run("exec cl_chl_select_tvessel'Dragon''s Eye'"));
    ASSERT_EQ(found.rows.size(), 1);
    EXPECT_EQ(found.rows[0][0], "R-8");
    EXPECT_TRUE(found.rows[0][1].startsWith("Mar  4 2001")) << found.rows[0][1].toStdString();
    EXPECT_EQ(found.rows[0][2].trimmed(), "1999");
    EXPECT_EQ(found.rows[0][3], "Bulk");
}

// Each bad write is refused under its number and writes nothing.
TEST_P(MarineVesselProcedures, BadVesselWritesAreRefusedAndWriteNothing) {
    const QString before = value(run("select count(*) from tvessel_chl"));
    const QString ocean = value(run("select registry_txt from tvessel_chl where vessel_nm = 'Ocean Pearl'"));
    const struct { const char* call; qint32 number; } cases[] = {
        {"exec cl_chl_insert_tvessel_chl'R-1','','  ','','','tester'", 24700},
        {"exec cl_chl_insert_tvessel_chl'R-1','','Ocean Pearl','','','tester'", 24701},
        {"exec cl_chl_insert_tvessel_chl'R-1','','New One','1700','','tester'", 21462},
        {"exec cl_chl_insert_tvessel_chl'R-1','31/31/2001','New One','','','tester'", 8114},
        {"exec cl_chl_update_tvessel_chl'R-1','','','','0'", 24702},
        {"exec cl_chl_update_tvessel_chl'R-1','','2200','','1'", 21462},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(firstError(run(QString::fromLatin1(c.call))), c.number);
    }
    EXPECT_EQ(value(run("select count(*) from tvessel_chl")), before);
    EXPECT_EQ(value(run("select registry_txt from tvessel_chl where vessel_nm = 'Ocean Pearl'")), ocean);
}

// The vessel's certificates of the office: its sail dates once each in order; a day's certificates
// with their WIP's location limits, the later WIP of a certificate in place of the earlier; the
// total exact to the cent. Another office's and another vessel's certificates are not counted.
TEST_P(MarineVesselProcedures, SailDatesCertificatesAndTotalOfAVessel) {
    ASSERT_EQ(firstError(run("exec cl_chl_insert_tvessel_chl'R-9','','Sea Lark','','','tester'")), 0);
    certificate("W81", 1, "R-9", "2027-02-15", "1234567.5");
    certificate("W82", 2, "R-9", "2027-02-15", "0.1");
    certificate("W83", 3, "R-9", "2027-01-20", "500");
    certificate("W84", 4, "R-9", "2027-02-15", "7000", "002");  // another office
    certificate("W85", 5, "R-10", "2027-02-15", "9000");        // another vessel
    certificate("W86", 2, "R-9", "2027-02-15", "0.2");          // certificate 2 again, a later WIP

    EXPECT_EQ(column(firstResult(run(call("cl_chl_select_tcertificate", "Sea Lark"))), 0),
              (QStringList{"Jan 20 2027 12:00:00:000AM", "Feb 15 2027 12:00:00:000AM"}));
    const auto rows = firstResult(run(call("cl_chl_selectliab_tcertificate", "Sea Lark", "2027-02-15")));
    ASSERT_EQ(rows.rows.size(), 2);
    EXPECT_EQ(column(rows, 1), (QStringList{"1", "2"}));
    EXPECT_TRUE(rows.rows[0][2].startsWith("Jan  1 2027")) << rows.rows[0][2].toStdString();
    EXPECT_EQ(money(rows.rows[0][3]), money("1234567.5"));
    EXPECT_EQ(money(rows.rows[1][3]), money("0.2"));
    EXPECT_EQ(column(rows, 4), (QStringList{"Insured 1", "Insured 2"}));
    EXPECT_EQ(money(value(run(call("cl_chl_sumliab_tcertificate", "Sea Lark", "2027-02-15")))),
              money("1234567.5") + money("0.2"));

    EXPECT_TRUE(firstResult(run(call("cl_chl_select_tcertificate", "Yangtze Star"))).rows.isEmpty());
    EXPECT_TRUE(firstResult(run(call("cl_chl_selectliab_tcertificate", "Sea Lark", "2027-03-01"))).rows.isEmpty());
    EXPECT_EQ(money(value(run(call("cl_chl_sumliab_tcertificate", "Sea Lark", "2027-03-01")))), Currency());
}

// The ten values of the policy-in-work key read the two texts as columns 34 and 35 and write them
// (apostrophes kept, blanks as no value); the six-value read of the same record still answers
// with its own layout; a WIP without a record is refused.
TEST_P(MarineVesselProcedures, MerchandiseTextsByThePolicyKey) {
    const char* key = "'W900291001','1','001','MC00000291',1,'000000',0,'CHN001'";
    const auto read = [&](const char* procedure) {
        const auto rs = firstResult(run(QStringLiteral("exec %1 %2,'CL','tester'")
                                            .arg(QLatin1String(procedure), QLatin1String(key))));
        return rs.rows.isEmpty() ? QStringList() : rs.rows.last();
    };
    QStringList r = read("cl_chl_selectrec_tcertificate");
    ASSERT_EQ(r.size(), 35);
    EXPECT_EQ(r[33], "Machine tools in 12 crates");
    EXPECT_EQ(r[34], "Deck cargo excluded");

    ASSERT_EQ(firstError(run(QStringLiteral("exec cl_chl_updMPC_tcertificate_chl%1,'Rice in 40'' boxes',' ','CL',"
                                            "'tester'")
                                 .arg(QLatin1String(key)))),
              0);
    for (const char* procedure : {"cl_chl_selectrec_tcertificate", "cl_chl_select_tcertificate_chl"}) {
        SCOPED_TRACE(procedure);
        r = read(procedure);
        ASSERT_EQ(r.size(), 35);
        EXPECT_EQ(r[33], "Rice in 40' boxes");
        EXPECT_EQ(r[34], "NULL");
    }
    const auto six = firstResult(run("exec cl_chl_selectrec_tcertificate '001','W900291001','1',1, 2, 0"));
    ASSERT_EQ(six.rows.size(), 1);
    ASSERT_EQ(six.rows[0].size(), 29);
    EXPECT_EQ(six.rows[0][18], "CN-SH-0291");
    EXPECT_EQ(six.rows[0][20], "Rice in 40' boxes");

    putInWork(QStringLiteral("W81"));
    EXPECT_EQ(firstError(run("exec cl_chl_updMPC_tcertificate_chl'W81','1','001','MC1',1,'000000',0,'CHN001','a','b',"
                             "'CL','tester'")),
              24705);
}

KORU_INSTANTIATE_STORES(MarineVesselProcedures);

}  // namespace
}  // namespace koru::test
