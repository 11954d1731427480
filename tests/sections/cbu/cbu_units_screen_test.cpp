// The CBU units pop-up over the demo property worksheet in work in a rating screen, its section
// line (object 1 of location 1) the active one: the stored units by mode (enquiry and cancellation
// only look), OK's refusal of no units, the 17 values of its store, a refusal that keeps it open,
// Cancel's question, and the section taken from the line the user is on when the worksheet shows
// its rows in another order than it stores them.
#include "common/globals.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/cbu/frmCHNCBUUnits.h"
#include "tests/worksheet/rate_fixture.h"
#include "worksheet/gridstore.h"

#include <QFile>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

using F = frmCHNCBUUnits;

class CbuUnitsScreenTest : public RateCommandTest {
protected:
    void SetUp() override {
        RateCommandTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({1752, 12038}));
        for (qint16 n = 0; n < giGridRowsInUse; ++n)
            if (gaGridRows[size_t(n)].Level == u"S") section = n;
        GridHooks() = GridStandardHooks();
        ASSERT_EQ(GridAttach(rate->sprRating()), 0);
        GridSetup();
        ASSERT_EQ(GridRefresh(0), 0);
        gstrDBAppName = QStringLiteral("KORU");
    }
    void TearDown() override {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RateCommandTest::TearDown();
    }

    // The pop-up over the line of that store row.
    F* open(const char* mode = "NS", qint16 row = -1) {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gstrAppMode = QString::fromLatin1(mode);
        rate->sprRating()->SetActiveCell(2, gaGridRows[size_t(row < 0 ? section : row)].Phys + 1);
        boxes->clear();
        screen = new F;
        return screen.data();
    }
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull() || !forms::isLoaded(screen.data());
    }
    QString units(int sect = 1) {
        const auto rs = server->sql(QStringLiteral("SELECT cbu_unit_cnt FROM tpcbusectw WHERE wip_no = '0000000042' "
                                                   "AND loc_no = 1 AND sect_no = %1")
                                        .arg(sect));
        return rs.rows.isEmpty() ? QStringLiteral("none") : rs.rows[0][0].toString();
    }
    QStringList traced() const {
        QFile f(windir->file("TRACE.DAT"));
        QStringList out;
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
            if (const int at = line.indexOf(QLatin1String("CL_CHN_TPCBUSECT_")); at >= 0) out << line.mid(at);
        return out;
    }

    QPointer<F> screen;
    qint16 section = -1;
};

TEST_F(CbuUnitsScreenTest, TheStoredUnitsAreReadFromWorkOrInEnquiryFromTheIssuedCopy) {
    server->sql("INSERT INTO tpcbusectw (wip_no, wip_iter_no, loc_no, sect_no, construction_cd, cbu_unit_cnt) "
                "VALUES ('0000000042', '01', 1, 1, 'C159', 7)");
    server->sql("INSERT INTO tpcbusect (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                "renewal_cert_no, endorsement_no, loc_no, sect_no, cbu_unit_cnt) "
                "VALUES ('W0000000BD', '01', '001', 'P000000050', 0, '000000', 0, 1, 1, 3)");
    const struct {
        const char* mode;
        const char* shown;
        bool viewOnly;
        const char* read;
    } cases[] = {
        {"NS", "7", false, "CL_CHN_TPCBUSECT_PRS '0000000042', '01', 1, 1"},
        {"QS", "3", true, "CL_CHN_TPCBUSECT_ENQ '001', 'P000000050', 0, '000000', 0, 1, 1"},
        // Cancellation reads the work table and only looks.
        {"XS", "7", true, "CL_CHN_TPCBUSECT_PRS '0000000042', '01', 1, 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QFile::remove(windir->file("TRACE.DAT"));
        F* s = open(c.mode);
        EXPECT_EQ(s->txtCBUUnits->text(), c.shown);
        EXPECT_EQ(s->cmdOK->isEnabled(), !c.viewOnly);
        EXPECT_EQ(s->txtCBUUnits->isReadOnly(), c.viewOnly);
        EXPECT_EQ(traced(), QStringList{QLatin1String(c.read)});
        if (!c.viewOnly) {
            EXPECT_EQ(forms::BackColor(s->txtCBUUnits), 0x00FFFF);
        }
    }
    // A section with no units stored keeps the box as it opened.
    server->sql("DELETE FROM tpcbusectw");
    EXPECT_EQ(open()->txtCBUUnits->text(), "");
}

TEST_F(CbuUnitsScreenTest, NoUnitsAreAskedForAndNothingIsSent) {
    for (const char* typed : {"", "0"}) {
        SCOPED_TRACE(typed);
        F* s = open();
        s->txtCBUUnits->setText(QString::fromLatin1(typed));
        s->cmdOK->click();
        ASSERT_EQ(boxes->boxes().size(), 1);
        EXPECT_EQ(boxes->boxes()[0].text, "<12038>");
        EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
        EXPECT_EQ(boxes->boxes()[0].title, "KORU");
        EXPECT_FALSE(closed());
    }
    EXPECT_TRUE(traced().filter("_PRI").isEmpty());
    EXPECT_EQ(units(), "none");
}

TEST_F(CbuUnitsScreenTest, OkStoresTheUnitsWithThePopUpsFixedValuesAndKeepsTheFurtherDetails) {
    server->sql("INSERT INTO tpcbusectw (wip_no, wip_iter_no, loc_no, sect_no, construction_cd, wkly_indemnity_pd) "
                "VALUES ('0000000042', '01', 1, 1, 'C159', 12)");
    F* s = open();
    s->txtCBUUnits->setText("5");
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(traced().filter("_PRI"),
              QStringList{"CL_CHN_TPCBUSECT_PRI '0000000042', '01', 1, 1, 'Y', 5, '', '', 0, '', '', '', '', '', 'NS', "
                          "'CN', '" + gstrLoginID + "'"});
    EXPECT_EQ(server->sql("SELECT cbu_unit_cnt, construction_cd, wkly_indemnity_pd FROM tpcbusectw").rows,
              (QVector<QVariantList>{{5, "C159", 12}}));
}

TEST_F(CbuUnitsScreenTest, RefusedUnitsKeepThePopUpOpen) {
    F* s = open();
    // The WIP is taken out of work while the pop-up is open.
    server->sql("DELETE FROM tpolkeyw WHERE wip_no = '0000000042'");
    s->txtCBUUnits->setText("5");
    s->cmdOK->click();
    EXPECT_FALSE(closed());
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(s->txtCBUUnits->text(), "5");
    EXPECT_EQ(units(), "none");
}

TEST_F(CbuUnitsScreenTest, CancelAsksOutsideEnquiryAndCancellation) {
    for (const char* mode : {"NS", "ES", "QS", "XS"}) {
        SCOPED_TRACE(mode);
        const bool asks = QLatin1String(mode) != u"QS" && QLatin1String(mode) != u"XS";
        F* s = open(mode);
        s->txtCBUUnits->setText("4");
        if (asks) {
            boxes->queueAnswer(forms::vbNo);
            s->cmdCancel->click();
            ASSERT_EQ(boxes->texts(), QStringList{"<1752>"});
            EXPECT_FALSE(closed());
            boxes->queueAnswer(forms::vbYes);
        }
        s->cmdCancel->click();
        EXPECT_TRUE(closed());
        EXPECT_EQ(boxes->texts().size(), asks ? 2 : 0);
    }
    EXPECT_EQ(units(), "none");
}

TEST_F(CbuUnitsScreenTest, TheUnitsGoToTheSectionOfTheLineTheUserIsOn) {
    // A second section stored after the first section's rows, then a risk added under the first
    // section: the worksheet shows the risk above the second section, which it stores before it.
    const qint16 location = gaGridRows[size_t(section)].Parent;
    const qint16 second = addRow("S", location, 1, 2, 0, 0, [](GridRow& r) { r.Name = QStringLiteral("S2"); });
    addRow("R", section, 1, 1, 2, 0, [](GridRow& r) { r.Name = QStringLiteral("R2"); });
    ASSERT_EQ(GridRefresh(0), 0);
    ASSERT_NE(gaGridRows[size_t(second)].Phys, second) << "the lines are in store order";
    F* s = open("NS", second);
    s->txtCBUUnits->setText("6");
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(units(2), "6");
    EXPECT_EQ(units(1), "none");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
