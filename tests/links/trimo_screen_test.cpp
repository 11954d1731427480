// The TRIMO selection over three records of the signed-on underwriter: the header and the rows
// of each display sequence, the two lists at load, OK on a ready record with its WIP and the
// refusal of any other, the sequence menu and the check of a list already shown.
#include "common/globals.h"
#include "common/text/messages.h"
#include "links/TRIMO_cr.h"
#include "links/frmTrimo.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "tests/support/fixtures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace TRIMO_cr;

// The nine values go in the order of the grid's columns: renewal flag at 5, status at 7. Both are
// trimmed before the comparison, and the comparison keeps case: " Y " gives Renewal and " PO "
// gives Ready, while "y" gives New and "po" gives Error. A flag or status without an exact match
// falls to New or Error, as the empty flag and "ER" do.
TEST(TrimoCells, TypeAndStatusByExactCodes) {
    const struct {
        const char *renewal, *status, *type, *shown;
    } cases[] = {{"Y", "PO", "Renewal", "Ready"}, {"y", "po", "New", "Error"}, {"", "ER", "New", "Error"},
                 {" Y ", " PO ", "Renewal", "Ready"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.renewal) + "/" + c.status);
        const QStringList cells = TrimoCells({" Ann ", "1", "P", "S1", "E", QString::fromLatin1(c.renewal), "P9",
                                              QString::fromLatin1(c.status), "W1"});
        EXPECT_EQ(cells.value(0), "Ann");
        EXPECT_EQ(cells.value(5), QLatin1String(c.type));
        EXPECT_EQ(cells.value(7), QLatin1String(c.shown));
        EXPECT_EQ(cells.size(), 9);
    }
}

class TrimoScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or skip in the base SetUp ends that function alone, so this check keeps
        // the lines below from using a server or folder that was never set up.
        if (HasFatalFailure() || IsSkipped()) return;
        auto texts = testMessages();
        for (const auto& [n, t] : std::initializer_list<std::pair<qint32, const char*>>{
                 {133, "<133>"}, {290, "<290>"}, {25303, "<25303>"}})
            texts.push_back({n, QString::fromLatin1(t)});
        // The three extra messages are added to the usual set and the whole file is written again.
        // The texts are bare numbers in brackets, so a test can tell which message was shown
        // without depending on its wording. The global message object has to read the file after
        // this step, or the new numbers would not be found.
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        forms::registerScreen(QStringLiteral("frmTrimo"), [] { return new frmTrimo; });
        forms::registerScreen(QStringLiteral("frmGInfoML"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmGInfoML"));
            forms::markLoaded(w);
            return w;
        });
        // The values are chosen so that the sequences differ in their first row: by insured name
        // Alpha leads, while by D & B number, producer and submission number it is Beta (100, Amy,
        // S1). Beta alone has a status other than PO. Alpha's WIP number has 12 characters, more
        // than the 10 that are kept, and Gamma's has 2, fewer than 10.
        server->sql(QStringLiteral("INSERT INTO ttrimo (ref_group_cd, userid_cd, submission_no, insured_nm, dnb_no, "
                                   "producer_nm, pe_cd, renewal_fg, policy_no, status_cd, wip_ref_no) VALUES "
                                   "('CHN001', ?, 'S2', 'Alpha Ltd', '900', 'Zed', 'P', 'Y', 'P1', 'PO', "
                                   "'W12345678901'), ('CHN001', ?, 'S1', 'Beta Ltd', '100', 'Amy', 'E', 'N', '', 'ER', "
                                   "'W2'), ('CHN001', ?, 'S3', 'Gamma Ltd', '500', 'Bob', 'P', 'N', '', 'PO', 'W3')"),
                    {gstrEnsureUserID, gstrEnsureUserID, gstrEnsureUserID});
    }
    void TearDown() override {
        // Deleting a screen deletes its menus, which are top-level widgets of their own: the list
        // is held as guarded pointers, in whatever order it comes.
        QList<QPointer<QWidget>> screens;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"frmTrimo" || w->objectName() == u"frmGInfoML") screens.append(w);
        // A guarded pointer whose widget went with an earlier one is null by now, and deleting
        // null does nothing.
        for (const QPointer<QWidget>& w : screens) delete w.data();
        // No event loop runs here, so objects given to deleteLater() would outlive the test unless
        // their events are sent by hand, before the session below them is taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SessionTest::TearDown();
    }
    frmTrimo* shown() { return qobject_cast<frmTrimo*>(forms::loadedScreen(QStringLiteral("frmTrimo"))); }
    // Returns the trace lines written while the screen is made and shown, so a caller can count
    // the server calls of the load. The message boxes are cleared first, which leaves only those
    // of this opening.
    QStringList open() {
        boxes->clear();
        return TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), [] {
            QWidget* s = forms::createScreen(QStringLiteral("frmTrimo"));
            s->show();
        });
    }
    static QStringList row(const forms::Grid* g, int r) {
        QStringList cells;
        for (int c = 0; c < 9; ++c) cells << g->TextMatrix(r, c);
        return cells;
    }
    // Row 0 is the header, so records start at row 1. The cell's rectangle is measured from the
    // grid while the click is sent to its viewport, hence the viewport's position is taken off.
    void chooseRow(int r) {
        forms::Grid* g = shown()->grdTrimoSel;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(r, 0).center() - g->viewport()->pos());
    }
};

TEST_F(TrimoScreenTest, HeaderAndRowsFollowTheSequence) {
    const struct {
        const char* sequence;
        const char *title0, *first0, *check;
    } cases[] = {{"SI", "Insured Name", "Alpha Ltd", "InsNamSeq"},
                 {"SC", "D & B Number", "100", "ClientSeq"},
                 {"SP", "Producer", "Amy", "ProdNamSeq"},
                 {"SS", "Submission Number", "S1", "SubNoSeq"},
                 {"  ", "Insured Name", "Alpha Ltd", "InsNamSeq"}};
    // The blank sequence in the last case falls back to the insured name: same title, same first
    // row and the same checked menu entry as "SI", but with one list call instead of two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sequence);
        gstrDisplaySeq = QString::fromLatin1(c.sequence);
        const QStringList sent = open();
        frmTrimo* s = shown();
        ASSERT_TRUE(s);
        // The user's list is asked only for one of the four sequences; the sequence's list always.
        EXPECT_EQ(sent.filter("cl_cr_Select_List1").size(), gstrDisplaySeq.trimmed().isEmpty() ? 1 : 2)
            << sent.join("|").toStdString();
        EXPECT_EQ(s->grdTrimoSel->TextMatrix(0, 0), QLatin1String(c.title0));
        EXPECT_EQ(s->grdTrimoSel->TextMatrix(0, 8), "WIP No.");
        EXPECT_EQ(s->grdTrimoSel->TextMatrix(1, 0), QLatin1String(c.first0));
        // The header and the three records.
        EXPECT_EQ(s->grdTrimoSel->Rows(), 4);
        EXPECT_EQ(s->grdTrimoSel->ColWidth(4), 0);  // P/E and Status stay out of sight
        EXPECT_EQ(s->grdTrimoSel->ColWidth(7), 0);
        // A record fills columns 0 to 8, so column 9 has nothing to show.
        EXPECT_TRUE(s->grdTrimoSel->TextMatrix(1, 9).isEmpty());
        // The comparison runs over all four menu entries, so it also fails when a second one is
        // left checked.
        for (QAction* a : {s->InsNamSeq, s->ClientSeq, s->ProdNamSeq, s->SubNoSeq})
            EXPECT_EQ(a->isChecked(), a->objectName() == QLatin1String(c.check)) << a->objectName().toStdString();
        EXPECT_FALSE(s->cboUsrId->isEnabled());
        EXPECT_TRUE(boxes->texts().isEmpty());
        // Removed at the end of the pass so that shown() in the next one cannot find this screen
        // with the old sequence.
        delete s;
    }
}

TEST_F(TrimoScreenTest, SequenceChoiceMakesTheScreenAnew) {
    gstrDisplaySeq = "SI";
    open();
    // A guarded pointer becomes null when its screen is destroyed, which is how the test can tell
    // a new screen from the old one refreshed.
    QPointer<frmTrimo> first = shown();
    first->SubNoSeq->trigger();
    // The old screen goes by a deferred delete, which is not carried out until its event is sent
    // here. Without this line the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    frmTrimo* again = shown();
    ASSERT_TRUE(again);
    EXPECT_EQ(gstrDisplaySeq, "SS");
    EXPECT_TRUE(again->SubNoSeq->isChecked());
    EXPECT_FALSE(again->InsNamSeq->isChecked());
    EXPECT_EQ(again->grdTrimoSel->TextMatrix(0, 0), "Submission Number");
    EXPECT_EQ(again->grdTrimoSel->TextMatrix(1, 0), "S1");
}

TEST_F(TrimoScreenTest, OkTakesOnlyAReadyRecordWithItsWip) {
    gstrDisplaySeq = "SI";
    open();
    // In the insured name sequence the rows are Alpha 1, Beta 2, Gamma 3.
    chooseRow(2);  // Beta Ltd, in error
    QTest::mouseClick(shown()->cmdOK, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"<25303>"});
    // A refused record leaves the screen open for another choice.
    ASSERT_TRUE(shown());
    EXPECT_TRUE(shown()->isVisible());

    // A double-click on the ready one: its WIP, cut to 10 characters, as a new business.
    boxes->clear();
    forms::Grid* g = shown()->grdTrimoSel;
    chooseRow(1);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(1, 0).center() - g->viewport()->pos());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    EXPECT_FALSE(shown());
    // "W12345678901" keeps its first 10 characters.
    EXPECT_EQ(gstrRefNo, "W123456789");
    EXPECT_EQ(gstrWipIterNo, "1");
    EXPECT_EQ(gstrAppMode, "NS");
    EXPECT_EQ(gfrmGInfo.formName(), "frmGInfoML");
    QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    ASSERT_TRUE(ginfo);
    EXPECT_TRUE(ginfo->isVisible());
}

TEST_F(TrimoScreenTest, ShortWipPaddedAndTheListCheck) {
    gstrDisplaySeq = "SI";
    open();
    bool result = false;
    // Called directly with the open screen, whose grid has rows, so the question of message 133
    // must come up.
    EXPECT_TRUE(frmTrimo_check_trimo_grid_Core(*shown(), result));
    EXPECT_EQ(boxes->texts(), QStringList{"<133>"});  // a list is shown: the question
    chooseRow(3);  // Gamma Ltd, W3
    QTest::mouseClick(shown()->cmdOK, Qt::LeftButton);
    // "W3" is filled with eight blanks to the same 10 characters to which the long number was cut.
    EXPECT_EQ(gstrRefNo, "W3        ");

    // Nothing for the underwriter: 290 with the list's name, and no question before a new list.
    server->sql("DELETE FROM ttrimo");
    boxes->clear();
    open();
    EXPECT_EQ(boxes->texts(), QStringList{"<290> TRIMOUSR"});
    boxes->clear();
    // With no records in the grid the check agrees at once, without message 133.
    EXPECT_TRUE(shown()->check_trimo_grid());
    EXPECT_TRUE(boxes->texts().isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
