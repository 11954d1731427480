// The certificate screens over WIP W7 (certificate 3 of the master MC1, or the master itself as
// certificate 0) and its section 2: the cargo certificate's record written whole and shown again,
// its combos' drop-down and the transactions that only look; the certificates screen's package
// moves, rates and the one save of record, package types and rates, and its view mode.
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/marine/frmMar_carg_certif.h"
#include "sections/marine/frmMar_carg_certif_chl.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"
#include "worksheet/gridrow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Opens either certificate screen on a fixed key held in globals: WIP W7, policy MC1, location 1,
// section 2. Tests change glCertNo, gstrAppMode or gbConvertDispCur before opening, work the
// controls, and then look at the stored rows through sql and stored. The general information the
// screens draw on is stood in for by ginfo, a plain widget registered under that form's name.
class MarineCertificateScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure in the base SetUp ends that function only; without this question the
        // lines below would run on a session that is not there.
        if (HasFatalFailure() || IsSkipped()) return;
        auto texts = testMessages();
        // These messages get their own number as text, so a box reading "<2655>" tells which
        // message was raised whatever its real wording.
        for (qint32 n : {46, 602, 2655, 2656, 2657}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        // The file has to be written before it is loaded, and with the same record length, since
        // the records are found by that length.
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = gstrRightsRefGroup = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W7";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "MC1";
        // Certificate 3 is the default; tests about the master set 0 before they open the screen.
        glCertNo = 3;
        glEndorNo = 0;
        gstrRenewalCertNo = "000000";
        gstrSrcSysID = "CL";
        gstrEnsureUserID = gstrMainUser = "tester";
        gstrDecimalSep = ".";
        gstrThousandSep = ",";
        keepInWork("W7", "1");
        // Emptied first, so that no field of the grid row is left over from an earlier test.
        gGridRow = GridRow{};
        gGridRow.Level = "S";
        gGridRow.LocNo = 1;
        gGridRow.SectNo = 2;
        // The general information as the road leaves it.
        ginfo.setObjectName("frmGInfoML");
        // The inception and expiry dates turn up as the sailing and arrival dates of a new
        // certificate. The blanks around the insured's name are there to be trimmed: the screens
        // show and store it without them.
        for (const auto& [name, value] : {std::pair{"txtInceptDt", "03/01/2027"}, std::pair{"txtExpDt", "06/01/2027"},
                                          std::pair{"txtInsuredName", " Great Ocean Shipping Co "},
                                          std::pair{"txtRUTNo", "76543210-K"}, std::pair{"txtComm_0", "10.00"}}) {
            // Each box belongs to ginfo and is found by its object name, so the names here must
            // match those the screens ask for.
            auto* box = new QLineEdit(&ginfo);
            box->setObjectName(QString::fromLatin1(name));
            box->setText(QString::fromLatin1(value));
        }
        // Registers the widget as a loaded form, which also puts it among the screens TearDown
        // walks through.
        forms::markLoaded(&ginfo);
        boxes->clear();
    }
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens())
            if (w != &ginfo) delete w;
        // A screen closed with deleteLater waits for an event loop that a test does not run.
        // Sending the deferred deletes now makes sure such screens are gone before the session
        // ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both globals outlive the fixture, so a test that changed them would otherwise reach into
        // the next one.
        gbConvertDispCur = false;
        glCertNo = 0;
        SessionTest::TearDown();
    }

    // Shows the screen and makes it the active window, which the tests that send keys and mouse
    // clicks rely on. The caller does not own the result: it goes when the screen closes or in
    // TearDown, so the pointer must not be used after a successful OK or Cancel.
    template <class Screen>
    Screen* open() {
        boxes->clear();
        auto* s = new Screen;
        s->show();
        QApplication::setActiveWindow(s);
        return s;
    }
    // Asks by the form's name and not through the pointer, which may no longer be valid once the
    // screen has closed.
    static bool closed(const char* form) { return forms::loadedScreen(QString::fromLatin1(form)) == nullptr; }
    // Chooses an entry by the code inside its text. The width 90 tells where that code is found
    // and must be the same as in codeOf, which reads it back.
    static void choose(QComboBox* list, const char* code) {
        forms::setListIndex(list, FindListIndexByPaddedCode(list, QString::fromLatin1(code), 90));
    }
    static QString codeOf(const QComboBox* list) { return ListEntryCode(forms::ListText(list), 90); }
    // No row and a null both give "", so an empty answer alone does not prove that a row exists;
    // where that matters the tests count rows.
    QString sql(const QString& query) {
        const auto r = server->sql(query);
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    // Looks rows up by WIP alone and takes the first, which is enough as long as a test keeps a
    // single certificate row for W7.
    QString stored(const char* columns) {
        return sql(QStringLiteral("SELECT %1 FROM tcertificate_chl WHERE wip_no = 'W7'").arg(QLatin1String(columns)));
    }
    // Reads the code from the last two characters of each entry, so a longer code is seen by its
    // ending: '115' comes out as "15" and '5' as "5".
    static QStringList items(const QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text().right(2).trimmed();
        return out;
    }
    // Adds to the selection without clearing what was selected before. It goes by the same last
    // two characters as items, so "15" would select both '15' and '115'.
    static void select(QListWidget* l, std::initializer_list<const char*> codes) {
        for (int i = 0; i < l->count(); ++i)
            for (const char* c : codes)
                if (l->item(i)->text().right(2).trimmed() == QLatin1String(c)) l->item(i)->setSelected(true);
    }

    // Held by value so that it lives through the test body and TearDown, and takes its boxes with
    // it when the fixture is destroyed.
    QWidget ginfo;
};

// The write's 41 values: the key, rights group, location and section with ", " after 9, 10 and
// 11, blanks at 15, 25, 28 and 33 to 37, "KX" at 38, the user at 39.
TEST_F(MarineCertificateScreenTest, RecordWriteTextOfAnEmptyAndAFullRecord) {
    auto* s = open<frmMar_carg_certif>();
    // A new certificate opens with the policy's dates filled in; they are cleared so that the
    // first text shows what empty fields become, a single blank between quotes.
    s->txtSailDate->clear();
    s->txtArrvDate->clear();
    // Compared character by character: the first value follows the procedure's name without a
    // blank, and the insured and the RUT are there although nothing was typed, as they come from
    // the general information.
    EXPECT_EQ(s->RecordWriteCommand(),
              "exec cl_chl_tcertificatew_priu'W7','1','001','MC1',3,'000000',0,'CHN001',1, 2, 0, 'NS',' ',' ',' ',"
              "' ',' ',' ','Great Ocean Shipping Co','76543210-K',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',"
              "' ',' ',' ',' ',' ','KX','tester',' ',' '");
    choose(s->cboFrom, "SHA");
    choose(s->cboTo, "VAP");
    choose(s->cboRoute, "PAC");
    choose(s->cboMeansofTrans, "SEA");
    choose(s->cboClass, "B");
    choose(s->cboPacking, "3");
    // The outer blanks must be gone from the written value.
    s->txtInFavor->setText(" Bank of Ningbo ");
    s->txtBL->setText("BL-77");
    s->txtBLDate->setText("02/10/2027");
    s->txtReference->setText("REF-1");
    // The apostrophe has to arrive doubled, as 'O''Neil', or it would end the SQL string early.
    s->txtProvisional->setText("O'Neil");
    s->txtSailDate->setText("02/15/2027");
    s->txtArrvDate->setText("03/20/2027");
    s->txtReg->setText("REG-4");
    s->txtRegDate->setText("02/01/2027");
    // Longer than the record takes; of the 300 characters 250 are written, as the last value but
    // one.
    s->txtMercDesc->setPlainText(QString(300, u'm'));
    s->txtPartCond->setPlainText("Deck cargo excluded");
    // The values follow the procedure's order and not the screen's: packing '3' and route 'PAC'
    // stand at 23 and 24, after the bill of lading's date, and the two long texts close the list
    // behind the user.
    EXPECT_EQ(s->RecordWriteCommand(),
              "exec cl_chl_tcertificatew_priu'W7','1','001','MC1',3,'000000',0,'CHN001',1, 2, 0, 'NS','SHA','VAP',"
              "' ','SEA','B','Bank of Ningbo','Great Ocean Shipping Co','76543210-K','BL-77','02/10/2027','3','PAC',"
              "' ','REF-1','O''Neil',' ','02/15/2027','03/20/2027','REG-4','02/01/2027',' ',' ',' ',' ',' ','KX',"
              "'tester','" + QString(250, u'm') + "','Deck cargo excluded'");
}

// A new certificate opens with the policy's period as its shipping dates and every list whole;
// OK stores the whole record, the conditions cut to 250, and opened again the screen shows it.
TEST_F(MarineCertificateScreenTest, NewCertificateSavedWholeAndShownOnReopening) {
    auto* s = open<frmMar_carg_certif>();
    EXPECT_EQ(s->windowTitle(), " Marine Cargo Details");
    EXPECT_EQ(s->txtSailDate->text(), "03/01/2027");
    EXPECT_EQ(s->txtArrvDate->text(), "06/01/2027");
    EXPECT_EQ(s->txtEffDate->text(), "03/01/2027");
    EXPECT_EQ(s->txtInsured->text(), "Great Ocean Shipping Co");
    // The insured belongs to the policy, so it is shown here but cannot be changed.
    EXPECT_FALSE(s->txtInsured->isEnabled());
    EXPECT_GT(s->cboRoute->count(), 1);
    // The full list is loaded but nothing is preselected, so a code the user does not choose stays
    // blank in the record.
    EXPECT_EQ(s->cboRoute->currentIndex(), -1);
    // The transfer date belongs to the enquiry; new business does not show it.
    EXPECT_FALSE(s->txtTransferDate->isVisibleTo(s));
    choose(s->cboFrom, "SHA");
    choose(s->cboClass, "A");
    s->txtBL->setText("BL-9");
    s->txtMercDesc->setPlainText(QString(300, u'x'));
    s->cmdOK->click();
    // The screen closes only when the write went through, so the boxes' texts are printed to tell
    // why it did not.
    ASSERT_TRUE(closed("frmMar_carg_certif")) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(stored("from_cd || '/' || class_cd || '/' || bl_no || '/' || insured_nm"), "SHA/A/BL-9/Great Ocean Shipping Co");
    EXPECT_EQ(stored("merc_desc_txt").size(), 250);
    // The date is typed month first, 03/01/2027, and stored year first; the time part is left out
    // of the comparison.
    EXPECT_TRUE(stored("sail_dt").startsWith("2027-03-01"));

    s = open<frmMar_carg_certif>();
    EXPECT_EQ(codeOf(s->cboFrom), "SHA");
    // For a stored code the combo is filled with that one entry; the rest of the list comes when
    // it is dropped down.
    EXPECT_EQ(s->cboFrom->count(), 1);
    EXPECT_EQ(s->txtBL->text(), "BL-9");
    EXPECT_EQ(s->txtSailDate->text(), "03/01/2027");
    EXPECT_EQ(s->txtMercDesc->toPlainText(), QString(250, u'x'));
    // No destination was stored, so nothing is chosen.
    EXPECT_EQ(s->cboTo->currentIndex(), -1);
}

// Dropping a stored combo down lists the whole code list with the stored entry still chosen;
// one without a code keeps its whole list.
TEST_F(MarineCertificateScreenTest, DropDownListsTheWholeListKeepingTheStoredEntry) {
    auto* first = open<frmMar_carg_certif>();
    // The route is the one code stored, so on reopening cboRoute takes the short form while cboTo
    // has nothing stored.
    choose(first->cboRoute, "PAC");
    first->cmdOK->click();
    ASSERT_TRUE(closed("frmMar_carg_certif"));
    auto* s = open<frmMar_carg_certif>();
    ASSERT_EQ(s->cboRoute->count(), 1);
    // Opening the popup is what fills the list; it is closed again at once so that it does not
    // stay in the way of the next one.
    s->cboRoute->showPopup();
    s->cboRoute->hidePopup();
    EXPECT_GT(s->cboRoute->count(), 1);
    EXPECT_EQ(codeOf(s->cboRoute), "PAC");
    // The count is taken before the drop-down: a list that is already whole must not be filled a
    // second time.
    const int whole = s->cboTo->count();
    s->cboTo->showPopup();
    s->cboTo->hidePopup();
    EXPECT_EQ(s->cboTo->count(), whole);
    EXPECT_EQ(s->cboTo->currentIndex(), -1);
}

// A write the server refuses keeps the screen open with what the user gave.
TEST_F(MarineCertificateScreenTest, ARefusedWriteKeepsTheScreenAndItsEntries) {
    auto* s = open<frmMar_carg_certif>();
    s->txtBL->setText("BL-1");
    {
        // The refusal ends with the braces and covers the one click on OK.
        RefusedProcedure refused(QStringLiteral("cl_chl_tcertificatew_priu"), QStringLiteral("Not today."));
        s->cmdOK->click();
    }
    EXPECT_FALSE(closed("frmMar_carg_certif"));
    EXPECT_TRUE(boxes->texts().contains("Error Inserting in tcertificate_chl")) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(s->txtBL->text(), "BL-1");
    // stored gives "" for a missing row too, so this says that BL-1 did not reach the table.
    EXPECT_EQ(stored("bl_no"), "");
}

// Only new business and renewal change the record; an enquiry reads the issued row with its
// transfer date; a display currency keeps OK off whatever key is pressed.
TEST_F(MarineCertificateScreenTest, ViewOnlyTransactionsEnquiryAndDisplayCurrency) {
    // The key columns repeat the globals set in SetUp, since this is the row the screen must find:
    // certificate 3, location 1, section 2.
    server->sql("insert into tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                            "certificate_no, renewal_cert_no, endorsement_no, loc_no, sect_no, bl_no, transfer_dt) values "
                            "('W7', '1', '001', 'MC1', 3, '000000', 0, 1, 2, 'BL-5', '2027-04-01T00:00:00.000')");
    server->sql("insert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no) values "
                            "('001', 'W7', '1', 'MC1')");
    // Each row names the transaction, whether amounts are shown in a display currency, whether OK
    // may come on, and whether the transfer date is seen. The last row is new business again,
    // where the display currency alone keeps OK off.
    const struct { const char* mode; bool convert; bool editable; bool transfer; } cases[] = {
        {"NS", false, true, false}, {"RS", false, true, false}, {"ES", false, false, false},
        {"QS", false, false, true}, {"NS", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.convert ? " display currency" : ""));
        // Both globals are set before the screen is built, so that it opens in the state under
        // test.
        gstrAppMode = c.mode;
        gbConvertDispCur = c.convert;
        auto* s = open<frmMar_carg_certif>();
        EXPECT_EQ(s->txtBL->text(), "BL-5");
        // A typed letter is a change and so enables OK where changes are allowed; elsewhere it
        // must have no effect on the button.
        QTest::keyClick(s->txtReference, Qt::Key_A);
        EXPECT_EQ(s->cmdOK->isEnabled(), c.editable);
        // The display currency case differs from the view-only ones: the field still takes input
        // there and just OK stays off, so ES and QS expect read-only but the last row does not.
        EXPECT_EQ(s->txtReference->isReadOnly(), !c.editable && !c.convert);
        EXPECT_EQ(s->txtTransferDate->isVisibleTo(s), c.transfer);
        if (c.transfer) {
            EXPECT_EQ(s->txtTransferDate->text(), "04/01/2027");
        }
        // Cancel must close the screen in every mode, even after a letter was typed, or the next
        // round would find the old one still loaded.
        s->cmdCancel->click();
        ASSERT_TRUE(closed("frmMar_carg_certif"));
    }
}

// The package moves: each button, a double-click, and a stored code that ends two items.
TEST_F(MarineCertificateScreenTest, PackageTypesMoveByEachButton) {
    // Certificate 0 is the master itself, for which the screen lets package types and rates be
    // edited.
    glCertNo = 0;
    server->sql("insert into treftab (ref_group_cd, table_name, code, language_id, description) values "
                            "('CHN001', 'MARINE-PACKAGE-TYPE', '115', 1, 'Sacks')");
    // Two package types are stored, 15 and 5. Because code 15 also ends the entry '115', three
    // entries are expected among the chosen ones.
    server->sql("insert into tpmarcommw (wip_no, wip_iter_no, policy_iss_off_cd, sect_no, risk_no, "
                            "commodity_cd) values ('W7', '1', '001', 2, 0, 15), ('W7', '1', '001', 2, 0, 5)");
    server->sql("insert into treftab (ref_group_cd, table_name, code, language_id, description) values "
                            "('CHN001', 'MARINE-PACKAGE-TYPE', '15', 1, 'Sacks (small)')");
    auto* s = open<frmMar_carg_certif_chl>();
    EXPECT_EQ(items(s->lstPkgSelect), (QStringList{"5", "15", "15"}));  // Drums, Sacks, Sacks (small)
    // Ten package types in all: three chosen leave seven available. The two counts add up to ten
    // after every move below.
    EXPECT_EQ(s->lstPkgAvail->count(), 7);
    // Each move starts from the lists the one before left. Adding 1 and 2 turns 7 and 3 into 5 and
    // 5; taking 1 back gives 6 and 4; the inverse add with 3 selected moves the other five, giving
    // 1 and 9; the last two empty one list and then the other.
    const struct { const char* button; std::initializer_list<const char*> selected; int avail, chosen; } moves[] = {
        {"cmdAdd", {"1", "2"}, 5, 5},  {"cmdDel", {"1"}, 6, 4},     {"cmdAddInverse", {"3"}, 1, 9},
        {"cmdDelAll", {}, 10, 0},       {"cmdAddAll", {}, 0, 10},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.button);
        // The buttons that take away work on the selection in the chosen list, the others on that
        // in the available list.
        QListWidget* from = QByteArray(m.button).startsWith("cmdDel") ? s->lstPkgSelect : s->lstPkgAvail;
        select(from, m.selected);
        // click() does nothing on a disabled button, so it is enabled by hand; the test is about
        // the move and not about when the button comes on.
        s->findChild<QPushButton*>(QLatin1String(m.button))->setEnabled(true);
        s->findChild<QPushButton*>(QLatin1String(m.button))->click();
        EXPECT_EQ(s->lstPkgAvail->count(), m.avail);
        EXPECT_EQ(s->lstPkgSelect->count(), m.chosen);
    }
    // The table ended with every type chosen; this puts them all back so that Drums can be found
    // among the available ones.
    s->cmdDelAll->click();
    QListWidgetItem* drums = s->lstPkgAvail->findItems("Drums", Qt::MatchStartsWith).value(0);
    ASSERT_TRUE(drums);
    // The mouse events go to a point in the viewport, so the entry has to be scrolled into sight
    // and the layout brought up to date before its rectangle is taken.
    s->lstPkgAvail->scrollToItem(drums);
    QApplication::processEvents();
    const QRect at = s->lstPkgAvail->visualItemRect(drums);
    // QTest's double-click is the second click's part.
    QTest::mouseClick(s->lstPkgAvail->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(s->lstPkgAvail->viewport(), Qt::LeftButton, {}, at.center());
    EXPECT_EQ(items(s->lstPkgSelect), QStringList{"5"});
    EXPECT_TRUE(s->cmdOK->isEnabled());
}

// A rate already in the list (the first one too, in another spelling) is refused with 2655, an
// empty or non-numeric one with 602; OK asks for a package type (2656) and a rate (2657).
TEST_F(MarineCertificateScreenTest, RatesAndTheChecksOfOk) {
    glCertNo = 0;
    auto* s = open<frmMar_carg_certif_chl>();
    // Nothing has been entered yet, so OK is enabled by hand to get at its checks.
    s->cmdOK->setEnabled(true);
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<2656>"});
    // After the refusal OK goes off again, which is why it is enabled once more before the next
    // try.
    EXPECT_FALSE(s->cmdOK->isEnabled());
    // With a package type chosen the first check passes and the one for the rate is reached.
    select(s->lstPkgAvail, {"1"});
    s->cmdAdd->click();
    s->cmdOK->setEnabled(true);
    boxes->clear();
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<2657>"});
    // The last number is how many rates the list holds after the case, so a refused one repeats
    // the count before it. "0.350" equals the first entry, 0.35, as a number though not as text.
    const struct { const char* typed; const char* box; int rates; } cases[] = {
        {"0.35", nullptr, 1}, {"1.5", nullptr, 2}, {"0.350", "<2655>", 2}, {"1.5", "<2655>", 2},
        {"", "<602>", 2},     {"abc", "<602>", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes->clear();
        s->txtRate->setText(QString::fromLatin1(c.typed));
        // Typing must enable the button by itself; the empty text is exempt, and for it the button
        // is then enabled by hand so that the click reaches the check.
        ASSERT_TRUE(s->cmdAddRate->isEnabled() || !*c.typed);
        s->cmdAddRate->setEnabled(true);
        s->cmdAddRate->click();
        EXPECT_EQ(boxes->texts(), c.box ? QStringList{QString::fromLatin1(c.box)} : QStringList());
        EXPECT_EQ(s->lstRates->count(), c.rates);
    }
    s->lstRates->item(0)->setSelected(true);
    s->cmdDelRate->setEnabled(true);
    s->cmdDelRate->click();
    EXPECT_EQ(s->lstRates->count(), 1);
}

// OK writes the master's record, package types and rates as one, each under the transaction in
// hand; reopened, the screen shows them. A refused rate write keeps the screen and undoes the
// record and package types too.
TEST_F(MarineCertificateScreenTest, MasterSavedAsOneAndARefusedRateUndoesAll) {
    glCertNo = 0;
    // Set to renewal, as SetUp leaves "NS": a write that ignored the transaction in hand would
    // show in the app_mode columns below.
    gstrAppMode = "RS";
    server->sql("insert into tmastpol_chl (product_cd, policy_no) values ('MAR02', 'MC1')");
    auto* s = open<frmMar_carg_certif_chl>();
    select(s->lstPkgAvail, {"2", "4"});
    s->cmdAdd->click();
    s->txtRate->setText("0.45");
    s->cmdAddRate->click();
    {
        // The refused procedure is the one for the rates, so the record and the package types have
        // something to undo when it fails.
        RefusedProcedure refused(QStringLiteral("cl_ch_tpMarrateW_upd"), QStringLiteral("Not today."));
        s->cmdOK->click();
    }
    EXPECT_FALSE(closed("frmMar_carg_certif_chl"));
    // Rows are counted here, because an empty value would not tell a missing row from a blank one.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpmarcommw WHERE wip_no = 'W7'"), "0");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tcertificate_chl WHERE wip_no = 'W7'"), "0");
    // The same screen is saved again without entering anything anew, which shows that the package
    // types and the rate outlived the refusal.
    s->cmdOK->click();
    ASSERT_TRUE(closed("frmMar_carg_certif_chl")) << boxes->texts().join("|").toStdString();
    // The master is stored as certificate 0 of the section.
    EXPECT_EQ(stored("access_cd || '/' || sect_no || '/' || certificate_no"), "KX/2/0");
    EXPECT_EQ(sql("SELECT app_mode FROM tpmarcommw WHERE wip_no = 'W7' AND commodity_cd = 4"), "RS");
    EXPECT_EQ(stored("app_mode"), "RS");
    EXPECT_EQ(sql("SELECT src_sys_id FROM tpmarcommw WHERE wip_no = 'W7' AND commodity_cd = 4"), "CL");
    // Opened afresh, the screen takes both lists from the database, so this checks reading as well
    // as writing.
    s = open<frmMar_carg_certif_chl>();
    EXPECT_EQ(items(s->lstPkgSelect), (QStringList{"2", "4"}));
    ASSERT_EQ(s->lstRates->count(), 1);
    EXPECT_EQ(s->lstRates->item(0)->text(), "0.45");
}

// A certificate shows its issued record on the second tab, the first unavailable; an enquiry on
// the master keeps the first tab with the second unavailable. Neither can be saved.
TEST_F(MarineCertificateScreenTest, ViewModeOfACertificateAndOfAnEnquiredMaster) {
    // The certificate is stored with codes and dates in database form; the screen has to show them
    // as descriptions and as month, day and year.
    server->sql("insert into tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                            "certificate_no, renewal_cert_no, endorsement_no, loc_no, sect_no, from_cd, class_cd, "
                            "in_favor_nm, sail_dt, transfer_dt) values ('W7', '1', '001', 'MC1', 3, '000000', 0, 1, 2, "
                            "'SHA', 'B', 'Bank of Ningbo', '2027-02-15T00:00:00.000', '2027-04-01T00:00:00.000')");
    server->sql("insert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no) values "
                            "('001', 'W7', '1', 'MC1')");
    auto* s = open<frmMar_carg_certif_chl>();
    // The number is filled with zeros to four places: 3 becomes "0003".
    EXPECT_EQ(s->lblCertNum->text(), "0003");
    // SetUp's new business mode is still in force, so it is the certificate number, and not the
    // transaction, that puts the screen into view mode here.
    EXPECT_EQ(s->tabCert->currentIndex(), 1);
    EXPECT_FALSE(s->tabCert->isTabEnabled(0));
    EXPECT_EQ(s->txtFrom->text(), "Shanghai");
    EXPECT_EQ(s->txtClass->text(), "Class B - Fragile Goods");
    EXPECT_EQ(s->txtInFavor->text(), "Bank of Ningbo");
    EXPECT_EQ(s->txtSailDate->text(), "02/15/2027");
    EXPECT_EQ(s->txtTransferDate->text(), "04/01/2027");
    EXPECT_FALSE(s->cmdOK->isVisibleTo(s));
    s->cmdCancel->click();
    ASSERT_TRUE(closed("frmMar_carg_certif_chl"));

    // Now the reverse: the number alone would allow editing, and the enquiry is what takes OK
    // away.
    glCertNo = 0;
    gstrAppMode = "QS";
    s = open<frmMar_carg_certif_chl>();
    EXPECT_EQ(s->tabCert->currentIndex(), 0);
    EXPECT_TRUE(s->tabCert->isTabEnabled(0));
    EXPECT_FALSE(s->tabCert->isTabEnabled(1));
    EXPECT_FALSE(s->cmdOK->isVisibleTo(s));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
