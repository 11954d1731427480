// The certificate export of a fixture master MX0041 (in work as W41: 40 exported, 12 imported, an
// insured without a street, an additional insured, two package types, a rate): the five files
// against their golden copies, also on a workstation that writes decimals with a comma; each
// line's layout; the checks of the OK and what each leaves written; the picker's answer.
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/marine/certificate_export.h"
#include "sections/marine/frmExportCert.h"
#include "sections/marine/frmSaveAs.h"
#include "sections/marine/marine_screens.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

namespace X = CertificateExport;

const char* const kFiles[] = {X::kTranwang, X::kAsegwang, X::kEmbawang, X::kMedios, X::kTasawang};

class CertificateExportTest : public SessionTest {
protected:
    CertificateExportTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        registerMarineScreens();
        auto texts = testMessages();
        for (qint32 n : {2658, 2659, 2660, 2661, 2663, 23801, 23803}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "MX0041";
        glCertNo = 0;
        glEndorNo = 0;
        gstrRenewalCertNo = "000000";
        gstrDecimalSep = ".";
        gstrThousandSep = ",";
        for (const char* sql : {
                 "INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', "
                 "'MARINE-PACKAGE-TYPE', '12', 1, 'Big bags, woven'), ('CHN001', 'MARINE-TRANSPORT-MEDIA', '12', 1, 'By Rail')",
                 "INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, rut_no, address_id, "
                 "work_phone) VALUES ('CHN001', 'C41', '001', 'Ocean, Trading and Forwarding Company of Shanghai Ltd',"
                 " '11222333-4', 41, '021-4141'), ('CHN001', 'C42', '001', 'Lu', '  9876543-2', 0, NULL)",
                 "INSERT INTO taddrs (address_id, client_no, address_type_cd, city) VALUES (41, 'C41', '1', "
                 "'Shanghai')",
                 "INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, "
                 "certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, inception_dt, "
                 "expiry_dt, currency_cd) VALUES ('001', 'W41', '1', 'CHN001', 'MX0041', 0, '000000', 0, 'MAR02', "
                 "'C41', 'Ocean, Trading and Forwarding Company of Shanghai Ltd', '2027-03-01T00:00:00.000', '2028-02-29T00:00:00.000', '163')",
                 "INSERT INTO tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                 "renewal_cert_no, endorsement_no, loc_no, sect_no, certs_exported, certs_imported, follow_up_no) "
                 "VALUES ('W41', '1', '001', 'MX0041', 0, '000000', 0, 1, 1, 40, 12, 'AZ40041')",
                 "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, "
                 "cov_cd, level_cd, row_nm, per_occ_limit_amt) VALUES ('W41', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Quay', "
                 "1234567.89)",
                 "INSERT INTO tpmarratew (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, rate_seq_no, rate_pct) "
                 "VALUES ('W41', '1', '001', 'MX0041', 1, 2.5)",
                 "INSERT INTO tpmarcommw (wip_no, wip_iter_no, sect_no, risk_no, commodity_cd) VALUES ('W41', '1', 1, "
                 "0, 7), ('W41', '1', 1, 0, 12)",
                 "INSERT INTO taddinsdw (wip_no, wip_iter_no, seq_no, sect_no, risk_no, client_no) VALUES ('W41', "
                 "'1', 1, 1, 0, 'C42')",
             })
            server->sql(QString::fromLatin1(sql));
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens()) delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SessionTest::TearDown();
    }

    frmExportCert* open() {
        boxes->clear();
        auto* s = new frmExportCert;
        s->show();
        return s;
    }
    // The picker answers with the folder (none: cancelled) chosen through its Browse.
    void pickerAnswers(const QString& chosen) {
        forms::setModalHandler([this, chosen](QWidget* w) {
            auto* picker = qobject_cast<frmSaveAs*>(w);
            if (!picker) return 0;
            if (chosen.isEmpty()) {
                picker->cmdCancel->click();
                return 0;
            }
            boxes->queueInput(chosen);
            picker->cmdBrowse->click();
            picker->cmdSave->click();
            return 1;
        });
    }
    // Types the count and the code and presses OK into the fixture's folder.
    void exportNew(frmExportCert* s, const char* count, const QString& into) {
        pickerAnswers(into);
        QTest::keyClicks(s->txtCertCount, QString::fromLatin1(count));
        s->cmdExport->click();
    }
    QByteArray bytes(const char* name) const {
        QFile f(QDir(folder.path()).filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray golden(const char* name) {
        QFile f(QStringLiteral(KORU_SOURCE_DIR "/tests/sections/marine/golden/%1").arg(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no golden file)");
    }
    QStringList written() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot);
    }
    QString exported() {
        const auto r = server->sql(QStringLiteral("SELECT certs_exported FROM tcertificate_chl WHERE wip_no = 'W41'"));
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString();
    }

    // The texts of the message boxes shown (the picker's folder box aside).
    QStringList messages() const {
        QStringList out;
        for (const forms::RecordedBox& b : boxes->boxes())
            if (b.kind == forms::RecordedBox::Kind::Message) out << b.text;
        return out;
    }

    QTemporaryDir folder;
};

// Three new certificates after 40: every file as its golden copy, on either workstation's marks;
// the counter moves to 43 and the screen closes.
TEST_F(CertificateExportTest, FiveFilesAsTheirGoldenCopiesAndTheCounterMoved) {
    for (const char* decimal : {".", ","}) {
        SCOPED_TRACE(decimal);
        gstrDecimalSep = QString::fromLatin1(decimal);
        gstrThousandSep = gstrDecimalSep == u"," ? QStringLiteral(".") : QStringLiteral(",");
        server->sql(QStringLiteral("UPDATE tcertificate_chl SET certs_exported = 40 WHERE wip_no = 'W41'"));
        auto* s = open();
        EXPECT_EQ(s->txtExported->text(), "40");
        EXPECT_EQ(s->txtFollowUpNum->text(), "AZ40041");
        EXPECT_EQ(s->txtMinPremium->text(), gstrDecimalSep == u"," ? "250,00" : "250.00");
        exportNew(s, "3", folder.path());
        EXPECT_EQ(messages(), QStringList{});
        for (const char* name : kFiles) {
            SCOPED_TRACE(name);
            EXPECT_EQ(bytes(name), golden(name));
        }
        EXPECT_EQ(written().size(), 5) << written().join(u' ').toStdString();
        EXPECT_EQ(exported(), "43");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmExportCert")));
    }
}

// The TRANWANG line's layout field by field: 413 characters, the certificate in fields 2 and 40,
// the unit's currency, a comma in a name a blank, the address field opening with its blank.
TEST_F(CertificateExportTest, TranwangLineFieldByField) {
    const QStringList row = {"MX0041", "11222333", "4", "Ocean, Trading and Forwarding Company of Shanghai Ltd",
                             "20270301", "20280229", "163", "2.5000", "", "Shanghai", "NULL", "1234567.8900"};
    const QString line = X::tranwangLine(row, 41, Currency::fromWhole(250), "AZ40041");
    EXPECT_EQ(line.size(), 413);
    const QStringList f = line.split(u',');
    ASSERT_EQ(f.size(), 40);
    EXPECT_EQ(f[1], "0041");
    EXPECT_EQ(f[39], "0041");
    EXPECT_EQ(f[3], "01");
    EXPECT_EQ(f[7], "Ocean  Trading and Forwarding Company of");
    EXPECT_EQ(f[30], "0001234567.89");
    EXPECT_EQ(f[31], "0002.50");
    EXPECT_EQ(f[35], QStringLiteral(" Shanghai").leftJustified(40));
    EXPECT_EQ(f[36], "00000250.00");
    EXPECT_EQ(f[38], "AZ40041");
    const struct {
        const char* code;
        const char* unit;
    } currencies[] = {{"163", "01"}, {"001", "02"}, {"215", "07"}, {"145", "09"}, {"CNY", "  "}, {"", "  "}};
    for (const auto& c : currencies) {
        SCOPED_TRACE(c.code);
        QStringList r = row;
        r[6] = QString::fromLatin1(c.code);
        EXPECT_EQ(X::tranwangLine(r, 41, Currency(), "AZ40041").split(u',')[3], c.unit);
    }
    // No row: every column field blank, the amounts zero, the line still whole.
    const QString none = X::tranwangLine({}, 9999, Currency(), "AZ40041");
    EXPECT_EQ(none.size(), 413);
    EXPECT_EQ(none.split(u',')[30], "0000000000.00");
}

// The other lines' number patterns: codes of few digits get their zeros, a rate its four decimals,
// a larger value more digits; and the bytes are Windows-1252 with CR LF.
TEST_F(CertificateExportTest, CodePatternsAndTheFilesBytes) {
    EXPECT_EQ(X::embawangLine(" MX0041 ", {"7", "Bulk"}), "MX0041,007," + QStringLiteral("Bulk").leftJustified(40));
    EXPECT_EQ(X::mediosLine({"12", "By Rail"}), "00012," + QStringLiteral("By Rail").leftJustified(40));
    EXPECT_EQ(X::mediosLine({"12", "By Rail"}).size(), 46);
    EXPECT_EQ(X::tasawangLine("MX0041", {"2.5000"}), "MX0041,02.5000");
    EXPECT_EQ(X::tasawangLine("MX0041", {"123.45678"}), "MX0041,123.4568");
    EXPECT_EQ(X::amountField(Currency::parse("-5").value(), 4, 2), "-0005.00");
    EXPECT_EQ(X::asegwangLine({"MX0041", "9876543", "2", "Lu", "", "", ""}).size(), 142);
    EXPECT_EQ(X::fileBytes({QStringLiteral("Caf\u00e9 \u20ac"), QStringLiteral("\u5317")}),
              QByteArray("Caf\xe9 \x80\r\n?\r\n"));
}

// The OK's checks with 15 imported and 30 exported: each box, and nothing asked, written or
// recorded; a missing count disables OK again.
TEST_F(CertificateExportTest, ChecksOfTheOkLeaveNothingWritten) {
    server->sql(QStringLiteral("UPDATE tcertificate_chl SET certs_exported = 30, certs_imported = 15 WHERE wip_no = 'W41'"));
    const struct {
        const char* count;
        bool again;
        const char* from;
        const char* to;
        const char* code;
        const char* minimum;
        const char* box;
    } cases[] = {
        {"", false, "", "", "AZ40041", "250", "<2658>"},
        {"3", false, "", "", "AZ4004", "250", "<2659>"},
        {"3", false, "", "", " AZ4004", "250", "<2659>"},
        {"", true, "15", "30", "AZ40041", "250", "<2661> 16 - 30"},
        {"", true, "20", "31", "AZ40041", "250", "<2661> 16 - 30"},
        {"", true, "22", "20", "AZ40041", "250", "<2661> 16 - 30"},
        {"", true, "", "30", "AZ40041", "250", "<2661> 15 - 30"},
        {"", true, "16", "", "AZ40041", "250", "<2661> 15 - 30"},
        // Past the four digits of a certificate number, none at all, or past 16 bits.
        {"9970", false, "", "", "AZ40041", "250", "<23801>"},
        {"0", false, "", "", "AZ40041", "250", "<23801>"},
        {"99999", false, "", "", "AZ40041", "250", "<23801>"},
        {"3", false, "", "", "AZ40041", "-1", "<23803>"},
        {"3", false, "", "", "AZ40041", "lots", "<23803>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + "/" + c.from + "-" + c.to + "/" + c.code + "/" + c.minimum);
        auto* s = open();
        bool picked = false;
        forms::setModalHandler([&](QWidget*) { return picked = true, 0; });
        s->chkReExportCertificates->setChecked(c.again);
        QTest::keyClicks(s->txtCertCount, QString::fromLatin1(c.count));
        QTest::keyClicks(s->txtReExportFrom, QString::fromLatin1(c.from));
        QTest::keyClicks(s->txtReExportTo, QString::fromLatin1(c.to));
        s->txtFollowUpNum->setText(QString::fromLatin1(c.code));
        s->txtMinPremium->setText(QString::fromLatin1(c.minimum));
        QTest::keyClick(s->txtFollowUpNum, Qt::Key_End);
        s->cmdExport->click();
        EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.box)});
        EXPECT_FALSE(picked);
        EXPECT_TRUE(written().isEmpty());
        EXPECT_EQ(exported(), "30");
        EXPECT_TRUE(forms::isLoaded(s));
        EXPECT_EQ(s->cmdExport->isEnabled(), QLatin1String(c.box) != QLatin1String("<2658>"));
        delete s;
    }
}

// A re-export writes the range again and records nothing; a cancelled picker, and a file that
// cannot be written, leave no file, the counter where it was and the screen open with its entries.
TEST_F(CertificateExportTest, ReExportRecordsNothingAndAFailureLeavesNoFile) {
    auto* s = open();
    pickerAnswers(folder.path());
    s->chkReExportCertificates->setChecked(true);
    EXPECT_FALSE(s->txtCertCount->isEnabled());
    QTest::keyClicks(s->txtReExportFrom, "20");
    QTest::keyClicks(s->txtReExportTo, "22");
    s->cmdExport->click();
    EXPECT_EQ(messages(), QStringList{});
    QStringList numbers;
    for (const QByteArray& line : bytes(X::kTranwang).split('\n'))
        if (!line.isEmpty()) numbers << QString::fromLatin1(line.mid(7, 4));
    EXPECT_EQ(numbers, (QStringList{"0020", "0021", "0022"}));
    EXPECT_EQ(exported(), "40");
    for (const char* name : kFiles) QFile::remove(QDir(folder.path()).filePath(QLatin1String(name)));

    // Cancelled picker.
    s = open();
    exportNew(s, "3", QString());
    EXPECT_TRUE(forms::isLoaded(s));
    EXPECT_EQ(s->txtCertCount->text(), "3");
    EXPECT_TRUE(written().isEmpty());
    // No package type: EMBAWANG builds no line, so nothing at all is moved in.
    server->sql(QStringLiteral("DELETE FROM tpmarcommw WHERE wip_no = 'W41'"));
    boxes->clear();
    pickerAnswers(folder.path());
    s->cmdExport->click();
    EXPECT_EQ(messages(), QStringList{"<2660> EMBAWANG.ASC"});
    EXPECT_TRUE(written().isEmpty()) << written().join(u' ').toStdString();
    EXPECT_EQ(exported(), "40");
    EXPECT_TRUE(forms::isLoaded(s));
    EXPECT_EQ(s->txtCertCount->text(), "3");
    // A folder that does not exist fails the first file.
    boxes->clear();
    forms::setModalHandler([](QWidget* w) {
        gstrExportDirectory = QStringLiteral("/nonexistent/koru-export");
        forms::Unload(w);
        return 1;
    });
    s->cmdExport->click();
    EXPECT_EQ(messages(), QStringList{"<2660> TRANWANG.ASC"});
    EXPECT_EQ(exported(), "40");
    // The writer itself builds no line for a count of none, nor past the last number, and writes
    // no file.
    EXPECT_FALSE(s->fTranWang(0, folder.path(), 41));
    EXPECT_FALSE(s->fTranWang(2, folder.path(), 9999));
    EXPECT_TRUE(written().isEmpty());
}

// A move that fails part way (something not a file holds the third file's name) puts the files it
// replaced back and leaves none of the new ones: the folder is as it was, the counter too.
TEST_F(CertificateExportTest, AMoveFailingPartWayLeavesTheFolderAsItWas) {
    const QDir dir(folder.path());
    for (const char* name : {X::kTranwang, X::kAsegwang}) {
        QFile old(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier export\r\n");
    }
    ASSERT_TRUE(dir.mkpath(QLatin1String(X::kEmbawang) + QStringLiteral("/kept")));
    auto* s = open();
    exportNew(s, "3", folder.path());
    EXPECT_EQ(messages(), QStringList{"<2660> EMBAWANG.ASC"});
    EXPECT_EQ(bytes(X::kTranwang), "an earlier export\r\n");
    EXPECT_EQ(bytes(X::kAsegwang), "an earlier export\r\n");
    EXPECT_TRUE(dir.exists(QLatin1String(X::kEmbawang) + QStringLiteral("/kept")));
    QStringList left = written();
    left.sort();
    EXPECT_EQ(left, (QStringList{X::kAsegwang, X::kEmbawang, X::kTranwang}));
    EXPECT_EQ(exported(), "40");
    EXPECT_TRUE(forms::isLoaded(s));
}

// All five written but the record refused: the user is told, the files stay and the counter with
// them is where it was.
TEST_F(CertificateExportTest, ARefusedRecordIsToldAndTheFilesStay) {
    auto* s = open();
    {
        RefusedProcedure refused(QStringLiteral("cl_chl_export_tcert_chl_update"), QStringLiteral("Not today."));
        exportNew(s, "3", folder.path());
    }
    EXPECT_TRUE(messages().contains("Error in updating certs_exported in tcertificate_chl"))
        << messages().join(u'|').toStdString();
    EXPECT_EQ(written().size(), 5) << written().join(u' ').toStdString();
    EXPECT_EQ(exported(), "40");
}

// The load asks when more were imported than exported: Yes takes the imported number, and the
// next export starts after it; No locks the entries.
TEST_F(CertificateExportTest, ImportedAheadOfExportedAsked) {
    server->sql(QStringLiteral("UPDATE tcertificate_chl SET certs_exported = 30, certs_imported = 40 WHERE wip_no = 'W41'"));
    boxes->queueAnswer(forms::vbNo);
    auto* s = open();
    EXPECT_EQ(messages(), QStringList{"<2663>"});
    EXPECT_EQ(boxes->boxes().value(0).buttons(), forms::vbYesNo);
    for (QWidget* w : std::initializer_list<QWidget*>{s->txtCertCount, s->txtMinPremium, s->txtFollowUpNum,
                                                      s->chkReExportCertificates})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    delete s;
    boxes->queueAnswer(forms::vbYes);
    s = open();
    EXPECT_EQ(s->txtExported->text(), "40");
    exportNew(s, "1", folder.path());
    EXPECT_EQ(bytes(X::kTranwang).mid(7, 4), "0041");
    EXPECT_EQ(exported(), "41");
}

// The picker hands back only a folder chosen: none before a change, none on Cancel or the frame.
TEST_F(CertificateExportTest, PickerHandsBackTheChosenFolderOnlyOnExport) {
    const struct {
        bool browse;
        const char* button;
        bool chosen;
    } cases[] = {{false, "cmdSave", false}, {true, "cmdCancel", false}, {true, "close", false}, {true, "cmdSave", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.browse ? " after browsing" : ""));
        gstrExportDirectory = QStringLiteral("stale");
        auto* p = new frmSaveAs;
        p->show();
        EXPECT_TRUE(p->txtDirectory->text().isEmpty());
        EXPECT_FALSE(p->txtDirectory->isEnabled());
        if (c.browse) {
            boxes->queueInput(folder.path());
            p->cmdBrowse->click();
            EXPECT_EQ(p->txtDirectory->text(), QDir::toNativeSeparators(folder.path()));
        }
        if (QLatin1String(c.button) == QLatin1String("close")) p->close();
        else p->findChild<QPushButton*>(QLatin1String(c.button))->click();
        EXPECT_EQ(gstrExportDirectory, c.chosen ? QDir::toNativeSeparators(folder.path()) : QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete forms::loadedScreen(QStringLiteral("frmSaveAs"));
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
