// Current Policy Risk Status over the demo office's referred WIP W900000284 and two of the test's:
// the list with its grey WIP column, the boxes of a list or messages the server does not give, the
// underwriting messages of the clicked row, and Select and the double-click each taking their row.
#include "common/globals.h"
#include "common/dialogs/frmValid.h"
#include "common/text/messages.h"
#include "database/engine/procedure.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/referrals/frmRiskStatus.h"
#include "tests/support/fixtures.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// While it lives, the procedure answers with nothing at all: no result set.
class SilentProcedure {
public:
    explicit SilentProcedure(const char* name) : name_(QString::fromLatin1(name)) {
        fn_ = *engine::catalogue().find(name_, &access_);
        signature_ = *engine::catalogue().signature(name_);
        engine::catalogue().add(name_, [](engine::ProcContext&) {}, signature_, access_);
    }
    ~SilentProcedure() { engine::catalogue().add(name_, fn_, signature_, access_); }

private:
    QString name_;
    engine::ProcedureFn fn_;
    engine::Signature signature_;
    engine::Access access_ = engine::Access::ReadsOnly;
};

class RiskStatusTest : public SessionTest {
protected:
    RiskStatusTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure()) return;
        auto rows = testMessages();
        for (qint32 n : {1406, 1498, 1506, 1509}) rows.push_back({n, "<" + QString::number(n) + ">"});
        WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows);
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrPolicyIssOffCd = "001";
        // The demo's referred WIP and the test's two: the other demo statuses are set aside.
        server->sql(QStringLiteral("DELETE FROM tpolstatw WHERE wip_no <> 'W900000284'"));
        for (const char* wip : {"W1", "W2"}) {
            keepInWork(QString::fromLatin1(wip), "2");
            server->sql(QStringLiteral("INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd, "
                                       "userid_cd) VALUES ('%1', '2', 'NS', 'DECLINE', 'UWLIN')")
                            .arg(QLatin1String(wip)));
        }
        // The general information the list hands the WIP to.
        forms::registerScreen(QStringLiteral("frmGInfoML"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmGInfoML"));
            forms::markLoaded(w);
            return w;
        });
        forms::setModalHandler([this](QWidget* w) {
            shown << w->windowTitle();
            if (auto* text = w->findChild<QPlainTextEdit*>(QStringLiteral("txtValid"))) shown << text->toPlainText();
            return 0;
        });
    }
    void TearDown() override {
        delete screen.data();
        if (QWidget* g = forms::loadedScreen(QStringLiteral("frmGInfoML"))) delete g;
        forms::setModalHandler({});
        forms::unregisterScreen(QStringLiteral("frmGInfoML"));
        SessionTest::TearDown();
    }
    frmRiskStatus& open() {
        delete screen.data();
        boxes->clear();
        screen = new frmRiskStatus;
        screen->show();
        return *screen;
    }
    forms::Grid* grid() const { return screen->grdRiskStatus; }
    int rowOf(const char* wip) const {
        for (int r = 1; r <= grid()->MaxRows(); ++r)
            if (grid()->TextMatrix(r, 1) == QLatin1String(wip)) return r;
        return -1;
    }
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull() || !forms::isLoaded(screen.data());
    }
    QPointer<frmRiskStatus> screen;
    QStringList shown;  // title and text of each modal preview
};

TEST_F(RiskStatusTest, ListsTheReferredWipsWithTheirWipColumnGrey) {
    open();
    forms::Grid* g = grid();
    EXPECT_EQ(g->MaxRows(), 3);
    EXPECT_EQ(g->ColWidth(0), 0);  // no row headings
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(g->CellBackColor(r, 1), 0xC0C0C0) << r;
        EXPECT_NE(g->CellBackColor(r, 2), 0xC0C0C0) << r;
    }
    const int demo = rowOf("W900000284");
    ASSERT_GT(demo, 0);
    QStringList cells;
    for (int c = 1; c <= 8; ++c) cells << g->TextMatrix(demo, c);
    EXPECT_EQ(cells.value(0), "W900000284");
    EXPECT_EQ(cells.mid(4), (QStringList{"Great Wall Logistics Ltd", "REFER", "UWCHEN", "NS"}));
    EXPECT_FALSE(cells.value(3).isEmpty());
    EXPECT_EQ(g->TextMatrix(0, 1), "WIP No.:");
    EXPECT_FALSE(screen->cmdSelect->isEnabled());
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(RiskStatusTest, AListOrMessagesTheServerDoesNotGiveSaySo) {
    {
        SilentProcedure none("cl_cr_GetRiskStatusWIPS");
        open();
        EXPECT_EQ(grid()->MaxRows(), 0);
        ASSERT_EQ(boxes->boxes().size(), 1);
        EXPECT_EQ(boxes->boxes()[0].text, "<1498>");
        EXPECT_EQ(boxes->boxes()[0].title, "<1509>");
    }
    // An empty list is no fault: no box.
    server->sql(QStringLiteral("DELETE FROM tpolstatw"));
    open();
    EXPECT_EQ(grid()->MaxRows(), 0);
    EXPECT_TRUE(boxes->boxes().isEmpty());

    SilentProcedure none("cl_cr_SelectTUWMESSG");
    QTest::mouseClick(screen->cmdViewMsgs, Qt::LeftButton);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "<1506>");
    EXPECT_EQ(boxes->boxes()[0].title, "<1406>");
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(RiskStatusTest, TheClickedWipsMessagesInTheirOrderUnderTheTitle) {
    open();
    // Nothing clicked: nothing to preview.
    QTest::mouseClick(screen->cmdViewMsgs, Qt::LeftButton);
    EXPECT_TRUE(shown.isEmpty());
    Q_EMIT grid()->Click(3, rowOf("W900000284"));
    EXPECT_TRUE(screen->cmdSelect->isEnabled());
    EXPECT_EQ(screen->mstrRiskOfficeCd, "132001");
    QTest::mouseClick(screen->cmdViewMsgs, Qt::LeftButton);
    EXPECT_EQ(shown, (QStringList{"Malaysia Underwriting Rules Validation Preview",
                                  "Sum insured above the underwriter's authority.\n"
                                  "Warehouse occupation needs a survey before issue."}));
    EXPECT_TRUE(boxes->boxes().isEmpty());
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(RiskStatusTest, SelectTakesTheClickedRowAndADoubleClickItsOwn) {
    const struct {
        bool select;
        const char* clicked;
        const char* acted;  // the row Select or the double-click goes on with
        bool slotSet;
    } cases[] = {
        {true, "W1", "W1", true},
        {false, "W1", "W2", false},  // double-clicked on W2 after a click on W1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select ? "Select" : "double-click");
        gfrmGInfo.set(QStringLiteral("frmQQInfo"));
        gstrAppMode = "QS";
        gbResumeWip = false;
        open();
        // The grid's own selection is elsewhere: only the clicks count.
        grid()->SetSelection(rowOf("W900000284"), 1, rowOf("W900000284"), 8);
        Q_EMIT grid()->Click(2, rowOf(c.clicked));
        if (c.select) QTest::mouseClick(screen->cmdSelect, Qt::LeftButton);
        else Q_EMIT grid()->DblClick(2, rowOf(c.acted));
        EXPECT_EQ(gstrAppMode, "NS");
        EXPECT_TRUE(gbResumeWip);
        EXPECT_EQ(gstrRefNo, c.acted);
        EXPECT_EQ(gstrWipIterNo, "2");
        EXPECT_EQ(gfrmGInfo.formName(), c.slotSet ? "frmGInfoML" : "frmQQInfo");
        QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
        ASSERT_TRUE(ginfo);
        EXPECT_TRUE(ginfo->isVisible());
        EXPECT_TRUE(closed());
        delete ginfo;
    }
}

}  // namespace
}  // namespace koru::test
