// Successful Binds: the listing sent for the user with or without the right to every user's, the
// rows filled in the queue's layout, a row highlighted by a click or Ctrl+S, and the close box as OK.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "policy/referrals/frmSBind.h"
#include "tests/support/fixtures.h"

#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Checks frmSBind from both ends: the cl_cr_sbind_prs call it sends, read from the trace file, and
// the grid it fills from the tclntsvr rows that request() inserts. The right and the rows must be
// in place before open(), because the tests look at the list as first loaded. Keys and the close
// box are then tried on the open screen.
class SBindTest : public SessionTest {
protected:
    SBindTest() : SessionTest(true) {}
    void TearDown() override {
        delete screen.data();
        SessionTest::TearDown();
    }
    // The id also makes the policy number and the day of posting: 5 gives P5 and 2026-11-05, so it
    // must stay between 1 and 9. The remarks go into the SQL as they are, so text needs its own
    // quotes and NULL has none.
    void request(int id, const QString& wip, const char* bind, const QString& user, const char* remarks = "'done'") {
        server->sql(QStringLiteral("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, "
                                   "userid_cd, trans_type, policy_no, remarks, posted_dt) VALUES (%1, '%2', '1', 'B', "
                                   "'%3', '%4', 'ES', 'P%1', %5, '2026-11-0%1T09:00:00.000')")
                        .arg(id)
                        .arg(wip, QLatin1String(bind), user, QLatin1String(remarks)));
    }
    frmSBind& open() {
        delete screen.data();
        screen = new frmSBind;
        screen->show();
        return *screen;
    }
    // Runs the block and keeps the trace lines that name the listing procedure, trimmed so that a
    // caller can compare their ends.
    QStringList sent(const std::function<void()>& block) {
        QStringList out;
        for (const QString& line : TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), block))
            if (line.contains(QLatin1String("cl_cr_sbind_prs"))) out << line.trimmed();
        return out;
    }
    forms::Grid* grid() const { return screen->grdClntSrvr; }
    QPointer<frmSBind> screen;
};

TEST_F(SBindTest, TheListingAsksForEveryUsersBindsOnlyWithTheRight) {
    const QString me = gstrEnsureUserID.trimmed();
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "ViewBindSuccess" : "without");
        gbRightViewBindSuccess = right;
        const QStringList calls = sent([&] { open(); });
        ASSERT_EQ(calls.size(), 1);
        // The flag takes two places, a blank and 0 or else -1, so a blank follows the comma only
        // without the right.
        EXPECT_TRUE(calls[0].endsWith("Exec cl_cr_sbind_prs ' ', ' ', ' ', ' ', '" + me + (right ? "',-1" : "', 0")))
            << calls[0].toStdString();
        EXPECT_EQ(screen->m_iViewAll, right ? -1 : 0);
    }
}

TEST_F(SBindTest, EachBindFillsARowAsTheQueueSendsIt) {
    const QString me = gstrEnsureUserID.trimmed();
    for (int i = 1; i <= 4; ++i) request(i, QStringLiteral("W%1").arg(i), "Y", me);
    request(5, QStringLiteral("W5"), "Y", me, "NULL");
    request(6, QStringLiteral("W6"), "N", me);  // still to be bound
    frmSBind& s = open();
    forms::Grid* g = grid();
    // The heading row counts too: five binds make 6 rows, the last at index 5. The current cell is
    // left in that row's last column, 13.
    EXPECT_EQ(g->Rows(), 6);
    EXPECT_EQ(g->Row(), 5);
    EXPECT_EQ(g->Col(), 13);
    QStringList wips;
    for (int r = 1; r < g->Rows(); ++r) wips << g->TextMatrix(r, 0).trimmed();
    // W6 is missing because its bind_cd is N.
    EXPECT_EQ(wips, (QStringList{"W1", "W2", "W3", "W4", "W5"}));
    EXPECT_EQ(g->TextMatrix(0, 0), "WIP No.");
    EXPECT_EQ(g->TextMatrix(0, 13), "Serv Cd.");
    EXPECT_EQ(g->TextMatrix(1, 2).trimmed(), "P1");
    EXPECT_EQ(g->TextMatrix(1, 3).trimmed(), "done");
    EXPECT_EQ(g->TextMatrix(5, 3), "");  // NULL shows empty
    EXPECT_EQ(g->TextMatrix(1, 7).trimmed(), "Y");
    EXPECT_EQ(g->TextMatrix(1, 13), "B");
    EXPECT_EQ(s.windowTitle(), "Successful Binds");
}

TEST_F(SBindTest, AnEmptyListKeepsOneBlankRowAndKeysOnlyHighlightWithCtrlS) {
    frmSBind& s = open();
    forms::Grid* g = grid();
    ASSERT_EQ(g->Rows(), 2);
    for (int c = 0; c < g->Cols(); ++c) EXPECT_TRUE(g->TextMatrix(1, c).isEmpty());
    g->setFocus();
    g->setRow(1);
    // Starts from a single selected cell, so a highlight of the whole row shows as the end column
    // moving from 0 to 13.
    g->SetSelection(1, 0, 1, 0);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int lastSelectedCol;
    } keys[] = {{Qt::Key_D, Qt::ControlModifier, 0}, {Qt::Key_S, Qt::NoModifier, 0}, {Qt::Key_S, Qt::ControlModifier, 13}};
    // The selection is not reset between keys, so Ctrl+S has to come last; the two keys before it
    // must leave the end column at 0.
    for (const auto& k : keys) {
        SCOPED_TRACE(int(k.key) + int(k.mods));
        QTest::keyClick(g, k.key, k.mods);
        EXPECT_EQ(g->SelStartCol(), 0);
        EXPECT_EQ(g->SelEndCol(), k.lastSelectedCol);
    }
    // The close box is OK: the screen goes.
    s.close();
    // No event loop runs here, so a deletion put off by deleteLater has to be carried out by hand
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull() || !forms::isLoaded(screen.data()));
}

}  // namespace
}  // namespace koru::test
