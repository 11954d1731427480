// The worksheet's policy row the general information writes when it hands over to the rating
// screen, with the product's mandatory policy endorsements, on the demo property product.
#include "common/globals.h"
#include "database/engine/engine.h"
#include "newbusiness/GInfoActivate_cr.h"
#include "newbusiness/ginfo_screen.h"
#include "tests/worksheet/product_fixture.h"

#include <QFile>
#include <QWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// The core reads nothing of the screen: a screen without controls stands for it.
struct BareScreen : GInfoScreen {
    // The widget is a member held by value, so the pointer widget() returns stays good as long as
    // the screen does.
    QWidget w;
    QWidget* widget() override { return &w; }
};

// Calls the policy insert directly, without events or a shown form, and checks it from two sides:
// the rows in the database and the commands in the trace file.
class GInfoPolicyRowTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the setup would go on with a half-built session.
        if (HasFatalFailure()) return;
        setWorkInProgress();
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrProductCd = QStringLiteral("PRP01");
        gstrAppMode = QStringLiteral("NS");
        gstrEnsureUserID = QStringLiteral("tester");
    }
    void TearDown() override {
        // The trace file name is a global, so it is emptied here rather than left set for whatever
        // runs next.
        gstrSqlTraceFile.clear();
        ProductSessionTest::TearDown();
    }

    // The core reports in two ways: its return value is expected to be true even where the insert
    // fails, and the outcome of the insert comes back through the second argument.
    bool insert() {
        bool result = false;
        EXPECT_TRUE(GInfoML_cr::frmGInfoML_InsertPolicyDetails_Core(screen, result));
        return result;
    }
    // An answer without rows reads as 0, because value() falls back to an empty entry.
    qint64 count(const QString& sql) { return server->sql(sql).rows.value(0).value(0).toLongLong(); }
    qint64 policyRows() {
        return count(QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000042' AND level_cd = 'P'"));
    }
    qint64 endorsements() { return count(QStringLiteral("SELECT COUNT(*) FROM tpolstenw")); }
    // Picks the procedure calls out of the trace and drops what stands before the first colon, the
    // colon and the character after it, so that a call starts at its "exec".
    QStringList sent() const {
        QFile f(windir->file(QStringLiteral("TRACE.DAT")));
        QStringList out;
        // A missing trace file means nothing was sent. The enquiry test depends on this, as it
        // removes the file before each mode.
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")))
            if (line.contains(QStringLiteral("exec "), Qt::CaseInsensitive)) out << line.mid(line.indexOf(u':') + 2);
        return out;
    }

    BareScreen screen;
};

TEST_F(GInfoPolicyRowTest, FirstRowBringsTheMandatoryEndorsementsAndALaterOneNone) {
    gstrWipIterNo.clear();
    gstrSqlTraceFile = windir->file(QStringLiteral("TRACE.DAT"));
    EXPECT_TRUE(insert());
    EXPECT_EQ(gstrWipIterNo, "1");  // an empty iteration is the first
    EXPECT_TRUE(sent().join(u'\n').contains(
        QStringLiteral("exec cl_cra_twrkgrid_policy_pri '0000000042','1','PRP01','NS','tester',0,' ',0,' ',0,"
                       "'01/01/2010'")))
        << sent().join(u'\n').toStdString();
    EXPECT_EQ(policyRows(), 1);
    EXPECT_EQ(endorsements(), 1);

    // The same WIP and iteration again: the call still succeeds, but the row count stays at 1.
    EXPECT_TRUE(insert());
    EXPECT_EQ(policyRows(), 1);
    EXPECT_EQ(endorsements(), 1) << "the policy level had its row: nothing attached again";
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GInfoPolicyRowTest, EnquirySendsNothingAndAFailedInsertAttachesNothing) {
    // The modes show that an enquiry is recognised in either case, and by the Q without the S.
    for (const char* mode : {"QS", "qs", "Q"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = QString::fromLatin1(mode);
        // The whole file is read each time, so a command left from an earlier mode would count
        // against this one.
        QFile::remove(windir->file(QStringLiteral("TRACE.DAT")));
        gstrSqlTraceFile = windir->file(QStringLiteral("TRACE.DAT"));
        EXPECT_TRUE(insert());
        EXPECT_TRUE(sent().isEmpty()) << sent().join(u'\n').toStdString();
    }
    gstrSqlTraceFile.clear();
    EXPECT_EQ(policyRows(), 0);

    // The server cannot write the row: False, and no endorsements without it.
    gstrAppMode = QStringLiteral("NS");
    engine::injectFault(server->place(), engine::Fault::FailStatement, 2);
    boxes->clear();
    EXPECT_FALSE(insert());
    // The counts below go to the same server, so the fault is lifted before they run.
    engine::clearFaults(server->place());
    EXPECT_EQ(policyRows(), 0);
    EXPECT_EQ(endorsements(), 0);
    EXPECT_FALSE(boxes->texts().isEmpty()) << "the failure was shown";
    // A WIP the server refuses is no row either.
    gstrRefNo = QStringLiteral(" ");
    EXPECT_FALSE(insert());
    EXPECT_EQ(endorsements(), 0);
}

}  // namespace
}  // namespace koru::test
