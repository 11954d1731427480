// The marine screens on a logged-in session over WIP W7 and a worksheet in the row store: the
// liability and cargo details with their checks, writes, marks and view-only transactions, the
// voyages saved with the record in one transaction, the coverage's tax code, and the commodities
// moved between the two lists by button, double-click and drag, saved by OK.
#include "common/dialogs/frmValid.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/listdrag.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/marine/frmMarComm.h"
#include "sections/marine/frmMar_Liab.h"
#include "sections/marine/frmMar_carg.h"
#include "sections/marine/frmmarcv.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Fixture for the marine screens: a session on work number W7 with a small worksheet in the grid
// store. SetUp builds location 1, section 2 and risk 1 as parent and child rows and makes the
// section the current row; the keys used there are the ones the tests' SQL looks for. Message
// texts, the grid, the hooks and the current row are globals, so TearDown has to undo what a test
// leaves behind.
class MarineScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // An ASSERT or skip in the base SetUp returns only from that function, so without this
        // test the code below would run on a session that was never set up.
        if (HasFatalFailure() || IsSkipped()) return;
        auto texts = testMessages();
        // Each number gets its own number in brackets as text, so 399 reads "<399>" and a test can
        // tell from the shown text which message was raised. The file has to be written before
        // RetrieveFromFile loads it.
        for (qint32 n : {392, 393, 394, 395, 396, 397, 398, 399, 400, 1342, 2618, 2636, 2637})
            texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W7";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "MP1";
        gstrRenewalCertNo = "000000";
        gstrSrcSysID = "CL";
        gstrEnsureUserID = gstrMainUser = "tester";
        gstrDecimalSep = ".";
        gstrThousandSep = ",";
        keepInWork("W7", "1");
        // The display hooks are global. They are kept aside and replaced by default ones for the
        // test, and TearDown puts the kept set back.
        savedHooks = GridHooks();
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        // The rows are stored from the top down because GridStoreNewRow hands back the row number
        // that the next level needs as its Parent: location first, then section, then risk.
        GridRow location;
        location.Level = "L";
        location.LocNo = 1;
        qint16 n = 0;
        ASSERT_EQ(GridStoreNewRow(location, 0, n), 0);
        GridRow section;
        section.Level = "S";
        section.Name = "Marine Cargo";
        section.LocNo = 1;
        section.SectCd = 1;
        section.SectNo = 2;
        section.Parent = n;
        ASSERT_EQ(GridStoreNewRow(section, 0, sectionRow), 0);
        // Copied from the section, so the risk keeps LocNo 1 and SectNo 2 and only its level,
        // name, risk keys and parent differ.
        GridRow risk = section;
        risk.Level = "R";
        // The trailing blanks matter: the commodity test expects the screen to show "Goods in
        // Transit" without them.
        risk.Name = "Goods in Transit  ";
        risk.RiskCd = 1;
        risk.RiskNo = 1;
        risk.Parent = sectionRow;
        ASSERT_EQ(GridStoreNewRow(risk, 0, riskRow), 0);
        gGridRow = gaGridRows[size_t(sectionRow)];
        // Stands in for the modal loop: it returns 0 at once, so a click that raises a modal
        // screen comes back to the test. When that screen is the validation list, its lines are
        // appended to validLines first; other screens pass through unrecorded.
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) validLines << valid->lstValid->item(i)->text();
            return 0;
        });
        boxes->clear();
    }
    // The modal handler goes first because it captures this fixture. The screens are deleted while
    // the grid and the session still exist, and the explicit DeferredDelete pass finishes off
    // widgets released with deleteLater, since no event loop runs here to do it.
    void TearDown() override {
        forms::setModalHandler({});
        for (QWidget* w : forms::loadedScreens()) delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GridClear();
        DropGridKeys();
        GridHooks() = savedHooks;
        // The display currency test leaves this flag on, and as a global it would switch OK off in
        // the tests that follow.
        gbConvertDispCur = false;
        SessionTest::TearDown();
    }

    // Opens a screen with empty records. Both are cleared before the constructor runs, so anything
    // the load itself reports still counts for this screen. The pointer is not owned by the test:
    // the screen goes when it closes, when a test deletes it, or in TearDown.
    template <class Screen>
    Screen* open() {
        validLines.clear();
        boxes->clear();
        auto* s = new Screen;
        s->show();
        QApplication::setActiveWindow(s);
        return s;
    }
    // Looks the screen up by name instead of through the test's pointer, which may no longer be
    // valid once the screen has closed.
    static bool closed(const char* form) { return forms::loadedScreen(QString::fromLatin1(form)) == nullptr; }
    // The width is that of the padded code in this particular list, for instance 28 for the
    // countries and 80 for liability. Reading the entry back with codeOf takes the same width.
    static void choose(QComboBox* list, const char* code, qint16 width) {
        forms::setListIndex(list, FindListIndexByPaddedCode(list, QString::fromLatin1(code), width));
    }
    static QString codeOf(QComboBox* list, qint16 width) { return ListEntryCode(forms::ListText(list), width); }
    // Returns the first column of the first row, trimmed. No row, a NULL and an empty value all
    // come back as "", so tests that must tell them apart count rows instead.
    QString sql(const QString& query) {
        const auto r = server->sql(query);
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    // The record's liability and cargo values as stored.
    QString record() {
        // COALESCE keeps one NULL column from turning the whole joined text NULL. A row with only
        // the liability codes reads "02/ICCA//", while a missing row reads "".
        return sql("SELECT COALESCE(liability_cd, '') || '/' || COALESCE(condition_cd, '') || '/' || "
                   "COALESCE(to_country_cd, '') || '/' || COALESCE(vessel_nm, '') FROM tpmarcgow WHERE wip_no = 'W7' "
                   "AND sect_no = 2 AND risk_no = 0");
    }
    // Runs the block and returns, in order, the trace lines that are procedure calls on the marine
    // and cl_cr_t names or transaction commands. The prefixes are compared with case, so "EXECUTE
    // CL_CR_TPMAR" and "Execute cl_cr_t" are two separate forms and both are needed.
    QStringList sentDuring(const std::function<void()>& block) {
        QStringList out;
        for (const QString& line : TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), block)) {
            const QString command = line.trimmed();
            if (command.startsWith(QLatin1String("EXECUTE CL_CR_TPMAR")) || command.endsWith(QLatin1String("transaction")) ||
                command.startsWith(QLatin1String("Execute cl_cr_t")))
                out << command;
        }
        return out;
    }
    // Reads the row in the store, not the current row in gGridRow, so it shows whether the mark
    // reached the worksheet.
    bool marked(qint16 row) const { return gaGridRows[size_t(row)].Changed; }

    // The cargo screen filled in: both countries, the four codes, the vessel, a sail date.
    static void fillCargo(frmMar_carg* s) {
        // Conveyances are left out on purpose; pickConveyances adds them, so a test can combine
        // them with those already stored.
        choose(s->cboTo, "CL", 28);
        choose(s->cboFrom, "CN", 28);
        choose(s->cboPeriod, "W", 25);
        choose(s->cboValuation, "C", 30);
        choose(s->cboRatetype, "F", 25);
        choose(s->cboCancellation, "T", 25);
        s->txtVessel->setText("Pacific Dawn");
        s->txtsaildate->setText("03/15/2027");
    }
    // Only adds to the selection. With ROAD loaded from the store, picking AIR and SEA leaves
    // three selected.
    static void pickConveyances(frmMar_carg* s, std::initializer_list<const char*> codes) {
        for (const char* code : codes)
            forms::setSelected(s->LstConveyance, FindListIndexByPaddedCode(s->LstConveyance, QString::fromLatin1(code), 50),
                               true);
    }

    GridDisplayHooks savedHooks;
    qint16 sectionRow = 0, riskRow = 0;
    QStringList validLines;
};

TEST_F(MarineScreenTest, LiabilityAsksForBothCodesThenWritesTheRecordAndMarksTheRow) {
    auto* s = open<frmMar_Liab>();
    EXPECT_EQ(s->cboLiability->currentIndex(), -1);
    EXPECT_GT(s->cboLiability->count(), 0);
    // OK with nothing chosen must list both missing codes in one go, and neither close the screen
    // nor mark the row.
    s->cmdOK->click();
    EXPECT_EQ(validLines, (QStringList{"<399>", "<400>"}));
    EXPECT_FALSE(closed("frmMar_Liab"));
    EXPECT_FALSE(marked(sectionRow));

    choose(s->cboLiability, "02", 80);
    choose(s->cboConditions, "ICCA", 80);
    const QStringList sent = sentDuring([&] { s->cmdOK->click(); });
    const QStringList writes = sent.filter("CL_CR_TPMARCGOW_PRI");
    ASSERT_EQ(writes.size(), 1) << sent.join("\n").toStdString();
    // The procedure name is cut off first, so index 0 is the first argument. Splitting on ", "
    // holds as long as no value contains that pair itself. Index 7 is then the section number, 34
    // and 35 the two codes, and 39 the application mode.
    const QStringList values = writes[0].mid(QStringLiteral("EXECUTE CL_CR_TPMARCGOW_PRI ").size()).split(", ");
    ASSERT_EQ(values.size(), 41);
    EXPECT_EQ(values[34], "'02'");
    EXPECT_EQ(values[35], "'ICCA'");
    EXPECT_EQ(values[39], "'NS'");
    EXPECT_EQ(values[40], "'L'");
    EXPECT_EQ(values[7], "2");
    EXPECT_EQ(record(), "02/ICCA//");
    EXPECT_TRUE(marked(sectionRow));
    EXPECT_TRUE(gaGridRows[size_t(sectionRow)].RiskChanged);
    EXPECT_TRUE(closed("frmMar_Liab"));
}

// Refused by the server, the write keeps the screen with the user's choice and marks nothing.
TEST_F(MarineScreenTest, ARefusedLiabilityWriteKeepsTheScreenAndTheRowUnmarked) {
    auto* s = open<frmMar_Liab>();
    choose(s->cboLiability, "01", 80);
    choose(s->cboConditions, "ICCB", 80);
    {
        // The refusal lasts only as long as this object, so the click has to happen inside the
        // block.
        RefusedProcedure refused(QStringLiteral("CL_CR_TPMARCGOW_PRI"), QStringLiteral("Not today."));
        s->cmdOK->click();
    }
    EXPECT_FALSE(closed("frmMar_Liab"));
    EXPECT_EQ(codeOf(s->cboLiability, 80), "01");
    EXPECT_FALSE(marked(sectionRow));
    EXPECT_EQ(record(), "");
}

// The transactions that only look show the stored codes (the issued ones for Q and O), locked; OK
// closes without a write. A display currency leaves OK off.
TEST_F(MarineScreenTest, LiabilityViewOnlyTransactionsAndTheDisplayCurrency) {
    // The two rows carry different codes so that the code shown tells which table was read: 01
    // from the work table, 03 from the issued one. The issued row has work number W0 and matches
    // the session by its policy keys.
    server->sql("INSERT INTO tpmarcgow (wip_no, wip_iter_no, sect_no, risk_no, liability_cd, condition_cd) VALUES "
                "('W7', '1', 2, 0, '01', 'ICCB')");
    server->sql("INSERT INTO tpmarcgo (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                "renewal_cert_no, endorsement_no, sect_no, risk_no, liability_cd, condition_cd) VALUES "
                "('W0', '1', '001', 'MP1', 0, '000000', 0, 2, 0, '03', 'ICCC')");
    // For ES the change code decides: 80 and 81 lock the screen, 10 leaves it open for entry. The
    // other modes are tried with an empty code.
    const struct {
        const char *mode, *change, *shown;
        bool locked;
    } cases[] = {
        {"QS", "", "03", true}, {"OS", "", "03", true}, {"XS", "", "01", true}, {"ES", "80", "01", true},
        {"ES", "81", "01", true}, {"ES", "10", "01", false}, {"NS", "", "01", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        auto* s = open<frmMar_Liab>();
        EXPECT_EQ(codeOf(s->cboLiability, 80), c.shown);
        // Either way of blocking entry counts, a disabled list or one that is enabled but locked.
        EXPECT_EQ(!s->cboLiability->isEnabled() || forms::Locked(s->cboLiability), c.locked);
        EXPECT_TRUE(s->cmdOK->isEnabled());
        // A locked screen is closed through OK, which also proves that no insert is sent. The
        // editable ones are deleted instead, because OK would be allowed to write there.
        if (c.locked) {
            EXPECT_TRUE(sentDuring([&] { s->cmdOK->click(); }).filter("_PRI").isEmpty());
            EXPECT_TRUE(closed("frmMar_Liab"));
        } else {
            delete s;
        }
    }
    gstrAppMode = "NS";
    gbConvertDispCur = true;
    auto* s = open<frmMar_Liab>();
    EXPECT_FALSE(s->cmdOK->isEnabled());
    s->cmdCancel->click();
    EXPECT_TRUE(closed("frmMar_Liab"));
}

// The sail date is asked alone first; with it, every other missing entry is listed at once.
TEST_F(MarineScreenTest, CargoAsksForTheSailDateThenEveryOtherEntry) {
    auto* s = open<frmMar_carg>();
    s->cmdOK->click();
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "<1342>");
    EXPECT_TRUE(validLines.isEmpty());
    // With the date filled in, the same click gets past the message box and reaches the validation
    // list, where the seven remaining messages appear together.
    s->txtsaildate->setText("03/15/2027");
    boxes->clear();
    s->cmdOK->click();
    EXPECT_TRUE(boxes->boxes().isEmpty());
    EXPECT_EQ(validLines, (QStringList{"<392>", "<393>", "<394>", "<395>", "<396>", "<397>", "<398>"}));
    EXPECT_FALSE(closed("frmMar_carg"));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpmarcgow WHERE wip_no = 'W7'"), "0");
}

// Three conveyances: the record, the voyages' delete and three inserts in list order in one
// transaction; the liability codes stored before stay. A refused insert rolls all of it back.
TEST_F(MarineScreenTest, CargoSavesTheRecordAndVoyagesInOneTransaction) {
    server->sql("INSERT INTO tpmarcgow (wip_no, wip_iter_no, sect_no, risk_no, liability_cd, condition_cd) VALUES "
                "('W7', '1', 2, 0, '01', 'ICCB')");
    // An older voyage, ROAD, gives the save something to delete. It is also preselected on load,
    // which is why only AIR and SEA are picked below.
    server->sql("INSERT INTO tpmarcvyw (wip_no, wip_iter_no, sect_no, risk_no, conveyance_cd) VALUES "
                "('W7', '1', 2, 0, 'ROAD')");
    auto* s = open<frmMar_carg>();
    EXPECT_EQ(forms::SelectedCount(s->LstConveyance), 1);
    fillCargo(s);
    pickConveyances(s, {"AIR", "SEA"});
    {
        // The voyage insert is refused after the record has been written and the old voyage
        // deleted. The unchanged "01/ICCB//" shows the record write undone, and the count of 1
        // shows the delete undone.
        RefusedProcedure refused(QStringLiteral("CL_CR_TPMARCVYW_PRI"), QStringLiteral("No voyages today."));
        s->cmdOK->click();
    }
    EXPECT_FALSE(closed("frmMar_carg"));
    EXPECT_EQ(record(), "01/ICCB//");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpmarcvyw WHERE wip_no = 'W7'"), "1");
    EXPECT_FALSE(marked(sectionRow));

    QStringList order;
    // Reduces each call to its procedure name and tenth argument, which is the conveyance code for
    // a voyage insert: "CL_CR_TPMARCVYW_PRI 'AIR'". The delete has fewer arguments, so only the
    // name and a blank remain. Transaction lines are kept whole.
    for (const QString& c : sentDuring([&] { s->cmdOK->click(); }))
        order << (c.endsWith(QLatin1String("transaction")) ? c : c.section(u' ', 1, 1) + " " + c.section(", ", 9, 9));
    EXPECT_EQ(order, (QStringList{"begin transaction", "CL_CR_TPMARCGOW_PRI ' '", "CL_CR_TPMARCVYW_PRD ",
                                  "CL_CR_TPMARCVYW_PRI 'AIR'", "CL_CR_TPMARCVYW_PRI 'ROAD'",
                                  "CL_CR_TPMARCVYW_PRI 'SEA'", "commit transaction"}));
    EXPECT_TRUE(closed("frmMar_carg"));
    EXPECT_EQ(record(), "01/ICCB/CL/Pacific Dawn");
    EXPECT_TRUE(marked(sectionRow));

    auto* again = open<frmMar_carg>();
    EXPECT_EQ(codeOf(again->cboFrom, 28), "CN");
    EXPECT_EQ(again->txtsaildate->text(), "03/15/2027");
    EXPECT_EQ(forms::SelectedCount(again->LstConveyance), 3);
}

// The coverage's tax code: the list's default for a coverage without one, as stored otherwise
// (none for a code the list lacks); OK writes the chosen code at position 27.
TEST_F(MarineScreenTest, TaxCodeShownFromTheExtensionOrTheDefaultAndWritten) {
    // A coverage row is added below the risk, copying its keys, and made the current row. Location
    // 1, section 2, risk 1 and coverage 3 are the keys the rows in tcovextnw are inserted with.
    qint16 coverageRow = 0;
    GridRow coverage = gaGridRows[size_t(riskRow)];
    coverage.Level = "C";
    coverage.CovCd = coverage.CovNo = 3;
    coverage.Parent = riskRow;
    ASSERT_EQ(GridStoreNewRow(coverage, 0, coverageRow), 0);
    gGridRow = gaGridRows[size_t(coverageRow)];
    // No row and a blank code both fall back to the default V06. A code missing from the list,
    // ZZZ, is not replaced by the default but leaves nothing chosen.
    const struct {
        const char* stored;  // nullptr: no row
        const char* shown;
    } cases[] = {{nullptr, "V06"}, {"", "V06"}, {"V13", "V13"}, {"ZZZ", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no row");
        server->sql("DELETE FROM tcovextnw");
        if (c.stored)
            server->sql(QStringLiteral("INSERT INTO tcovextnw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "extn_amt, tax_pct_cd) VALUES ('W7', '1', 1, 2, 1, 3, 40, '%1')")
                            .arg(QLatin1String(c.stored)));
        auto* s = open<frmmarcv>();
        // The code is the last three characters of the entry. With nothing chosen this comparison
        // expects an empty text and would pass for any case, so the next check makes sure that
        // only the ZZZ case has no choice.
        EXPECT_EQ(forms::ListText(s->cboTaxPctcd).trimmed().right(3).trimmed(),
                  forms::ListIndex(s->cboTaxPctcd) < 0 ? QString() : QString::fromLatin1(c.shown));
        EXPECT_EQ(forms::ListIndex(s->cboTaxPctcd) < 0, QByteArray(c.shown).isEmpty());
        delete s;
    }
    server->sql("DELETE FROM tcovextnw");
    // This row has an amount but no tax code. The amount must still be 40 after OK, since the
    // update may change the code only.
    server->sql("INSERT INTO tcovextnw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, extn_amt) VALUES "
                "('W7', '1', 1, 2, 1, 3, 40)");
    auto* s = open<frmmarcv>();
    forms::setListIndex(s->cboTaxPctcd, FindListIndexByPaddedCode(s->cboTaxPctcd, "V09", 80));
    const QStringList sent = sentDuring([&] { s->cmdOK->click(); });
    ASSERT_EQ(sent.filter("cl_cr_tcovextnw_pru").size(), 1);
    // The command is split whole, so the procedure name stays on the first piece and does not
    // shift the count: index 26 is position 27.
    EXPECT_EQ(sent.filter("cl_cr_tcovextnw_pru")[0].split(", ").value(26), "'V09'");
    EXPECT_TRUE(closed("frmmarcv"));
    EXPECT_EQ(sql("SELECT tax_pct_cd FROM tcovextnw WHERE wip_no = 'W7'"), "V09");
    EXPECT_EQ(sql("SELECT extn_amt FROM tcovextnw WHERE wip_no = 'W7'").toDouble(), 40);
    EXPECT_TRUE(marked(coverageRow));
}

// The same worksheet with the risk as the current row, since commodities are kept per risk
// (risk_no 1) while the liability and cargo record sits at risk_no 0.
class CommodityScreenTest : public MarineScreenTest {
protected:
    void SetUp() override {
        MarineScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        gGridRow = gaGridRows[size_t(riskRow)];
    }
    // Lists the codes held as item data in the order displayed, so the comparisons also check
    // where moved entries land.
    static QStringList entries(QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << QString::number(forms::ItemData(list, i));
        return out;
    }
    // Selects by code, because positions shift with every move. Entries already selected stay so.
    static void highlight(QListWidget* list, qint32 code) {
        for (int i = 0; i < list->count(); ++i)
            if (forms::ItemData(list, i) == code) list->item(i)->setSelected(true);
    }
    // The point is in viewport coordinates, so mouse events using it must be sent to the list's
    // viewport and not to the list itself.
    static QPoint at(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }
    // Sorted by code, so this checks which commodities are stored, not the order they had on the
    // screen.
    QString stored() {
        QStringList out;
        for (const auto& r : server->sql("SELECT commodity_cd FROM tpmarcommw WHERE wip_no = 'W7' AND sect_no = 2 AND "
                                         "risk_no = 1 ORDER BY commodity_cd")
                                 .rows)
            out << r.value(0).toString();
        return out.join(u' ');
    }
};

// The load lists the risk's commodities as selected, the others as available; the two buttons, a
// double-click and a drop move the highlighted entries; OK stores the moves, and the screen opened
// again shows them.
TEST_F(CommodityScreenTest, MovesByButtonDoubleClickAndDropAreSavedByOk) {
    server->sql("INSERT INTO tpmarcommw (wip_no, wip_iter_no, sect_no, risk_no, commodity_cd) VALUES "
                "('W7', '1', 2, 1, 1030), ('W7', '1', 2, 1, 1050)");
    auto* s = open<frmMarComm>();
    EXPECT_EQ(s->txtRisk->text(), "Goods in Transit");
    EXPECT_EQ(s->txtSection->text(), "Marine Cargo");
    EXPECT_EQ(entries(s->lstSelectedCommodities), (QStringList{"1030", "1050"}));
    EXPECT_EQ(entries(s->lstAvailableCommodities), (QStringList{"1010", "1020", "1040", "1060"}));
    EXPECT_FALSE(s->cmdAddCommodities->isEnabled());

    // Two picked with the mouse, then Add.
    QTest::mouseClick(s->lstAvailableCommodities->viewport(), Qt::LeftButton, {}, at(s->lstAvailableCommodities, 0));
    // A plain click without a modifier key adds to the first pick instead of replacing it. Rows 0
    // and 2 are 1010 and 1040, and both move with one press of Add.
    QTest::mouseClick(s->lstAvailableCommodities->viewport(), Qt::LeftButton, {}, at(s->lstAvailableCommodities, 2));
    EXPECT_TRUE(s->cmdAddCommodities->isEnabled());
    QTest::mouseClick(s->cmdAddCommodities, Qt::LeftButton);
    // Moved entries are appended in their own order, not sorted in among those already there.
    EXPECT_EQ(entries(s->lstSelectedCommodities), (QStringList{"1030", "1050", "1010", "1040"}));
    EXPECT_FALSE(s->cmdAddCommodities->isEnabled());
    // One double-clicked back (QTest's double-click is the second click's part).
    QTest::mouseClick(s->lstSelectedCommodities->viewport(), Qt::LeftButton, {}, at(s->lstSelectedCommodities, 1));
    QTest::mouseDClick(s->lstSelectedCommodities->viewport(), Qt::LeftButton, {}, at(s->lstSelectedCommodities, 1));
    EXPECT_EQ(entries(s->lstAvailableCommodities), (QStringList{"1020", "1060", "1050"}));
    // One dragged across.
    highlight(s->lstAvailableCommodities, 1060);
    QWidget* from = s->lstAvailableCommodities->viewport();
    // After the moves so far the available list is 1020, 1060, 1050, so row 1 is the highlighted
    // 1060.
    const QPoint start = at(s->lstAvailableCommodities, 1);
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    // The pointer has to travel some distance with the button down before a press turns into a
    // drag.
    QTest::mouseMove(from, start + QPoint(30, 0));
    EXPECT_TRUE(forms::ListDragging(s->lstAvailableCommodities));
    // The release goes to the viewport where the press began, as it would with the mouse held. The
    // drop point is therefore taken from the other list through global coordinates and may lie
    // outside the source.
    const QPoint target = s->lstSelectedCommodities->viewport()->mapToGlobal(QPoint(20, 20));
    QTest::mouseRelease(from, Qt::LeftButton, {}, from->mapFromGlobal(target));
    EXPECT_EQ(entries(s->lstSelectedCommodities), (QStringList{"1030", "1010", "1040", "1060"}));
    EXPECT_TRUE(boxes->boxes().isEmpty());

    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(closed("frmMarComm"));
    EXPECT_TRUE(boxes->boxes().isEmpty()) << "saved: nothing to ask";
    EXPECT_EQ(stored(), "1010 1030 1040 1060");
    auto* again = open<frmMarComm>();
    EXPECT_EQ(entries(again->lstSelectedCommodities), (QStringList{"1010", "1030", "1040", "1060"}));
}

// Closing with moves unsaved asks 2618 (No keeps the screen); a failed save says 2637 and keeps
// it; without moves the screen closes without a question.
TEST_F(CommodityScreenTest, UnsavedMovesAreAskedForAndAFailedSaveKeepsTheScreen) {
    auto* s = open<frmMarComm>();
    s->cmdCancel->click();
    EXPECT_TRUE(closed("frmMarComm"));
    EXPECT_TRUE(boxes->boxes().isEmpty());

    s = open<frmMarComm>();
    highlight(s->lstAvailableCommodities, 1020);
    s->cmdAddCommodities->click();
    {
        RefusedProcedure refused(QStringLiteral("cl_cr_tpMarCommW_upd"), QStringLiteral("No."));
        s->cmdOK->click();
    }
    ASSERT_FALSE(boxes->boxes().isEmpty());
    // Only the last box is checked, because the refusal may bring up messages of its own before
    // the screen's.
    EXPECT_EQ(boxes->boxes().last().text, "<2637>");
    EXPECT_FALSE(closed("frmMarComm"));
    boxes->clear();
    // The answer must be queued before the click, since the question is asked and answered within
    // it.
    boxes->queueAnswer(forms::vbNo);
    s->cmdCancel->click();
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "<2618>");
    EXPECT_FALSE(closed("frmMarComm"));
    // The refused save and the No have both left the move pending, so Cancel asks again; Yes drops
    // it, and the table stays empty.
    boxes->queueAnswer(forms::vbYes);
    s->cmdCancel->click();
    EXPECT_TRUE(closed("frmMarComm"));
    EXPECT_EQ(stored(), "");
}

TEST_F(CommodityScreenTest, AnEnquiryDisablesTheLists) {
    // Set before the screen is opened, since the lists are expected to be disabled as soon as it
    // is up. OK must still close it.
    gstrAppMode = "QS";
    auto* s = open<frmMarComm>();
    EXPECT_FALSE(s->lstAvailableCommodities->isEnabled());
    EXPECT_FALSE(s->lstSelectedCommodities->isEnabled());
    s->cmdOK->click();
    EXPECT_TRUE(closed("frmMarComm"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
