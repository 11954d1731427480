// Marks the general information leaves on a WIP: a policy-maintenance WIP's endorsement number
// back to 0, and the import rows of a WIP made from a bank certificate in work. Each reaches only
// the WIP it names, and only a WIP of its kind.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Adds one helper to the shared fixture. The tests check the tables with it directly, so what the
// procedures report and what they wrote are judged separately.
class WipMarks : public ProcedureTest {
protected:
    // Gives the first column of the first row as trimmed text. No row gives an empty string too,
    // so an empty answer alone does not show that the row exists.
    QString sqlValue(const QString& select) {
        const auto r = server->sql(QStringLiteral("KORU"), select);
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
};

TEST_P(WipMarks, EndorsementResetTouchesOnlyTheMaintenanceWipNamed) {
    // Five rows with five different endorsement numbers, so a reset that strays to another row
    // shows which one it hit. M1 appears twice to tell the iterations apart; N1, L1 and X1 hold
    // the markers (none, 120, ABC) that the cases below expect to be turned down.
    server->script(QStringLiteral("KORU"),
                   {QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, wip_marker_cd, "
                                   "endorsement_no) VALUES ('001', 'M1', '1', '900', 3), ('001', 'M1', '2', '950', 4), "
                                   "('001', 'N1', '1', NULL, 5), ('001', 'L1', '1', '120', 6), "
                                   "('001', 'X1', '1', 'ABC', 7)")});
    // Compares the iteration as it is stored, '1', without the leading zero that the first call
    // uses.
    const auto endorsement = [&](const char* wip, const char* iteration) {
        return sqlValue(QStringLiteral("SELECT endorsement_no FROM tpolkeyw WHERE wip_no = '%1' AND "
                                       "wip_iteration_no = '%2'")
                            .arg(QLatin1String(wip), QLatin1String(iteration)));
    };
    // Error 21281 is expected where the WIP exists but its marker is of another kind. A WIP that
    // does not exist is no error: the call succeeds and changes nothing.
    const struct {
        const char* call;
        qint32 error;
    } cases[] = {
        {"exec koru_cr_tpolkeyw_endorsement_pru 'M1', '01'", 0},  // callers spell the iteration either way
        {"exec koru_cr_tpolkeyw_endorsement_pru 'N1', '1'", 21281},
        {"exec koru_cr_tpolkeyw_endorsement_pru 'L1', '1'", 21281},
        {"exec koru_cr_tpolkeyw_endorsement_pru 'X1', '1'", 21281},
        {"exec koru_cr_tpolkeyw_endorsement_pru 'NONE', '1'", 0},  // nothing to reset
        {"exec koru_cr_tpolkeyw_endorsement_pru 'M1', ''", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromLatin1(c.call));
        EXPECT_EQ(firstError(o), c.error);
        // A call that gives no return status counts as -1, which matches neither 0 nor 1 and so
        // fails the check.
        EXPECT_EQ(returnStatus(o).value_or(-1), c.error ? 1 : 0);
    }
    // M1/1 goes from 3 to 0 although it was called as '01'. M1/2 has a marker of the 900 range as
    // well and must keep its 4, because it was not the iteration named.
    EXPECT_EQ(endorsement("M1", "1"), "0");
    EXPECT_EQ(endorsement("M1", "2"), "4");
    EXPECT_EQ(endorsement("N1", "1"), "5");
    EXPECT_EQ(endorsement("L1", "1"), "6");
    EXPECT_EQ(endorsement("X1", "1"), "7");
}

TEST_P(WipMarks, ImportRowsAreMarkedInWorkOnlyForAWipMadeFromACertificate) {
    // W1 has an imported row and a rejected one, W2 a rejected row alone. W3 is imported like W1
    // but is never passed to the procedure, so row 4 shows a mark that reaches too far.
    server->script(QStringLiteral("KORU"),
                   {QStringLiteral("INSERT INTO timpcert_chl (import_no, wip_no, import_status, ExceptionStatus) VALUES "
                                   "(1, 'W1', 'Importado con éxito a un WIP', NULL), (2, 'W1', 'Rechazado', 'x'), "
                                   "(3, 'W2', 'Rechazado', NULL), (4, 'W3', 'Importado con éxito a un WIP', NULL)")});
    const auto status = [&](int row) {
        return sqlValue(QStringLiteral("SELECT ExceptionStatus FROM timpcert_chl WHERE import_no = %1").arg(row));
    };
    // Both calls must succeed. For W2 the procedure finds nothing to mark, and that is not an
    // error.
    for (const char* call : {"exec koru_cr_timpcert_chl_inwork_pru 'W1', '1'",
                             "exec koru_cr_timpcert_chl_inwork_pru 'W2', '1'"}) {
        SCOPED_TRACE(call);
        const auto o = run(QString::fromLatin1(call));
        EXPECT_EQ(firstError(o), 0);
        EXPECT_EQ(returnStatus(o).value_or(-1), 0);
    }
    EXPECT_EQ(status(1), "WIP en trabajo por el usuario");
    EXPECT_EQ(status(2), "WIP en trabajo por el usuario");  // the WIP's rows, as the client always marked them
    EXPECT_EQ(status(3), "");
    EXPECT_EQ(status(4), "");
}

KORU_INSTANTIATE_STORES(WipMarks);

}  // namespace
}  // namespace koru::test
