// The older request selection over the demo requests: the four orders and their layouts, the kind
// filter, a list without requests, the OK of each kind of request with the producer match and the
// hand-over to the product screen, the searches, the details with their way back, and the print.
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "links/durl_cr.h"
#include "links/frmDurl.h"
#include "links/links_screens.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/support/fixtures.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives a real frmDurl over the demo requests. The list loads through the event loop, so tests
// wait for a sign on the screen before they read the grid, and statements sent to the server are
// checked through a trace file.
class DurlRequestListTest : public SessionTest {
protected:
    DurlRequestListTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(LoadShortDateFormat());
        // The checks below name messages by these numbers in angle brackets, as in
        // "<1343>|<1318>". A test that expects a further numbered message needs its number added
        // here.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({133,  1143, 1144, 1145, 1146, 1147, 1148, 1309, 1315, 1316, 1317,
                                                     1318, 1321, 1339, 1340, 1343, 1629, 2501, 2502, 2504, 2505}));
        // The screen takes its office, user and order from globals, so they have to be set before
        // it is created. A test that wants another order changes gstrDisplaySeq before calling
        // open.
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrLanguageID = "1";
        gstrEnsureUserID = "UW7";
        gstrDisplaySeq = "MI";
        registerLinksScreens();
        trace = windir->file("TRACE.DAT");
        // Statements go to this file from here on, and sent() reads them back from it.
        gstrSqlTraceFile = trace;
        boxes->clear();
    }
    void TearDown() override {
        // Removes the screens a test left open, including those that OK handed over to, before the
        // base ends the session they work with.
        for (QWidget* w : forms::loadedScreens()) delete w;
        SessionTest::TearDown();
    }

    // The screen opened and its list loaded.
    frmDurl* open() {
        auto* s = new frmDurl;
        screen = s;
        s->show();
        EXPECT_TRUE(QTest::qWaitFor([s] { return s->cmdCancel->isEnabled(); }))
            << boxes->texts().join("|").toStdString();
        return s;
    }
    // Row 0 holds the captions, so the search starts at 1 and answers -1 when nothing matches.
    // Column 5 is the request number in the request list but the coverage in the details, so use
    // this on the list only.
    static int rowOf(frmDurl* s, const QString& request) {
        for (int r = 1; r < s->grddurlsel->Rows(); ++r)
            if (s->grddurlsel->TextMatrix(r, 5) == request) return r;
        return -1;
    }
    static void clickRow(frmDurl* s, const QString& request) {
        const int row = rowOf(s, request);
        // An ASSERT leaves just this helper. The calling test goes on with the row unchanged.
        ASSERT_GT(row, 0) << request.toStdString();
        s->grddurlsel->setRow(row);
        // The handler is called directly after the row is set, as a user's click would do both.
        s->grdDurlsel_Click();
    }
    static QStringList column(frmDurl* s, int col) {
        QStringList out;
        for (int r = 1; r < s->grddurlsel->Rows(); ++r) out << s->grddurlsel->TextMatrix(r, col);
        return out;
    }
    // Each listed row as caption -> value.
    static QList<QMap<QString, QString>> byCaption(frmDurl* s) {
        // Keying the values by caption makes rows comparable between orders that place the same
        // columns differently.
        QList<QMap<QString, QString>> out;
        for (int r = 1; r < s->grddurlsel->Rows(); ++r) {
            QMap<QString, QString> row;
            for (int c = 0; c < s->grddurlsel->Cols(); ++c)
                row[s->grddurlsel->TextMatrix(0, c)] = s->grddurlsel->TextMatrix(r, c);
            out << row;
        }
        // The orders also sort the rows differently, so the rows are put in sequence by request
        // number before they are compared.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a.value("RequestNumber") < b.value("RequestNumber");
        });
        return out;
    }
    // Sends single key presses so that the box's own key filter sees every character. Calling
    // setText would go round that filter.
    static void type(QWidget* box, const QString& keys) {
        for (QChar c : keys) forms::SendKeyAscii(box, qint16(c.unicode()));
    }
    // Gives the traced statements that name the procedure, oldest first, cut after the first ": "
    // so that a line begins with "Execute". The list is empty when the trace cannot be opened.
    QStringList sent(const char* procedure) {
        QFile f(trace);
        QStringList out;
        if (f.open(QIODevice::ReadOnly))
            for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                if (line.contains(QLatin1String(procedure), Qt::CaseInsensitive))
                    out << line.mid(line.indexOf(QStringLiteral(": ")) + 2);
        return out;
    }

    // Turns null by itself when the screen is deleted, so a test can ask whether OK has closed it.
    QPointer<frmDurl> screen;
    QString trace;
};

// The order changes the layout and the sorting, not the contents: the rows of the first order
// serve as the reference for the other three.
TEST_F(DurlRequestListTest, TheFourOrdersListTheSameRowsInTheirOwnColumns) {
    const struct {
        const char* sequence;
        const char* first;
        const char* producerCol;
    } cases[] = {
        {"MI", "Insured Name", "Producer"},
        {"MC", "D && B Number", "Producer"},
        {"MB", "Producer", "Producer"},
        {"MP", "Policy No.", "Producer"},
    };
    QList<QMap<QString, QString>> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sequence);
        gstrDisplaySeq = c.sequence;
        frmDurl* s = open();
        EXPECT_EQ(s->grddurlsel->Cols(), 11);
        EXPECT_EQ(s->grddurlsel->TextMatrix(0, 0), c.first);
        // The producer stands in a different place depending on the order, so its column is asked
        // for by sequence rather than written as a number.
        EXPECT_EQ(s->grddurlsel->TextMatrix(0, durl_cr::ProducerColumn(c.sequence)), c.producerCol);
        EXPECT_EQ(s->txtTotalReqNo->text(), "5");
        const auto rows = byCaption(s);
        for (const auto& row : rows) EXPECT_EQ(row.value("Durl Status"), "");
        if (seen.isEmpty()) seen = rows;
        EXPECT_EQ(rows, seen);
        // The address difference is the index of the case, 0 for "MI" up to 3 for "MP", which is
        // also its place in the menu. It works because c is a reference into the array, and the
        // cases must stay in menu order.
        EXPECT_TRUE(s->SEQ[&c - cases]->isChecked());
        delete s;
    }
    // A first request without an insured name: the insured-name order lists it, the others stop.
    server->sql("INSERT INTO tdurlreq (request_no, client_nm, dnb_no, producer_cd, trans_type_cd) "
                "VALUES (100, '', 1, '000', 'N')");
    for (const char* sequence : {"MI", "MC", "MB", "MP"}) {
        SCOPED_TRACE(sequence);
        gstrDisplaySeq = sequence;
        frmDurl* s = open();
        // 7 is the caption row, the five demo requests and the inserted one. 1 is the caption row
        // alone.
        EXPECT_EQ(s->grddurlsel->Rows(), gstrDisplaySeq == u"MI" ? 7 : 1);
        delete s;
    }
}

TEST_F(DurlRequestListTest, TheSequenceMenuLoadsAnotherOrderAndFindsTheTypedRequestAgain) {
    // An unknown order checks no menu entry and lists nothing, which gives the first trigger below
    // an empty list to start from.
    gstrDisplaySeq = "ZZ";
    frmDurl* s = open();
    for (QAction* a : s->SEQ) EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(s->grddurlsel->Rows(), 1);
    s->SEQ[0]->trigger();
    // Six rows are the captions and five requests. The row count is waited for too, because Cancel
    // is already enabled from the earlier load.
    ASSERT_TRUE(QTest::qWaitFor([s] { return s->grddurlsel->Rows() == 6 && s->cmdCancel->isEnabled(); }));
    EXPECT_EQ(gstrDisplaySeq, "MI");
    // The checked order again does nothing.
    s->SEQ[0]->trigger();
    // Checked at once, without waiting: a load would have switched Cancel off.
    EXPECT_TRUE(s->cmdCancel->isEnabled());
    EXPECT_TRUE(s->SEQ[0]->isChecked());
    clickRow(s, "260603");
    s->SEQ[2]->trigger();
    ASSERT_TRUE(QTest::qWaitFor([s] { return s->cmdCancel->isEnabled(); }));
    EXPECT_EQ(gstrDisplaySeq, "MB");
    EXPECT_EQ(s->grddurlsel->TextMatrix(0, 0), "Producer");
    EXPECT_TRUE(s->SEQ[2]->isChecked());
    EXPECT_FALSE(s->SEQ[0]->isChecked());
    // The row number may change with the order, so the current row is recognised by its request
    // number.
    EXPECT_EQ(s->grddurlsel->TextMatrix(s->grddurlsel->Row(), 5), "260603");
}

// Column 1 holds the kind of request. Option 0 lists every kind, including "XX", and the total
// follows the rows listed.
TEST_F(DurlRequestListTest, TheKindFilterNarrowsTheListAndAnEmptyKindFallsBackToAll) {
    frmDurl* s = open();
    const struct {
        int option;
        QStringList kinds;
    } cases[] = {
        {2, {"ES"}},
        {1, {"NS", "NS"}},
        {0, {"ES", "NS", "RS", "NS", "XX"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        s->Opt_Show[c.option]->click();
        EXPECT_EQ(column(s, 1), c.kinds);
        EXPECT_EQ(s->txtTotalReqNo->text(), QString::number(c.kinds.size()));
    }
    // Removes the one renewal while it is still in the loaded list. The click on its option then
    // finds none, so the kind is looked up on the server again; the screen says so and goes back
    // to option 0 with the four left.
    server->sql("DELETE FROM tdurlreq WHERE request_no = 260603");
    boxes->clear();
    s->Opt_Show[3]->click();
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(boxes->texts().first(), "Renewal- <1339>");
    EXPECT_TRUE(s->Opt_Show[0]->isChecked());
    EXPECT_EQ(column(s, 1), (QStringList{"ES", "NS", "NS", "XX"}));
}

TEST_F(DurlRequestListTest, WithoutRequestsOnlyCancelAndTheOrdersWorkAndALaterLoadEnablesTheList) {
    server->sql("DELETE FROM tdurlreq");
    frmDurl* s = open();
    ASSERT_EQ(boxes->boxes().size(), 1);
    // The mask keeps the icon bits of the box style and drops the button bits, so the check holds
    // whichever buttons are shown.
    EXPECT_EQ(boxes->boxes().first().style & 0xF0, forms::vbCritical);
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_FALSE(s->cmdPrint->isEnabled());
    EXPECT_FALSE(s->grddurlsel->isEnabled());
    EXPECT_TRUE(s->cmdCancel->isEnabled());
    // The order menu stays usable because it is the way to load again once requests have arrived.
    EXPECT_TRUE(s->MnuDURL->isEnabled());
    server->sql("INSERT INTO tdurlreq (request_no, client_nm, trans_type_cd) VALUES (100, 'Late Ltd', 'N')");
    // Another order has to be chosen, since the checked one does nothing when triggered again.
    s->SEQ[1]->trigger();
    ASSERT_TRUE(QTest::qWaitFor([s] { return s->cmdCancel->isEnabled(); }));
    EXPECT_TRUE(s->grddurlsel->isEnabled());
    EXPECT_TRUE(s->cmdOK->isEnabled());
    EXPECT_EQ(column(s, 5), QStringList{"100"});
}

TEST_F(DurlRequestListTest, OkBeforeTheListHasLoadedLoadsItAgain) {
    auto* s = new frmDurl;
    screen = s;
    // The screen is neither shown nor loaded at this point, so OK has no request to work on and
    // starts a load instead of reporting an error.
    s->cmdOK_Click();
    ASSERT_TRUE(QTest::qWaitFor([s] { return s->cmdCancel->isEnabled(); }));
    EXPECT_TRUE(boxes->texts().isEmpty());
    // isVisibleTo asks whether the frame would be visible if the screen were. Plain isVisible
    // would be false here in either case, because the screen was not shown.
    EXPECT_FALSE(s->frmProducer->isVisibleTo(s));
    EXPECT_EQ(s->grddurlsel->Rows(), 6);
}

TEST_F(DurlRequestListTest, OkTakesEachKindOfRequestItsOwnWay) {
    // 261982 without a policy of its own for the endorsement case.
    server->sql("UPDATE tdurlreq SET trans_type_cd = 'E', policy_no = 'P000009999' WHERE request_no = 260302");
    // For each case: the request clicked, the answer to its question (0 when none is asked), the
    // boxes joined by "|", and the mode left in gstrAppMode. The same renewal runs twice, as Yes
    // turns it into new business and No leaves it a renewal.
    const struct {
        const char* request;
        int answer;
        const char* box;
        const char* mode;
    } cases[] = {
        {"260603", forms::vbYes, "<1343>|<1318>", "NS"},    // renewal without its policy: new business
        {"260603", forms::vbNo, "<1343>", "RS"},
        {"260302", forms::vbYes, "<1309>|<1318>", "ES"},    // endorsement without its policy stays one
        {"261982", 0, "<2502> W900000303", "XX"},            // a major line and no minor line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        frmDurl* s = open();
        clickRow(s, c.request);
        // Cleared after the click, so that the comparison covers only the boxes raised by OK.
        boxes->clear();
        if (c.answer) boxes->queueAnswer(c.answer);
        s->cmdOK_Click();
        EXPECT_EQ(boxes->texts().join(u'|'), c.box);
        EXPECT_EQ(gstrAppMode, c.mode);
        // These four cases stop at the list, which stays on view for another choice.
        EXPECT_FALSE(s->FrmShow->isHidden());
        delete s;
    }
    // An endorsement whose policy exists goes to the policy selection as one.
    frmDurl* s = open();
    clickRow(s, "261981");
    boxes->clear();
    s->cmdOK_Click();
    EXPECT_EQ(gfrmNext.formName(), "frmPolicySelect") << boxes->texts().join("|").toStdString();
    // The last statement is taken because the trace keeps growing through the test. The mode "ES"
    // is passed on with the policy number.
    EXPECT_EQ(sent("cl_cr_select_policy").last(), "Execute cl_cr_select_policy '001', 'P000001201', 'ES', 'UW7'");
    EXPECT_TRUE(gbSelectPolicyMode);
    // The closed screen may be deleted already or merely unloaded and waiting for deletion, and
    // both count as closed.
    EXPECT_TRUE(screen.isNull() || !forms::isLoaded(screen.data()));
}

// Follows one request through both steps of OK: the first opens the producer frame, the second
// hands over to the product screen.
TEST_F(DurlRequestListTest, ANewBusinessRequestIsMatchedToAProducerAndHandedToTheProductScreen) {
    frmDurl* s = open();
    clickRow(s, "260601");
    s->cmdOK_Click();
    ASSERT_TRUE(s->frmProducer->isVisibleTo(s)) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(s->lblOrgPrdNM->text(), "999001");
    EXPECT_EQ(s->lblOrgPrdCD->text(), "BRK001");
    EXPECT_EQ(s->txtprodcode->text().trimmed(), "BRK001");
    EXPECT_TRUE(s->cmdOK->isEnabled());
    EXPECT_EQ(s->lblsel->text(), "<1143>");
    // Cancel goes back to the list, OK again to the producer.
    s->cmdCancel_Click();
    EXPECT_FALSE(s->FrmShow->isHidden());
    EXPECT_FALSE(s->frmProducer->isVisibleTo(s));

    // Without a mapping OK waits for a producer typed by its code.
    server->sql("UPDATE tpolicyw SET producer_cd = '999001' WHERE wip_no = 'W900000300'");
    clickRow(s, "260601");
    s->cmdOK_Click();
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_TRUE(s->txtprodcode->text().isEmpty());
    // The letter is refused as it is typed and only "1" remains.
    type(s->txtprodcode, "1x");
    EXPECT_EQ(s->txtprodcode->text(), "1");
    // 13 is the Enter key. It looks the code up, fills in the name and enables OK.
    forms::SendKeyAscii(s->txtprodcode, 13);
    ASSERT_TRUE(s->cmdOK->isEnabled());
    EXPECT_FALSE(s->txtprdnm->text().isEmpty());

    s->cmdOK_Click();
    // The list screen stays open but disabled behind the product screen, so it can be given back
    // later.
    EXPECT_FALSE(s->isEnabled());
    QWidget* product = forms::loadedScreen("frmDurlprod");
    ASSERT_NE(product, nullptr) << boxes->texts().join("|").toStdString();
    // The hand-over runs through these globals, so they must be filled by the time the product
    // screen is open.
    EXPECT_EQ(gstrRefNo, "W900000300");
    EXPECT_EQ(gvDurlRequestNo.toString(), "260601");
    EXPECT_EQ(gstrDurlMajorLineCd, "06");
    EXPECT_EQ(gstrDurlMinorLineCd, "A");
    // Text that is no date becomes an invalid date here, so the test fails on the comparison
    // instead of throwing.
    EXPECT_EQ(ParseDateText(gstrDurlEffectiveDt).value_or(QDateTime()).date(), QDate(2027, 1, 1));
    EXPECT_EQ(gstrDurlWipProducerCd, "1");
    // Its Cancel gives this screen back.
    forms::Unload(product);
    // The screen is enabled again through the event loop, not necessarily within Unload, hence the
    // wait.
    ASSERT_TRUE(QTest::qWaitFor([s] { return s->isEnabled(); }));
}

// A search moves the current row without the effects of a click, so gstrAppMode still belongs to
// the request clicked last.
TEST_F(DurlRequestListTest, TheSearchesTakeDigitsAndMoveTheRowOnly) {
    frmDurl* s = open();
    clickRow(s, "261981");
    ASSERT_EQ(gstrAppMode, "ES");
    s->txtDurlReqNo->clear();
    type(s->txtDurlReqNo, "26a06-03");
    // The "a" and the "-" are dropped while typing, which leaves 260603.
    EXPECT_EQ(s->txtDurlReqNo->text(), "260603");
    forms::SendKeyAscii(s->txtDurlReqNo, 13);
    EXPECT_EQ(s->grddurlsel->TextMatrix(s->grddurlsel->Row(), 5), "260603");
    EXPECT_EQ(s->txtReqOffice->text(), "999001");
    // Request 260603 is a renewal, yet the mode is still the "ES" set by clicking 261981.
    EXPECT_EQ(gstrAppMode, "ES");
    const int at = s->grddurlsel->Row();
    s->txtDurlReqNo->setText("404");
    forms::SendKeyAscii(s->txtDurlReqNo, 13);
    EXPECT_EQ(boxes->texts().value(0), "Durl Request No 404 <1321>!");
    // A search without a match names the number it looked for and leaves the row where it was.
    EXPECT_EQ(s->grddurlsel->Row(), at);

    // The office search starts at the current row: BRK001's requests come after it in "MI".
    boxes->clear();
    s->txtReqOffice->setText("999001");
    clickRow(s, "260302");
    s->txtReqOffice->setText("999001");
    forms::SendKeyAscii(s->txtReqOffice, 13);
    EXPECT_EQ(boxes->texts().value(0), "Requesting Office Code 999001 <1321>!");
    EXPECT_EQ(s->grddurlsel->TextMatrix(s->grddurlsel->Row(), 5), "260302");
    // "NS" comes from the click on 260302, and the failed search has not changed it.
    EXPECT_EQ(gstrAppMode, "NS");
}

TEST_F(DurlRequestListTest, TheDetailsShowEachCoverageOfALocationAndCancelGoesBack) {
    frmDurl* s = open();
    clickRow(s, "260601");
    s->cmdDetails_Click();
    EXPECT_EQ(s->grddurlsel->Cols(), 9);
    // The location number stands on the first coverage of a location only, and a blank row closes
    // each location: three coverages and a blank for location 1, one coverage and a blank for
    // location 2.
    EXPECT_EQ(column(s, 0), (QStringList{"1", "", "", "", "2", ""}));
    EXPECT_EQ(column(s, 5), (QStringList{"101", "102", "201", "", "101", ""}));
    EXPECT_EQ(column(s, 3), (QStringList{"Suzhou mills", "", "", "", "Kowloon store", ""}));
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_FALSE(s->cmdPrint->isEnabled());
    ASSERT_TRUE(s->cmdCancel->isEnabled());
    s->cmdCancel_Click();
    // Cancel is already enabled in the details, so the 11 columns of the request list are the real
    // sign that the list is back.
    ASSERT_TRUE(QTest::qWaitFor([s] { return s->cmdCancel->isEnabled() && s->grddurlsel->Cols() == 11; }));
    EXPECT_EQ(s->grddurlsel->Rows(), 6);
    EXPECT_TRUE(s->isVisible());

    const struct {
        const char* request;
        const char* box;
    } cases[] = {
        {"260302", "<1317>"},  // not yet a WIP: no location
        {"260601", "<1316>"},  // location 2 without its coverage
    };
    // Takes the coverage rows from location 2 but keeps the location itself, so the second case
    // finds a location with nothing under it.
    server->sql("DELETE FROM twrkgrid WHERE wip_no = 'W900000300' AND loc_no = 2 AND level_cd = 'C'");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        clickRow(s, c.request);
        boxes->clear();
        s->cmdDetails_Click();
        EXPECT_EQ(boxes->texts(), QStringList{c.box});
        // Cancel is needed after a refusal as well, to have the request list loaded again for the
        // next case.
        s->cmdCancel_Click();
        ASSERT_TRUE(QTest::qWaitFor([s] { return s->cmdCancel->isEnabled() && s->grddurlsel->Cols() == 11; }));
    }
}

TEST_F(DurlRequestListTest, PrintQueuesOneRowOfTheCurrentRequestOrSaysWhyNot) {
    // Leaves 261982 without a major line, the reason its print is refused in the second case.
    server->sql("UPDATE tdurlreq SET major_line_cd = NULL WHERE request_no = 261982");
    frmDurl* s = open();
    EXPECT_TRUE(s->txtuwid->isReadOnly());
    const struct {
        const char* request;
        const char* box;
        int queued;
    } cases[] = {
        {"260601", "", 1},
        {"261982", "<1147> W900000303.", 1},
        {"260302", "<1148> .", 1},  // not yet a WIP
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        clickRow(s, c.request);
        boxes->clear();
        s->cmdPrint_Click();
        EXPECT_EQ(boxes->texts().join(u'|'), c.box);
        const auto queued = server->sql("SELECT COUNT(*) FROM tpolprtq WHERE document_cd = 'DURL'");
        EXPECT_EQ(queued.rows.value(0).value(0).toInt(), c.queued);
    }
    const QStringList prints = sent("cl_cr_Insert_TRPTCNTL");
    // One statement for three attempts shows that the refusals happen before the server is asked.
    // It is an ASSERT because first() below needs an entry.
    ASSERT_EQ(prints.size(), 1);
    EXPECT_EQ(prints.first(), "Execute cl_cr_Insert_TRPTCNTL 'W900000300', 260601, 0, 'UW7', '06'");
}

}  // namespace
}  // namespace koru::test
