// The print-document interface and the print selection on the demo office: the hand-over to the
// session, the opening and its grid by language and transaction, the manuscript button, and OK
// with its requests, recipients, inception flag and confirmation sheet, and Cancel.
#include "common/globals.h"
#include "common/text/fixedtext.h"
#include "documents/PrintDocSelect_cr.h"
#include "documents/cPrintdocInterface.h"
#include "documents/frmPrintDocSelect.h"
#include "documents/print_globals.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "tests/documents/documents_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"

#include <QPalette>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

using PrintDocSelect_cr::kColCode;
using PrintDocSelect_cr::kColDocument;
using PrintDocSelect_cr::kColStatus;

// The screen takes its input from session globals and writes its results back into them, so SetUp
// gives the ones used here known values before each test and TearDown clears those that a run may
// leave set. The helpers below drive the current form and read the queue tables back as short
// strings, so that a test can compare whole lists at once.
class PrintDocSelectTest : public SessionTest {
protected:
    PrintDocSelectTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function. Without
        // this check the lines below would go on to use a server that may not be there.
        if (HasFatalFailure() || IsSkipped()) return;
        setDemoIssuedWip();
        glCertNo = 3;
        gstrAppMode = QStringLiteral("NS");
        gstrLanguageID = QStringLiteral("1");
        gstrLoginID = server->user();
        // With "1" OK keeps what it has queued; the test of the cancelled number sets "0" to have
        // the requests taken back.
        gstrReturnStatus = QStringLiteral("1");
        gstrRIAttachFlag = QStringLiteral("0");
        gstrReviewlist = QStringLiteral("FALSE");
        gstrMajorlineCd.clear();
    }
    void TearDown() override {
        // The form goes before the base class ends the session it was opened on.
        screen.reset();
        gstrReviewlist = QStringLiteral("FALSE");
        gstrQueuePolicyNo.clear();
        gstrQueueCertNo.clear();
        gstrPrintPolicyNo.clear();
        gbMansEndtWorkMode = gbMansEndtPolicyMode = 0;
        SessionTest::TearDown();
    }
    // The new form is built before the old one is destroyed, and a reference from an earlier call
    // dangles once this returns. Tests that loop therefore take a new reference on each pass.
    frmPrintDocSelect& open() {
        screen = std::make_unique<frmPrintDocSelect>();
        return *screen;
    }
    forms::Grid& grid() { return *screen->vsprdPrintDocs; }
    QStringList codes() {
        QStringList out;
        for (int r = 1; r <= grid().MaxRows(); ++r) out << grid().TextMatrix(r, kColCode);
        return out;
    }
    // Every copy count of the grid 0, then the ones given as (row, column, count).
    void setCounts(std::initializer_list<std::array<int, 3>> counts) {
        // Rows count from 1 and columns 2 to 7 hold the copy counts; the status column is left as
        // the opening set it. The write goes through on locked cells too, which the cases for row
        // 3 rely on.
        for (int r = 1; r <= grid().MaxRows(); ++r)
            for (int c = 2; c <= 7; ++c) grid().setTextMatrix(r, c, QStringLiteral("0"));
        // For example {1, 2, 2} puts the count 2 into row 1, column 2.
        for (const auto& [r, c, n] : counts) grid().setTextMatrix(r, c, QString::number(n));
    }
    // Runs the SQL and gives each row as text. NULL becomes the word NULL, so it can be told from
    // an empty value, and trimming removes the padding of fixed-width columns.
    QVector<QStringList> rows(const QString& sql) {
        QVector<QStringList> out;
        for (const QVariantList& r : server->sql(sql).rows) {
            QStringList row;
            for (const QVariant& v : r) row << (v.isNull() ? QStringLiteral("NULL") : v.toString().trimmed());
            out << row;
        }
        return out;
    }
    // One string for each queued request in job order. "PEDC/2/B/3/-" is document PEDC from copy
    // column 2 with status B for certificate 3, and the dash stands for a NULL major line.
    QStringList requests() {
        QStringList out;
        for (const QStringList& r : rows("SELECT document_cd, copy_col_no, doc_status_cd, certificate_no, "
                                         "COALESCE(major_line_cd, '-') FROM tpolprtq ORDER BY job_no"))
            out << r.join(u'/');
        return out;
    }
    // One string for each recipient in number order: "PEDC/Original Copy/2/3" is two original
    // copies of PEDC for certificate 3.
    QStringList recipients() {
        QStringList out;
        for (const QStringList& r : rows("SELECT document_cd, copy_desc, copy_cnt, certificate_no FROM trecpt_cl "
                                         "ORDER BY recipient_no"))
            out << r.join(u'/');
        return out;
    }
    std::unique_ptr<frmPrintDocSelect> screen;
};

TEST_F(PrintDocSelectTest, TheInterfaceHandsTheKeyToTheSessionAtItsWidths) {
    cPrintdocInterface doc;
    // The key has twelve characters and the session's field ten, so the last two are cut there,
    // while the interface still gives back the full text.
    doc.setGstrRefNo1(QStringLiteral("W90000003612"));
    EXPECT_EQ(gstrRefNo, "W900000036");
    EXPECT_EQ(doc.gstrRefNo1(), "W90000003612");
    // A short key is padded instead: three characters and seven spaces make the ten. The getter
    // returns it without the padding.
    doc.setGstrRefNo1(QStringLiteral("W12"));
    EXPECT_EQ(gstrRefNo, "W12       ");
    EXPECT_EQ(doc.gstrRefNo1(), "W12");
    doc.setGlCertNo1(QStringLiteral("7"));
    doc.setGlEndorNo1(QStringLiteral("2"));
    EXPECT_EQ(glCertNo, 7);
    EXPECT_EQ(doc.glCertNo1(), "7");
    EXPECT_EQ(glEndorNo, 2);
    // The major line has two places in the session, so "135" arrives as "13".
    doc.setGstrMajorlineCd1(QStringLiteral("135"));
    EXPECT_EQ(gstrMajorlineCd, "13");
    // The connection number handed in is not kept: 5 goes in and 0 is read back.
    doc.setGiDBConn1(5);
    EXPECT_EQ(doc.giDBConn1(), 0);

    gstrRefNo = FixedWidth(QStringLiteral("W900000036"), 10);
    // The quote mode, when one is set, is the transaction handed over.
    const struct {
        const char* quoteMode;
        const char* appMode;
    } modes[] = {{"QN", "QN"}, {"  ", "NS"}, {"", "NS"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.quoteMode);
        // Filling the interface can itself change the transaction, so each pass starts again from
        // NS. A quote mode of blanks counts as none, just like an empty one.
        gstrAppMode = QStringLiteral("NS");
        gstrQuoteMode = QString::fromLatin1(m.quoteMode);
        cPrintdocInterface filled;
        FillPrintdocInterface(filled);
        EXPECT_EQ(gstrAppMode, m.appMode);
        EXPECT_EQ(gstrReviewlist, "FALSE");
        EXPECT_EQ(filled.txtRefText1(), "W900000036");
    }
    gstrQuoteMode.clear();

    // Load shows the selection modally; its Cancel is read back after DBdisconnect.
    forms::setModalHandler([](QWidget* w) {
        // The handler stands in for the user at the modal form. The cast gives null for any other
        // widget, which is then left alone.
        auto* s = qobject_cast<frmPrintDocSelect*>(w);
        if (s) s->cmdCancel->click();
        return 0;
    });
    cPrintdocInterface shown;
    // Starting from "1" shows that the "-1" read at the end comes from the Cancel.
    shown.setGstrReturnStatus1(QStringLiteral("1"));
    shown.Load();
    shown.DBdisconnect();
    // The handler is global to the forms, so it is taken out before it can answer for a later
    // test's dialog.
    forms::setModalHandler({});
    EXPECT_EQ(shown.gstrReturnStatus1(), "-1");
}

TEST_F(PrintDocSelectTest, TheOpeningFillsTheGridForTheSessionsLanguageAndTransaction) {
    const struct {
        const char* language;
        const char* mode;
        bool english;
        QStringList codes;
        bool inception;
    } cases[] = {
        {"1", "NS", true, {"PEDC", "PESC", "PEWD"}, false},
        {"2", "NW", false, {"PCDC", "PCSC", "PCWD"}, false},
        {"1", "QN", true, {"PEDC", "PESC", "PEWD"}, true},
    };
    // NW is a mode that the opening itself turns into NS, which is why the expected transaction
    // differs from the one set in that case. The inception box shows for the quote only.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + c.mode);
        gstrLanguageID = QString::fromLatin1(c.language);
        gstrAppMode = QString::fromLatin1(c.mode);
        frmPrintDocSelect& s = open();
        EXPECT_EQ(s.optDoc_1->isChecked(), c.english);
        EXPECT_EQ(s.optDoc_2->isChecked(), !c.english);
        EXPECT_EQ(codes(), c.codes);
        EXPECT_EQ(!s.chkInception->isHidden(), c.inception);
        EXPECT_EQ(gstrAppMode, QString::fromLatin1(c.mode) == u"NW" ? QStringLiteral("NS") : QString::fromLatin1(c.mode));
        EXPECT_EQ(s.txtPolicy->text(), "PA00001001");
        EXPECT_EQ(s.txtCertNo->text(), "3");
    }
    // The wording's row: its status ticked, its counts locked; the others open.
    EXPECT_EQ(grid().TextMatrix(3, kColStatus), "1");
    // The grid is still the one of the last pass, QN in English, where row 3 is PEWD.
    EXPECT_TRUE(grid().CellLocked(3, 2));
    EXPECT_FALSE(grid().CellLocked(1, 2));
    EXPECT_TRUE(grid().CellLocked(1, kColDocument));
    EXPECT_EQ(grid().TextMatrix(1, kColDocument), "DEC PAGE");
    // The code column has no width, so the user does not see it, but its text is still there for
    // codes() to read.
    EXPECT_EQ(grid().ColWidth(kColCode), 0);

    // Both asks for the English documents; with the RI attachment its row too, and the refill
    // without it leaves no row of the longer list.
    gstrRIAttachFlag = QStringLiteral("1");
    screen->optDoc_0->click();
    // The choice of both languages gives 3, yet the grid lists one row for each English document
    // and not a row for each language.
    EXPECT_EQ(PrintDocSelect_cr::LanguageCode(*screen), 3);
    EXPECT_EQ(codes(), (QStringList{"PEDC", "PESC", "PEWD", "PERI"}));
    gstrRIAttachFlag = QStringLiteral("0");
    screen->optDoc_2->click();
    EXPECT_EQ(codes(), (QStringList{"PCDC", "PCSC", "PCWD"}));
    // Row 4 held PERI before the refill. It is read directly because codes() stops at MaxRows and
    // would not notice text left below the shorter list.
    EXPECT_TRUE(grid().TextMatrix(4, kColCode).isEmpty());
}

TEST_F(PrintDocSelectTest, AnIssuedPolicysSelectionAndALowerCaseLock) {
    server->sql("UPDATE tproddoc SET lock_fg = 'n' WHERE document_cd = 'PESC'");
    // The issued policy has the same number and certificate as the session, and QS makes the
    // opening select from it. PERI is then listed although SetUp left the RI flag at 0.
    server->sql("INSERT INTO tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                "wip_no, wip_iteration_no, product_cd) VALUES ('001', 'PA00001001', 3, '000000', 0, 'W900000036', '1', "
                "'PRP01')");
    gstrAppMode = QStringLiteral("QS");
    open();
    EXPECT_EQ(codes(), (QStringList{"PEDC", "PESC", "PEWD", "PERI"}));  // the issued policy's, as issued
    EXPECT_FALSE(screen->chkInception->isHidden());
    // Row 2 is PESC, whose lock flag was set to a small n above; it must lock the counts all the
    // same.
    EXPECT_TRUE(grid().CellLocked(2, 2));

    // A double-click on a locked row's description keeps its counts; on an open one they go.
    grid().setTextMatrix(2, 2, QStringLiteral("4"));
    // The signal takes the column first and then the row, the reverse of TextMatrix. The 4 written
    // before it would turn into 0 if the lock were ignored.
    Q_EMIT grid().DblClick(kColDocument, 2);
    EXPECT_EQ(grid().TextMatrix(2, 2), "4");
    Q_EMIT grid().DblClick(kColDocument, 1);
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(grid().TextMatrix(1, c), "0") << c;
}

TEST_F(PrintDocSelectTest, TheManuscriptButtonIsRedWhileTheWipHasManuscripts) {
    // The lambda looks up the form at each call, so it reads whichever one is open at that time.
    const auto buttonText = [this] { return screen->cmdmansedt->palette().color(QPalette::ButtonText); };
    open();
    // The normal colour depends on the palette in use, so it is remembered here and compared again
    // after the manuscripts are deleted.
    const QColor normal = buttonText();
    EXPECT_NE(normal, QColor(Qt::red));
    server->sql("INSERT INTO tmansendtw (wip_no, wip_iteration_no, mans_title_txt, mans_file_nm) VALUES "
                "('W900000036', '1', 'Special terms', 'CL1')");
    // The activation code is called directly, so the new colour does not depend on the window
    // system activating the form.
    PrintDocSelect_cr::Form_Activate_Core(*screen);
    EXPECT_EQ(buttonText(), QColor(Qt::red));
    server->sql("DELETE FROM tmansendtw");
    PrintDocSelect_cr::Form_Activate_Core(*screen);
    EXPECT_EQ(buttonText(), normal);

    // The manuscript screen opens in the mode of the transaction (not built yet: a box says so).
    const struct {
        const char* mode;
        qint16 work, policy;
    } modes[] = {{"NS", -1, 0}, {"QN", 0, -1}};
    // The flags use -1 for true. The second pass starts with the work flag still -1 from NS, so
    // its 0 shows that choosing one mode also clears the other.
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        gstrAppMode = QString::fromLatin1(m.mode);
        boxes->clear();
        screen->cmdmansedt->click();
        EXPECT_EQ(gbMansEndtWorkMode, m.work);
        EXPECT_EQ(gbMansEndtPolicyMode, m.policy);
        EXPECT_EQ(boxes->boxes().size(), 1);
    }
    gstrAppMode = QStringLiteral("NS");

    // The opening sets the policy's branch only: the session's branch and sub-branch stay.
    server->sql("UPDATE tpolicyw SET branch_cd = 'B7', sub_branch_cd = 'S7' WHERE wip_no = 'W900000036'");
    // These values differ from the B7 and S7 of the policy, so an overwrite by the opening would
    // show.
    gstrBranchCd = QStringLiteral("HQ");
    gstrSubBranchCd = QStringLiteral("H1");
    open();
    EXPECT_EQ(gstrPolDetBranchCd, "B7");
    EXPECT_EQ(gstrBranchCd, "HQ");
    EXPECT_EQ(gstrSubBranchCd, "H1");
}

// Each case starts with empty queue tables and gives the counts typed and the rows expected. With
// both languages, each copy column yields a request for the English document and then one for its
// Chinese partner, column 2 before column 3, while the recipients list the Chinese one first. A
// count in column 6 of the wording's row is queued with status S, not B. Of the major lines used,
// 13 alone is written into the requests.
TEST_F(PrintDocSelectTest, OkQueuesEachCopyKindWithItsRecipients) {
    const struct {
        const char* name;
        const char* majorLine;  // of the product
        bool both;
        std::initializer_list<std::array<int, 3>> counts;
        QStringList requests, recipients;
    } cases[] = {
        {"nothing", "01", false, {}, {}, {}},
        {"one copy kind", "05", false, {{1, 2, 2}}, {"PEDC/2/B/3/-"}, {"PEDC/Original Copy/2/3"}},
        {"both languages", "13", true, {{1, 2, 2}, {1, 3, 1}},
         {"PEDC/2/B/3/13", "PCDC/2/B/3/13", "PEDC/3/B/3/13", "PCDC/3/B/3/13"},
         {"PCDC/Original Copy/2/3", "PEDC/Original Copy/2/3", "PCDC/File Copy/1/3", "PEDC/File Copy/1/3"}},
        {"status ticked", "01", false, {{3, 6, 1}}, {"PEWD/6/S/3/-"}, {"PEWD/Insured's Copy/1/3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->sql("DELETE FROM tpolprtq");
        server->sql("DELETE FROM trecpt_cl");
        server->sql("DELETE FROM tcontrol");
        // The product's major line is changed before the form opens, so each pass must pick up the
        // new one and not the value left by the pass before.
        server->sql(QStringLiteral("UPDATE tproduct SET major_line_cd = '%1' WHERE product_cd = 'PRP01'")
                        .arg(QLatin1String(c.majorLine)));
        frmPrintDocSelect& s = open();
        if (c.both) s.optDoc_0->click();
        setCounts(c.counts);
        s.cmdOK->click();
        EXPECT_EQ(requests(), c.requests);
        EXPECT_EQ(recipients(), c.recipients);
        EXPECT_EQ(gstrMajorlineCd, c.majorLine);  // the session's major line is kept
        EXPECT_TRUE(s.isHidden());
        EXPECT_EQ(s.result(), QDialog::Accepted);
        // The confirmation sheet needs no printing, whatever was queued.
        EXPECT_EQ(rows("SELECT policy_no, certificate_no, trans_desc, print_required FROM tcontrol"),
                  (QVector<QStringList>{{"PA00001001", "3", "New Business", "N"}}));
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    }
}

// The two removals are independent: when one is refused the other still happens, so either the
// requests or the recipients stay behind. The sheet is written only when both succeed.
TEST_F(PrintDocSelectTest, OkAfterACancelledNumberTakesTheRequestsBackAndStays) {
    // A removal the server refuses has said why: the choice stays on the screen and no sheet is
    // marked while rows are left in the queue.
    const struct {
        const char* refused;
        bool requestsLeft, recipientsLeft;
    } cases[] = {{nullptr, false, false},
                 {"Cl_chn_doc_All_tpolprtq_prd", true, false},
                 {"Cl_chn_doc_All_trecpt_cl_prd", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused ? c.refused : "both removed");
        server->sql("DELETE FROM tpolprtq");
        server->sql("DELETE FROM trecpt_cl");
        server->sql("DELETE FROM tcontrol");
        boxes->clear();
        std::unique_ptr<RefusedProcedure> refusal;
        // The refusal is held by the pass and ends with it, so the next case starts with its
        // procedure working again.
        if (c.refused) refusal = std::make_unique<RefusedProcedure>(c.refused, "The queue is being printed.");
        gstrReturnStatus = QStringLiteral("0");
        frmPrintDocSelect& s = open();
        setCounts({{1, 2, 1}});
        s.cmdOK->click();
        EXPECT_EQ(requests().isEmpty(), !c.requestsLeft);
        EXPECT_EQ(recipients().isEmpty(), !c.recipientsLeft);
        EXPECT_FALSE(s.isHidden());
        EXPECT_EQ(gstrReturnStatus, "0");
        EXPECT_EQ(rows("SELECT print_required FROM tcontrol").size(), c.refused ? 0 : 1);
        EXPECT_EQ(boxes->texts().join(" | ").contains("The queue is being printed."), c.refused != nullptr)
            << boxes->texts().join(" | ").toStdString();
    }
}

TEST_F(PrintDocSelectTest, AQuotesInceptionFlagAndARefusedRequest) {
    const struct {
        const char* mode;
        bool ticked;
        const char* flag;
    } cases[] = {{"QN", true, "Y"}, {"QN", false, "N"}, {"NS", true, "NULL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.ticked ? " ticked" : ""));
        // Back to NULL, so that the result of one pass cannot be taken for that of the next. For
        // NS it must stay NULL even though the box is ticked.
        server->sql("UPDATE tpolicyw SET incept_tba_fg = NULL");
        gstrAppMode = QString::fromLatin1(c.mode);
        frmPrintDocSelect& s = open();
        s.chkInception->setChecked(c.ticked);
        // No copies are asked for, so OK has just the flag and the sheet to write.
        setCounts({});
        s.cmdOK->click();
        EXPECT_EQ(rows("SELECT incept_tba_fg FROM tpolicyw WHERE wip_no = 'W900000036'"),
                  (QVector<QStringList>{{QString::fromLatin1(c.flag)}}));
    }

    {
        // An inception flag the server refuses has said why: nothing is queued, the choice stays.
        RefusedProcedure refused("cl_chn_doc_tobeadvised", "The quote is locked.");
        gstrAppMode = QStringLiteral("QN");
        server->sql("DELETE FROM tpolprtq");
        server->sql("DELETE FROM tcontrol");
        boxes->clear();
        frmPrintDocSelect& s = open();
        // A top-level widget that was never shown counts as hidden, so the form must be shown
        // first for the later check to mean that OK left it open.
        s.show();
        setCounts({{1, 2, 1}});
        s.cmdOK->click();
        EXPECT_TRUE(requests().isEmpty());
        EXPECT_FALSE(s.isHidden());
        EXPECT_TRUE(boxes->texts().join(" | ").contains("The quote is locked.")) << boxes->texts().join(" | ").toStdString();
        EXPECT_TRUE(rows("SELECT * FROM tcontrol").isEmpty());
        // The count of boxes further down must start from zero.
        boxes->clear();
    }

    // The Chinese schedule is gone: its request and its recipients are each refused in a box, and
    // what else was chosen is queued.
    gstrAppMode = QStringLiteral("NS");
    server->sql("DELETE FROM tproddoc WHERE document_cd = 'PCSC'");
    frmPrintDocSelect& s = open();
    s.optDoc_0->click();
    // Row 2 is PESC, and with both languages it also stands for PCSC, the document just deleted.
    setCounts({{2, 2, 1}});
    s.cmdOK->click();
    // One box is for the request and one for the recipient of the missing document. The English
    // half is queued regardless, as the last two checks show.
    ASSERT_EQ(boxes->boxes().size(), 2) << boxes->texts().join(" | ").toStdString();
    for (const auto& box : boxes->boxes()) {
        EXPECT_EQ(box.title, "Print Que Module");
        EXPECT_TRUE(box.text.startsWith("21762Document 'PCSC'")) << box.text.toStdString();
    }
    EXPECT_EQ(requests(), (QStringList{"PESC/2/B/3/-"}));
    EXPECT_EQ(recipients(), (QStringList{"PESC/Original Copy/1/3"}));
}

// Cancel replaces the "1" of SetUp with "-1", which the caller reads as its answer. Unlike an OK
// without copies, it leaves no confirmation sheet either.
TEST_F(PrintDocSelectTest, CancelWritesNothingAndSaysSo) {
    frmPrintDocSelect& s = open();
    s.cmdCancel->click();
    EXPECT_EQ(gstrReturnStatus, "-1");
    EXPECT_EQ(s.result(), QDialog::Rejected);
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_TRUE(rows("SELECT * FROM tcontrol").isEmpty());
}

}  // namespace
}  // namespace koru::test
