// The bank certificate import screen on the demo office: the certificate checks in their order and
// the rows they keep from being marked, the screen states, Read's refusals, the import run (records
// only, a failed check once, two runs on one process, a master without key, a refused request) and
// the report's text.
#include "sections/marine/ImpBankCertif_cr.h"

#include "common/globals.h"
#include "money/currency.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/printer.h"
#include "sections/marine/bank_cert_file.h"
#include "sections/marine/frmImpBankCertif.h"
#include "tests/support/fixtures.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_procedures.h"

#include <QFile>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace ImpBankCertif_cr;

// Builds one certificate line of layout A, 180 characters wide, by padding each value to its
// column: the RUT starts at offset 2, the name at 11, the currency at 68, the premium at 93 and
// the master policy at 162. leftJustified pads but does not cut, so a value longer than its column
// shifts everything behind it. The premium carries four implied decimals: "1207500" is read as
// 120.7500.
QString recordA(const QString& rut, const QString& name, const QString& currency, const QString& premium,
                const QString& master) {
    return QStringLiteral("02") + rut.leftJustified(9) + name.leftJustified(36) + QString(21, u' ') +
           currency.leftJustified(1) + QStringLiteral("01500000000") + QString(13, u' ') + premium.leftJustified(7) +
           u' ' + QStringLiteral("Avenida Central 120").leftJustified(30) +
           QStringLiteral("Providencia").leftJustified(15) + QStringLiteral("Santiago").leftJustified(15) + u' ' +
           master.leftJustified(6) + QString(12, u' ');
}

// Runs the import screen on the session the base fixture provides. A test writes its lines to a
// temporary file, lets the screen read them through its own Read button, and then compares grid
// cells with rows fetched by sqlValue. The screens are created without an owner and are not shown,
// so TearDown deletes them and visibility is asked with isVisibleTo.
class ImpBankCertifTest : public SessionTest {
protected:
    ImpBankCertifTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function only, so it has
        // to be asked about here before going on.
        if (HasFatalFailure() || IsSkipped()) return;
        gstrRefGroupCd = gstrRightsRefGroup = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrSrcSysID = "CL";
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        // The PDF path is a setting outside the fixture; cleared here, it cannot send a later
        // test's printing into this test's folder.
        forms::setPrinterPdfForTests(QString());
        // Screens go before the base fixture ends the session they were opened in.
        for (QWidget* w : forms::loadedScreens()) delete w;
        SessionTest::TearDown();
    }

    // Writes the lines joined with CR LF and none after the last. Latin-1 gives one byte a
    // character, so the column offsets of recordA hold in the file as well. The counter gives each
    // call its own name (f1.txt, f2.txt), and the file is closed when f leaves scope, before the
    // screen reads it.
    QString file(const QStringList& lines) {
        const QString path = dir.filePath(QStringLiteral("f%1.txt").arg(++files));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        return path;
    }
    // The boxes are emptied before the screen is built, so a message raised while it opens still
    // counts for the test.
    frmImpBankCertif* open() {
        boxes->clear();
        return new frmImpBankCertif;
    }
    // The screen with the file read as layout A.
    frmImpBankCertif* readA(const QStringList& lines) {
        frmImpBankCertif* s = open();
        s->txtFileName->setText(file(lines));
        s->cmdRead->click();
        return s;
    }
    // Grid cells are filled with blanks up to their width, so the status is trimmed before it is
    // compared; a row without an error gives "".
    QString status(frmImpBankCertif* s, int row) { return s->MSFlexGrid1->TextMatrix(row, kColStatus).trimmed(); }
    // Makes the row current and calls the click handler directly, without a mouse event. On a row
    // that may be marked the handler toggles the mark, so a second click takes it off again.
    void click(frmImpBankCertif* s, int row) {
        s->MSFlexGrid1->setRow(row);
        frmImpBankCertif_MSFlexGrid1_Click_Core(*s);
    }
    // Gives the first column of the first row as trimmed text. No row, a null and a blank all come
    // back as "", so a query that joins columns with || wraps the nullable ones in COALESCE: one
    // null would otherwise empty the whole result.
    QString sqlValue(const QString& text) {
        const auto r = server->sql(text);
        return r.rows.isEmpty() || r.rows[0].value(0).isNull() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    // Counts the requests in tclntsvr under service 'M'. A certificate handed over adds one, so
    // the count before and after a run tells how many rows went out.
    int requests() { return sqlValue("SELECT COUNT(*) FROM tclntsvr WHERE service_cd = 'M'").toInt(); }

    QTemporaryDir dir;
    int files = 0;
};

TEST_F(ImpBankCertifTest, TheChecksRunInOrderAndAFailedCertificateCannotBeMarked) {
    // Each of the first eight lines breaks one rule and is sound in the rest, so the status seen
    // can come from that check alone. The ninth breaks none and must stay without a status.
    const struct {
        QString line;
        const char* status;
    } cases[] = {
        {recordA(" 12345678", "Li Wang", "1", "0455000", ""), "Error de Datos: Poliza No. faltante"},
        {recordA(" 12345678", "Li Wang", "1", "0455000", "MC9999"), "Error de Datos: Poliza No. no existe"},
        {recordA("", "Li Wang", "1", "0455000", "MC0283"), "Error de Datos: RUT faltante"},
        {recordA("111111111", "Li Wang", "1", "0455000", "MC0283"), "Error de Datos: RUT de cliente no existe"},
        {recordA(" 12345678", "", "1", "0455000", "MC0283"), "Error de Datos: Nombre faltante"},
        {recordA(" 12345678", "Li Wang", "", "0455000", "MC0283"), "Error de Datos: Cod. Moneda faltante"},
        {recordA(" 12345678", "Li Wang", "2", "0455000", "MC0283"), "Error de Datos: Moneda no registrada"},
        {recordA(" 12345678", "Li Wang", "1", "", "MC0283"), "Error de Datos: Prima Bruta faltante"},
        {recordA("987654321", "Great Wall", "1", "1207500", "MC0283"), ""},
    };
    // The 01 line must give no grid row: ten lines are read and nine certificates expected, which
    // with the grid's heading row makes ten rows.
    QStringList lines{QStringLiteral("01HEADER")};
    for (const auto& c : cases) lines << c.line;
    frmImpBankCertif* s = readA(lines);
    ASSERT_EQ(s->MSFlexGrid1->Rows(), 1 + int(std::size(cases)));
    // Case i sits in grid row i + 1, because row 0 holds the headings.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].status);
        EXPECT_EQ(status(s, i + 1), QString::fromUtf8(cases[i].status));
        // Cells are padded to their widths.
        EXPECT_EQ(s->MSFlexGrid1->TextMatrix(i + 1, kColStatus).size(), 50);
    }
    // Both ways of marking are tried on a failed row: select all must pass over it and a click on
    // row 1 must not mark it. Row 9, the one without an error, is the only row left marked.
    s->cmdSelectAll->click();
    click(s, 1);
    for (int row = 1; row < s->MSFlexGrid1->Rows(); ++row)
        EXPECT_EQ(RowMarked(s->MSFlexGrid1, row), row == 9) << row;
    // Row 9 was marked by select all, so this click takes the mark off.
    click(s, 9);
    EXPECT_FALSE(RowMarked(s->MSFlexGrid1, 9));
    EXPECT_EQ(s->MSFlexGrid1->TextMatrix(9, kColPremium).trimmed(), "120.7500");
}

TEST_F(ImpBankCertifTest, EachScreenStateEnablesHidesAndEmptiesItsControls) {
    // One certificate and a process number are put in first, so that a state which empties the
    // grid or the number can be told from one which leaves them.
    frmImpBankCertif* s = readA({recordA("987654321", "Great Wall", "1", "1207500", "MC0283")});
    s->txtProcessNo->setText("7");
    // Describes the screen in one string: E or - for eight controls enabled, V or - for seven
    // visible, then the grid's row count and the process number. "-EEEEEEE/VV-V-V-/2/7" means that
    // just cmdRead is disabled, the certificate grid is there with one row below its heading, and
    // the number is still 7. isVisibleTo asks whether a control would show if the screen did, as
    // the screen itself is not shown.
    const auto state = [&] {
        QString out;
        for (QWidget* w : std::initializer_list<QWidget*>{s->cmdRead, s->cmdSelectAll, s->cmdImport, s->cmdPrint,
                                                          s->cmdLog, s->fraInput, s->MSFlexGrid1, s->cmdLoad})
            out += w->isEnabled() ? u'E' : u'-';
        out += u'/';
        for (QWidget* w : std::initializer_list<QWidget*>{s->fraInput, s->MSFlexGrid1, s->MSFlexGrid2, s->cmdRead,
                                                          s->cmdLoad, s->lblDirections, s->cboMPNumbers})
            out += w->isVisibleTo(s) ? u'V' : u'-';
        return out + u'/' + QString::number(s->MSFlexGrid1->Rows()) + u'/' + s->txtProcessNo->text();
    };
    // The states are set one after another on the same screen, so the order of the rows matters:
    // each starts from what the one before left. Load_Lock empties the grid and the process
    // number, which is why PrepareToRead after it also shows 1 and no number.
    const struct {
        const char* state;
        const char* expected;
    } cases[] = {
        {"Read", "-EEEEEEE/VV-V-V-/2/7"},
        {"Import_Lock", "-------E/VV-V-V-/2/7"},
        {"Import", "-EEEEEEE/VV-V-V-/2/7"},
        {"Log_Lock", "-EEEEEE-/--V-VV-/2/7"},
        {"Log", "-EEEEEEE/--V-VV-/2/7"},
        {"Back", "-EEEEEEE/VV-V-V-/2/7"},
        {"Load_Lock", "-EEEEEE-/VV-V-V-/1/"},
        {"PrepareToRead", "E--EEEE-/VV-V---/1/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        SetScreenState(*s, QString::fromLatin1(c.state));
        EXPECT_EQ(state(), QString::fromLatin1(c.expected));
    }
    // Origin type 1 shows the master list; the suppress flag keeps the state.
    s->cboOriginType->setCurrentIndex(1);
    EXPECT_TRUE(s->cboMPNumbers->isVisibleTo(s));
    // The state Read would disable cmdRead, as the first row of the table shows; finding it still
    // enabled proves that the call changed nothing.
    s->mbSuppress = true;
    SetScreenState(*s, "Read");
    EXPECT_TRUE(s->cmdRead->isEnabled());
}

TEST_F(ImpBankCertifTest, ReadIsRefusedWithoutAFileOrForLayoutBWithoutAMasterPolicy) {
    frmImpBankCertif* s = open();
    s->cmdRead->click();
    EXPECT_EQ(boxes->texts(), QStringList{"Nombre de archivo es requerido"});
    // With origin type 1 the file's lines carry no master policy, so one has to be chosen on the
    // screen. A missing choice is refused before any line reaches the grid, and Read stays enabled
    // for another try.
    s->cboOriginType->setCurrentIndex(1);
    s->txtFileName->setText(file({QStringLiteral("987654321")}));
    boxes->clear();
    s->cmdRead->click();
    EXPECT_EQ(boxes->texts(), QStringList{QString::fromUtf8("Número de Póliza es requerido.")});
    EXPECT_EQ(s->MSFlexGrid1->Rows(), 1);
    EXPECT_TRUE(s->cmdRead->isEnabled());
    // With the master chosen, every line is a certificate of it.
    s->cboMPNumbers->setCurrentIndex(s->cboMPNumbers->findText("MC0283"));
    s->cmdRead->click();
    ASSERT_EQ(s->MSFlexGrid1->Rows(), 2);
    EXPECT_EQ(s->MSFlexGrid1->TextMatrix(1, kColPolicy).trimmed(), "MC0283");
    // Once a file has been read, Read is off, as in the state of that name.
    EXPECT_FALSE(s->cmdRead->isEnabled());
}

TEST_F(ImpBankCertifTest, AnImportRunRecordsEveryRowAndHandsOverOnlyTheMarkedOnesOnce) {
    // A policy in work's key and product: the master list takes every product without them.
    const QString policy = gstrPolicyNo = "P1", ref = gstrRefNo = "W1", eff = gstrTransEffDt = "01/01/2026";
    // The work's product differs from the master's, and the key globals hold values of their own,
    // so that the checks at the end can tell whether the import run put them back.
    gstrProductCd = "PRP01";
    frmImpBankCertif* s = readA({recordA("987654321", "Great Wall", "1", "1207500", "MC0283"),
                                 recordA(" 12345678", "Li Wang", "1", "0455000", "MC0283"),
                                 recordA("", "Nobody", "1", "0100000", "MC0283")});
    EXPECT_EQ(status(s, 1), "");  // MAR02's master is listed
    // A run without marks still gives the process its number and records all three rows, the
    // failed one with Importable 'NOT', but posts no request.
    s->cmdImport->click();  // nothing marked: records only
    const QString process = s->txtProcessNo->text();
    ASSERT_FALSE(process.isEmpty());
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM timpcert_chl WHERE ProcessNo = " + process), "3");
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(sqlValue("SELECT Importable FROM timpcert_chl WHERE RecordNo = 3 AND ProcessNo = " + process), "NOT");
    // The failed check is not recorded again.
    server->sql("UPDATE timpcert_chl SET ExceptionStatus = 'kept' WHERE RecordNo = 3");

    // Marks row 1 alone. Row 2 is just as good but stays unmarked, so exactly one request must
    // follow.
    click(s, 1);
    s->cmdImport->click();
    // The number from the first run is used again, so a process gathers the runs made on the same
    // file.
    EXPECT_EQ(s->txtProcessNo->text(), process);
    EXPECT_EQ(status(s, 1), QString::fromUtf8("En proceso de importación"));
    // The mark is dropped on success; otherwise the next run would hand the same certificate over
    // a second time.
    EXPECT_FALSE(RowMarked(s->MSFlexGrid1, 1));
    // The WIP number given by the import is kept in the row and in timpcert_chl, and the request
    // carries it too; the three must agree.
    const QString wip = s->MSFlexGrid1->TextMatrix(1, kColRealWip).trimmed();
    ASSERT_FALSE(wip.isEmpty());
    EXPECT_EQ(sqlValue("SELECT wip_no FROM timpcert_chl WHERE RecordNo = 1"), wip);
    EXPECT_EQ(sqlValue("SELECT ExceptionStatus FROM timpcert_chl WHERE RecordNo = 3"), "kept");
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(sqlValue("SELECT policy_no || '/' || process_cd || '/' || trans_type FROM tclntsvr WHERE wip_no = '" +
                       wip + "'"),
              "MC0283/17/NS");
    // Handed over, the row cannot be marked again, and a third run posts nothing more.
    s->cmdSelectAll->click();
    EXPECT_FALSE(RowMarked(s->MSFlexGrid1, 1));
    EXPECT_TRUE(RowMarked(s->MSFlexGrid1, 2));
    // Select all has just marked row 2, which is still importable; without this step the next run
    // would hand it over and the count would be 2.
    s->cmdUnselectAll->click();
    s->cmdImport->click();
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(sqlValue("SELECT COUNT(DISTINCT ProcessNo) FROM timpcert_chl WHERE ProcessNo IS NOT NULL"), "1");
    // The policy in work's key and product stay as they were.
    EXPECT_EQ(gstrPolicyNo, policy);
    EXPECT_EQ(gstrRefNo, ref);
    EXPECT_EQ(gstrTransEffDt, eff);
    EXPECT_EQ(glCertNo, 0);
    EXPECT_EQ(gstrProductCd, "PRP01");
}

TEST_F(ImpBankCertifTest, AMasterWithoutKeyOrARefusedRequestLeavesTheCertificateWithoutAWip) {
    // A master that was never issued gives no key.
    server->sql("INSERT INTO tmastpol_chl (product_cd, policy_no) VALUES ('MAR02', 'MC0273')");
    frmImpBankCertif* s = readA({recordA("987654321", "Great Wall", "1", "1207500", "MC0273"),
                                 recordA(" 12345678", "Li Wang", "1", "0455000", "MC0283")});
    s->cmdSelectAll->click();
    {
        // The refusal lasts as long as this object, so the braces limit it to the first run and
        // the retry below meets the real procedure.
        RefusedProcedure refused("cl_cr_tclntsvr_pri", "Refused by the office.");
        s->cmdImport->click();
    }
    EXPECT_EQ(status(s, 1), QString::fromUtf8("Error: Póliza maestra sin datos de emisión"));
    // The two failures are treated differently: a master without issue data takes the mark off,
    // while a refused request leaves the row marked so that it can be tried again at once.
    EXPECT_FALSE(RowMarked(s->MSFlexGrid1, 1));
    EXPECT_EQ(status(s, 2), QString::fromUtf8("Error: en la creación de WIP"));
    EXPECT_TRUE(RowMarked(s->MSFlexGrid1, 2));
    // Both cells must stay blank, as a WIP number or "NOT" here would show the row as handed over
    // although its request was refused.
    EXPECT_TRUE(s->MSFlexGrid1->TextMatrix(2, kColRealWip).trimmed().isEmpty());
    EXPECT_TRUE(s->MSFlexGrid1->TextMatrix(2, kColImportable).trimmed().isEmpty());
    // The WIP number and the request went together: neither is there.
    EXPECT_EQ(sqlValue("SELECT COALESCE(wip_no, '') || '/' || ExceptionStatus || '/' || COALESCE(Importable, '') "
                       "FROM timpcert_chl WHERE RecordNo = 2"),
              QString::fromUtf8("/Error: en la creación de WIP/"));
    EXPECT_EQ(requests(), 0);
    // Tried again, it goes.
    s->cmdImport->click();
    EXPECT_EQ(status(s, 2), QString::fromUtf8("En proceso de importación"));
    EXPECT_EQ(requests(), 1);
}

TEST_F(ImpBankCertifTest, AListedProcessReloadsItsCertificatesAsRecorded) {
    // One certificate that can be handed over and one with an unknown RUT, so that both kinds of
    // record are there to reload.
    frmImpBankCertif* s = readA({recordA("987654321", "Great Wall", "1", "1207500", "MC0283"),
                                 recordA("111111111", "Pena", "1", "0455000", "MC0283")});
    click(s, 1);
    s->cmdImport->click();
    const QString process = s->txtProcessNo->text();
    // Choosing another origin here also gives the reload something to undo: it has to bring back
    // both the number and origin 0.
    s->cboOriginType->setCurrentIndex(1);  // a new choice forgets the process

    s->cmdLog->click();
    EXPECT_FALSE(s->fraInput->isVisibleTo(s));
    EXPECT_TRUE(s->MSFlexGrid2->isVisibleTo(s));
    // One heading row and the one process recorded so far.
    ASSERT_EQ(s->MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(s->MSFlexGrid2->TextMatrix(1, 0).trimmed(), process);
    // The header row loads nothing.
    s->MSFlexGrid2->setRow(0);
    frmImpBankCertif_MSFlexGrid2_DblClick_Core(*s);
    EXPECT_TRUE(s->txtProcessNo->text().isEmpty());
    s->MSFlexGrid2->setRow(1);
    // 13 is the character code of Enter, which on a process row loads that process.
    qint16 enter = 13;
    frmImpBankCertif_MSFlexGrid2_KeyPress_Core(*s, enter);
    EXPECT_EQ(s->txtProcessNo->text(), process);
    EXPECT_EQ(s->cboOriginType->currentIndex(), 0);  // the process's origin
    EXPECT_TRUE(s->fraInput->isVisibleTo(s));
    // A reloaded process cannot be mixed with a new file, but its import can be carried on.
    EXPECT_FALSE(s->cmdRead->isEnabled());
    EXPECT_TRUE(s->cmdImport->isEnabled());
    ASSERT_EQ(s->MSFlexGrid1->Rows(), 3);
    EXPECT_EQ(status(s, 1), QString::fromUtf8("En proceso de importación"));
    // "NOT" marks a certificate already handed over as well as one that failed a check, so after a
    // reload neither kind can be marked.
    EXPECT_EQ(s->MSFlexGrid1->TextMatrix(1, kColImportable).trimmed(), "NOT");
    EXPECT_EQ(status(s, 2), QString::fromUtf8("Error de Datos: RUT de cliente no existe"));
    // Compared as amounts, not as text, since the number of decimals may differ after the way
    // through the database: 0455000 in the file is 45.5 here.
    EXPECT_EQ(Currency::fromWire(s->MSFlexGrid1->TextMatrix(2, kColPremium).trimmed()), Currency::fromWire("45.5"));
    EXPECT_EQ(s->MSFlexGrid1->TextMatrix(2, kColDate).trimmed().size(), 10);  // mm/dd/yyyy
    EXPECT_FALSE(RowMarked(s->MSFlexGrid1, 1) || RowMarked(s->MSFlexGrid1, 2));
}

TEST_F(ImpBankCertifTest, TheReportPrintsTheHeaderAndTwoLinesACertificate) {
    frmImpBankCertif* s = readA({recordA("987654321", "Great Wall", "1", "1207500", "MC0283"),
                                 recordA(" 12345678", "Li Wang", "2", "0455000", "MC0283")});
    // Set straight in the cell, because a file of two lines gives no record number long enough to
    // be cut.
    s->MSFlexGrid1->setTextMatrix(1, kColRecord, "123456");
    const QStringList lines = ReportLines(*s);
    ASSERT_EQ(lines.size(), 9 + 4);
    EXPECT_EQ(lines[0], QString(152, u'-'));
    EXPECT_EQ(lines[2].left(16), "Tipo de Origen: ");
    EXPECT_EQ(lines[9].left(6), " 1234 ");  // the record number cut at four
    // The status cut at 34: "Error de Datos: Moneda no registrada" loses its last two letters.
    EXPECT_TRUE(lines[11].contains("Error de Datos: Moneda no registra 12345678")) << lines[11].toStdString();
    EXPECT_FALSE(lines[11].contains("registrada"));
    // The second line of a certificate leaves the number's six columns blank, so its address
    // stands under the details and not under the number.
    EXPECT_EQ(lines[10].left(6), QStringLiteral("      "));
    EXPECT_TRUE(lines[10].contains("Avenida Central 120"));

    const QString pdf = dir.filePath("report.pdf");
    // From here on printing goes to this PDF file, whose text can then be read back; TearDown
    // clears the path.
    forms::setPrinterPdfForTests(pdf);
    s->cmdPrint->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    // The button must be usable again once the report is out.
    EXPECT_TRUE(s->cmdPrint->isEnabled());
    const QString text = PdfText(pdf);
    // The expected text stops before the accented letter, so the check does not depend on how that
    // letter comes out of the PDF.
    EXPECT_TRUE(text.contains("Reporte de Importaci")) << text.toStdString();
    EXPECT_TRUE(text.contains("Great Wall"));
    EXPECT_TRUE(text.contains("Moneda no registra"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
