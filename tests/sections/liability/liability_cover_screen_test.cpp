// The additional liability cover screen (a coverage's branch, tariff and class) and the money and
// guard liability screen (a risk's total contract value) on a logged-in session over WIP W1: the
// lists by major line, the stored codes shown, the class list following the tariff, OK's write and
// its checks, the view-only transactions and the display currency; the contract value's read and
// write, the section's "HAZ BI" mark and the risk marked for rating. Keys and clicks are QTest's.
#include "common/globals.h"
#include "money/currency.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/liability/frmMoneyLiabGuardDetail.h"
#include "sections/liability/frmliabcov.h"
#include "tests/sections/liability/liability_fixture.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Location 1, section 2, risk 1, coverage 3 of W1.
class LiabilityCoverScreenTest : public LiabilitySessionTest {
protected:
    // The base fixture's SetUp is called by name, and the grid row key is set last. A test may
    // still change the major line or transaction mode before open(), which is when the screen is
    // built.
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or skip in the base SetUp only returns from that function, so without
        // this check the steps below would run on a session that never came up.
        if (HasFatalFailure() || IsSkipped()) return;
        // Gives messages 1322 and 1323 the texts "<1322>" and "<1323>", so a check can compare
        // numbers and not wording. The macro is needed because an ASSERT inside startSession
        // leaves only startSession.
        ASSERT_NO_FATAL_FAILURE(startSession({1322, 1323}));
        gstrMajorlineCd = "03";
        // Stands in for the user at each modal window: it notes the window's name, copies the
        // lines of its "lstValid" list and returns 1, so no test waits for a click. Both lists
        // keep growing until a test clears them.
        forms::setModalHandler([this](QWidget* w) {
            modals << w->objectName();
            for (const auto* list : w->findChildren<QListWidget*>("lstValid"))
                for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
            return 1;
        });
        // Emptied first so nothing from an earlier test stays in this global. The key set here (1,
        // 2, 1, 3) must agree with the one storeRow inserts, or the screen would not find the
        // stored row.
        GridEmptyRow(gGridRow);
        gGridRow.Level = "C";
        gGridRow.LocNo = 1;
        gGridRow.SectNo = 2;
        gGridRow.RiskNo = 1;
        gGridRow.CovNo = 3;
    }
    void TearDown() override {
        // The pointer is a QPointer, so it is null if the form has already been destroyed, and
        // deleting null does nothing.
        delete screen.data();
        // Forms released through deleteLater go only when this event is delivered. Flushing it
        // here destroys them before the base fixture takes the session down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SessionTest::TearDown();
    }
    // Replaces any screen still open, so a loop can call it once per case. The globals for the
    // case must be set beforehand. Making the window active lets it take keyboard focus.
    frmliabcov* open() {
        delete screen.data();
        screen = new frmliabcov;
        screen->show();
        QApplication::setActiveWindow(screen);
        return screen;
    }
    // The row of W1's coverage, work or issued: tariff, branch and class.
    void storeRow(const char* tariff, const char* branch, const char* cls, const char* table = "tcovextnw") {
        // The table name is put in as text because SQL cannot bind one; the three codes are bound.
        // Passing "tcovextn" gives the issued copy the same key as the work row.
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                                   "renewal_cert_no, endorsement_no, loc_no, sect_no, risk_no, cov_no, tariff_cd, "
                                   "com_branch_cd, class_cd) VALUES ('W1', '1', '001', 'P1', 0, '000000', 0, 1, 2, 1, "
                                   "3, ?, ?, ?)")
                        .arg(QLatin1String(table)),
                    {QString::fromLatin1(tariff), QString::fromLatin1(branch), QString::fromLatin1(cls)});
    }
    // COALESCE is needed because joining a null with || makes the whole result null. A row with no
    // codes therefore reads "//", which stays distinct from "<no row>".
    QString stored() {
        const auto r = server->sql("SELECT COALESCE(tariff_cd, '') || '/' || COALESCE(com_branch_cd, '') || '/' || "
                                   "COALESCE(class_cd, '') FROM tcovextnw WHERE wip_no = 'W1' AND cov_no = 3");
        return r.rows.isEmpty() ? QStringLiteral("<no row>") : r.rows[0].value(0).toString();
    }
    // Picks the entry whose text begins so (the scenario opens the lists as a user does).
    static void pick(QComboBox* list, const QString& start) {
        // findText gives -1 when no entry matches. The ASSERT then leaves only pick, so callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        const int at = list->findText(start, Qt::MatchStartsWith);
        ASSERT_GE(at, 0) << start.toStdString();
        list->setCurrentIndex(at);
    }
    // An entry holds its description first and its code from character index 51 on. For the
    // classes that code has six characters: "120001" is class 1200 followed by tariff 01.
    static QStringList codesOf(const QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->itemText(i).mid(51).trimmed();
        return out;
    }
    void ok() { QTest::mouseClick(screen->CmdOk, Qt::LeftButton); }
    // A closed form may already be destroyed or may only be unloaded, and both count. The null
    // test comes first so isLoaded is asked only about a live form.
    bool closed() const { return screen.isNull() || !forms::isLoaded(screen.data()); }

    QStringList modals, listed;
    QPointer<frmliabcov> screen;
};

// Covers three major lines: two offer branches and insist on one, while "05" has neither list and
// lets OK through at once. The expected rows read tariff/branch/class, so "/M/" is a branch alone.
TEST_F(LiabilityCoverScreenTest, TheListsOfEachMajorLineAndWhatOkWrites) {
    const struct {
        const char* line;
        int branches, tariffs;
        bool asksBranch;
        const char* written;
    } lines[] = {{"19", 4, 0, true, "/M/"}, {"03", 4, 3, true, "/M/"}, {"05", 0, 0, false, "//"}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        // Each pass needs an empty table, since the row written for the previous line would
        // otherwise be loaded again and the "<no row>" check would fail.
        server->sql("DELETE FROM tcovextnw");
        modals.clear();
        listed.clear();
        gstrMajorlineCd = l.line;
        open();
        EXPECT_EQ(screen->Cbocombranch->count(), l.branches);
        EXPECT_EQ(screen->cbotariffcode->count(), l.tariffs);
        // No tariff is chosen yet, so there are no classes to offer, even for line "03", which has
        // three tariffs.
        EXPECT_EQ(screen->Cbohukclass->count(), 0);
        ok();
        if (l.asksBranch) {
            EXPECT_EQ(modals, QStringList{"frmValid"});
            // The comparison is sensitive to order: 1323 is listed before 1322. Choosing a branch
            // alone then satisfies the screen, so a tariff is not required here.
            EXPECT_EQ(listed, (QStringList{"<1323>", "<1322>"}));
            EXPECT_FALSE(closed());
            EXPECT_EQ(stored(), "<no row>");
            ASSERT_NO_FATAL_FAILURE(pick(screen->Cbocombranch, "Manufacturing"));
            ok();
        }
        EXPECT_TRUE(closed());
        EXPECT_EQ(stored(), l.written);
    }
}

// The class list follows each tariff picked; OK sends the tariff at 14, the branch at 20 and the
// four-character class at 26, every other text blank and the amount 0.
TEST_F(LiabilityCoverScreenTest, ClassesFollowTheTariffAndOkSendsTheThreeCodes) {
    open();
    ASSERT_NO_FATAL_FAILURE(pick(screen->Cbocombranch, "Services"));
    ASSERT_NO_FATAL_FAILURE(pick(screen->cbotariffcode, "Product Liability"));
    // The tariff is changed twice so that the second list proves a refill: the classes ending in
    // 02 must be gone, not merely joined by those ending in 01.
    EXPECT_EQ(codesOf(screen->Cbohukclass), (QStringList{"210002", "220002"}));
    ASSERT_NO_FATAL_FAILURE(pick(screen->cbotariffcode, "General Third Party"));
    EXPECT_EQ(codesOf(screen->Cbohukclass), (QStringList{"110001", "120001", "130001"}));
    // The refill must leave no class chosen, otherwise OK could send one the user never picked.
    EXPECT_EQ(screen->Cbohukclass->currentIndex(), -1);
    ASSERT_NO_FATAL_FAILURE(pick(screen->Cbohukclass, "Workshops"));
    const QStringList sent = TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), [this] { ok(); });
    const QStringList writes = sent.filter("cl_cr_tcovextnw_pru");
    ASSERT_EQ(writes.size(), 1);
    // Skips "pru" and the blank after it, so v[0] is the first argument and v[n] is argument n +
    // 1. Thus v[13] is the tariff at position 14. The count of 37 below guards the indexes against
    // a shifted split.
    const QStringList v = writes[0].mid(writes[0].indexOf("pru") + 4).split(", ");
    ASSERT_EQ(v.size(), 37);
    EXPECT_EQ((QStringList{v[13], v[15], v[19], v[25], v[31]}), (QStringList{"'01'", "0", "'S'", "'1200'", "'NS'"}));
    // Goes through the other positions from 12 to 37. trimmed() works outside the quotes only, so
    // the blank within ' ' must still be there. A failure prints the position counted from 1.
    for (int i : {11, 12, 14, 16, 17, 18, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 32, 33, 34, 35, 36})
        EXPECT_EQ(v[i].trimmed(), "' '") << i + 1;
    EXPECT_TRUE(closed());
    // The entry picked carries "120001"; its first four characters are what reaches the class
    // column.
    EXPECT_EQ(stored(), "01/S/1200");
}

// Both rows have tariff 01, whose three classes are listed. Class 1300 matches the entry 130001
// and is chosen; 2100 belongs to tariff 02, so the index stays at -1.
TEST_F(LiabilityCoverScreenTest, AStoredRowIsChosenAndAClassOfAnotherTariffStaysUnchosen) {
    const struct {
        const char* cls;
        bool classChosen;
    } cases[] = {{"1300", true}, {"2100", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        server->sql("DELETE FROM tcovextnw");
        storeRow("01", "C", c.cls);
        open();
        EXPECT_TRUE(screen->Cbocombranch->currentText().startsWith("Construction"));
        EXPECT_TRUE(screen->cbotariffcode->currentText().startsWith("General Third Party"));
        EXPECT_EQ(codesOf(screen->Cbohukclass).size(), 3);
        EXPECT_EQ(screen->Cbohukclass->currentIndex() >= 0, c.classChosen);
        EXPECT_EQ(screen->mstrComBranchCd.trimmed(), "C");
    }
}

// Refused by the server (the class no longer listed under its tariff), the screen stays with the
// user's choices and the stored row is as it was.
TEST_F(LiabilityCoverScreenTest, ARefusedWriteKeepsTheScreen) {
    storeRow("01", "M", "1100");
    open();
    ASSERT_NO_FATAL_FAILURE(pick(screen->Cbohukclass, "Warehouses"));
    // Deleted only after the pick. The list was filled before that, so the screen still offers the
    // class and the refusal has to come from the server.
    server->sql("DELETE FROM tcombtab WHERE code = '130001'");
    ok();
    EXPECT_FALSE(closed());
    EXPECT_TRUE(screen->Cbohukclass->currentText().startsWith("Warehouses"));
    EXPECT_EQ(stored(), "01/M/1100");
}

// The two stored rows differ in all three codes, so the tariff on show tells which copy was read:
// "QS" shows the issued 03, the others the work row's 02. Locked cases keep OK enabled as a plain
// way out, while the display currency leaves the lists open and disables OK.
TEST_F(LiabilityCoverScreenTest, ViewOnlyTransactionsAndTheDisplayCurrency) {
    const struct {
        const char* mode;
        const char* change;
        bool display;
        bool locked, okEnabled;
        const char* shown;  // the tariff shown: the work or the issued copy's
    } cases[] = {
        {"QS", "", false, true, true, "Professional"},   {"XS", "", false, true, true, "Product"},
        {"ES", "80", false, true, true, "Product"},     {"ES", "12", false, false, true, "Product"},
        {"NS", "", true, false, false, "Product"},
    };
    storeRow("02", "M", "2100");
    storeRow("03", "T", "3100", "tcovextn");
    server->sql("UPDATE tcovextn SET policy_no = 'P1'");
    // Agrees with the policy number in the key of the issued row.
    gstrPolicyNo = "P1";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        gbConvertDispCur = c.display;
        open();
        EXPECT_TRUE(screen->cbotariffcode->currentText().startsWith(c.shown));
        EXPECT_EQ(screen->Cbocombranch->isEnabled(), !c.locked);
        EXPECT_EQ(screen->CmdOk->isEnabled(), c.okEnabled);
        EXPECT_TRUE(screen->CmdCancel->isEnabled());
        if (c.locked) {
            // In a locked case OK must close the screen without calling the write procedure, so
            // the trace is taken around the click alone.
            const QStringList sent = TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), [this] { ok(); });
            EXPECT_TRUE(sent.filter("cl_cr_tcovextnw_pru").isEmpty());
            EXPECT_TRUE(closed());
        }
    }
    EXPECT_EQ(stored(), "02/M/2100");
}

// --- Money and guard liability ----------------------------------------------------------------

class GuardScreenTest : public LiabilitySessionTest {
protected:
    // The worksheet is built from the top down because each row needs its parent's number:
    // location, then section, then risk. The risk's number is kept for reading its flags later.
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(startSession({}));
        GridClear();
        const qint16 location = addRow("L", 0, 0, 0);
        const qint16 section = addRow("S", location, 1, 0);
        riskRow = addRow("R", section, 1, 2);
    }
    void TearDown() override {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The row store is not part of the fixture object, so rows left in it would outlive this
        // test.
        GridClear();
        SessionTest::TearDown();
    }
    // A risk number of 0 marks a location or section row and gives risk code 0; any other gets
    // code 7, the same rule storeRow follows. EXPECT is used because an ASSERT cannot stand in a
    // function that returns a value.
    static qint16 addRow(const char* level, qint16 parent, qint32 sect, qint32 riskNo) {
        GridRow row;
        GridEmptyRow(row);
        row.Level = QLatin1String(level);
        row.Parent = parent;
        row.LocNo = 1;
        row.SectCd = row.SectNo = sect;
        row.RiskCd = riskNo ? 7 : 0;
        row.RiskNo = riskNo;
        qint16 n = 0;
        EXPECT_EQ(GridStoreNewRow(row, 0, n), 0) << level;
        return n;
    }
    // Reads the store again on each call. The change flags seen are therefore those the store
    // holds, not those in the copy that open() put in gGridRow.
    GridRow row() const {
        GridRow r;
        qint16 n = riskRow;
        EXPECT_EQ(GridGetRow(n, r), 0);
        return r;
    }
    frmMoneyLiabGuardDetail* open() {
        delete screen.data();
        // Must come before the screen is created, as this global is how the screen learns which
        // risk it is for.
        gGridRow = row();
        screen = new frmMoneyLiabGuardDetail;
        screen->show();
        QApplication::setActiveWindow(screen);
        return screen;
    }
    // Risk 0 stores the section's own row, any other number a risk's row. The columns are spliced
    // into the UPDATE as SQL, so text values must bring their own quotes.
    void storeRow(int risk, const QString& columns) {
        server->sql(QStringLiteral("INSERT INTO tpcasltyw (wip_no, wip_iter_no, loc_no, sect_cd, sect_no, risk_cd, "
                                   "risk_no, cov_no) VALUES ('W1', '1', 1, 1, 1, %1, %2, 0)")
                        .arg(risk ? 7 : 0)
                        .arg(risk));
        server->sql(QStringLiteral("UPDATE tpcasltyw SET %1 WHERE wip_no = 'W1' AND risk_no = %2").arg(columns).arg(risk));
    }
    // A null column reads as an empty string, while a missing row reads "<no row>".
    QString stored(const char* column) {
        const auto r = server->sql(
            QStringLiteral("SELECT %1 FROM tpcasltyw WHERE wip_no = 'W1' AND sect_no = 1 AND risk_no = 2 AND cov_no = 0")
                .arg(QLatin1String(column)));
        return r.rows.isEmpty() ? QStringLiteral("<no row>") : r.rows[0].value(0).toString();
    }
    bool closed() const { return screen.isNull() || !forms::isLoaded(screen.data()); }
    void ok() { QTest::mouseClick(screen->cmdOK, Qt::LeftButton); }

    qint16 riskRow = 0;
    QPointer<frmMoneyLiabGuardDetail> screen;
};

// The mark is compared exactly, so a small "s" does not tick the box. It sits on the section's row
// (risk 0); the risk itself has no row here, which is why the contract value stays empty in all
// four cases.
TEST_F(GuardScreenTest, TheSectionsMarkTicksHazBiOnlyWhenItIsS) {
    const struct {
        const char* mark;  // nullptr: no section row
        bool ticked;
    } cases[] = {{"S", true}, {"s", false}, {"X", false}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark ? c.mark : "no row");
        server->sql("DELETE FROM tpcasltyw");
        if (c.mark) storeRow(0, QStringLiteral("haz_marker_cd = '%1'").arg(QLatin1String(c.mark)));
        open();
        EXPECT_EQ(screen->chkHazard->isChecked(), c.ticked);
        EXPECT_EQ(screen->windowTitle(), "M and C Liability Insurance");
        EXPECT_TRUE(screen->txtTotalContractVal->text().isEmpty());
    }
}

// Without a row the box is empty and OK writes 0; the typed value is the exact amount; either way
// only the contract value changes, the rating results are stale and the risk is marked.
TEST_F(GuardScreenTest, OkWritesTheContractValueAloneAndMarksTheRisk) {
    open();
    const QStringList sent = TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), [this] { ok(); });
    // One click makes one write and one call that flags the rating; a second of either would fail
    // the count.
    EXPECT_EQ(sent.filter("cl_cr_tpcasltyw_pru").size(), 1);
    EXPECT_EQ(sent.filter("koru_cr_update_polriflag").size(), 1);
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored("contract_val_amt").toDouble(), 0);
    EXPECT_TRUE(row().RiskChanged && row().Changed);

    // Fills columns this screen does not own, so that a write touching more than the contract
    // value shows up in the checks below.
    server->sql("UPDATE tpcasltyw SET bus_desc = 'Armoured vans', guard_cnt = 4, exposure_amt = 90 WHERE wip_no = 'W1'");
    open();
    // The first OK stored 0, which now comes back as a zero amount.
    EXPECT_EQ(screen->txtTotalContractVal->Value(), Currency());
    screen->txtTotalContractVal->clear();
    QTest::keyClicks(screen->txtTotalContractVal, "1250000.55");
    screen->chkHazard->setChecked(true);  // shown only: never written
    ok();
    EXPECT_TRUE(closed());
    // Compared as Currency rather than as a double, so the 55 hundredths are checked exactly.
    EXPECT_EQ(Currency::fromWire(stored("contract_val_amt")), Currency::fromWire("1250000.55"));
    EXPECT_EQ(stored("bus_desc"), "Armoured vans");
    EXPECT_EQ(stored("guard_cnt"), "4");
    EXPECT_EQ(stored("exposure_amt").toDouble(), 90);
    EXPECT_EQ(stored("haz_marker_cd"), "");
    open();
    EXPECT_EQ(screen->txtTotalContractVal->Value(), Currency::fromWire("1250000.55"));
}

TEST_F(GuardScreenTest, ARefusedWriteKeepsTheScreenAndMarksNothing) {
    storeRow(2, "contract_val_amt = 500");
    open();
    screen->txtTotalContractVal->clear();
    QTest::keyClicks(screen->txtTotalContractVal, "999999999999");  // past what the server takes
    ok();
    EXPECT_FALSE(closed());
    EXPECT_EQ(screen->txtTotalContractVal->Value(), Currency::fromWhole(999999999999LL));
    EXPECT_EQ(stored("contract_val_amt").toDouble(), 500);
    // The mark depends on the write succeeding; after a refusal the rating results still fit the
    // stored 500.
    EXPECT_FALSE(row().RiskChanged);
    // Limit of Liability has no action, in any mode.
    const QStringList sent =
        TracedDuring(windir->file(QStringLiteral("TRACE.DAT")),
                     [this] { QTest::mouseClick(screen->cmdLimitLiab, Qt::LeftButton); });
    // An empty trace means the click sent nothing at all to the server, not merely no write.
    EXPECT_TRUE(sent.isEmpty()) << sent.join(" | ").toStdString();
    EXPECT_FALSE(closed());
}

// Here a locked case also disables OK, unlike on the cover screen. With the display currency the
// amount stays open to typing but OK is disabled, so nothing converted can be stored.
TEST_F(GuardScreenTest, ViewOnlyTransactionsAndTheDisplayCurrency) {
    const struct {
        const char* mode;
        const char* change;
        bool display;
        bool locked, okEnabled;
    } cases[] = {
        {"QS", "", false, true, false},  {"OS", "", false, true, false}, {"XS", "", false, true, false},
        {"ES", "80", false, true, false}, {"ES", "12", false, false, true}, {"NS", "", true, false, false},
        {"NS", "", false, false, true},
    };
    storeRow(2, "contract_val_amt = 750");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.change + (c.display ? " display" : ""));
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        gbConvertDispCur = c.display;
        open();
        EXPECT_EQ(screen->txtTotalContractVal->Value(), Currency::fromWhole(750));  // the work copy, always
        // Read-only and disabled both count as locked, since either one keeps the user from
        // changing the amount.
        EXPECT_EQ(screen->txtTotalContractVal->isReadOnly() || !screen->txtTotalContractVal->isEnabled(), c.locked);
        EXPECT_EQ(screen->cmdOK->isEnabled(), c.okEnabled);
        EXPECT_TRUE(screen->cmdCancel->isEnabled());
        EXPECT_TRUE(screen->cmdLimitLiab->isEnabled());
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
