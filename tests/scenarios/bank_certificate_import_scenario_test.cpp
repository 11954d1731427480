// The clerk imports a bank's certificate file from the administration: the bank certificate
// import opened by its button, the demo's layout A file typed into the file box and read (its
// certificate of an unknown RUT fails its check), every certificate that may go selected, one
// unmarked and marked again by the mouse, imported; the grid shows each certificate's status and
// the server's queue holds one request each, which one worker pass makes WIPs of the master.
#include "tests/scenarios/scenario_fixture.h"

#include "platform/forms/grid.h"

#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class BankCertificateImportScenario : public ScenarioTest {
protected:
    static forms::Grid* certificates() {
        return static_cast<forms::Grid*>(control("frmImpBankCertif", "MSFlexGrid1"));
    }
    static QStringList column(int col) {
        return Look<QStringList>([col] {
            QStringList out;
            forms::Grid* g = certificates();
            for (int row = 1; g && row < g->Rows(); ++row) out << g->TextMatrix(row, col).trimmed();
            return out;
        });
    }
    static bool marked(int row) {
        return Look<bool>([row] { return certificates()->CellBackColor(row, 0) == 255; });
    }
};

TEST_F(BankCertificateImportScenario, AFileReadSelectedAndImportedBecomesRequestsAndThenWips) {
    const QString file = QStringLiteral(KORU_SOURCE_DIR "/docs/bank_certificate_files/cartera_origen_a.txt");
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdDataProc");
    ASSERT_TRUE(waitForWindow("frmAdmin")) << activeWindow().toStdString();
    clickOn("frmAdmin", "cmdImpBankcertif");
    ASSERT_TRUE(waitForWindow("frmImpBankCertif")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_FALSE(Look<bool>([] { return control("frmImpBankCertif", "cboMPNumbers")->isVisible(); }));

    clickInto("frmImpBankCertif", "txtFileName");
    x.type(file);
    ASSERT_TRUE(waitUntil([&] {
        return Look<QString>([] { return qobject_cast<QLineEdit*>(control("frmImpBankCertif", "txtFileName"))->text(); }) ==
               file;
    }));
    clickOn("frmImpBankCertif", "cmdRead");
    ASSERT_TRUE(waitUntil([] { return column(0).size() == 3; })) << boxText().toStdString();
    EXPECT_EQ(column(5), (QStringList{"12345678", "987654321", "111111111"}));
    EXPECT_EQ(column(4), (QStringList{"", "", "Error de Datos: RUT de cliente no existe"}));
    EXPECT_FALSE(Look<bool>([] { return control("frmImpBankCertif", "cmdRead")->isEnabled(); }));

    clickOn("frmImpBankCertif", "cmdSelectAll");
    ASSERT_TRUE(waitUntil([] { return marked(1) && marked(2); }));
    EXPECT_FALSE(marked(3));
    // A click takes a certificate out of the selection and back; the failed one stays out.
    x.click(cellAt("frmImpBankCertif", "MSFlexGrid1", 0, "Nombre"));
    ASSERT_TRUE(waitUntil([] { return !marked(1); }));
    x.click(cellAt("frmImpBankCertif", "MSFlexGrid1", 2, "Nombre"));
    x.click(cellAt("frmImpBankCertif", "MSFlexGrid1", 0, "Nombre"));
    ASSERT_TRUE(waitUntil([] { return marked(1); }));
    EXPECT_FALSE(marked(3));
    shoot("read");

    clickOn("frmImpBankCertif", "cmdImport");
    const QString inProcess = QString::fromUtf8("En proceso de importación");
    ASSERT_TRUE(waitUntil([&] { return column(4).value(1) == inProcess; })) << boxText().toStdString();
    EXPECT_EQ(column(4), (QStringList{inProcess, inProcess, "Error de Datos: RUT de cliente no existe"}));
    EXPECT_EQ(column(15), (QStringList{"NOT", "NOT", "NOT"}));
    EXPECT_FALSE(Look<QString>([] {
                     return qobject_cast<QLineEdit*>(control("frmImpBankCertif", "txtProcessNo"))->text();
                 }).isEmpty());
    shoot("imported");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tclntsvr WHERE service_cd = 'M' AND process_cd = '17' AND "
                       "policy_no = 'MC0283'"),
              2);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM timpcert_chl WHERE ProcessNo IS NOT NULL"), 3);

    clickToLeave("frmImpBankCertif", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return !screen("frmImpBankCertif"); })) << boxText().toStdString();

    // The server's worker makes the two WIPs, certificates 1 and 2 of the master.
    runBindWorkerPass();
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tclntsvr WHERE service_cd = 'M' AND bind_cd = 'Y'"), 2);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tcertificate_chl c JOIN timpcert_chl i ON i.wip_no = c.wip_no WHERE "
                       "c.policy_no = 'MC0283' AND c.certificate_no IN (1, 2) AND i.import_status = "
                       "'Importado con éxito a un WIP'"),
              2);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
